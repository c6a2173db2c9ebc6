#pragma once
// The figures of the VAT advance return for the chosen quarter or period,
// with the settings of the chosen form and the print job of both pages.
#include <cstdint>

#include "FORMULAR_INFO.h"

class DlgUst;
class VatprePrn;

class Vatpremeldung : public FORMULAR_INFO {
  DECLARE_DYNCREATE(Vatpremeldung)
 public:
  Vatpremeldung();
  ~Vatpremeldung() override;

  // The 50 amounts, the carry-over and the intermediate sums to 0, page 1.
  void Reset();
  // Computes every figure for the chosen period; false when it could not.
  bool Berechnen();

  // The period dialog; on OK the figures of the new period.
  bool ZeitraumWaehlen();
  void ZeitraumText();
  void DruckerName();
  bool DruckEinrichten();
  bool SeitenDrucken();
  // The form printer's callback: draws the page of the job.
  static bool DruckDaten(intptr_t job);

  // The calendar month (1 to 12) of a period of the fiscal year.
  int Kalendermonat(int periode) const;

  DlgUst* m_pDlg = nullptr;
  VatprePrn* m_pJob = nullptr;
  double m_Summe[50];
  double UEBERTRAG;
  double ZWSUM1, ZWSUM2, ZWSUM3, ZWSUM4;
  short m_nSeite;
  int m_nQuartal = 0;
  int m_nPeriode = 0;
  int m_nFolgejahr = 0;
  int m_nBeginnMonat = 1;
  bool m_bInEuro = false;       // convert the amounts into Euro
  bool m_bEuroKennung = false;  // mark the form as filled in Euro
  int m_nOffsetX = 0;
  int m_nOffsetY = 0;

 private:
  // Adds one account's amount to its key and to the back page's sums.
  bool Zeile(int kennzahl, double wert);
};

// Keys the form takes in whole units.
bool GanzeEinheiten(int kennzahl);
