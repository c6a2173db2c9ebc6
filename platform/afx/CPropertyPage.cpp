/*
 * Translates the sheet's PSN_ notifications into calls of the page's virtual handlers and their
 * answers back into notification results. The defaults agree to everything, except that leaving
 * the page depends on its data exchange succeeding.
 */
#include "CPropertyPage.h"

#include "CPropertySheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

void CPropertyPage::Construct(UINT templateId) {
  templateId_ = templateId;
  m_nIDHelp = templateId;
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }
LRESULT CPropertyPage::OnWizardBack() { return 0; }
LRESULT CPropertyPage::OnWizardNext() { return 0; }
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }
BOOL CPropertyPage::OnQueryCancel() { return TRUE; }
void CPropertyPage::OnCancel() {}
void CPropertyPage::OnOK() {}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  // Only the sheet's own window counts as sender; notifications from controls in the page, or
  // before AddPage has set sheet_, take the normal dialog route.
  if (!header || !sheet_ || header->hwndFrom != sheet_->GetSafeHwnd()) return CDialog::OnNotify(wParam, lParam, result);
  switch (header->code) {
    case PSN_SETACTIVE: *result = OnSetActive() ? 0 : -1; return TRUE;
    // The sense turns round here: the handler's TRUE means go ahead, while a nonzero result tells
    // the sheet to stop.
    case PSN_KILLACTIVE: *result = OnKillActive() ? FALSE : TRUE; return TRUE;
    // Passed on unchanged, since the answer may be a template id.
    case PSN_WIZBACK: *result = OnWizardBack(); return TRUE;
    case PSN_WIZNEXT: *result = OnWizardNext(); return TRUE;
    case PSN_WIZFINISH: *result = OnWizardFinish() ? FALSE : TRUE; return TRUE;
    case PSN_QUERYCANCEL: *result = OnQueryCancel() ? FALSE : TRUE; return TRUE;
    case PSN_RESET: OnCancel(); *result = 0; return TRUE;
    default: return CDialog::OnNotify(wParam, lParam, result);
  }
}
