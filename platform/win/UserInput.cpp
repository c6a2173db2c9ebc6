/*
 * Turns what a person does (click, type, choose a line, press a key) into the messages and
 * notifications a dialog expects. The actions return an empty text when done, else the reason for
 * refusal, and check the control before touching it. Setting the focus or sending a message runs
 * the program's handlers, which may destroy the control, so IsWindow is asked again before the
 * next use. Keys and double clicks go through click where a button is meant, so buttons behave
 * alike on each path.
 */
#include "UserInput.h"

#include <algorithm>
#include <cctype>

#include "DialogManager.h"
#include "StandardControls.h"
#include "TextCase.h"
#include "Utf8.h"
#include "Window.h"

namespace kiv::input {

namespace {

bool isList(HWND h) { return sameClass(h, "ListBox"); }
bool isCombo(HWND h) { return sameClass(h, "ComboBox"); }
bool isEdit(HWND h) { return sameClass(h, "Edit"); }

// Characters, not bytes, count against an edit's limit.
std::string cutToCharacters(std::string_view text, int limit) {
  // A negative limit leaves the text whole; 0 would cut it to nothing.
  return limit < 0 ? std::string(text) : std::string(utf8Head(text, static_cast<size_t>(limit)));
}

// Climbs from child to parent up to the first window that is not a child; null when the handle is
// no window.
HWND topLevelOf(HWND hwnd) {
  WindowObject* w = window(hwnd);
  while (w && w->isChild()) w = window(w->parent);
  return w;
}

// Leaves a control that already has the focus alone, so no second round of focus messages is sent.
void focus(HWND control) {
  if (GetFocus() != control) SetFocus(control);
}

}  // namespace

std::string usable(HWND control) {
  WindowObject* w = window(control);
  if (!w) return "the control does not exist";
  // Checks the control and its ancestors up to and including the top-level window, since a visible
  // control in a hidden or disabled parent cannot be reached either. The reason names the control,
  // not the ancestor.
  for (WindowObject* p = w; p; p = p->isChild() ? window(p->parent) : nullptr) {
    if (!p->visible()) return describeWindow(control) + " is hidden";
    if (!p->enabled()) return describeWindow(control) + " is disabled";
  }
  return {};
}

std::string click(HWND control) {
  if (std::string why = usable(control); !why.empty()) return why;
  if (!sameClass(control, "Button")) return describeWindow(control) + " is not a button";
  if ((window(control)->style & BS_TYPEMASK) == BS_GROUPBOX) return describeWindow(control) + " is a group box";
  focus(control);
  // The control may have gone while the focus moved. That still counts as done, as the person's
  // action had its effect.
  if (IsWindow(control)) SendMessage(control, BM_CLICK, 0, 0);
  return {};
}

// In a list or combo box a line of 0 or more is selected first, so the parent hears the selection
// change before the double click; a negative line keeps the selection. Other controls get a full
// click, and push buttons then report the double click as well.
std::string doubleClick(HWND control, int line) {
  if (std::string why = usable(control); !why.empty()) return why;
  if (isList(control) || isCombo(control)) {
    if (line >= 0)
      if (std::string why = selectLine(control, line); !why.empty()) return why;
    if (IsWindow(control)) notifyParent(control, isList(control) ? LBN_DBLCLK : CBN_DBLCLK);
    return {};
  }
  if (std::string why = click(control); !why.empty()) return why;
  if (IsWindow(control) && isPushButton(control)) notifyParent(control, BN_DOUBLECLICKED);
  return {};
}

// Replaces the whole text rather than adding to it. The refusals come before the focus moves, so
// refused text leaves the control as it was.
std::string typeText(HWND control, std::string_view text) {
  if (std::string why = usable(control); !why.empty()) return why;
  WindowObject* w = window(control);
  if (isEdit(control)) {
    if (w->style & ES_READONLY) return describeWindow(control) + " is read-only";
    std::string typed(text);
    if (w->style & ES_NUMBER)
      for (char c : typed)
        if (!std::isdigit(static_cast<unsigned char>(c))) return describeWindow(control) + " takes digits only";
    if (w->style & ES_UPPERCASE)
      for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (w->style & ES_LOWERCASE)
      typed = lowerCase(typed);
    int limit = static_cast<int>(SendMessage(control, EM_GETLIMITTEXT, 0, 0));
    // With a limit of 3, "Käse" becomes "Käs", although that is four bytes.
    typed = cutToCharacters(typed, limit);
    focus(control);
    if (!IsWindow(control)) return {};
    setWindowText(control, typed);
    if (IsWindow(control)) SendMessage(control, EM_KIV_TYPED, 0, 0);
    return {};
  }
  if (isCombo(control)) {
    if ((w->style & 0x3) == CBS_DROPDOWNLIST) return describeWindow(control) + " has no field to type into";
    int limit = static_cast<int>(SendMessage(control, CB_KIV_GETLIMITTEXT, 0, 0));
    // Here 0 means no limit, unlike in cutToCharacters, so it must not be passed on.
    std::string typed = limit > 0 ? cutToCharacters(text, limit) : std::string(text);
    focus(control);
    if (!IsWindow(control)) return {};
    setWindowText(control, typed);
    if (IsWindow(control)) notifyParent(control, CBN_EDITCHANGE);
    return {};
  }
  return describeWindow(control) + " takes no typed text";
}

int findLine(HWND control, std::string_view text) {
  // The message takes a C string, and a view need not end in a zero byte.
  std::string copy(text);
  UINT message = isList(control) ? LB_FINDSTRINGEXACT : isCombo(control) ? CB_FINDSTRINGEXACT : 0;
  if (!message) return -1;
  // Starting at -1 searches from the first line on; the result is -1 when no line matches.
  return static_cast<int>(SendMessage(control, message, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(copy.c_str())));
}

std::string selectLine(HWND control, int line) {
  if (std::string why = usable(control); !why.empty()) return why;
  bool list = isList(control);
  if (!list && !isCombo(control)) return describeWindow(control) + " is not a list";
  int count = static_cast<int>(SendMessage(control, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
  if (line < 0 || line >= count)
    return describeWindow(control) + " has no line " + std::to_string(line) + " (it has " + std::to_string(count) + ")";
  focus(control);
  if (!IsWindow(control)) return {};
  if (list && (window(control)->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))) {
    // In a list with multiple selection a click toggles the line and leaves the others alone, so
    // choosing a selected line again clears it.
    BOOL selected = SendMessage(control, LB_GETSEL, static_cast<WPARAM>(line), 0) > 0;
    SendMessage(control, LB_SETSEL, !selected, line);
  } else {
    SendMessage(control, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(line), 0);
  }
  // Setting the selection by message does not notify the parent, so it is told here, as after a
  // real click.
  if (IsWindow(control)) notifyParent(control, list ? LBN_SELCHANGE : CBN_SELCHANGE);
  if (!list && IsWindow(control)) notifyParent(control, CBN_SELENDOK);
  return {};
}

std::string setCheck(HWND control, bool checked, int line) {
  if (std::string why = usable(control); !why.empty()) return why;
  if (isList(control)) {
    int count = static_cast<int>(SendMessage(control, LB_GETCOUNT, 0, 0));
    if (line < 0 || line >= count) return describeWindow(control) + " has no line " + std::to_string(line);
    focus(control);
    if (!IsWindow(control)) return {};
    // The line is already as wanted: the parent hears nothing, as nothing changed.
    if ((SendMessage(control, LB_KIV_GETCHECK, static_cast<WPARAM>(line), 0) != 0) == checked) return {};
    SendMessage(control, LB_KIV_SETCHECK, static_cast<WPARAM>(line), checked ? 1 : 0);
    if (IsWindow(control)) notifyParent(control, CLBN_CHKCHANGE);
    return {};
  }
  if (!isCheckBox(control) && !isRadioButton(control)) return describeWindow(control) + " cannot be checked";
  // Only BST_CHECKED counts as checked; a box in the third state counts as unchecked.
  bool now = SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (now == checked) return {};
  if (!checked && isRadioButton(control)) return describeWindow(control) + ": a radio button is cleared by choosing another";
  // A user ticks a box by clicking it, so the dialog hears the same click.
  return click(control);
}

std::string pressKey(HWND hwnd, Key key) {
  HWND dialog = topLevelOf(hwnd);
  if (!dialog) return "no window is open";
  if (!IsWindowEnabled(dialog)) return describeWindow(dialog) + " is disabled";
  HWND focused = GetFocus();
  // Focus in another top-level window counts as none, so a key never acts on a control outside
  // this dialog.
  if (focused && topLevelOf(focused) != dialog) focused = nullptr;
  switch (key) {
    case Key::Enter: {
      // A focused push button wins over the dialog's default button.
      if (focused && isPushButton(focused)) return click(focused);
      LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
      // A dialog that names no default button falls back to IDOK.
      int id = HIWORD(def) == DC_HASDEFID ? static_cast<int>(LOWORD(def)) : static_cast<int>(IDOK);
      HWND button = GetDlgItem(dialog, id);
      if (button && !IsWindowEnabled(button)) return {};  // Enter on a disabled default button does nothing
      if (button && sameClass(button, "Button")) return click(button);
      // Without such a button the command is still sent, with a null handle, so a dialog lacking
      // an OK button can react to Enter.
      SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
      return {};
    }
    case Key::Escape: {
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      // As with Enter, a disabled button swallows the key; a missing one does not.
      if (cancel && !IsWindowEnabled(cancel)) return {};
      SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return {};
    }
    case Key::Tab:
    case Key::ShiftTab: {
      // With nothing focused in this dialog, Tab goes to the first stop and Shift+Tab to the last.
      HWND next = GetNextDlgTabItem(dialog, focused, key == Key::ShiftTab);
      if (next) SetFocus(next);
      return {};
    }
    case Key::Space:
      if (focused && sameClass(focused, "Button")) return click(focused);
      return {};
  }
  return {};
}

std::string closeWindow(HWND hwnd) {
  HWND top = topLevelOf(hwnd);
  if (!top) return "no window is open";
  if (!IsWindowEnabled(top)) return describeWindow(top) + " is disabled";
  // Only asks the window to close. Its procedure may refuse, so an empty result does not mean that
  // the window is gone.
  SendMessage(top, WM_CLOSE, 0, 0);
  return {};
}

}  // namespace kiv::input

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> stops;
  for (HWND h : kiv::descendants(dialog))
    if ((h->style & WS_TABSTOP) && IsWindowVisible(h) && IsWindowEnabled(h)) stops.push_back(h);
  if (stops.empty()) return nullptr;
  auto at = std::find(stops.begin(), stops.end(), control);
  if (at == stops.end()) return previous ? stops.back() : stops.front();
  size_t i = static_cast<size_t>(at - stops.begin());
  // Wraps at both ends: with 3 stops, forward from 2 gives 0 and back from 0 gives (0 + 3 - 1) % 3
  // = 2. Adding the size first keeps the unsigned index from going below zero.
  return previous ? stops[(i + stops.size() - 1) % stops.size()] : stops[(i + 1) % stops.size()];
}

// Moves within the radio group of the control and wraps like the tab order; in a group of one the
// button is its own neighbour.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> group = kiv::radioGroup(control);
  if (group.empty()) return nullptr;
  auto at = std::find(group.begin(), group.end(), control);
  size_t i = static_cast<size_t>(at - group.begin());
  return previous ? group[(i + group.size() - 1) % group.size()] : group[(i + 1) % group.size()];
}
