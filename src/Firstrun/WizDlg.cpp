/*
 * Runs the start buttons of the wizard pages from a table of WizStart entries. A click goes from
 * OnCommand through the virtual OnStart to Launch, which asks the host for the module and shows
 * the tick if that worked. The pages differ in their tables; WizDlgBenutzer also swaps its second
 * entry for the password entry when the wizard's flag is off.
 */
#include "WizDlg.h"

#include "AppServices.h"
#include "Firstrun.h"
#include "QlbWindowHelpers.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(WizDlg, QlbWizDlg)

namespace {

// A host command is the module id above this, as the menu of the main window numbers them.
constexpr long kBefehlBasis = 10000;

}  // namespace

WizDlg::WizDlg(UINT dialogId, std::vector<WizStart> starts) : QlbWizDlg(dialogId, 0), starts_(std::move(starts)) {
  // One button object per entry at the same index, as OnInitDialog pairs buttons_[i] with
  // starts_[i].
  for (size_t i = 0; i < starts_.size(); ++i) buttons_.push_back(std::make_unique<CBitmapButton>());
}

BOOL WizDlg::OnInitDialog() {
  const BOOL ok = QlbWizDlg::OnInitDialog();
  for (size_t i = 0; i < starts_.size(); ++i) buttons_[i]->AutoLoad(static_cast<UINT>(starts_[i].button), this);
  // A newly created page window has its ticks hidden by the template, so the recorded ones are
  // shown again.
  for (int tick : ticks_) Qlb_CtlShow(m_hWnd, tick, true);
  return ok;
}

BOOL WizDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED)
    for (const WizStart& start : starts_)
      if (start.button == LOWORD(wParam)) {
        OnStart(start);
        return TRUE;
      }
  return QlbWizDlg::OnCommand(wParam, lParam);
}

void WizDlg::Launch(long moduleId, int tickId, bool post) {
  bool started = false;
  if (post) {
    CWnd* main = AfxGetMainWnd();
    // Success here means only that the command was queued. Module 43 goes out as command 10043.
    started = main && main->PostMessage(WM_COMMAND, static_cast<WPARAM>(moduleId + kBefehlBasis), 0);
  } else {
    started = Qlb_AppModLoad(moduleId, 0, 0, false);
  }
  if (!started) return;
  // Recorded before the window is tested: if the page is gone by now, the tick appears when it is
  // next created.
  ticks_.insert(tickId);
  if (IsWindow(m_hWnd)) Qlb_CtlShow(m_hWnd, tickId, true);
}

WizDlgFirma::WizDlgFirma() : WizDlg(IDD_WIZ_FIRMA, {{IDC_WIZ_FIRMA, KIV_MODUL_FIRMA, IDC_WIZ_HAKEN_FIRMA}}) {}

WizDlgKonst::WizDlgKonst() : WizDlg(IDD_WIZ_KONST, {{IDC_WIZ_KONST, KIV_MODUL_KONSTANTEN, IDC_WIZ_HAKEN_KONST}}) {}

WizDlgStammd::WizDlgStammd()
    : WizDlg(IDD_WIZ_STAMMD, {{IDC_WIZ_KUNDEN, KIV_MODUL_KUNDEN, IDC_WIZ_HAKEN_KUNDEN},
                              {IDC_WIZ_LIEFERANTEN, KIV_MODUL_LIEFERANTEN, IDC_WIZ_HAKEN_LIEFERANTEN},
                              {IDC_WIZ_ARTIKEL, KIV_MODUL_ARTIKEL, IDC_WIZ_HAKEN_ARTIKEL}}) {}

WizDlgKonten::WizDlgKonten()
    : WizDlg(IDD_WIZ_KONTEN, {{IDC_WIZ_SACHKONTEN, KIV_MODUL_SACHKONTEN, IDC_WIZ_HAKEN_SACHKONTEN},
                              {IDC_WIZ_FESTKONTEN, KIV_MODUL_FESTKONTEN, IDC_WIZ_HAKEN_FESTKONTEN}}) {}

WizDlgBenutzer::WizDlgBenutzer()
    : WizDlg(IDD_WIZ_BENUTZER, {{IDC_WIZ_EINSTELLUNGEN, KIV_MODUL_EINSTELLUNGEN, IDC_WIZ_HAKEN_EINSTELLUNGEN},
                                {IDC_WIZ_BENUTZER, KIV_MODUL_BENUTZER, IDC_WIZ_HAKEN_BENUTZER}}) {}

BOOL WizDlgBenutzer::OnInitDialog() {
  const BOOL ok = WizDlg::OnInitDialog();
  // AddPages must have set m_pFirstrun before this page's window is created.
  if (!m_pFirstrun->m_bVariante) {
    CString kennwort;
    GetDlgItemText(IDC_WIZ_KENNWORT_LABEL, kennwort);
    SetDlgItemText(IDC_WIZ_BENUTZER_LABEL, kennwort);
  }
  return ok;
}

void WizDlgBenutzer::OnStart(const WizStart& start) {
  if (start.button == IDC_WIZ_BENUTZER && !m_pFirstrun->m_bVariante)
    Launch(KIV_BEFEHL_KENNWORT, start.tick, true);
  else
    WizDlg::OnStart(start);
}
