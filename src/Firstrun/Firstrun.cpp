/*
 * Builds the five-step wizard, docks it at the bottom right of the screen and reports how it
 * ended. The pages are members of the wizard and reach it through the back pointer that AddPages
 * sets. Finishing and cancelling post different messages to the welcome dialog, then close the
 * wizard.
 */
#include "Firstrun.h"

#include "AppServices.h"
#include "Messages.h"
#include "QlbModMsg.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(Firstrun, QlbWizard)

namespace {

// Horizontal dialog base units of the wizard's width.
constexpr int kBreite = 129;
// Below the work area's bottom edge, unless the screen is small.
constexpr int kAbstandUnten = 2;
constexpr int kKleinerBildschirm = 600;

bool MitBenutzerverwaltung() {
  const int code = Qlb_AppVerInfo()->productCode;
  return code == 6 || code == 7;
}

}  // namespace

Firstrun::Firstrun(CWnd* welcome)
    : QlbWizard("", welcome, 0, 0), m_bVariante(MitBenutzerverwaltung()), m_pWelcome(welcome) {}

bool Firstrun::BeforeAddPages() {
  SetFinalPage(IDD_WIZ_ENDE);
  return true;
}

void Firstrun::AddPages() {
  WizDlg* seiten[] = {&m_Firma, &m_Konst, &m_Stammd, &m_Konten, &m_Benutzer};
  for (WizDlg* seite : seiten) {
    AddPage(seite, seite == &m_Firma ? PSWIZB_NEXT : 0);
    seite->m_pFirstrun = this;
  }
}

BOOL Firstrun::OnInitDialog() {
  const BOOL ok = QlbWizard::OnInitDialog();
  // A horizontal dialog unit is a quarter of the base width, so a base width of 8 pixels gives 8 *
  // 129 / 4 = 258.
  const int breite = LOWORD(GetDialogBaseUnits()) * kBreite / 4;
  const int bildBreite = GetSystemMetrics(SM_CXFULLSCREEN);
  int bildHoehe = GetSystemMetrics(SM_CYFULLSCREEN);
  int abstand = kAbstandUnten;
  if (bildHoehe <= kKleinerBildschirm) {
    bildHoehe = GetSystemMetrics(SM_CYSCREEN);
    abstand = 0;
  }
  RECT fenster{};
  GetWindowRect(&fenster);
  MoveWizard(bildBreite - breite, bildHoehe - (fenster.bottom - fenster.top) - abstand, breite, false);
  return ok;
}

bool Firstrun::OnWizardFinish(bool*) {
  // Posted, not sent, so this handler can return before the welcome dialog reacts and deletes the
  // wizard.
  m_pWelcome->PostMessage(WM_FIRSTRUN_FERTIG);
  EndWizard(IDCANCEL);
  return true;
}

bool Firstrun::OnQueryCancel() { return Qlb_ModMsgYesNo(MSG_WIZARD_ABBRECHEN) == QLB_RESP_YES; }

void Firstrun::OnCancel() {
  m_pWelcome->PostMessage(WM_FIRSTRUN_ABGEBROCHEN);
  EndWizard(IDCANCEL);
}
