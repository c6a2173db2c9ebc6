#pragma once
// The balance sheet's dialog: asks whether the books are posted, reads the
// figures once, and prints both sides as often as wanted.
#include "CString.h"
#include "QlbDlg.h"

class Bilanz;

class DlgBilanz : public QlbDlg {
 public:
  DlgBilanz();
  ~DlgBilanz() override;

  Bilanz* m_pBilanz;
  CString m_strDrucker;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnEinrichten();
  DECLARE_MESSAGE_MAP()

 private:
  bool DruckerName();
};
