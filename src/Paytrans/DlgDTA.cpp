/*
 * Shows the drive and size choice. The start values are set before the base OnInitDialog, which in
 * MFC fills the controls from them.
 */
#include "DlgDTA.h"

#include "DataExchange.h"
#include "DtaJob.h"


DlgDTA::DlgDTA(DTA_LAUFWERK* laufwerk) : QlbDlg(IDD_DTA_LAUFWERK, nullptr, 0, 0), m_pLaufwerk(laufwerk) {}

BOOL DlgDTA::OnInitDialog() {
  m_nGroesse = 3;
  m_nLaufwerk = m_pLaufwerk ? m_pLaufwerk->nIndex : 0;
  QlbDlg::OnInitDialog();
  // With a single drive the other button is disabled.
  if (m_pLaufwerk && m_pLaufwerk->nAnzahl == 1)
    if (CWnd* other = GetDlgItem(m_nLaufwerk == 0 ? IDC_DTA_B : IDC_DTA_A)) other->EnableWindow(FALSE);
  return TRUE;
}

void DlgDTA::DoDataExchange(CDataExchange* dx) {
  QlbDlg::DoDataExchange(dx);
  DDX_Radio(dx, IDC_DTA_A, m_nLaufwerk);
  DDX_Radio(dx, IDC_DTA_360, m_nGroesse);
}
