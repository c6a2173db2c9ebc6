// The run guard and the window helpers of the print and designer runs.
#include <cstring>

#include "FLSel.h"
#include "QlbWindowHelpers.h"
#include "StaticHiLo.h"
#include "Window.h"

namespace {

bool active = false;
HWND runWindow = nullptr;
HWND directParent = nullptr;

struct TitleSearch {
  const char* prefix;
  HWND found;
};

BOOL matchTitle(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<TitleSearch*>(param);
  // Titles are cut to 120 characters plus the terminator, so a longer prefix cannot match. An
  // empty prefix matches the first window enumerated.
  char title[121];
  ::GetWindowText(hwnd, title, sizeof title);
  if (std::strncmp(title, search->prefix, std::strlen(search->prefix)) != 0) return TRUE;
  search->found = hwnd;
  return FALSE;
}

}  // namespace

void FLSelSetDirectParent(HWND parent) { directParent = parent; }

bool FLSelSetActive(bool claim, HWND window) {
  if (claim && active) {
    Qlb_ModMsg(
        "#Eine Druck- oder Designer-Sitzung ist bereits aktiv.\n\nBitte schließen Sie die Sitzung und versuchen Sie es "
        "erneut.");
    if (runWindow) Qlb_WinSetActive(runWindow);
    return false;
  }
  active = claim;
  // A claim without a window keeps the one set earlier through FLSelSetHwnd, while a release
  // clears it and always succeeds.
  if (claim && window) runWindow = window;
  if (!claim) runWindow = nullptr;
  return true;
}

bool FLSelIsActive() { return active; }

HWND FLSelSetHwnd(HWND window) {
  HWND before = runWindow;
  runWindow = window;
  return before;
}

HWND FLSelGetWindow(const char* titlePrefix) {
  TitleSearch search{titlePrefix ? titlePrefix : "", nullptr};
  ::EnumWindows(matchTitle, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool FLSelToForeGround(const char* titlePrefix) {
  if (titlePrefix) {
    HWND found = FLSelGetWindow(titlePrefix);
    return found && Qlb_WinSetActive(found);
  }
  // Without a prefix the result is true even when there is no run window to raise.
  if (runWindow) Qlb_WinSetActive(runWindow);
  return true;
}

HWND FLSelGetParent() {
  HWND parent = directParent;
  directParent = nullptr;
  return parent;
}

HWND FLSelCreateDummyWindow(const char* title, bool* registered, const char* className, WNDPROC proc) {
  if (!className || !*className) className = "FLSDummyWin";
  // Without a procedure the caller's class name is replaced too, so these windows share one class
  // with the default procedure.
  if (!proc) {
    className = "FLDummyWin";
    proc = DefWindowProc;
  }
  if ((registered && !*registered) || proc != DefWindowProc) {
    WNDCLASS wc{0, proc, 0, 4, nullptr, nullptr, nullptr, reinterpret_cast<void*>(COLOR_WINDOW + 1), nullptr,
                className};
    // With its own procedure each call registers again. A repeat fails in RegisterClass but still
    // counts as registered if the class already has this procedure.
    bool ok = ::RegisterClass(&wc) != 0 || kiv::windowClassProc(className) == proc;
    if (registered) *registered = ok;
  }
  return ::CreateWindowEx(WS_EX_TOOLWINDOW, className, title ? title : "", WS_OVERLAPPEDWINDOW, 300, 200, 60, 60,
                          nullptr, nullptr, nullptr, nullptr);
}
