#include "DlgUStSchl.h"

#include <algorithm>

#include "ChartbaseUStLine.h"

BEGIN_MESSAGE_MAP(DlgUStSchl, QlbDlg)
  ON_LBN_DBLCLK(1000, OnDblclkList)
END_MESSAGE_MAP()

DlgUStSchl::DlgUStSchl(Chartbase& constants, KIV_US_STRUCT& result)
    : QlbDlg(28053, nullptr, 0, 0, nullptr, true), m_Keys{}, m_Result(result), m_Constants(constants) {}

// The dialog keeps its own copy of the list: the key at the chosen position
// is the result, whatever the list's static storage holds by then.
BOOL DlgUStSchl::OnInitDialog() {
  QlbDlg::OnInitDialog();
  m_List.SubclassDlgItem(1000, this);
  KIV_US_STRUCT* list = m_Constants.GetUSs();
  std::copy(list, list + 11, m_Keys);
  for (KIV_US_STRUCT* us = m_Keys; us->Nr != -1; ++us) m_List.AddString(Chartbase_UStLine(*us, ":\t"));
  m_List.SetCurSel(0);
  return TRUE;
}

void DlgUStSchl::OnOK() {
  int selected = m_List.GetCurSel();
  if (selected == LB_ERR) return;
  m_Result = m_Keys[selected];
  QlbDlg::OnOK();
}
