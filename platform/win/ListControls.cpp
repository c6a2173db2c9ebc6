// List boxes and combo boxes: the same list of lines behind two sets of messages.
#include <cstring>

#include "ItemList.h"
#include "StandardControls.h"
#include "Window.h"

namespace kiv {

namespace {

// State of one list box or combo box. The current line is kept inside items; the combo's shown
// text is the window's own text and has to be updated separately.
struct ListData : ControlData {
  ItemList items;
  int topIndex = 0;
  int limit = 0;      // combo edit limit, 0 none
  bool dropped = false;
  int droppedWidth = 0;  // pixels; 0: as wide as the box
};

// Makes the data on first use. The cast gives null if the window already carries data of another
// type.
ListData* data(HWND hwnd) {
  WindowObject* w = window(hwnd);
  if (!w->data) w->data = std::make_unique<ListData>();
  return dynamic_cast<ListData*>(w->data.get());
}

// Common names for the operations, so that one function can serve both message sets. An operation
// must be entered in both tables below to work for both classes.
enum class Op { Add, Insert, Delete, Reset, SetCur, GetCur, GetText, GetTextLen, GetCount, FindPrefix,
                FindExact, SelectString, GetData, SetData, None };

struct OpCodes {
  UINT message;
  Op op;
};

constexpr OpCodes listBoxOps[] = {
    {LB_ADDSTRING, Op::Add},         {LB_INSERTSTRING, Op::Insert},    {LB_DELETESTRING, Op::Delete},
    {LB_RESETCONTENT, Op::Reset},    {LB_SETCURSEL, Op::SetCur},       {LB_GETCURSEL, Op::GetCur},
    {LB_GETTEXT, Op::GetText},       {LB_GETTEXTLEN, Op::GetTextLen},  {LB_GETCOUNT, Op::GetCount},
    {LB_FINDSTRING, Op::FindPrefix}, {LB_FINDSTRINGEXACT, Op::FindExact}, {LB_SELECTSTRING, Op::SelectString},
    {LB_GETITEMDATA, Op::GetData},   {LB_SETITEMDATA, Op::SetData},
};

constexpr OpCodes comboBoxOps[] = {
    {CB_ADDSTRING, Op::Add},         {CB_INSERTSTRING, Op::Insert},    {CB_DELETESTRING, Op::Delete},
    {CB_RESETCONTENT, Op::Reset},    {CB_SETCURSEL, Op::SetCur},       {CB_GETCURSEL, Op::GetCur},
    {CB_GETLBTEXT, Op::GetText},     {CB_GETLBTEXTLEN, Op::GetTextLen}, {CB_GETCOUNT, Op::GetCount},
    {CB_FINDSTRING, Op::FindPrefix}, {CB_FINDSTRINGEXACT, Op::FindExact}, {CB_SELECTSTRING, Op::SelectString},
    {CB_GETITEMDATA, Op::GetData},   {CB_SETITEMDATA, Op::SetData},
};

// Linear search of a class's table. None tells the caller that the message is not a shared one and
// needs its own switch.
template <size_t N>
Op opOf(const OpCodes (&table)[N], UINT message) {
  for (const OpCodes& c : table)
    if (c.message == message) return c.op;
  return Op::None;
}

const char* textArg(LPARAM lParam) { return lParam ? reinterpret_cast<const char*>(lParam) : ""; }

// The messages both classes share; `sorted` is the class's sort style.
// The combo box keeps its shown text in step with the selection.
LRESULT listOperation(HWND hwnd, Op op, WPARAM wParam, LPARAM lParam, bool sorted, bool showsSelection) {
  ItemList& items = data(hwnd)->items;
  // The cast through a signed type lets a caller's -1 arrive as -1, which means "append" for
  // Insert, "clear" for SetCur and "from the start" for the searches.
  int index = static_cast<int>(static_cast<intptr_t>(wParam));
  auto showSelection = [&] {
    // Without a current line the shown text becomes empty. List boxes pass showsSelection as false
    // and keep their window text.
    if (showsSelection) window(hwnd)->text = items.valid(items.current()) ? items.at(items.current()).text : "";
  };
  switch (op) {
    case Op::Add: return items.add(textArg(lParam), sorted);
    // The given position wins over the sort style here; only Add sorts.
    case Op::Insert: return items.insert(index, textArg(lParam));
    case Op::Delete: {
      // Remembered first, because remove() resets the current line. Deleting another line only
      // shifts the index, so the shown text can stay.
      int wasCurrent = items.current();
      int left = items.remove(index);
      if (wasCurrent == index) showSelection();
      return left;
    }
    case Op::Reset:
      items.clear();
      data(hwnd)->topIndex = 0;
      showSelection();
      return 0;
    case Op::SetCur: {
      bool ok = items.select(index);
      if (ok) showSelection();
      // Clearing with -1 succeeds but also returns -1, so the return value alone does not tell it
      // from a bad index. A bad index leaves selection and text as they were.
      return ok && index >= 0 ? index : -1;
    }
    case Op::GetCur: return items.current();
    case Op::GetText: {
      if (!items.valid(index)) return -1;
      const std::string& text = items.at(index).text;
      // The caller's buffer must hold the length plus one for the terminating null: "Start" needs
      // 6 bytes. The returned length is 5, and a null buffer just asks for it.
      if (lParam) std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
      return static_cast<LRESULT>(text.size());
    }
    case Op::GetTextLen: return items.valid(index) ? static_cast<LRESULT>(items.at(index).text.size()) : -1;
    case Op::GetCount: return items.count();
    case Op::FindPrefix: return items.find(textArg(lParam), index, false);
    case Op::FindExact: return items.find(textArg(lParam), index, true);
    case Op::SelectString: {
      // Prefix search from the line after index. When nothing matches, the selection and the shown
      // text are kept.
      int found = items.find(textArg(lParam), index, false);
      if (found >= 0) {
        items.select(found);
        showSelection();
      }
      return found;
    }
    // A line whose stored data is -1 gives the same answer as a bad index.
    case Op::GetData: return items.valid(index) ? items.at(index).data : -1;
    case Op::SetData:
      if (!items.valid(index)) return -1;
      items.at(index).data = lParam;
      return 0;
    case Op::None: break;
  }
  return 0;
}

bool multipleSelection(HWND hwnd) { return (window(hwnd)->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

}  // namespace

LRESULT listBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Op op = opOf(listBoxOps, message);
  if (op != Op::None) {
    // A multiple-selection list marks its lines through LB_SETSEL, so setting a single current
    // line is refused before it reaches the shared code.
    if (op == Op::SetCur && multipleSelection(hwnd)) return LB_ERR;
    return listOperation(hwnd, op, wParam, lParam, (window(hwnd)->style & LBS_SORT) != 0, false);
  }
  ItemList& items = data(hwnd)->items;
  // LB_SETSEL carries its line in lParam; the other cases here that need a line read it from
  // wParam.
  int index = static_cast<int>(static_cast<intptr_t>(lParam));
  switch (message) {
    case LB_SETSEL:  // wParam: select or not; lParam: the line, -1 for all
      if (!multipleSelection(hwnd)) return LB_ERR;
      if (index == -1) {
        // Marks or unmarks every line and leaves the current line alone.
        for (int i = 0; i < items.count(); ++i) items.at(i).selected = wParam != 0;
        return LB_OKAY;
      }
      if (!items.valid(index)) return LB_ERR;
      items.at(index).selected = wParam != 0;
      // The line addressed last becomes current, whether it was marked or unmarked.
      items.select(index);
      return LB_OKAY;
    case LB_GETSEL: {
      int line = static_cast<int>(wParam);
      if (!items.valid(line)) return LB_ERR;
      // Two separate records: the flag of each line for multiple selection, the single current
      // index otherwise.
      return multipleSelection(hwnd) ? items.at(line).selected : items.current() == line;
    }
    case LB_GETSELCOUNT: {
      if (!multipleSelection(hwnd)) return LB_ERR;
      int n = 0;
      for (int i = 0; i < items.count(); ++i) n += items.at(i).selected;
      return n;
    }
    case LB_GETSELITEMS: {
      if (!multipleSelection(hwnd)) return LB_ERR;
      int* out = reinterpret_cast<int*>(lParam);
      int n = 0;
      for (int i = 0; i < items.count() && n < static_cast<int>(wParam); ++i)
        if (items.at(i).selected) out[n++] = i;
      return n;
    }
    case LB_GETTOPINDEX: return data(hwnd)->topIndex;
    case LB_SETTOPINDEX:
      if (!items.valid(static_cast<int>(wParam))) return LB_ERR;
      data(hwnd)->topIndex = static_cast<int>(wParam);
      return LB_OKAY;
    case LB_KIV_GETCHECK: return items.valid(static_cast<int>(wParam)) ? items.at(static_cast<int>(wParam)).check : LB_ERR;
    case LB_KIV_SETCHECK:
      if (!items.valid(static_cast<int>(wParam))) return LB_ERR;
      items.at(static_cast<int>(wParam)).check = static_cast<int>(lParam);
      return LB_OKAY;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT comboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowObject* w = window(hwnd);
  // The two low style bits together hold the combo type, and CBS_DROPDOWNLIST sets both, so the
  // masked value must be compared as a whole.
  bool listOnly = (w->style & 0x3) == CBS_DROPDOWNLIST;
  Op op = opOf(comboBoxOps, message);
  if (op != Op::None) return listOperation(hwnd, op, wParam, lParam, (w->style & CBS_SORT) != 0, true);
  switch (message) {
    case WM_SETTEXT: {
      const char* text = textArg(lParam);
      // With an edit field any text is accepted, and the current line does not change.
      if (!listOnly) {
        w->text = text;
        return TRUE;
      }
      // A list without an edit field can only show one of its lines.
      int found = data(hwnd)->items.find(text, -1, true);
      if (found < 0) return CB_ERR;
      data(hwnd)->items.select(found);
      // The search ignores case, so the text is taken from the line: setting "berlin" shows
      // "Berlin" if that is how the list spells it.
      w->text = data(hwnd)->items.at(found).text;
      return TRUE;
    }
    case CB_LIMITTEXT:
      data(hwnd)->limit = static_cast<int>(wParam);
      return TRUE;
    case CB_KIV_GETLIMITTEXT: return data(hwnd)->limit;
    case CB_SHOWDROPDOWN:
      data(hwnd)->dropped = wParam != 0;
      return TRUE;
    case CB_GETDROPPEDSTATE: return data(hwnd)->dropped;
    case CB_SETDROPPEDWIDTH:
      data(hwnd)->droppedWidth = static_cast<int>(wParam);
      return data(hwnd)->droppedWidth;
    case CB_GETDROPPEDWIDTH: return data(hwnd)->droppedWidth;
    case CB_GETEDITSEL: return 0;
    case CB_SETEDITSEL: return listOnly ? CB_ERR : TRUE;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace kiv
