/*
 * Wraps window calls so that callers can name controls by id and leave single coordinates
 * unchanged. The control functions look up the window and return false when the dialog has no such
 * id. Moving and measuring share placement, so a rectangle read with Qlb_CtlRect can be passed
 * back to Qlb_CtlMove as position and size.
 */
#include "QlbWindowHelpers.h"

#include "WinApi.h"

namespace {

// Number of open Qlb_Busy calls; above 0 means busy.
int busyDepth = 0;

// A window's rectangle where MoveWindow places it: the screen for a
// top-level window, the parent's client area for a child.
bool placement(HWND window, RECT& rect) {
  if (!GetWindowRect(window, &rect)) return false;
  if (HWND parent = (GetWindowLongPtr(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr) {
    POINT a{rect.left, rect.top}, b{rect.right, rect.bottom};
    ScreenToClient(parent, &a);
    ScreenToClient(parent, &b);
    rect = RECT{a.x, a.y, b.x, b.y};
  }
  return true;
}

}  // namespace

bool Qlb_WinMove(HWND window, int x, int y, int width, int height, bool repaint) {
  RECT r;
  if (!placement(window, r)) return false;
  // A child at 20,30 to 120,50 moved with only a width of 80 gets 20, 30, 80, 20.
  int left = x == QLB_UNCHANGED ? r.left : x;
  int top = y == QLB_UNCHANGED ? r.top : y;
  int w = width == QLB_UNCHANGED ? r.right - r.left : width;
  int h = height == QLB_UNCHANGED ? r.bottom - r.top : height;
  return MoveWindow(window, left, top, w, h, repaint) != FALSE;
}

HWND Qlb_WinGetActive() { return GetActiveWindow(); }

bool Qlb_WinSetActive(HWND window) {
  if (!IsWindow(window)) return false;
  SetActiveWindow(window);
  return true;
}

bool Qlb_CtlHide(HWND dialog, int id, bool hide) { return Qlb_CtlShow(dialog, id, !hide); }

bool Qlb_CtlShow(HWND dialog, int id, bool show) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) return false;
  ShowWindow(control, show ? SW_SHOW : SW_HIDE);
  EnableWindow(control, show);
  return true;
}

bool Qlb_CtlMove(HWND dialog, int id, int x, int y, int width, int height) {
  HWND control = GetDlgItem(dialog, id);
  return control && Qlb_WinMove(control, x, y, width, height, true);
}

bool Qlb_CtlRect(HWND dialog, int id, RECT* rect) {
  HWND control = GetDlgItem(dialog, id);
  return control && rect && placement(control, *rect);
}

void Qlb_Busy() { ++busyDepth; }

void Qlb_Unbusy() {
  // An extra Qlb_Unbusy must not push the depth below 0, or the next Qlb_Busy would have no
  // effect.
  if (busyDepth > 0) --busyDepth;
}

bool Qlb_IsBusy() { return busyDepth > 0; }
