/*
 * Keeps the window tree and carries messages to window procedures. An HWND is the pointer to its
 * WindowObject and counts as a window only while it is in the live set, which window() checks.
 * CreateWindowEx links a new object into its parent's children or into topLevels, whose last entry
 * is the one activated last. SendMessage calls the procedure directly and counts the nesting;
 * destroy() unlinks a window and parks it in the graveyard until no send is running. Lists, focus
 * and creation hook are shared by all functions here, so any message sent may change them, and
 * code checks window() again afterwards.
 */
#include "Window.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <strings.h>
#include <unordered_set>

#include "Desktop.h"
#include "MessageQueue.h"
#include "StandardControls.h"
#include "TextCase.h"
#include "Transcript.h"
#include "Utf8.h"

namespace kiv {

namespace {

struct WindowClass {
  WNDPROC proc;
  std::string base;  // the standard class a class is built on, empty for its own kind
};

// Class names are looked up with ASCII case ignored. The registry is allocated and never freed, so
// it can still be used while static objects are being destroyed at exit.
std::map<std::string, WindowClass, kiv::LessNoCaseAscii>& classes() {
  static auto* registry = new std::map<std::string, WindowClass, kiv::LessNoCaseAscii>{
      {"Static", {staticProc, ""}},   {"Button", {buttonProc, ""}},     {"Edit", {editProc, ""}},
      {"ListBox", {listBoxProc, ""}}, {"ComboBox", {comboBoxProc, ""}}, {"#32770", {DefDlgProc, ""}},
  };
  return *registry;
}

// Handles are looked up here by pointer value alone, so a stale handle can be tested without
// reading the memory it points to.
std::unordered_set<HWND> live;
std::vector<HWND> topLevels;
HWND focus = nullptr;

CreationHook pendingHook = nullptr;
void* pendingHookParam = nullptr;

// A destroyed window stays allocated while a message to it may still be on
// the stack, so that code returning into it reads a dead window, not freed memory.
std::vector<std::unique_ptr<WindowObject>> graveyard;
// The number of window procedures and destructions now on the stack; above zero, a dead window may
// still be in use further up.
int sendDepth = 0;

void collectGraveyard() {
  if (sendDepth == 0) graveyard.clear();
}

// Counts one level for as long as it lives. The outermost one to end empties the graveyard, so a
// pointer to a destroyed window must not be read after that.
struct SendScope {
  SendScope() { ++sendDepth; }
  ~SendScope() {
    --sendDepth;
    collectGraveyard();
  }
};

void removeFrom(std::vector<HWND>& list, HWND hwnd) { list.erase(std::remove(list.begin(), list.end(), hwnd), list.end()); }

// Records a top-level window once, when it first shows; hiding and showing it again adds no second
// entry. A window that never showed gets no closing entry either.
void recordOpened(WindowObject* w) {
  if (w->isChild() || w->shownOnce) return;
  w->shownOnce = true;
  Transcript::instance().record("window-open", {{"id", std::to_string(w->resourceId)}, {"caption", w->text}});
}

void recordClosed(WindowObject* w) {
  if (!w->shownOnce) return;
  Transcript::instance().record("window-close", {{"id", std::to_string(w->resourceId)},
                                                 {"result", w->ended ? std::to_string(w->endResult) : "none"}});
}

LRESULT plainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// The order matters: owned windows go first, then WM_DESTROY while the children still exist, then
// the children, then WM_NCDESTROY. The handle stays live until all that is done, so the procedures
// can still use it, and the destroying flag stops a handler that destroys the same window again.
void destroy(HWND hwnd) {
  WindowObject* w = window(hwnd);
  if (!w || w->destroying) return;
  w->destroying = true;
  SendScope scope;
  // Owned top-level windows go before their owner, as on Windows.
  std::vector<HWND> owned;
  // Collected before any is destroyed, since each destruction changes topLevels and can take
  // further windows with it.
  for (HWND top : topLevels)
    if (top != hwnd && window(top) && window(top)->parent == hwnd) owned.push_back(top);
  for (HWND o : owned) destroy(o);

  if (w->visible()) w->style &= ~WS_VISIBLE;
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  // A copy, because each child removes itself from w->children.
  std::vector<HWND> children = w->children;
  for (HWND child : children) destroy(child);
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);

  discardMessagesFor(hwnd);
  if (focus == hwnd) focus = nullptr;
  // Only after the last message, because until then the procedure may still reach the attached
  // object.
  if (w->releaseObject && w->object) w->releaseObject(w->object);
  w->object = nullptr;
  if (WindowObject* parent = window(w->parent)) removeFrom(parent->children, hwnd);
  removeFrom(topLevels, hwnd);
  live.erase(hwnd);
  recordClosed(w);
  graveyard.emplace_back(w);
}

}  // namespace

WindowObject* window(HWND hwnd) { return hwnd && live.count(hwnd) ? hwnd : nullptr; }

void registerWindowClass(std::string_view name, WNDPROC proc, std::string_view base) {
  classes()[std::string(name)] = WindowClass{proc, std::string(base)};
}

WNDPROC windowClassProc(std::string_view name) {
  auto it = classes().find(std::string(name));
  return it == classes().end() ? nullptr : it->second.proc;
}

// True for the class itself or the one it was directly built on: a class registered with base
// "Edit" also passes for "edit". The base of a base is not followed.
bool sameClass(HWND hwnd, std::string_view name) {
  WindowObject* w = window(hwnd);
  if (!w) return false;
  std::string wanted(name);
  if (equalNoCaseAscii(w->className, wanted)) return true;
  auto it = classes().find(w->className);
  return it != classes().end() && equalNoCaseAscii(it->second.base, wanted);
}

// Holds for the next window created only; CreateWindowEx takes the hook out before calling it.
void setCreationHook(CreationHook hook, void* param) {
  pendingHook = hook;
  pendingHookParam = param;
}

const std::vector<HWND>& topLevelWindows() { return topLevels; }

HWND documentWindowNamed(std::string_view caption) {
  // From the back, so that among equal captions the document activated last is found.
  for (auto it = topLevels.rbegin(); it != topLevels.rend(); ++it)
    if ((*it)->isDocumentWindow() && !(*it)->destroying && (*it)->text == caption) return *it;
  return nullptr;
}

void activateDocumentWindow(HWND hwnd) {
  WindowObject* w = window(hwnd);
  if (!w || !w->isDocumentWindow()) return;
  HWND before = nullptr;
  // The document in front must be found before SetActiveWindow changes the order.
  for (auto it = topLevels.rbegin(); it != topLevels.rend() && !before; ++it)
    if ((*it)->isDocumentWindow() && (*it)->visible() && !(*it)->destroying) before = *it;
  SetActiveWindow(hwnd);
  WPARAM from = reinterpret_cast<WPARAM>(before == hwnd ? nullptr : before);
  LPARAM to = reinterpret_cast<LPARAM>(hwnd);
  if (from) SendMessage(before, WM_MDIACTIVATE, from, to);
  // The handler of the first message may have destroyed the new window.
  if (window(hwnd)) SendMessage(hwnd, WM_MDIACTIVATE, from, to);
}

std::vector<HWND> stackingOrder() {
  std::vector<HWND> order = topLevels;
  // Ordinary windows go first and topmost ones last, the end of the list being the top. The
  // partition is stable, so within both groups the order of activation stays.
  std::stable_partition(order.begin(), order.end(), [](HWND h) { return (h->exStyle & WS_EX_TOPMOST) == 0; });
  return order;
}

// A base unit is 4 dialog units wide and 8 high. With base units of 8 by 16 pixels, 10 dialog
// units give 20 pixels in both directions; fractions are dropped.
RECT dialogPixels(int left, int top, int right, int bottom) {
  const ScreenMetrics& s = desktop().screen();
  return RECT{left * s.baseUnitX / 4, top * s.baseUnitY / 8, right * s.baseUnitX / 4, bottom * s.baseUnitY / 8};
}

namespace {
HWND mainWindow = nullptr;
}

void setMainWindow(HWND hwnd) { mainWindow = hwnd; }
HWND getMainWindow() { return window(mainWindow); }

std::string windowText(HWND hwnd) {
  if (!window(hwnd)) return {};
  LRESULT length = SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  // One byte more than the length, for the terminator the procedure writes; the resize below cuts
  // the string back to what was really copied.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  LRESULT got = SendMessage(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(std::max<LRESULT>(got, 0)));
  return text;
}

void setWindowText(HWND hwnd, std::string_view text) {
  // The view need not end in a terminator, which WM_SETTEXT relies on.
  std::string copy(text);
  SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

int copyText(std::string_view text, char* buffer, int size) {
  if (size <= 0) return 0;
  return static_cast<int>(copyBounded(buffer, static_cast<size_t>(size), text));
}

// Depth first: each child is followed by its own descendants before the next sibling.
std::vector<HWND> descendants(HWND parent) {
  std::vector<HWND> out;
  WindowObject* w = window(parent);
  if (!w) return out;
  for (HWND child : w->children) {
    out.push_back(child);
    std::vector<HWND> inner = descendants(child);
    out.insert(out.end(), inner.begin(), inner.end());
  }
  return out;
}

HWND findControl(HWND parent, int id) {
  // A direct child wins even when it is hidden; visibility decides only among controls deeper
  // down.
  if (HWND direct = GetDlgItem(parent, id)) return direct;
  // Pages of a tab control may hold controls of the same id: the one a
  // person sees is meant, else the first (whose step then says it is hidden).
  HWND first = nullptr;
  for (HWND h : descendants(parent)) {
    if (window(h)->id != id) continue;
    if (IsWindowVisible(h)) return h;
    if (!first) first = h;
  }
  return first;
}

std::string describeWindow(HWND hwnd) {
  WindowObject* w = window(hwnd);
  if (!w) return "no window";
  std::string out = w->isChild() ? "control " + std::to_string(w->id) : "window " + std::to_string(w->resourceId);
  return out + " \"" + w->text + "\"";
}

}  // namespace kiv

using kiv::window;

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE, void* param) {
  auto w = std::make_unique<WindowObject>();
  w->className = className ? className : "";
  w->text = windowName ? windowName : "";
  w->style = style;
  w->exStyle = exStyle;
  w->rect = RECT{x, y, x + width, y + height};
  w->proc = kiv::windowClassProc(w->className);
  // A class name that is not registered still gives a window, one with default behaviour only.
  if (!w->proc) w->proc = kiv::plainWindowProc;
  WindowObject* parentWindow = window(parent);
  if (w->isChild()) {
    // A child needs a living parent. The object is still held by the unique_ptr here, so returning
    // frees it.
    if (!parentWindow) return nullptr;
    w->id = static_cast<int>(reinterpret_cast<intptr_t>(menuOrId));
  }
  // For a top-level window this is the owner, which takes the window along when it is destroyed.
  w->parent = parentWindow ? parent : nullptr;
  HWND hwnd = w.release();
  kiv::live.insert(hwnd);
  if (hwnd->isChild()) parentWindow->children.push_back(hwnd);
  else kiv::topLevels.push_back(hwnd);

  // Runs before WM_CREATE, so the hook can prepare the window before its first message. It is
  // cleared first, so windows created inside the hook do not trigger it again.
  if (kiv::CreationHook hook = kiv::pendingHook) {
    kiv::pendingHook = nullptr;
    hook(hwnd, kiv::pendingHookParam);
  }
  CREATESTRUCT cs{param, nullptr, menuOrId, parent, height, width, y, x, static_cast<LONG>(style),
                  windowName, className, exStyle};
  if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  // Recorded after WM_CREATE, so the entry has the caption the procedure may have set. A window
  // created hidden is recorded by ShowWindow instead.
  if (window(hwnd) && hwnd->visible() && !hwnd->isChild()) {
    kiv::recordOpened(hwnd);
  }
  return window(hwnd);
}

BOOL DestroyWindow(HWND hwnd) {
  if (!window(hwnd)) return FALSE;
  kiv::destroy(hwnd);
  kiv::collectGraveyard();
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return window(hwnd) != nullptr; }

HWND GetParent(HWND hwnd) {
  WindowObject* w = window(hwnd);
  return w ? window(w->parent) : nullptr;
}

HWND GetWindow(HWND hwnd, UINT command) {
  WindowObject* w = window(hwnd);
  if (!w) return nullptr;
  if (command == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (command == GW_OWNER) return w->isChild() ? nullptr : window(w->parent);
  WindowObject* parent = window(w->parent);
  if (!parent || !w->isChild()) return nullptr;
  const auto& siblings = parent->children;
  // Siblings stand in the order of their creation, which is what next and previous mean here.
  auto at = std::find(siblings.begin(), siblings.end(), hwnd);
  switch (command) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return at + 1 < siblings.end() ? *(at + 1) : nullptr;
    case GW_HWNDPREV: return at > siblings.begin() ? *(at - 1) : nullptr;
    default: return nullptr;
  }
}

HWND GetDlgItem(HWND dialog, int id) {
  WindowObject* w = window(dialog);
  if (!w) return nullptr;
  for (HWND child : w->children)
    if (child->id == id) return child;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  WindowObject* w = window(hwnd);
  return w ? w->id : 0;
}

BOOL IsChild(HWND parent, HWND hwnd) {
  // The walk ends at the first window that is not a child, so an owned dialog does not count as a
  // child of its owner.
  for (WindowObject* w = window(hwnd); w && w->isChild(); w = window(w->parent))
    if (w->parent == parent) return TRUE;
  return FALSE;
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  WindowObject* w = window(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_ID: return w->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA: return w->userData;
    case DWLP_MSGRESULT: return w->dialogResult;
    default: return 0;
  }
}

// Stores the value and nothing more: changing GWL_STYLE here sends no WM_ENABLE or WM_SHOWWINDOW,
// as EnableWindow and ShowWindow do. An unknown index changes nothing and returns 0.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  WindowObject* w = window(hwnd);
  if (!w) return 0;
  LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_ID: w->id = static_cast<int>(value); break;
    case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWLP_USERDATA: w->userData = value; break;
    case DWLP_MSGRESULT: w->dialogResult = value; break;
    default: return 0;
  }
  return old;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
  WindowObject* w = window(hwnd);
  return w ? kiv::copyText(w->className, buffer, size) : 0;
}

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
  if (!window(hwnd)) return FALSE;
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
  if (!window(hwnd)) {
    kiv::copyText("", buffer, size);
    return 0;
  }
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(std::max(size, 0)),
                                      reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  return window(hwnd) ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) { return SetWindowText(GetDlgItem(dialog, id), text); }

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
  return static_cast<UINT>(GetWindowText(GetDlgItem(dialog, id), buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The same bits read two ways: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when not.
  std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemText(dialog, id, text.c_str());
}

// Accepts digits with spaces around them and, when signed, a minus sign; anything else returns 0
// with translated FALSE, which is how a caller tells a failure from a real 0. "-5" gives
// 0xFFFFFFFB, and "12 a" fails.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  if (translated) *translated = FALSE;
  HWND control = GetDlgItem(dialog, id);
  if (!control) return 0;
  std::string text = kiv::windowText(control);
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  bool negative = false;
  if (isSigned && text[at] == '-') { negative = true; ++at; }
  if (at >= text.size() || text[at] < '0' || text[at] > '9') return 0;
  unsigned long long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + static_cast<unsigned>(text[at] - '0');
    // Checked after each digit, so value stays far below the 64-bit limit however long the text
    // is.
    if (value > 0xFFFFFFFFull) return 0;
  }
  if (text.find_first_not_of(' ', at) != std::string::npos) return 0;
  // The negative range reaches one further: -2147483648 passes, 2147483648 does not.
  if (isSigned && value > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return 0;
  if (translated) *translated = TRUE;
  return negative ? static_cast<UINT>(-static_cast<long long>(value)) : static_cast<UINT>(value);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  WindowObject* w = window(hwnd);
  if (!w) return FALSE;
  BOOL wasDisabled = w->enabled() ? FALSE : TRUE;
  // Nothing changes and no WM_ENABLE is sent when the window is already in the wanted state.
  if ((enable != FALSE) == w->enabled()) return wasDisabled;
  if (enable) w->style &= ~WS_DISABLED;
  else w->style |= WS_DISABLED;
  // A disabled window must not keep the keyboard, nor may a control inside it.
  if (!enable && (kiv::focus == hwnd || IsChild(hwnd, kiv::focus))) SetFocus(nullptr);
  SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  WindowObject* w = window(hwnd);
  return w && w->enabled() ? TRUE : FALSE;
}

BOOL ShowWindow(HWND hwnd, int command) {
  WindowObject* w = window(hwnd);
  if (!w) return FALSE;
  BOOL wasVisible = w->visible() ? TRUE : FALSE;
  bool show = command != SW_HIDE;
  if (show != w->visible()) {
    if (show) w->style |= WS_VISIBLE;
    else w->style &= ~WS_VISIBLE;
    if (!show && (kiv::focus == hwnd || IsChild(hwnd, kiv::focus))) kiv::focus = nullptr;
    SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  }
  // The WM_SHOWWINDOW handler may have destroyed the window, so w is read only after this check.
  if (window(hwnd) && !w->isChild()) {
    if (show && command != SW_SHOWNA) SetActiveWindow(hwnd);
    if (show) kiv::recordOpened(w);
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
  for (WindowObject* w = window(hwnd); w; w = w->isChild() ? window(w->parent) : nullptr)
    if (!w->visible()) return FALSE;
  return window(hwnd) ? TRUE : FALSE;
}

// The new focus is stored before any message goes out. If the WM_KILLFOCUS handler moves the focus
// elsewhere, the test before WM_SETFOCUS fails and the window that lost it again hears nothing.
HWND SetFocus(HWND hwnd) {
  if (hwnd && !window(hwnd)) return nullptr;
  HWND old = window(kiv::focus);
  if (old == hwnd) return old;
  kiv::focus = hwnd;
  if (old) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (hwnd && kiv::focus == hwnd) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return window(kiv::focus); }

// The front window that is visible and enabled, so an owner disabled behind its modal dialog is
// passed over.
HWND GetActiveWindow() {
  for (auto it = kiv::topLevels.rbegin(); it != kiv::topLevels.rend(); ++it)
    if ((*it)->visible() && (*it)->enabled() && !(*it)->destroying) return *it;
  return nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
  HWND old = GetActiveWindow();
  WindowObject* w = window(hwnd);
  if (!w || w->isChild()) return old;
  // Activation is just the move to the end of topLevels; the focus stays as it is.
  kiv::removeFrom(kiv::topLevels, hwnd);
  kiv::topLevels.push_back(hwnd);
  return old;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
  WindowObject* w = window(hwnd);
  if (!w) return FALSE;
  w->rect = RECT{x, y, x + width, y + height};
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(x, y));
  SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(width, height));
  return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  WindowObject* w = window(hwnd);
  if (!w) return FALSE;
  if (!(flags & SWP_NOZORDER) && !w->isChild()) {
    if (insertAfter == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
    else if (insertAfter == HWND_NOTOPMOST) w->exStyle &= ~WS_EX_TOPMOST;
  }
  // With both flags set the rectangle stays untouched; with one, the part not to change is filled
  // in from the current rectangle.
  if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
    const RECT r = w->rect;
    if (flags & SWP_NOMOVE) x = r.left, y = r.top;
    if (flags & SWP_NOSIZE) width = r.right - r.left, height = r.bottom - r.top;
    MoveWindow(hwnd, x, y, width, height, TRUE);
  }
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  return window(hwnd) ? TRUE : FALSE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  WindowObject* w = window(hwnd);
  if (!w || !rect) return FALSE;
  *rect = w->rect;
  // Child rectangles are relative to the parent, so the origins are added up to the top-level
  // window: a control at 10 in a window at 100 is at 110. The position of an owner is not added.
  for (WindowObject* p = w->isChild() ? window(w->parent) : nullptr; p; p = p->isChild() ? window(p->parent) : nullptr) {
    rect->left += p->rect.left;
    rect->right += p->rect.left;
    rect->top += p->rect.top;
    rect->bottom += p->rect.top;
  }
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  WindowObject* w = window(hwnd);
  // The model gives windows no frame: the client area has the full size and starts at the window's
  // corner, which the two conversions below rely on.
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
  RECT r;
  if (!point || !GetWindowRect(hwnd, &r)) return FALSE;
  point->x += r.left;
  point->y += r.top;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
  RECT r;
  if (!point || !GetWindowRect(hwnd, &r)) return FALSE;
  point->x -= r.left;
  point->y -= r.top;
  return TRUE;
}

BOOL MapDialogRect(HWND, LPRECT rect) {
  if (!rect) return FALSE;
  *rect = kiv::dialogPixels(rect->left, rect->top, rect->right, rect->bottom);
  return TRUE;
}

LONG GetDialogBaseUnits() {
  const kiv::ScreenMetrics& s = kiv::desktop().screen();
  return MAKELONG(s.baseUnitX, s.baseUnitY);
}

int GetSystemMetrics(int index) {
  const kiv::ScreenMetrics& s = kiv::desktop().screen();
  switch (index) {
    case SM_CXSCREEN: return s.width;
    case SM_CYSCREEN: return s.height;
    case SM_CXFULLSCREEN: return s.workWidth;
    case SM_CYFULLSCREEN: return s.workHeight;
    default: return 0;
  }
}

// The colours of the classic desktop scheme, as RGB values (0x00BBGGRR).
DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return 0xFFFFFF;
    case COLOR_BTNFACE: return 0xC0C0C0;
    case COLOR_BTNSHADOW: return 0x808080;
    case COLOR_BTNHIGHLIGHT: return 0xFFFFFF;
    default: return 0;
  }
}

// Nothing is drawn here; the answer only tells whether the window exists.
BOOL InvalidateRect(HWND hwnd, LPCRECT, BOOL) { return IsWindow(hwnd); }
BOOL UpdateWindow(HWND hwnd) { return IsWindow(hwnd); }

// Runs the procedure at once, on the caller's stack, and returns 0 for a window that is gone. The
// procedure is read anew for each message, so one replaced through GWLP_WNDPROC is used from the
// next message on.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowObject* w = window(hwnd);
  if (!w || !w->proc) return 0;
  kiv::SendScope scope;
  return w->proc(hwnd, message, wParam, lParam);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  kiv::SendScope scope;
  return proc(hwnd, message, wParam, lParam);
}

// The text of a window lives in its object and is served here, for procedures that pass these
// messages on. A WM_GETTEXT for "abc" with size 3 copies "ab" and returns 2.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowObject* w = window(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      return TRUE;
    case WM_GETTEXT:
      return kiv::copyText(w->text, reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    default:
      return 0;
  }
}

ATOM RegisterClass(const WNDCLASS* windowClass) {
  if (!windowClass || !windowClass->lpszClassName || !*windowClass->lpszClassName) return 0;
  // The names of the standard controls are taken from the start, in whatever case they are
  // written.
  if (kiv::windowClassProc(windowClass->lpszClassName)) return 0;
  kiv::registerWindowClass(windowClass->lpszClassName,
                           windowClass->lpfnWndProc ? windowClass->lpfnWndProc : kiv::plainWindowProc);
  return static_cast<ATOM>(kiv::classes().size());
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
  return className && kiv::classes().erase(className) ? TRUE : FALSE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param) {
  // A copy: the procedure may create or destroy windows.
  std::vector<HWND> windows(kiv::topLevels.rbegin(), kiv::topLevels.rend());
  // Each handle is checked again, since an earlier call may have destroyed that window.
  for (HWND hwnd : windows)
    if (window(hwnd) && !hwnd->isDocumentWindow() && !proc(hwnd, param)) return FALSE;
  return TRUE;
}
