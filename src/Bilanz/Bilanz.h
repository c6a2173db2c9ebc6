#pragma once
// The balance sheet of the current fiscal year and the three before it,
// with the difference check, and its print job of both sides.
#include "BIL_DATA.h"
#include "QlbDate.h"

class DlgBilanz;
class tDruPrint;

class Bilanz : public BIL_DATA {
  DECLARE_DYNCREATE(Bilanz)
 public:
  Bilanz();
  ~Bilanz() override;

  // Reads the figures; false after the user has been told why not.
  bool Lesen();
  // Prints the assets, then the liabilities side.
  bool Drucken();
  static bool DruckDaten(intptr_t job);

  DlgBilanz* m_pDlg = nullptr;
  tDruPrint* m_pDruck = nullptr;
  int m_nTeil = 1;
  QlbDate m_Datum;
  bool m_bDifferenz = false;
};
