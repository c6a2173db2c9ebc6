#pragma once
// The business evaluation: 66 lines of key figures of the current fiscal
// year from the balance figures and the profit and loss.
#include <string>

#include "BIL_DATA.h"
#include "CString.h"
#include "KivProfitcalc.h"

class BizevalReport {
 public:
  enum Art : int { UEBERSCHRIFT = 0, WERT = 1, LEER = 2, ENDE = 3 };
  struct Zeile {
    int nArt = LEER;
    CString strText;
    double dWert = 0;
  };

  BizevalReport();
  virtual ~BizevalReport();

  // Reads the figures and fills the lines; false when they cannot be read.
  bool Erstellen();
  // The printed text of line n: a heading's text, a value line of 90
  // characters with the amount ending in column 90, else empty.
  std::string Text(int n) const;
  bool IstEnde(int n) const { return m_Zeilen[n].nArt == ENDE; }

  Zeile m_Zeilen[300];
  BIL_DATA m_Bilanz;
  KivProfitcalc m_Guv;

 private:
  double K(int k) const;
  double Summe(int von, int bis) const;
};
