#pragma once
// The business evaluation's dialog: the printer, and Drucken, which builds
// the evaluation anew and prints its one page.
#include "BizevalReport.h"
#include "QlbDlg.h"
#include "QlbPrint.h"

class DlgBizeval : public QlbDlg {
 public:
  DlgBizeval();
  ~DlgBizeval() override;

  QLB_PRINT m_hPrint = nullptr;
  QLB_DC m_hDC = nullptr;
  int m_nZeilenhoehe = 1;
  int m_nDurchschuss = 1;
  BizevalReport m_Report;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEinrichten();
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void Druckerbeschreibung();
  // The page; false when it could not be printed.
  bool Seite();
};
