/*
 * Creates dialogs as child pages of a tab control and keeps the page of the selected tab visible.
 * AddItems appends to items_ and to the tabs in step, so a tab's index is also its page's index in
 * items_. A user's choice arrives as a reflected notification, a module's through GotoTabDlg, and
 * both end in ShowSelected.
 */
#include "QlbTab.h"

#include "DialogManager.h"
#include "ResourceChain.h"

IMPLEMENT_DYNAMIC(QlbTabDlg, CDialog)

namespace {

// Where a page lies in its tab control: below the row of tabs, in dialog units.
constexpr int kTabRowHeight = 14;
constexpr int kMargin = 2;

}  // namespace

BOOL QlbTab::AddItems(const QLB_TAB_ITEM* items, QlbTabViewBase* tools, int) {
  for (const QLB_TAB_ITEM* item = items; item && item->dialog; ++item) {
    const kiv::DialogTemplate* t = kiv::findDialogTemplate(static_cast<int>(item->dialogId));
    if (!t) return FALSE;
    // Set before the page is created, because its OnInitDialog may already use the tools.
    item->dialog->tools_ = tools;
    kiv::DialogTemplate page = *t;
    page.rect = {kMargin, kTabRowHeight, t->rect.cx, t->rect.cy};
    // A template written as a framed popup becomes a plain child, hidden until ShowSelected picks
    // it.
    page.style = (t->style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE)) | WS_CHILD;
    if (!kiv::createDialog(page, m_hWnd, nullptr, 0, kiv::attachOnCreate, item->dialog)) return FALSE;
    // A page's set-up may close the window, and this control with it.
    if (!::IsWindow(m_hWnd)) return FALSE;
    items_.push_back(*item);
    InsertItem(GetItemCount(), t->caption.c_str());
  }
  ShowSelected();
  return TRUE;
}

BOOL QlbTab::GotoTabDlg(UINT dialogId) {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].dialogId == dialogId) {
      SetCurSel(static_cast<int>(i));
      // SetCurSel sends no TCN_SELCHANGE, so the pages must be switched here.
      ShowSelected();
      return TRUE;
    }
  return FALSE;
}

QlbTabDlg* QlbTab::GetActiveDlg() const {
  const int selected = GetCurSel();
  return selected >= 0 && static_cast<size_t>(selected) < items_.size() ? items_[static_cast<size_t>(selected)].dialog
                                                                         : nullptr;
}

void QlbTab::ShowSelected() {
  QlbTabDlg* active = GetActiveDlg();
  for (const QLB_TAB_ITEM& item : items_)
    if (item.dialog != active && ::IsWindow(item.dialog->GetSafeHwnd())) item.dialog->ShowWindow(SW_HIDE);
  // SW_SHOWNA shows the page without activating it.
  if (active && ::IsWindow(active->GetSafeHwnd())) active->ShowWindow(SW_SHOWNA);
}

BOOL QlbTab::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) {
    ShowSelected();
    *result = 0;
    return TRUE;
  }
  return CTabCtrl::OnChildNotify(message, wParam, lParam, result);
}
