#pragma once
// The runtime's tabs of a document window: a tab control whose tabs are
// pages, each a dialog (QlbTabDlg) made inside the tab control when the
// pages are added. All pages live as long as the window; the page of the
// selected tab is shown, the others are hidden. The user switches pages by
// choosing a tab, the module by GotoTabDlg.
#include <vector>

#include "AfxWin.h"
#include "CTabCtrl.h"

class QlbTabDlg;
class QlbTabViewBase;

// One page of AddItems: its dialog template and its dialog; a list of them
// ends with an entry whose dialog is null.
struct QLB_TAB_ITEM {
  UINT dialogId;
  QlbTabDlg* dialog;
};

class QlbTab : public CTabCtrl {
 public:
  // Makes the pages in their order, each under a tab with its template's
  // caption, the first in front; each page's OnInitDialog runs as it is
  // made. The pages reach the window's tools through `tools`. False when a
  // page could not be made (the pages before it stay).
  BOOL AddItems(const QLB_TAB_ITEM* items, QlbTabViewBase* tools, int flags);
  // Brings the page of that dialog template to the front; false when no
  // page has it.
  BOOL GotoTabDlg(UINT dialogId);
  // The page in front; null before pages are added.
  QlbTabDlg* GetActiveDlg() const;

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void ShowSelected();
  std::vector<QLB_TAB_ITEM> items_;
};

// A page of a QlbTab: a dialog made as a child of the tab control.
class QlbTabDlg : public CDialog {
  DECLARE_DYNAMIC(QlbTabDlg)
 public:
  explicit QlbTabDlg(UINT dialogId) : CDialog(dialogId), dialogId_(dialogId) {}
  UINT GetDialogId() const { return dialogId_; }
  // The tool interface of the window the page is in; null before it is added.
  QlbTabViewBase* GetTools() const { return tools_; }

 private:
  friend class QlbTab;
  UINT dialogId_;
  QlbTabViewBase* tools_ = nullptr;
};
