#pragma once
// The tab control of the window model (class "SysTabControl32"): a row of
// tabs with a text each, one of them selected. A person's choice of a tab
// (kiv::tab::choose: the script's `tab` step, a click in the browser's page)
// asks the parent first (WM_NOTIFY with TCN_SELCHANGING; a non-zero answer
// keeps the tab), then selects it and tells the parent (TCN_SELCHANGE).
// Selecting by program (TCM_SETCURSEL) tells nobody.
#include <string>

#include "WinApi.h"

inline constexpr UINT TCM_FIRST = 0x1300;
inline constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
inline constexpr UINT TCM_GETITEM = TCM_FIRST + 5;
inline constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;
inline constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
inline constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
inline constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;

inline constexpr UINT TCN_SELCHANGE = 0U - 551U;
inline constexpr UINT TCN_SELCHANGING = 0U - 552U;

inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_PARAM = 0x0008;

struct TCITEM {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  LPSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};

namespace kiv::tab {

inline constexpr const char* kTabClass = "SysTabControl32";

// The text of a tab; empty for an index that is not a tab.
std::string itemText(HWND tab, int index);
// Chooses a tab as a person clicks it: an empty text when it is selected
// (or was already), else why not (no such tab, the parent kept its tab).
std::string choose(HWND tab, int index);

// Registers the window class and its script steps (docs/scripting.md);
// calling it again changes nothing.
void registerTabControl();

}  // namespace kiv::tab
