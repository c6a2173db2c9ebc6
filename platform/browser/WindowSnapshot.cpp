/*
 * Turns the live window tree into JSON and maps the handle names in it back to windows.
 * snapshotWindows walks the visible top-level windows except the main one, and controlOf describes
 * each shown descendant: common fields first, then a kind with the extra fields of that kind, read
 * by window messages or from the control's own data. Controls come out as one flat list per
 * window, with positions already relative to that window. Nothing is kept between calls.
 */
#include "WindowSnapshot.h"

#include <cstdio>
#include <cstdlib>

#include <filesystem>

#include "ResourceChain.h"
#include "SpreadWindow.h"
#include "StandardControls.h"
#include "TabControl.h"
#include "Toolbar.h"
#include "Window.h"

namespace kiv::browser {

namespace {

using nlohmann::json;

// Asks for the length, then has the control copy the line into a buffer one byte longer, for the
// terminating NUL. A negative length, the reply for a line that does not exist, gives an empty
// text.
std::string lineText(HWND control, UINT lengthMessage, UINT textMessage, int line) {
  LRESULT length = SendMessage(control, lengthMessage, static_cast<WPARAM>(line), 0);
  if (length < 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessage(control, textMessage, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()));
  // Cuts at the first NUL, because Win32 lets the length reply exceed the real text: a reply of 5
  // for "abc" still leaves 3 characters.
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

void addListLines(json& out, HWND control, bool list) {
  // An error reply of -1 skips the loop and yields an empty list of lines.
  int count = static_cast<int>(SendMessage(control, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
  json lines = json::array(), checks = json::array();
  bool anyCheck = false;
  for (int i = 0; i < count; ++i) {
    lines.push_back(list ? lineText(control, LB_GETTEXTLEN, LB_GETTEXT, i)
                         : lineText(control, CB_GETLBTEXTLEN, CB_GETLBTEXT, i));
    if (list) {
      int check = static_cast<int>(SendMessage(control, LB_KIV_GETCHECK, static_cast<WPARAM>(i), 0));
      // Stays parallel to lines, one entry per line; a negative reply counts as unchecked.
      checks.push_back(check > 0 ? check : 0);
      anyCheck = anyCheck || check > 0;
    }
  }
  out["lines"] = std::move(lines);
  out["current"] = SendMessage(control, list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
  // A check list is drawn owner-draw on the desktop the modules were written for.
  if (list && (anyCheck || (window(control)->style & LBS_OWNERDRAWFIXED))) out["checks"] = std::move(checks);
}

std::string buttonKind(HWND control) {
  // Button types are numbers within the mask, not single bits, so the masked value is compared
  // whole.
  switch (window(control)->style & BS_TYPEMASK) {
    case BS_DEFPUSHBUTTON: return "default";
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE: return "check";
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return "radio";
    case BS_GROUPBOX: return "group";
    default: return "button";
  }
}

json gridOf(const spread::Model& grid) {
  json out;
  long first = grid.topRow(), last = grid.lastVisibleRow();
  out["rows"] = grid.rowLimit();
  out["cols"] = grid.maxCols();
  out["top"] = first;
  out["activeRow"] = grid.activeRow();
  out["activeCol"] = grid.activeCol();
  json header = json::array();
  // Row 0 holds the column headings, and columns count from 1.
  for (long c = 1; c <= grid.maxCols(); ++c) header.push_back(grid.displayText(0, c));
  out["header"] = std::move(header);
  // Only the rows a person sees travel: a virtual grid has fetched just those.
  json rows = json::array();
  // Both ends are included: with top row 5 and last visible row 7, rows 5, 6 and 7 go out, each
  // with its own number.
  for (long r = first; r <= last; ++r) {
    json cells = json::array();
    for (long c = 1; c <= grid.maxCols(); ++c)
      cells.push_back({{"text", grid.displayText(r, c)}, {"type", grid.cellType(r, c)}, {"locked", grid.locked(r, c)}});
    rows.push_back({{"row", r}, {"cells", std::move(cells)}});
  }
  out["visible"] = std::move(rows);
  return out;
}

// Position within the top-level window's client area.
RECT clientRect(HWND control, HWND top) {
  RECT r = window(control)->rect;
  // Each rectangle is relative to its parent, so the offsets of the parents in between are added
  // up; top's own is left out. A control at left 10 in a pane at left 20 ends at 30, and moving
  // both edges keeps the width.
  for (HWND p = window(control)->parent; p && p != top; p = window(p)->parent) {
    const RECT& pr = window(p)->rect;
    r.left += pr.left;
    r.right += pr.left;
    r.top += pr.top;
    r.bottom += pr.top;
  }
  return r;
}

bool shownWithParents(HWND control, HWND top) {
  // A control's own flag says nothing about a hidden pane around it, so the whole chain counts. It
  // stops below top, whose visibility snapshotWindows has already checked.
  for (HWND p = control; p && p != top; p = window(p)->parent)
    if (!window(p)->visible()) return false;
  return true;
}

bool enabledWithParents(HWND control, HWND top) {
  // Also stops below top: a disabled window is reported by its own "enabled" field, not through
  // its controls.
  for (HWND p = control; p && p != top; p = window(p)->parent)
    if (!window(p)->enabled()) return false;
  return true;
}

// The picture a control shows in place of its text, by its file name in the
// picture folder: a bitmap button's for its state, an icon's; empty for none.
std::string pictureOf(HWND control) {
  WindowObject* w = window(control);
  std::string file;
  if (w->pictures.size() == 4) {
    // Disabled wins over focused, and focused over the normal picture at index 0. A state without
    // a picture of its own falls back to that one.
    const size_t state = !IsWindowEnabled(control) ? 3 : GetFocus() == control ? 2 : 0;
    file = w->pictures[state].empty() ? w->pictures[0] : w->pictures[state];
  } else if (sameClass(control, "Static") && (w->style & 0xF) == SS_ICON && w->text.starts_with('#')) {
    // The text "#12" asks for the picture named "12".
    file = findPicture(w->text.substr(1));
  }
  return file.empty() ? file : std::filesystem::path(file).filename().string();
}

json controlOf(HWND control, HWND top) {
  WindowObject* w = window(control);
  RECT r = clientRect(control, top);
  json out{{"handle", handleName(control)}, {"id", w->id},           {"className", w->className},
           {"x", r.left},                   {"y", r.top},            {"w", r.right - r.left},
           {"h", r.bottom - r.top},         {"enabled", enabledWithParents(control, top)},
           {"focus", GetFocus() == control}};
  // Grids and toolbars are recognised by the data attached to them, not by class name, and are
  // tested before the class names.
  if (const spread::Model* grid = spread::gridModel(control)) {
    out["kind"] = "grid";
    out["grid"] = gridOf(*grid);
  } else if (const std::vector<toolbar::Tool>* tools = toolbar::tools(control)) {
    out["kind"] = "toolbar";
    json list = json::array();
    for (const toolbar::Tool& tool : *tools)
      list.push_back({{"id", tool.id}, {"label", tool.label}, {"enabled", tool.enabled}});
    out["tools"] = std::move(list);
  } else if (sameClass(control, "Button")) {
    out["kind"] = buttonKind(control);
    out["checked"] = SendMessage(control, BM_GETCHECK, 0, 0);
  } else if (sameClass(control, "Edit")) {
    out["kind"] = "edit";
    out["multiline"] = (w->style & ES_MULTILINE) != 0;
    out["readonly"] = (w->style & ES_READONLY) != 0;
    out["password"] = (w->style & ES_PASSWORD) != 0;
    // ES_LEFT is 0 and cannot be tested as a bit, so left is what remains.
    out["align"] = (w->style & ES_RIGHT) ? "right" : (w->style & ES_CENTER) ? "center" : "left";
    if (const EditData* edit = controlData<EditData>(control); edit && edit->limit > 0) out["limit"] = edit->limit;
  } else if (sameClass(control, "ListBox")) {
    out["kind"] = "list";
    addListLines(out, control, true);
  } else if (sameClass(control, "ComboBox")) {
    out["kind"] = "combo";
    // The low two bits hold the combo type, and the drop-down list is the one type without an edit
    // field.
    out["editable"] = (w->style & 3) != CBS_DROPDOWNLIST;
    addListLines(out, control, false);
  } else if (sameClass(control, tab::kTabClass)) {
    // Its pages are controls of their own, drawn over it.
    out["kind"] = "tabs";
    json tabs = json::array();
    const int count = static_cast<int>(SendMessage(control, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) tabs.push_back(tab::itemText(control, i));
    out["tabs"] = std::move(tabs);
    out["selected"] = SendMessage(control, TCM_GETCURSEL, 0, 0);
  } else if (sameClass(control, "Static")) {
    out["kind"] = "static";
  } else if (sameClass(control, "#32770")) {
    out["kind"] = "pane";  // a dialog inside the window (a property sheet's page): its controls are drawn
  } else {
    out["kind"] = "other";
  }
  if (std::string picture = pictureOf(control); !picture.empty()) out["picture"] = picture;
  // A password is never shown, not even as the page's copy of the field.
  out["text"] = out.value("password", false) ? std::string() : windowText(control);
  return out;
}

}  // namespace

std::string handleName(HWND hwnd) {
  char text[32];
  // Lower-case hex without a prefix, so 0x1A2B becomes "1a2b". windowNamed compares this text
  // exactly.
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hwnd)));
  return text;
}

// Only a handle that names a live window comes back: the page's text is
// never taken for an address.
HWND windowNamed(const std::string& name) {
  // Formats each live handle and compares, instead of parsing the name. A window closed since the
  // snapshot simply finds no match and gives null.
  for (HWND top : topLevelWindows()) {
    if (handleName(top) == name) return top;
    for (HWND child : descendants(top))
      if (handleName(child) == name) return child;
  }
  return nullptr;
}

json snapshotWindows() {
  json windows = json::array();
  HWND active = GetActiveWindow();
  HWND main = getMainWindow();
  for (HWND top : topLevelWindows()) {
    WindowObject* w = window(top);
    if (!w || !w->visible() || top == main) continue;
    json controls = json::array();
    // Descendants of every depth land in this one list, which is why visibility and position are
    // worked out through the parents.
    for (HWND child : descendants(top))
      if (shownWithParents(child, top)) controls.push_back(controlOf(child, top));
    windows.push_back({{"handle", handleName(top)},
                       {"id", w->resourceId},
                       {"caption", w->text},
                       {"className", w->className},
                       {"x", w->rect.left},
                       {"y", w->rect.top},
                       {"w", w->rect.right - w->rect.left},
                       {"h", w->rect.bottom - w->rect.top},
                       {"active", top == active},
                       {"enabled", w->enabled()},
                       {"controls", std::move(controls)}});
  }
  return windows;
}

}  // namespace kiv::browser
