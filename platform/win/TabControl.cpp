/*
 * Keeps a row of tabs in the window's control data and answers the TCM_ messages on it. Messages
 * from the program change the tabs without a word to the parent, while choose asks the parent,
 * sets the selection and then reports it. Both paths work on the same TabData, so a choice shows
 * up in the next TCM_GETCURSEL. The class is known only after registerTabControl has run.
 */
#include "TabControl.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Window.h"

namespace kiv::tab {

void registerTabScriptSteps();

namespace {

struct Tab {
  std::string text;
  LPARAM param = 0;
};

struct TabData : ControlData {
  std::vector<Tab> tabs;
  // Index into tabs; -1 until the first tab is inserted and again after TCM_DELETEALLITEMS.
  int selected = -1;
};

// Attaches an empty TabData on first use, so a message that comes ahead of WM_CREATE finds one
// too.
TabData* data(HWND hwnd) {
  WindowObject* w = window(hwnd);
  if (!w->data) w->data = std::make_unique<TabData>();
  return dynamic_cast<TabData*>(w->data.get());
}

// The header lives on the stack, which is enough because SendMessage returns only after the parent
// has handled it. Without a parent the answer is 0, which choose takes as consent.
LRESULT notifyParent(HWND tab, UINT code) {
  NMHDR header{tab, static_cast<UINT_PTR>(GetDlgCtrlID(tab)), code};
  HWND parent = GetParent(tab);
  return parent ? SendMessage(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}

LRESULT tabProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: data(hwnd); return 0;
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(data(hwnd)->tabs.size());
    case TCM_INSERTITEM: {
      TabData* d = data(hwnd);
      const auto* item = reinterpret_cast<const TCITEM*>(lParam);
      if (!item) return -1;
      // A position past the end appends: with 3 tabs, 10 becomes 3.
      const size_t at = std::min(static_cast<size_t>(wParam), d->tabs.size());
      Tab tab;
      if ((item->mask & TCIF_TEXT) && item->pszText) tab.text = item->pszText;
      if (item->mask & TCIF_PARAM) tab.param = item->lParam;
      d->tabs.insert(d->tabs.begin() + static_cast<std::ptrdiff_t>(at), std::move(tab));
      // The first tab inserted becomes the selected one. Later the index moves along so the same
      // tab stays selected: with tab 1 selected, an insertion at 0 makes it 2.
      if (d->selected < 0) d->selected = 0;
      else if (static_cast<size_t>(d->selected) >= at) ++d->selected;
      return static_cast<LRESULT>(at);
    }
    case TCM_GETITEM: {
      TabData* d = data(hwnd);
      auto* item = reinterpret_cast<TCITEM*>(lParam);
      // A negative index arrives as a huge unsigned value, so this one comparison refuses it as
      // well.
      if (!item || wParam >= d->tabs.size()) return FALSE;
      const Tab& tab = d->tabs[wParam];
      if (item->mask & TCIF_TEXT) copyText(tab.text, item->pszText, item->cchTextMax);
      if (item->mask & TCIF_PARAM) item->lParam = tab.param;
      return TRUE;
    }
    case TCM_DELETEALLITEMS: {
      TabData* d = data(hwnd);
      d->tabs.clear();
      d->selected = -1;
      return TRUE;
    }
    case TCM_GETCURSEL: return data(hwnd)->selected;
    case TCM_SETCURSEL: {
      TabData* d = data(hwnd);
      if (wParam >= d->tabs.size()) return -1;
      const int before = d->selected;
      d->selected = static_cast<int>(wParam);
      return before;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

std::string itemText(HWND tab, int index) {
  auto* d = controlData<TabData>(tab);
  if (!d || index < 0 || static_cast<size_t>(index) >= d->tabs.size()) return {};
  return d->tabs[static_cast<size_t>(index)].text;
}

std::string choose(HWND tab, int index) {
  auto* d = controlData<TabData>(tab);
  const std::string name = "control " + std::to_string(GetDlgCtrlID(tab));
  if (!d) return name + " is no tab control";
  if (!IsWindowVisible(tab) || !IsWindowEnabled(tab)) return name + " is hidden or disabled";
  if (index < 0 || static_cast<size_t>(index) >= d->tabs.size())
    return name + " has no tab " + std::to_string(index);
  // The tab is already in front: success, and the parent hears nothing.
  if (d->selected == index) return {};
  if (notifyParent(tab, TCN_SELCHANGING) != 0) return name + " keeps its tab";
  // The parent may have gone with its answer.
  if (!IsWindow(tab)) return {};
  // Set between the two notifications, so a parent that asks for the selection sees the old tab
  // during TCN_SELCHANGING and the new one during TCN_SELCHANGE.
  d->selected = index;
  notifyParent(tab, TCN_SELCHANGE);
  return {};
}

void registerTabControl() {
  static bool done = false;
  if (done) return;
  done = true;
  registerWindowClass(kTabClass, tabProc);
  registerTabScriptSteps();
}

}  // namespace kiv::tab
