/*
 * Drives one posting run from inside a modal dialog. OnInitDialog posts a start command, and
 * OnStartLauf then works through the whole run within that one message handler, while the run
 * reports back through Fortschritt. Because the handler does not return until the run ends, a
 * click on cancel is only handled when Fortschritt lets messages through. OnCancel and Fortschritt
 * share m_nZustand, which turns that click into a false return for the run.
 */
#include "DlgInfo.h"

#include <memory>

#include "Buchen.h"
#include "DlgVerarb.h"
#include "Messages.h"
#include "QlbDelay.h"
#include "StaticHiLo.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgInfo, QlbDlg)
  ON_BN_CLICKED(IDC_INFO_START, OnStartLauf)
END_MESSAGE_MAP()

DlgInfo::DlgInfo(DlgVerarb* owner)
    : QlbDlg(IDD_INFO, owner, KIV_MODUL_BUCHEN, KIV_MODUL_BUCHEN, nullptr, true), m_pOwner(owner) {}

// The period and its half are the values the owner stored at its start button, whereas Belegdatum
// reads the owner's date field anew at each call.
int DlgInfo::Periode() const { return m_pOwner->m_nPeriode; }
bool DlgInfo::ErsteHaelfte() const { return m_pOwner->m_bErsteHaelfte; }
QlbDate DlgInfo::Belegdatum() const { return m_pOwner->Belegdatum(); }

void DlgInfo::DoDataExchange(CDataExchange* pDX) {
  QlbDlg::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_INFO_AUTOMATIK, m_strAutomatik);
  DDX_Text(pDX, IDC_INFO_BUCHUNGEN, m_strBuchungen);
  DDX_Text(pDX, IDC_INFO_FEHLERKONTO, m_strFehlerkonto);
  DDX_Text(pDX, IDC_INFO_KENNZAHLEN, m_strKennzahlen);
  DDX_Text(pDX, IDC_INFO_SAMMEL, m_strSammel);
  DDX_Text(pDX, IDC_INFO_STATUS, m_strStatus);
}

BOOL DlgInfo::OnInitDialog() {
  // The texts are set before the base call, because MFC's OnInitDialog copies the members into the
  // controls through DoDataExchange.
  for (CString* zaehler : {&m_strAutomatik, &m_strBuchungen, &m_strFehlerkonto, &m_strKennzahlen, &m_strSammel})
    zaehler->Format("%d", 0);
  m_strStatus.Format("%s", Qlb_ModMsgGet(MSG_STATUS_LAEUFT));
  m_nZustand = BEREIT;
  QlbDlg::OnInitDialog();
  // The run starts once the dialog is on the screen.
  PostMessage(WM_COMMAND, IDC_INFO_START, 0);
  return TRUE;
}

// Hides and disables the button `aus`, shows and enables `ein` and makes it
// the focused default button.
void DlgInfo::Tausche(int aus, int ein) {
  CWnd* weg = GetDlgItem(aus);
  weg->EnableWindow(FALSE);
  weg->ShowWindow(SW_HIDE);
  CWnd* her = GetDlgItem(ein);
  her->EnableWindow(TRUE);
  her->ShowWindow(SW_SHOW);
  her->SetFocus();
  SetDefID(ein);
}

void DlgInfo::OnStartLauf() {
  Tausche(IDC_INFO_START, IDCANCEL);
  m_nZustand = LAEUFT;
  auto lauf = std::make_unique<Buchen>(this);
  lauf->VerarbeitenBuchungen();
  // The close button stays disabled until this point, so OnOK cannot be reached by a click while
  // the run works.
  Tausche(IDCANCEL, IDOK);
  if (lauf->m_bKeineBuchungen) EndDialog(0);
}

bool DlgInfo::Fortschritt(int typ, unsigned long wert) {
  // Must precede the state check at the end: a cancel handled here makes this same call return
  // false. The counters are absolute, so typ 3 with wert 250 shows "250" whatever stood there
  // before.
  Qlb_Delay(0, nullptr);
  CString* zaehler = nullptr;
  switch (typ) {
    case 1: zaehler = &m_strAutomatik; break;
    case 2: zaehler = &m_strSammel; break;
    case 3: zaehler = &m_strBuchungen; break;
    case 4: zaehler = &m_strFehlerkonto; break;
    case 5: zaehler = &m_strKennzahlen; break;
    case MSG_STATUS_FEHLER:
    case MSG_STATUS_OK:
    case MSG_STATUS_LAEUFT: m_strStatus.Format("%s", Qlb_ModMsgGet(typ)); break;
    default: break;
  }
  if (zaehler) zaehler->Format("%lu", wert);
  UpdateData(FALSE);
  return m_nZustand != ABGEBROCHEN;
}

// Cancel and Escape only ask the run to stop; the dialog stays until the user closes it.
void DlgInfo::OnCancel() { m_nZustand = ABGEBROCHEN; }

void DlgInfo::OnOK() { EndDialog(IDOK); }
