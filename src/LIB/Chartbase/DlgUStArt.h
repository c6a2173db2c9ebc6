#pragma once
// 28052: the VAT kinds to pick from, preselected by the booking type and its accounts.
#include "CListBox.h"
#include "Chartbase.h"
#include "QlbDlg.h"

class DlgUStArt : public QlbDlg {
 public:
  DlgUStArt(Chartbase& constants, int bookingType, long account1, long account2, KIV_UA_STRUCT& result);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnDblclkList() { OnOK(); }
  DECLARE_MESSAGE_MAP()

 private:
  int preselection();

  CListBox m_List;
  KIV_UA_STRUCT* m_pTable;
  KIV_UA_STRUCT& m_Result;
  Chartbase& m_Constants;
  int m_nBuchungsart;
  long m_lKonto1;
  long m_lKonto2;
};
