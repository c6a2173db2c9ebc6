#pragma once
// The main dialog of the profit and loss: asks for the period at once, then
// prints onto the form "p_profitcalc" as often as wanted.
#include "CString.h"
#include "QlbDlg.h"

class ProfitcalcAppData;

class DlgProfitcalc : public QlbDlg {
 public:
  explicit DlgProfitcalc(bool archiv);
  ~DlgProfitcalc() override;

  ProfitcalcAppData* m_pDaten;
  bool m_bArchiv;
  CString m_strZeitraum;
  CString m_strDrucker;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnZeitraum();
  void OnEinrichten();
  DECLARE_MESSAGE_MAP()

 private:
  void DruckerName();
  void ZeitraumText();
};

// The form printer's callback of the profit-and-loss job.
bool ProfitcalcDruckDaten(intptr_t job);
