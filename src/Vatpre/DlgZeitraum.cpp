/*
 * Lets the user pick period, form and currency and writes the outcome partly into its own members,
 * partly straight into the Vatpremeldung it was given. IniOeffnen must come first, since it hands
 * over the window in which the form list is then filled. Later clicks adjust the number range or
 * the controls that depend on the form. ZeitraumWaehlen reads the number after OK and restores the
 * Vatpremeldung after a cancel.
 */
#include "DlgZeitraum.h"

#include <cstdlib>

#include "DlgAusrichtung.h"
#include "Messages.h"
#include "StaticHiLo.h"
#include "Vatpremeldung.h"
#include "Waehrung.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgZeitraum, QlbDlg)
  ON_BN_CLICKED(IDC_ZR_QUARTAL, OnArt)
  ON_BN_CLICKED(IDC_ZR_PERIODE, OnArt)
  ON_BN_CLICKED(IDC_ZR_AKTUELL, OnArt)
  ON_BN_CLICKED(IDC_ZR_FOLGEJAHR, OnArt)
  ON_CBN_SELENDOK(IDC_ZR_FORMULAR, OnFormular)
  ON_BN_CLICKED(IDC_ZR_AUSRICHTUNG, OnAusrichtung)
END_MESSAGE_MAP()

DlgZeitraum::DlgZeitraum(Vatpremeldung* ust)
    : QlbDlg(IDD_ZEITRAUM, nullptr, KIV_MODUL_USTVA, KIV_MODUL_USTVA), m_pUst(ust) {}

void DlgZeitraum::DoDataExchange(CDataExchange* pDX) {
  QlbDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ZR_AUSRICHTUNG, m_Ausrichtung);
  DDX_Control(pDX, IDC_ZR_EURO, m_Euro);
  DDX_Control(pDX, IDC_ZR_NUMMER, m_Nummer);
  DDX_Radio(pDX, IDC_ZR_AKTUELL, m_nJahr);
  DDX_Radio(pDX, IDC_ZR_QUARTAL, m_nArt);
  DDX_Text(pDX, IDC_ZR_LABEL, m_strLabel);
  DDX_Text(pDX, IDC_ZR_NUMMER, m_lNummer);
}

BOOL DlgZeitraum::OnInitDialog() {
  QlbDlg::OnInitDialog();
  if (!m_pUst->IniOeffnen(m_hWnd)) {
    // Without ust.ini there is no form to offer; the user is told so.
    Qlb_ModMsg(MSG_KEIN_FORMULAR);
    PostMessage(WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  if (!m_pUst->FormulareLesen() || !EuroEinrichten()) {
    PostMessage(WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  LabelUndBereich();
  OnFormular();
  return TRUE;
}

// Keeps in m_bBasis whether the house currency is the base currency; then there is nothing to
// convert, and the box is ticked and locked.
bool DlgZeitraum::EuroEinrichten() {
  m_bBasis = HauswaehrungIstBasis();
  m_Euro.SetCheck(m_bBasis ? BST_CHECKED : BST_UNCHECKED);
  m_Euro.EnableWindow(!m_bBasis);
  return true;
}

// Asks the buttons themselves, so it needs no UpdateData first. Periods run from 1 to 12, or from
// 14 to 25 in the following year: period 3 becomes 14 on changing the year, and period 12 becomes
// 1 on changing to quarters.
bool DlgZeitraum::LabelUndBereich() {
  m_nArt = IsDlgButtonChecked(IDC_ZR_PERIODE) == BST_CHECKED ? 1 : 0;
  m_nJahr = IsDlgButtonChecked(IDC_ZR_FOLGEJAHR) == BST_CHECKED ? 1 : 0;
  long von = 1, bis = 4;
  if (m_nArt == 1) {
    von = m_nJahr ? 14 : 1;
    bis = m_nJahr ? 25 : 12;
  }
  m_strLabel = m_nArt == 1 ? "Periode:" : "Quartal:";
  m_Nummer.SetRange(von, bis);
  long nummer = m_Nummer.GetLong();
  bool verschoben = nummer < von || nummer > bis;
  if (verschoben) m_Nummer.SetLong(m_nArt == 1 ? von : 1);
  SetDlgItemText(IDC_ZR_LABEL, m_strLabel);
  return verschoben;
}

void DlgZeitraum::OnArt() { LabelUndBereich(); }

void DlgZeitraum::OnFormular() {
  if (!m_pUst->FormularWechsel()) return;
  m_Ausrichtung.EnableWindow(m_pUst->m_bAusrichten);
  m_Ausrichtung.ShowWindow(m_pUst->m_bAusrichten ? SW_SHOW : SW_HIDE);
  if (m_pUst->m_bEuro) {
    m_Euro.SetCheck(m_bBasis ? BST_CHECKED : BST_UNCHECKED);
    m_Euro.EnableWindow(!m_bBasis);
  } else {
    m_Euro.SetCheck(BST_UNCHECKED);
    m_Euro.EnableWindow(FALSE);
  }
}

// Stays open when the form's settings are incomplete. A ticked box sets m_bEuroKennung; m_bInEuro,
// which makes Zeile convert the amounts, is added only if the house currency is not the base.
void DlgZeitraum::OnOK() {
  if (!m_pUst->FormularLesen()) return;
  // A number outside the range is moved into it and shown before it counts.
  if (LabelUndBereich() || !UpdateData(TRUE)) return;
  m_pUst->m_bInEuro = false;
  m_pUst->m_bEuroKennung = false;
  if (m_Euro.GetCheck() == BST_CHECKED) {
    m_pUst->m_bEuroKennung = true;
    if (!m_bBasis) m_pUst->m_bInEuro = true;
  }
  EndDialog(IDOK);
}

// FormularLesen goes first because OffsetLesen needs the name of the form file. Offsets are signed
// hundredths of a millimetre, negative to the left and upward: -300 shows as 3 nach links and
// returns as -300, while 250 shows as 2 and returns as 200.
void DlgZeitraum::OnAusrichtung() {
  if (!m_pUst->FormularLesen()) return;
  int& x = m_pUst->m_nOffsetX;
  int& y = m_pUst->m_nOffsetY;
  m_pUst->OffsetLesen(x, y);
  DlgAusrichtung dlg(this);
  dlg.m_nHorizontal = x <= 0 ? 1 : 0;
  dlg.m_nVertikal = y > 0 ? 1 : 0;
  dlg.m_lHorizontal = std::abs(x) / 100;
  dlg.m_lVertikal = std::abs(y) / 100;
  if (dlg.DoModal() != IDOK) return;
  x = static_cast<int>(dlg.m_lHorizontal * 100) * (dlg.m_nHorizontal == 1 ? -1 : 1);
  y = static_cast<int>(dlg.m_lVertikal * 100) * (dlg.m_nVertikal == 0 ? -1 : 1);
  m_pUst->OffsetSchreiben(x, y);
}
