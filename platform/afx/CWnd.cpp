/*
 * Ties CWnd objects to window handles and routes window messages through them. The link sits in
 * the window: its object field points to the wrapper, and its releaseObject field tells a
 * temporary wrapper from an attached one. SubclassWindow attaches an object and puts AfxWndProc
 * before the window's old procedure. From there a message passes through WindowProc and OnWndMsg
 * to the message maps, and what they leave goes to DefWindowProc, which calls the old procedure.
 * WM_NCDESTROY breaks the link, after which the object may delete itself.
 */
#include "CWnd.h"

#include <map>
#include <string>
#include <strings.h>

#include "CButton.h"
#include "CEdit.h"
#include "CListBox.h"
#include "DataExchange.h"
#include "EventSink.h"
#include "TextCase.h"
#include "Window.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

void releaseTemporary(void* object) { delete static_cast<CWnd*>(object); }

// The release function is the only mark of a temporary wrapper; Attach leaves the field null for
// permanent objects.
bool isTemporary(HWND hwnd) { return hwnd->releaseObject == releaseTemporary; }

template <class Wrapper>
CWnd* make() {
  return new Wrapper;
}

// Built on first use, so registration works even from a static initialiser, and never deleted, so
// lookups still work while statics are destroyed.
std::map<std::string, kiv::WrapperFactory, kiv::LessNoCaseAscii>& wrappers() {
  static auto* table = new std::map<std::string, kiv::WrapperFactory, kiv::LessNoCaseAscii>{
      {"Static", make<CStatic>}, {"Button", make<CButton>},     {"Edit", make<CEdit>},
      {"ListBox", make<CListBox>}, {"ComboBox", make<CComboBox>},
  };
  return *table;
}

// A class without an entry gets a plain CWnd. The name is compared without regard to ASCII case,
// so "EDIT" also finds CEdit.
CWnd* makeWrapper(HWND hwnd) {
  auto it = wrappers().find(hwnd->className);
  return it == wrappers().end() ? new CWnd : it->second();
}

}  // namespace

CWnd* AfxGetMainWnd() { return CWnd::FromHandle(kiv::getMainWindow()); }

void kiv::registerWrapper(const char* windowClass, WrapperFactory make) { wrappers()[windowClass] = make; }

void kiv::attachOnCreate(HWND hwnd, void* object) { static_cast<CWnd*>(object)->SubclassWindow(hwnd); }

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  if (!wnd) return DefWindowProc(hwnd, message, wParam, lParam);
  // Messages nest: a handler may send its own window another message. The outer one is kept here
  // and put back afterwards, so that Default() in the outer handler still passes on its own
  // message.
  MSG outer = wnd->current_;
  wnd->current_ = MSG{hwnd, message, wParam, lParam, 0};
  struct Restore {
    CWnd* wnd;
    MSG outer;
    HWND hwnd;
    ~Restore() {
      // The handler may have deleted or detached the object, so it is touched only while the
      // handle still leads to it.
      if (CWnd::FromHandlePermanent(hwnd) == wnd) wnd->current_ = outer;
    }
  } restore{wnd, outer, hwnd};
  LRESULT result = wnd->WindowProc(message, wParam, lParam);
  if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hwnd) == wnd) {
    // The window is gone: the object lets go of it, and may delete itself.
    wnd->Detach();
    wnd->m_pfnSuper = nullptr;
    // Comes last because an override may delete the object, as CView's does. Detach has already
    // cleared m_hWnd, so the destructor then leaves the window alone.
    wnd->PostNcDestroy();
  }
  return result;
}

// A temporary wrapper passes neither test, since FromHandlePermanent hides it, so deleting one
// leaves its window standing. During this destructor virtual calls reach CWnd's own versions, so
// the PostNcDestroy that DestroyWindow may lead to is the empty one and cannot delete the object
// twice.
CWnd::~CWnd() {
  if (m_hWnd && ::IsWindow(m_hWnd) && FromHandlePermanent(m_hWnd) == this) {
    // An object that dies before its window takes the window with it, as the
    // class library does, so no message reaches a destroyed object.
    ::DestroyWindow(m_hWnd);
  }
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  WindowObject* w = kiv::window(hwnd);
  if (!w || !w->object || isTemporary(w)) return nullptr;
  return static_cast<CWnd*>(w->object);
}

// Don't keep the result: a temporary wrapper is deleted with its window, or earlier when Attach
// puts a permanent object in its place. It is not subclassed, so it can send messages but sees
// none of the window's own.
CWnd* CWnd::FromHandle(HWND hwnd) {
  WindowObject* w = kiv::window(hwnd);
  if (!w) return nullptr;
  if (w->object) return static_cast<CWnd*>(w->object);
  CWnd* temporary = makeWrapper(hwnd);
  temporary->m_hWnd = hwnd;
  w->object = temporary;
  w->releaseObject = releaseTemporary;
  return temporary;
}

// One object holds one window and the reverse: this fails for an unknown handle, for an object
// that already has a window, and for a window with another permanent object. A temporary wrapper
// gives way and is deleted.
BOOL CWnd::Attach(HWND hwnd) {
  WindowObject* w = kiv::window(hwnd);
  if (!w || m_hWnd) return FALSE;
  if (w->object && isTemporary(w)) {
    auto* temporary = static_cast<CWnd*>(w->object);
    temporary->m_hWnd = nullptr;
    delete temporary;
  } else if (w->object) {
    return FALSE;  // another object holds the window
  }
  w->object = this;
  w->releaseObject = nullptr;
  m_hWnd = hwnd;
  return TRUE;
}

// Clears the window's link only if it still points here, so another object's link survives. The
// window procedure stays as it is; UnsubclassWindow restores that too.
HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (WindowObject* w = kiv::window(hwnd); w && w->object == this) {
    w->object = nullptr;
    w->releaseObject = nullptr;
  }
  m_hWnd = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  WNDPROC old = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hwnd, GWLP_WNDPROC));
  // With AfxWndProc already in place, storing it as m_pfnSuper would make DefWindowProc call back
  // into this object without end.
  if (old != AfxWndProc) {
    m_pfnSuper = old;
    ::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
  }
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  HWND control = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
  return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  // The procedure is restored before Detach, which clears the handle needed here.
  if (m_pfnSuper) ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* context) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, void* param) {
  // PreCreateWindow may change any of these fields, so the creation call below reads from cs and
  // not from the parameters.
  CREATESTRUCT cs{param, nullptr, idOrMenu, parent, height, width, y, x, static_cast<LONG>(style),
                  windowName, className, exStyle};
  if (!PreCreateWindow(cs)) return FALSE;
  kiv::setCreationHook(kiv::attachOnCreate, this);
  HWND hwnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                               cs.cx, cs.cy, cs.hwndParent, cs.hMenu, nullptr, cs.lpCreateParams);
  // Cleared at once, so that a window created later by other code is not attached to this object.
  kiv::setCreationHook(nullptr, nullptr);
  // Tests the local handle and no member: an object that deletes itself in PostNcDestroy is gone
  // if its window was destroyed during creation.
  return hwnd != nullptr;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

// The first failure ends the exchange by exception. Members read before it keep their new values;
// those after it keep the old ones.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (const CDataExchange::Failure&) {
    return FALSE;
  }
  return TRUE;
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

void CWnd::GetWindowText(CString& text) const { text = CString(kiv::windowText(m_hWnd)); }

int CWnd::GetDlgItemText(int id, CString& text) const {
  text = CString(kiv::windowText(::GetDlgItem(m_hWnd, id)));
  return text.GetLength();
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
  for (int id = firstId; id <= lastId; ++id)
    if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) return id;
  return 0;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgTabItem(m_hWnd, control ? control->m_hWnd : nullptr, previous));
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  DWORD style = GetStyle();
  // Removal comes first, so a bit named in both masks ends up set: style 5, remove 4, add 6 gives
  // 7.
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongPtr(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
  return TRUE;
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect) ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::ScreenToClient(LPRECT rect) const {
  POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
  ::ScreenToClient(m_hWnd, &a);
  ::ScreenToClient(m_hWnd, &b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(LPRECT rect) const {
  POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
  ::ClientToScreen(m_hWnd, &a);
  ::ClientToScreen(m_hWnd, &b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  RECT mine, around;
  GetWindowRect(&mine);
  HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
  if (!owner || !::GetWindowRect(owner, &around))
    around = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  int width = mine.right - mine.left, height = mine.bottom - mine.top;
  // The sum of the edges less the size, halved, leaves equal margins: an owner from 100 to 500 and
  // a width of 200 give (100 + 500 - 200) / 2 = 200, with 100 free on either side.
  MoveWindow((around.left + around.right - width) / 2, (around.top + around.bottom - height) / 2, width, height);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

// Writes the result only when it returns TRUE; on FALSE, WindowProc takes the default handling's
// result instead.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
  AfxCall call{message, 0, 0, wParam, lParam, 0};
  if (message == WM_KIV_EVENT) {
    const auto* event = reinterpret_cast<const KivEvent*>(lParam);
    call.id = event->controlId;
    call.code = event->eventId;
    call.result = TRUE;  // taken, unless no entry matches
  }
  if (!DispatchMessageMap(call)) return FALSE;
  *result = call.result;
  return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the id and the high word the notification code: 0x03000065 is id 101, code
  // 768. A button click has code 0 and so skips the control's own object below.
  UINT id = LOWORD(wParam);
  UINT code = HIWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  // A control's notification goes to the control's own object first.
  if (control && code != 0) {
    if (CWnd* child = FromHandlePermanent(control)) {
      LRESULT ignored = 0;
      if (child->OnChildNotify(WM_COMMAND, wParam, lParam, &ignored)) return TRUE;
    }
  }
  return OnCmdMsg(id, static_cast<int>(code));
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  if (CWnd* child = FromHandlePermanent(header->hwndFrom))
    if (child->OnChildNotify(WM_NOTIFY, wParam, lParam, result)) return TRUE;
  AfxCall call{WM_NOTIFY, static_cast<UINT>(header->idFrom), header->code, wParam, lParam, 0};
  if (!DispatchMessageMap(call)) return FALSE;
  *result = call.result;
  return TRUE;
}

// Shifts the message by WM_REFLECT_BASE, so the control's map can tell its own notification from a
// WM_COMMAND sent to it by its children. WM_NOTIFY is declined here and so goes on to the parent's
// map.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != WM_COMMAND) return FALSE;
  AfxCall call{WM_REFLECT_BASE + WM_COMMAND, LOWORD(wParam), HIWORD(wParam), wParam, lParam, 0};
  if (!DispatchMessageMap(call)) return FALSE;
  *result = call.result;
  return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Passes on the message as it arrived; a handler that changes its own parameters does not affect
// it.
LRESULT CWnd::Default() { return DefWindowProc(current_.message, current_.wParam, current_.lParam); }
