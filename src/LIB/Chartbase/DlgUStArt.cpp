/*
 * Shows the table from the constants in a list box and copies the chosen entry into the caller's
 * structure. OnInitDialog adds one line per entry, and OnOK uses the list position as table index,
 * so the box must keep the table's order. OK without a selection leaves dialog and result as they
 * are.
 */
#include "DlgUStArt.h"

#include <string>

BEGIN_MESSAGE_MAP(DlgUStArt, QlbDlg)
  ON_LBN_DBLCLK(1000, OnDblclkList)
END_MESSAGE_MAP()

DlgUStArt::DlgUStArt(Chartbase& constants, int bookingType, long account1, long account2, KIV_UA_STRUCT& result)
    : QlbDlg(28052, nullptr, 0, 0, nullptr, true), m_pTable(nullptr), m_Result(result), m_Constants(constants),
      m_nBuchungsart(bookingType), m_lKonto1(account1), m_lKonto2(account2) {}

BOOL DlgUStArt::OnInitDialog() {
  QlbDlg::OnInitDialog();
  m_List.SubclassDlgItem(1000, this);
  m_pTable = m_Constants.GetUAs();
  for (KIV_UA_STRUCT* ua = m_pTable; ua->Nr != -1; ++ua)
    m_List.AddString((std::to_string(ua->Nr) + ": " + ua->Kurztext).c_str());
  // The value is a position, not an Nr: 1 selects the second line.
  m_List.SetCurSel(preselection());
  return TRUE;
}

// Sales bookings (1, 2) carry sales VAT, purchase bookings (4, 5) input VAT;
// a single general-ledger account among the two decides by its account class.
int DlgUStArt::preselection() {
  int kind = m_nBuchungsart == 1 || m_nBuchungsart == 2 ? 1 : m_nBuchungsart == 4 || m_nBuchungsart == 5 ? 2 : 0;
  bool sach1 = m_lKonto1 / 100000 == 3, sach2 = m_lKonto2 / 100000 == 3;
  if (sach1 != sach2) {
    // Account 384000 gives 384000 / 10000 = 38, and 38 % 10 = class 8.
    int klasse = static_cast<int>((sach1 ? m_lKonto1 : m_lKonto2) / 10000 % 10);
    if (klasse == m_Constants.GetKontenklasseRA()) kind = 1;
    if (klasse == m_Constants.GetKontenklasseWE()) kind = 2;
  }
  return kind;
}

void DlgUStArt::OnOK() {
  int selected = m_List.GetCurSel();
  if (selected == LB_ERR) return;
  m_Result = m_pTable[selected];
  QlbDlg::OnOK();
}
