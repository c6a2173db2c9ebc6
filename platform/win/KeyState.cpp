// The keyboard state and the beep, which only the desktop and the transcript see.
#include "Desktop.h"
#include "Transcript.h"
#include "WinApi.h"

short GetKeyState(int virtualKey) {
  int held = kiv::desktop().modifierKeys();
  int wanted = virtualKey == static_cast<int>(VK_SHIFT)     ? kiv::kShiftKey
               : virtualKey == static_cast<int>(VK_CONTROL) ? kiv::kCtrlKey
               : virtualKey == static_cast<int>(VK_MENU)    ? kiv::kAltKey
                                                           : 0;
  return (held & wanted) ? static_cast<short>(0x8000) : 0;
}

BOOL MessageBeep(UINT type) {
  kiv::Transcript::instance().record("beep", {});
  return TRUE;
}
