/*
 * Runs a property sheet as a wizard. DoWizard collects the intro page, the derived class's pages
 * and the final page in that order, then opens the sheet modal or modeless. Sheet notifications
 * arrive in the active page's OnNotify, which asks the page's hook, then the wizard's, and turns
 * the answer into the result for the sheet. The m_bFinishAccepted and m_bEnding flags carry the
 * state of a Finish from one notification to the next, and EndWizard closes the window in the way
 * that fits the mode.
 */
#include "QlbWizard.h"

#include "AppServices.h"
#include "InternalError.h"
#include "QlbDlg.h"
#include "QlbModMsg.h"
#include "QlbWindowHelpers.h"

IMPLEMENT_DYNAMIC(QlbWizDlg, CPropertyPage)
IMPLEMENT_DYNAMIC(QlbWizard, CPropertySheet)

namespace {

constexpr const char* kQuelle = "StaticHigh\\QlbWizard";
constexpr long MSG_FERTIG = 32773;
constexpr int kRandRechts = 16;
constexpr int kRandSchmal = 11;
constexpr int kAbstand = 6;

void Hilfe(long kontext) {
  if (kontext == 0) return;
  Qlb_AppModAllowLoad();
  Qlb_AppModLoad(QLB_HELP_MODULE, static_cast<intptr_t>(kontext), 0, false);
}

}  // namespace

// ---------------------------------------------------------------- page

QlbWizDlg::QlbWizDlg(UINT dialogId, long helpId) : CPropertyPage(dialogId), m_lHelpID(helpId) {}

void QlbWizDlg::EndWizard(int result) {
  if (m_pWizard) m_pWizard->EndWizard(result);
}

BOOL QlbWizDlg::OnSetActive() {
  const BOOL aktiv = CPropertyPage::OnSetActive();
  // The sheet has one button state for all pages, so each page sets its own whenever it becomes
  // active.
  if (m_pWizard) m_pWizard->SendMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(m_dwWizButtons));
  return aktiv;
}

BOOL QlbWizDlg::OnQueryCancel() { return m_pWizard ? m_pWizard->OnQueryCancel() : TRUE; }

void QlbWizDlg::OnCancel() {
  if (m_pWizard) m_pWizard->OnCancel();
}

bool QlbWizDlg::OnWizBack(bool*) { return false; }
bool QlbWizDlg::OnWizNext(bool*) { return false; }
bool QlbWizDlg::OnWizFinish(bool*) { return false; }

// Finish: a Finish accepted before ends the wizard; one accepted now on a
// page before the last moves on and keeps the sheet open. True when the
// handling is complete.
bool QlbWizDlg::Finish(LRESULT* result, bool& handled, bool& proceed) {
  QlbWizard& w = *m_pWizard;
  // Set by EndWizard. The flag is used up here and the notification goes on to the base class
  // without asking the hooks again.
  if (w.m_bEnding) {
    w.m_bEnding = false;
    return false;
  }
  if (w.m_bFinishAccepted) {
    w.EndWizard(1);
    *result = -1;
    return true;
  }
  // The wizard's hook is asked only when the page's hook returned false.
  handled = OnWizFinish(&proceed) || w.OnWizardFinish(&proceed);
  if (!proceed) return false;
  w.m_bFinishAccepted = true;
  // With three pages and a Finish accepted on the first, the sheet moves to the second; the next
  // Finish there ends the wizard through the branch above.
  if (!w.IsLastPage(this)) {
    *result = -1;
    w.SetActivePage(w.GetActiveIndex() + 1);
    return true;
  }
  // A modeless sheet is destroyed here; a modal one on its last page is left to close itself and
  // return from its dialog loop.
  if (!w.IsModal()) {
    w.EndWizard(1);
    *result = -1;
    return true;
  }
  return false;
}

BOOL QlbWizDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  // Only notifications from the own sheet are wizard events; those from controls on the page go to
  // the base class.
  if (!header || !m_pWizard || header->hwndFrom != m_pWizard->GetSafeHwnd())
    return CPropertyPage::OnNotify(wParam, lParam, result);
  QlbWizard& w = *m_pWizard;
  bool proceed = true;
  bool handled = false;
  switch (header->code) {
    case PSN_WIZBACK: handled = OnWizBack(&proceed) || w.OnWizardBack(&proceed); break;
    case PSN_WIZNEXT:
      handled = OnWizNext(&proceed) || w.OnWizardNext(&proceed);
      // A hook may have closed the wizard, and then the sheet must not be asked for its pages any
      // more.
      if (!IsWindow(w.GetSafeHwnd())) {
        *result = -1;
        return TRUE;
      }
      // An accepted Next on the last page ends the wizard with result 1, like Finish.
      if (proceed && w.IsLastPage(this)) {
        w.EndWizard(1);
        *result = -1;
        return TRUE;
      }
      break;
    case PSN_WIZFINISH:
      if (Finish(result, handled, proceed)) return TRUE;
      break;
    case PSN_HELP:
      // The page's own help context goes before the wizard's.
      Hilfe(m_lHelpID ? m_lHelpID : w.m_lHelpID);
      *result = 0;
      return TRUE;
    default: return CPropertyPage::OnNotify(wParam, lParam, result);
  }
  // -1 keeps the sheet on its page. A cleared proceed counts here only if a hook also returned
  // true; otherwise the base class decides.
  if (handled) {
    *result = proceed ? 0 : -1;
    return TRUE;
  }
  return CPropertyPage::OnNotify(wParam, lParam, result);
}

// ---------------------------------------------------------------- wizard

QlbWizardButtons QlbWizardLayout(int width, int buttonWidth, int lineRight, bool help) {
  const int rand = lineRight >= width ? kRandSchmal : kRandRechts;
  // Width 500, buttons of 75 and margin 16 put the first button at 409, and the following ones at
  // 328, 247 and 166.
  int x = width - buttonWidth - rand;
  QlbWizardButtons b{-1, 0, 0, 0};
  for (int* knopf : {&b.help, &b.cancel, &b.next, &b.back}) {
    // A hidden Help keeps -1 and uses up no place, so Cancel moves to the far right.
    if (knopf == &b.help && !help) continue;
    *knopf = x;
    x -= buttonWidth + kAbstand;
  }
  return b;
}

QlbWizard::QlbWizard(LPCTSTR caption, CWnd* parent, UINT selectPage, long helpId)
    : CPropertySheet(caption, parent, selectPage), m_bHelpHidden(helpId == 0), m_lHelpID(helpId) {
  m_psh.dwFlags |= PSH_WIZARD;
}

void QlbWizard::SetHelpID(long id) {
  m_lHelpID = id;
  if (id != 0) ShowHelpButton(true);
}

void QlbWizard::SetFinishText(LPCTSTR text) {
  CPropertySheet::SetFinishText(text ? text : Qlb_ModMsgGet(MSG_FERTIG));
  LayoutButtons(0);
}

void QlbWizard::MoveWizard(int x, int y, int width, bool dialogUnits) {
  if (width > 0) {
    // The low word is the average character width, which equals 4 horizontal dialog units: 200
    // units at a base of 8 make 400 pixels.
    if (dialogUnits) width = width * LOWORD(GetDialogBaseUnits()) / 4;
    LayoutButtons(width);
  }
  Qlb_WinMove(m_hWnd, x, y, width > 0 ? width : QLB_UNCHANGED, QLB_UNCHANGED, true);
}

void QlbWizard::LayoutButtons(int width) {
  // Setters may run before the window exists; OnInitDialog then does the layout through
  // ShowHelpButton.
  if (!IsWindow(m_hWnd)) return;
  if (width <= 0) {
    RECT fenster{};
    GetWindowRect(&fenster);
    width = fenster.right - fenster.left;
  }
  RECT abbrechen{}, linie{};
  if (!Qlb_CtlRect(m_hWnd, IDCANCEL, &abbrechen)) return;
  const int rechts = Qlb_CtlRect(m_hWnd, ID_WIZLINE, &linie) ? linie.right : 0;
  const int breite = abbrechen.right - abbrechen.left;
  const QlbWizardButtons b = QlbWizardLayout(width, breite, rechts, !m_bHelpHidden);
  // Next and Finish share one place.
  const std::pair<int, int> knoepfe[] = {{ID_SHEETHELP, b.help}, {IDCANCEL, b.cancel}, {ID_WIZNEXT, b.next},
                                         {ID_WIZFINISH, b.next}, {ID_WIZBACK, b.back}};
  for (auto [id, x] : knoepfe) {
    RECT r{};
    if (x < 0 || !Qlb_CtlRect(m_hWnd, id, &r)) continue;
    Qlb_CtlMove(m_hWnd, id, x, r.top, QLB_UNCHANGED, QLB_UNCHANGED);
  }
}

void QlbWizard::EndWizard(int result) {
  // Must be set before closing, so that a Finish arriving meanwhile passes the hooks by.
  m_bEnding = true;
  if (!IsWindow(m_hWnd)) return;
  // EndDialog hands the result to the waiting DoModal; in a modeless wizard the result is not
  // used.
  if (m_bModal)
    EndDialog(result);
  else
    DestroyWindow();
}

void QlbWizard::ShowHelpButton(bool show) {
  m_bHelpHidden = !show;
  if (!IsWindow(m_hWnd)) return;
  Qlb_CtlHide(m_hWnd, ID_SHEETHELP, !show);
  LayoutButtons(0);
}

void QlbWizard::AddPage(QlbWizDlg* page, DWORD wizButtons) {
  if (!page) return;
  if (m_nPageCount >= kMaxPages) {
    Qlb__InternalError(true, 0, kQuelle, 184);
    return;
  }
  if (page->m_lHelpID != 0) {
    // One page with a help context is enough to show the button, and the first such page supplies
    // the wizard's context if it has none.
    m_bHelpHidden = false;
    if (m_lHelpID == 0) m_lHelpID = page->m_lHelpID;
  }
  page->m_pWizard = this;
  if (wizButtons != 0) page->m_dwWizButtons = wizButtons;
  // Intro and final page join the sheet but not m_pPages, so they are left out of the page count
  // and of ValidatePages.
  if (page != &m_IntroPage && page != &m_FinalPage) {
    m_pPages[m_nPageCount++] = page;
    // The list stays null-terminated; with 49 pages the null lands at index 49 of 51.
    m_pPages[m_nPageCount] = nullptr;
    for (int i = 0; i < m_nPageCount; ++i) m_pPages[i]->m_nPageCount = m_nPageCount;
  }
  CPropertySheet::AddPage(page);
}

bool QlbWizard::ValidatePages() {
  // Pages without a window have no controls to read and are skipped.
  for (int i = 0; i < m_nPageCount; ++i)
    if (IsWindow(m_pPages[i]->GetSafeHwnd()) && !m_pPages[i]->UpdateData(TRUE)) return false;
  return true;
}

bool QlbWizard::IsLastPage(const QlbWizDlg* page) const {
  // Asks the sheet's own list, which includes the final page.
  return GetPageCount() > 0 && GetPage(GetPageCount() - 1) == page;
}

INT_PTR QlbWizard::DoModal() {
  Qlb__MsgErr(kQuelle, 127,
              "#INTERNAL ERROR:\n\nDo not use QlbWizard::DoModal(), but use QlbWizard::DoWizard() instead.\n", nullptr,
              0);
  return -1;
}

BOOL QlbWizard::OnInitDialog() {
  const BOOL ok = CPropertySheet::OnInitDialog();
  ShowHelpButton(!m_bHelpHidden);
  if (m_bTopmost) ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  return ok;
}

bool QlbWizard::DoWizard(bool modal, bool topmost) {
  m_bModal = modal;
  m_bTopmost = topmost;
  m_bFinishAccepted = false;
  // A refusal here leaves the sheet without any new page.
  if (!BeforeAddPages()) return false;
  if (m_IntroPage.HasTemplate()) AddPage(&m_IntroPage, PSWIZB_NEXT);
  AddPages();
  if (m_FinalPage.HasTemplate()) AddPage(&m_FinalPage, PSWIZB_BACK | PSWIZB_FINISH);
  AfterAddPages();
  if (modal) {
    // The qualified call gets past the override above, which only reports an error.
    const INT_PTR ende = CPropertySheet::DoModal();
    // EndWizard(1) arrives here as IDOK, which has the value 1.
    return ende == ID_WIZFINISH || ende == IDOK;
  }
  return Create(nullptr) != FALSE;
}
