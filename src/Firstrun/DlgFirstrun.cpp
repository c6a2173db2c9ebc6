/*
 * Runs the welcome dialog, whose options are ticked off one after another. OK starts the chosen
 * module or the wizard, and once a step has succeeded Advance shows its tick and selects the next
 * option. The wizard hides this dialog and reports its end by message, at which WindowProc deletes
 * it; a set m_pWizard therefore means that a wizard is still there.
 */
#include "DlgFirstrun.h"

#include "AppServices.h"
#include "Messages.h"
#include "QlbAppWindows.h"
#include "QlbModMsg.h"
#include "QlbModalLoop.h"
#include "QlbWindowHelpers.h"
#include "resource.h"

namespace {

struct Option {
  int id;
  int tick;
};
// The order matters: Advance takes the following entry as the next step.
constexpr Option kOptionen[] = {{IDC_FRUN_GRUNDLAGEN, IDC_FRUN_HAKEN_GRUNDLAGEN},
                                {IDC_FRUN_HILFE, IDC_FRUN_HAKEN_HILFE},
                                {IDC_FRUN_ERSTE_SCHRITTE, IDC_FRUN_HAKEN_ERSTE_SCHRITTE},
                                {IDC_FRUN_BEENDEN, IDC_FRUN_HAKEN_BEENDEN}};

}  // namespace

DlgFirstrun::DlgFirstrun() : QlbDlg(IDD_FIRSTRUN, nullptr, IDH_FIRSTRUN, 0, nullptr, false) {}

DlgFirstrun::~DlgFirstrun() { delete m_pWizard; }

BOOL DlgFirstrun::OnInitDialog() {
  const BOOL ok = QlbDlg::OnInitDialog();
  Qlb_AppInit(m_hWnd, -1);
  RECT r{};
  GetWindowRect(&r);
  // The dialog goes to the right edge, centred in height: a screen 1280 wide and a dialog of 400
  // give x = 880.
  Qlb_WinMove(m_hWnd, GetSystemMetrics(SM_CXFULLSCREEN) - (r.right - r.left),
              (GetSystemMetrics(SM_CYFULLSCREEN) - (r.bottom - r.top)) / 2, QLB_UNCHANGED, QLB_UNCHANGED, true);
  CheckRadioButton(IDC_FRUN_GRUNDLAGEN, IDC_FRUN_BEENDEN, IDC_FRUN_GRUNDLAGEN);
  return ok;
}

bool DlgFirstrun::Start(long moduleId) { return Qlb_AppModLoad(moduleId, 0, 0, false); }

void DlgFirstrun::OnOK() {
  if (!AfxGetMainWnd()) return;
  if (IsDlgButtonChecked(IDC_FRUN_GRUNDLAGEN)) {
    // A module that fails to load leaves the selection and the ticks as they were, so it can be
    // tried again.
    if (Start(KIV_MODUL_GRUNDLAGEN)) Advance();
  } else if (IsDlgButtonChecked(IDC_FRUN_HILFE)) {
    if (Start(KIV_MODUL_HILFE)) Advance();
  } else if (IsDlgButtonChecked(IDC_FRUN_ERSTE_SCHRITTE)) {
    StartWizard();
  } else if (IsDlgButtonChecked(IDC_FRUN_BEENDEN)) {
    OnCancel();
  }
}

void DlgFirstrun::OnCancel() {
  if (Qlb_ModMsgYesNo(MSG_ASSISTENT_BEENDEN) == QLB_RESP_YES) Qlb_AppModalEnd(m_hWnd, 0);
}

void DlgFirstrun::Advance() {
  const Option* gewaehlt = nullptr;
  for (const Option& o : kOptionen)
    if (!gewaehlt && IsDlgButtonChecked(o.id)) gewaehlt = &o;
  if (!gewaehlt) return;
  Qlb_CtlShow(m_hWnd, gewaehlt->tick, true);
  const Option* naechste = gewaehlt + 1;
  // After the last option there is nothing further to select.
  if (naechste == std::end(kOptionen)) return;
  CheckRadioButton(IDC_FRUN_GRUNDLAGEN, IDC_FRUN_BEENDEN, naechste->id);
  GotoDlgCtrl(GetDlgItem(naechste->id));
}

void DlgFirstrun::StartWizard() {
  if (m_pWizard) {
    MessageBeep(MB_ICONASTERISK);
    return;
  }
  m_pWizard = new Firstrun(this);
  ShowWindow(SW_HIDE);
  if (!m_pWizard->DoWizard(false, true)) {
    // Hidden with no wizard to show, the user would be left in the loop with
    // no window at all: the welcome dialog comes back and says why.
    delete m_pWizard;
    m_pWizard = nullptr;
    ShowWindow(SW_SHOW);
    Qlb_ModMsg(MSG_WIZARD_NICHT_MOEGLICH);
    return;
  }
  m_pWizard->SetDlgItemText(ID_WIZFINISH, Qlb_ModMsgGet(MSG_BEENDEN));
}

LRESULT DlgFirstrun::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_FIRSTRUN_FERTIG || message == WM_FIRSTRUN_ABGEBROCHEN) {
    // The pointer must be cleared before the person can start again, since StartWizard just beeps
    // while it is set. A cancelled wizard leaves its option selected and adds no tick.
    delete m_pWizard;
    m_pWizard = nullptr;
    ShowWindow(SW_SHOW);
    if (message == WM_FIRSTRUN_FERTIG)
      Advance();
    else
      ::SetActiveWindow(m_hWnd);
  }
  return QlbDlg::WindowProc(message, wParam, lParam);
}
