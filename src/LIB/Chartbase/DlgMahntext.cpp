/*
 * Edits the four dunning texts of one level directly in the caller's array, which changes only on
 * OK.
 */
#include "DlgMahntext.h"

#include "ChartbaseText.h"

DlgMahntext::DlgMahntext(int level, CHARTBASE_MAHNTEXT* texts)
    : QlbDlg(28051, nullptr, 0, 0, nullptr, true), m_nStufe(level), m_pTexte(texts) {}

BOOL DlgMahntext::OnInitDialog() {
  QlbDlg::OnInitDialog();
  CString caption;
  GetWindowText(caption);
  // Levels count from 0 in the code and from 1 in the caption: level 2 shows "3" and texts 8 to
  // 11.
  CString numbered;
  numbered.Format("%s %d", caption.c_str(), m_nStufe + 1);
  SetWindowText(numbered);
  for (int i = 0; i < 4; ++i) SetDlgItemText(1017 + i, m_pTexte[4 * m_nStufe + i]);
  return TRUE;
}

void DlgMahntext::OnOK() {
  for (int i = 0; i < 4; ++i) {
    CString text;
    GetDlgItemText(1017 + i, text);
    Chartbase_CopyText(m_pTexte[4 * m_nStufe + i], text, 78);
  }
  QlbDlg::OnOK();
}
