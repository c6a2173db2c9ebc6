#pragma once
// Main dialog of the daily closing of one side: reminds the user to print
// the side's invoice journal first, prints it through the forms engine, and
// starts the run in the progress dialog; it stays open for a further run.
#include "CString.h"
#include "QlbDlg.h"
#include "QuelbEd.h"

class DlgAbschluss : public QlbDlg {
 public:
  explicit DlgAbschluss(long modulId);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnStarten();
  void OnDrucken();
  void OnWaehlen();
  DECLARE_MESSAGE_MAP()

 private:
  long m_nModulId;
  QuelbEd m_Datei;
  CString m_strDatei;
  CString m_strListeAuftrag;
  CString m_strListeBestell;
};
