#pragma once
// The dialog of the period change: per document kind "übergehen" or
// "löschen" up to a date, and whether the article statistics of the period
// (and of the year) are reset. Start runs both in the runtime's progress
// window; the dialog stays open for further runs.
#include "ArtikelSet.h"
#include "Auf1Set.h"
#include "QlbDlg.h"
#include "QlbDate.h"
#include "QlbStat.h"
#include "QuelbEd.h"

class DlgPer : public QlbDlg {
 public:
  DlgPer();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnStart();
  void OnPeriode();
  DECLARE_MESSAGE_MAP()

 private:
  struct Beleg {
    int loeschen = 0;
    QlbDate datum;
  };

  bool ArtikelZuruecksetzen(QlbStat* stat);
  bool Loeschen(QlbStat& stat);
  bool PositionenLoeschen();

  QuelbEd m_Datum[6];
  CComboBox m_Auswahl[6];
  ArtikelSet m_Artikel;
  Auf1Set m_Auf1;
  Beleg m_Belege[PERIODE_BELEGARTEN];
  bool m_bPeriode = true;
  int m_nJahr = 0;
};
