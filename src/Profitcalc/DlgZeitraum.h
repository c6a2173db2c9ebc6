#pragma once
// The period of the profit and loss: the current fiscal year, or a quarter
// of the current or the following one.
#include "QlbDlg.h"

class ProfitcalcAppData;

class DlgZeitraum : public QlbDlg {
 public:
  DlgZeitraum(CWnd* parent, ProfitcalcAppData* daten);

  int m_nArt = 1;   // 0 year, 1 quarter
  int m_nJahr = 0;  // 0 current, 1 following fiscal year
  short m_nQuartal = 1;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnArt();
  void OnJahr();
  DECLARE_MESSAGE_MAP()

 private:
  void Freigeben();
  ProfitcalcAppData* m_pDaten;
};
