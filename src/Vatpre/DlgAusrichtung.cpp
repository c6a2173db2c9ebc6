/*
 * Carries two distances and their directions between members and controls; a distance is limited
 * to 0 to 100 and has no sign, as the direction sits in its radio group.
 */
#include "DlgAusrichtung.h"

#include "Messages.h"
#include "resource.h"

DlgAusrichtung::DlgAusrichtung(CWnd* parent) : QlbDlg(IDD_AUSRICHTUNG, parent, KIV_MODUL_USTVA, KIV_MODUL_USTVA) {}

void DlgAusrichtung::DoDataExchange(CDataExchange* pDX) {
  QlbDlg::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_AR_HORIZONTAL, m_lHorizontal);
  DDV_MinMaxInt(pDX, static_cast<int>(m_lHorizontal), 0, 100);
  DDX_Text(pDX, IDC_AR_VERTIKAL, m_lVertikal);
  DDV_MinMaxInt(pDX, static_cast<int>(m_lVertikal), 0, 100);
  DDX_Radio(pDX, IDC_AR_OBEN, m_nVertikal);
  DDX_Radio(pDX, IDC_AR_RECHTS, m_nHorizontal);
}
