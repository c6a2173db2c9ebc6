/*
 * Window procedure of the edit control. It keeps the modified flag, text limit and selection in
 * EditData, leaves text storage to DefWindowProc, and reports text and focus changes to the
 * parent.
 */
#include "StandardControls.h"
#include "Window.h"

namespace kiv {

namespace {

EditData* data(HWND hwnd) {
  WindowObject* w = window(hwnd);
  // Created on first use, so no creation message has to be handled.
  if (!w->data) w->data = std::make_unique<EditData>();
  return dynamic_cast<EditData*>(w->data.get());
}

}  // namespace

LRESULT editProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      DefWindowProc(hwnd, message, wParam, lParam);
      // Cleared before the parent is told, so a change handler finds the new text already marked
      // as unmodified.
      data(hwnd)->modified = false;
      // The edit control tells its parent of every change of its text, also
      // one the program made; handlers of the change event rely on it.
      notifyParent(hwnd, EN_UPDATE);
      notifyParent(hwnd, EN_CHANGE);
      return TRUE;
    }
    case EM_LIMITTEXT:
      data(hwnd)->limit = static_cast<int>(wParam);
      return 0;
    // A stored limit of 0 means none was set and is reported as 30000.
    case EM_GETLIMITTEXT: return data(hwnd)->limit ? data(hwnd)->limit : 30000;
    case EM_KIV_TYPED:
      data(hwnd)->modified = true;
      return 0;
    case EM_GETMODIFY: return data(hwnd)->modified;
    case EM_SETMODIFY:
      data(hwnd)->modified = wParam != 0;
      return 0;
    case EM_SETREADONLY:
      if (wParam) window(hwnd)->style |= ES_READONLY;
      else window(hwnd)->style &= ~ES_READONLY;
      return TRUE;
    case EM_SETSEL:
      // Start goes in the low word and end in the high word, 16 bits each.
      data(hwnd)->selection = static_cast<DWORD>(MAKELONG(wParam, lParam));
      return 0;
    case EM_GETSEL: return data(hwnd)->selection;
    case WM_SETFOCUS:
      notifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      notifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace kiv
