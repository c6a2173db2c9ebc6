#pragma once
// The class library's wrapper of a tab control (TabControl.h).
#include "CWnd.h"
#include "TabControl.h"

class CTabCtrl : public CWnd {
 public:
  int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
  // The new tab's index, -1 when it could not be inserted.
  int InsertItem(int item, LPCTSTR text, LPARAM param = 0);
  BOOL GetItem(int item, TCITEM* tab) const {
    return SendMessage(TCM_GETITEM, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(tab)) != 0;
  }
  BOOL DeleteAllItems() { return SendMessage(TCM_DELETEALLITEMS) != 0; }
  int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
  // The tab selected before, -1 for an index that is not a tab.
  int SetCurSel(int item) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(item))); }
};
