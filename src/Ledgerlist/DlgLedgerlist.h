#pragma once
// The account statements: for a range of accounts and periods one statement
// per account that moved, carries a balance or has journal rows there, each
// printed by the page callback (Kontoauszug.h) through the print library.
// The dialog stays open for further runs; every run opens its recordsets anew.
#include "QlbDBRecSet.h"
#include "QlbDate.h"
#include "QlbDlg.h"
#include "QlbPrint.h"
#include "QuelbEd.h"

class RecSetJournal;
class RecSetUmsatz;
class RecSetSachkonto;
class RecSetKunde;
class RecSetLieferant;

class DlgLedgerlist : public QlbDlg {
 public:
  explicit DlgLedgerlist(bool archiv);
  ~DlgLedgerlist() override;

  int m_nSchrift = 1;  // font radio: 7, 8, 9 or 10 points
  int m_nPeriode = 0;  // period radio: aktuell, aktuelles Jahr, Folgejahr, beliebig
  CString m_strDrucker;
  QuelbEd m_edDatum;
  QuelbEd m_edKontoVon;
  QuelbEd m_edKontoBis;
  QuelbEd m_edPeriodeVon;
  QuelbEd m_edPeriodeBis;

  QlbDate m_Datum;
  LONG m_lKontoVon = 100001;
  LONG m_lKontoBis = 399999;
  int m_nPeriodeVon = 1;
  int m_nPeriodeBis = 1;

  int m_nZeilenhoehe = 1;
  int m_nZeilenProSeite = 0;
  QLB_PRINT m_pPrint = nullptr;
  QLB_PRINT_INFO m_PrintInfo{};
  int m_nSchriftgrad = 8;

  // The account being printed, as the run sets it up for the page callback.
  LONG m_lKonto = 0;
  CString m_strName;
  double m_dSaldovortrag = 0;
  double m_dSoll = 0;
  double m_dHaben = 0;

  bool m_bFehler = false;  // a statement failed
  int m_nBaender = 0;      // bands drawn in this run
  bool m_bZeile = false;   // the journal cursor stands on a row

  LONG m_lSVKonto = 0;
  bool m_bArchiv;
  bool m_bSammelbuchung = false;

  CDatabase* m_pDatabase = nullptr;
  RecSetJournal* m_rsJournal = nullptr;
  RecSetUmsatz* m_rsUmsatz = nullptr;
  RecSetSachkonto* m_rsSachkonto = nullptr;
  RecSetKunde* m_rsKunde = nullptr;
  RecSetLieferant* m_rsLieferant = nullptr;
  QlbDBRecSet* m_pRecSet = nullptr;

  bool RecSetsOpen();
  void RecSetsClose();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCancel() override;
  void OnSchrift(UINT id);
  void OnPeriode(UINT id);
  void OnKontoKopie();
  void OnPeriodeKopie();
  void OnEinrichten();
  void OnDrucken();
  DECLARE_MESSAGE_MAP()

 private:
  // The period range of the period radio; false when there is none (the user
  // has been told).
  bool PeriodenDesSchalters(int& von, int& bis);
  bool AktuellePeriode(int& periode);
  void DruckerAnzeigen();
  void PeriodenZeigen(int von, int bis);

  // The run (DlgLedgerlistDruck.cpp).
  void Drucken();
  // Whether the account of the current totals row gets a statement by its
  // totals; sets the balance brought forward and the sums before the range.
  bool Umsatztest();
  bool JournalHatZeilen(bool& ja);
  bool NameSuchen();
};
