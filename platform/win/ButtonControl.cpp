/*
 * Implements the button and static controls and the dialog functions that set and read check
 * marks. A button's state sits in a ButtonData attached to its window on first use. A click
 * changes it according to the button's style and then tells the parent, whereas BM_SETCHECK
 * changes it without notifying anyone.
 */
#include <algorithm>

#include "StandardControls.h"
#include "Window.h"

namespace kiv {

namespace {

struct ButtonData : ControlData {
  int check = BST_UNCHECKED;
};

DWORD kind(HWND hwnd) { return window(hwnd)->style & BS_TYPEMASK; }

ButtonData* data(HWND hwnd) {
  WindowObject* w = window(hwnd);
  if (!w->data) w->data = std::make_unique<ButtonData>();
  return dynamic_cast<ButtonData*>(w->data.get());
}

// A disabled button ignores the click entirely. The state changes before the parent is notified,
// so its handler already reads the new value; styles that are not automatic only notify.
void click(HWND hwnd) {
  if (!IsWindowEnabled(hwnd)) return;
  switch (kind(hwnd)) {
    case BS_AUTOCHECKBOX:
      data(hwnd)->check = data(hwnd)->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
      break;
    case BS_AUTO3STATE:
      // Cycles 0, 1, 2, 0: unchecked, checked, indeterminate.
      data(hwnd)->check = (data(hwnd)->check + 1) % 3;
      break;
    case BS_AUTORADIOBUTTON:
      for (HWND other : radioGroup(hwnd))
        if (other != hwnd && isRadioButton(other)) SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
      data(hwnd)->check = BST_CHECKED;
      break;
    default:
      break;
  }
  notifyParent(hwnd, BN_CLICKED);
}

}  // namespace

void notifyParent(HWND control, WORD code) {
  WindowObject* w = window(control);
  if (!w || !w->isChild()) return;
  // The control's id goes into the low word of wParam and the code into the high word. SendMessage
  // returns only after the parent has handled it.
  SendMessage(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(control));
}

bool isRadioButton(HWND hwnd) {
  return sameClass(hwnd, "Button") && (kind(hwnd) == BS_RADIOBUTTON || kind(hwnd) == BS_AUTORADIOBUTTON);
}

bool isCheckBox(HWND hwnd) {
  if (!sameClass(hwnd, "Button")) return false;
  DWORD k = kind(hwnd);
  return k == BS_CHECKBOX || k == BS_AUTOCHECKBOX || k == BS_3STATE || k == BS_AUTO3STATE;
}

bool isPushButton(HWND hwnd) {
  return sameClass(hwnd, "Button") && (kind(hwnd) == BS_PUSHBUTTON || kind(hwnd) == BS_DEFPUSHBUTTON);
}

// A group runs from the nearest sibling with WS_GROUP, at or before the button, up to the next one
// that has it. With children A (group), B, C, D (group), asking for C gives A, B, C. Controls of
// other kinds are included, so click filters with isRadioButton.
std::vector<HWND> radioGroup(HWND button) {
  WindowObject* w = window(button);
  WindowObject* parent = w ? window(w->parent) : nullptr;
  if (!parent) return {};
  const auto& siblings = parent->children;
  auto at = std::find(siblings.begin(), siblings.end(), button);
  auto first = at;
  while (first != siblings.begin() && !((*first)->style & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != siblings.end() && !((*last)->style & WS_GROUP)) ++last;
  return std::vector<HWND>(first, last);
}

LRESULT buttonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_GETCHECK:
      return data(hwnd)->check;
    case BM_SETCHECK:
      data(hwnd)->check = static_cast<int>(wParam);
      return 0;
    case BM_GETSTATE:
      return data(hwnd)->check;
    case BM_SETSTYLE:
      // Only the type bits are replaced; the other style bits, such as WS_GROUP, survive.
      window(hwnd)->style = (window(hwnd)->style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
      return 0;
    case BM_CLICK:
      click(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT staticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace kiv

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  if (!button) return FALSE;
  SendMessage(button, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendMessage(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0));
}

// Works by id range and ignores WS_GROUP. A checkId outside the range leaves the whole range
// unchecked.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  WindowObject* w = kiv::window(dialog);
  if (!w) return FALSE;
  for (HWND child : w->children)
    if (child->id >= firstId && child->id <= lastId)
      SendMessage(child, BM_SETCHECK, child->id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}
