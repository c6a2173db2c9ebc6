#pragma once
// Main dialog of the posting run: the period to post and the document date of
// the generated rows; Start runs the posting in the progress dialog, and the
// dialog stays open for a further run.
#include "QlbDlg.h"
#include "QlbDate.h"
#include "QuelbEd.h"

class DlgVerarb : public QlbAppDlg {
 public:
  DlgVerarb();

  // Read by the run through the progress dialog.
  int m_nPeriode = 1;
  bool m_bErsteHaelfte = true;  // period at most 13
  QlbDate Belegdatum();

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnStart();
  DECLARE_MESSAGE_MAP()

 private:
  QuelbEd m_Periode;
  QuelbEd m_Datum;
};
