#pragma once
// Message maps: which member of a class handles which message, command or
// notification, walked from the most derived class to its bases. A map is
// written as in the class library:
//
//   BEGIN_MESSAGE_MAP(QlbCurrency, QlbDlg)
//     ON_CBN_SELCHANGE(1004, OnSelchangeZiel)
//     ON_BN_CLICKED(1010, OnTausch)
//     ON_WM_TIMER()
//     ON_MESSAGE(WM_USER + 5, OnRunLater)
//   END_MESSAGE_MAP()
//
// Handlers are named plainly (OnTausch, not &QlbCurrency::OnTausch); each
// entry calls its handler through the object, so a virtual handler is called
// as the most derived class overrides it.
#include "CObject.h"
#include "WinApi.h"

class CCmdTarget;

// One message as a map entry sees it; a handler sets `result` when the
// message has one.
struct AfxCall {
  UINT message;
  UINT id;
  UINT code;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result;
};

using AfxHandler = void (*)(CCmdTarget* target, AfxCall& call);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND, WM_NOTIFY, a reflected one, or any other message
  UINT nCode;     // notification code of WM_COMMAND and WM_NOTIFY entries
  UINT nID;       // first control id
  UINT nLastID;   // last control id of a range
  AfxHandler handler;  // null ends the map
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Notifications a parent hands back to the control that sent them (ON_CONTROL_REFLECT).
inline constexpr UINT WM_REFLECT_BASE = 0xBC00;

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  // Finds the entry for a message and calls it; false when no map has one.
  BOOL DispatchMessageMap(AfxCall& call);
  virtual BOOL OnCmdMsg(UINT id, int code);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // Control events (EventSink.h) have a map of their own.
  static const AFX_MSGMAP* GetThisEventSinkMap();
  virtual const AFX_MSGMAP* GetEventSinkMap() const;
};

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
    using ThisClass [[maybe_unused]] = theClass;                                     \
    using TheBaseClass = baseClass;                                                  \
    static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                                  \
  {0, 0, 0, 0, nullptr}                                                                    \
  }                                                                                        \
  ;                                                                                        \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]}; \
  return &messageMap;                                                                      \
  }

#define KIV_MAP_ENTRY(message, code, id, lastId, body)                                             \
  {static_cast<UINT>(message), static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(lastId), \
   [](CCmdTarget* target, AfxCall& call) {                                                        \
     [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(target);                          \
     body;                                                                                        \
   }},

// Commands and control notifications (WM_COMMAND)
#define ON_COMMAND(id, memberFxn) KIV_MAP_ENTRY(WM_COMMAND, 0, id, id, self->memberFxn())
#define ON_COMMAND_RANGE(idFirst, idLast, memberFxn) \
  KIV_MAP_ENTRY(WM_COMMAND, 0, idFirst, idLast, self->memberFxn(call.id))
#define ON_CONTROL(code, id, memberFxn) KIV_MAP_ENTRY(WM_COMMAND, code, id, id, self->memberFxn())
#define ON_CONTROL_RANGE(code, idFirst, idLast, memberFxn) \
  KIV_MAP_ENTRY(WM_COMMAND, code, idFirst, idLast, self->memberFxn(call.id))
#define ON_CONTROL_REFLECT(code, memberFxn) KIV_MAP_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, self->memberFxn())
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CLBN_CHKCHANGE(id, memberFxn) ON_CONTROL(CLBN_CHKCHANGE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)

// WM_NOTIFY: void memberFxn(NMHDR*, LRESULT*)
#define ON_NOTIFY(code, id, memberFxn)                                                     \
  KIV_MAP_ENTRY(WM_NOTIFY, code, id, id,                                                    \
                self->memberFxn(reinterpret_cast<NMHDR*>(call.lParam), &call.result))

// Any message: LRESULT memberFxn(WPARAM, LPARAM), as for WM_USER + n
#define ON_MESSAGE(message, memberFxn) \
  KIV_MAP_ENTRY(message, 0, 0, 0, call.result = self->memberFxn(call.wParam, call.lParam))

// Window messages with their handlers' usual names
#define ON_WM_TIMER() KIV_MAP_ENTRY(WM_TIMER, 0, 0, 0, self->OnTimer(static_cast<UINT_PTR>(call.wParam)))
#define ON_WM_DESTROY() KIV_MAP_ENTRY(WM_DESTROY, 0, 0, 0, self->OnDestroy())
#define ON_WM_CLOSE() KIV_MAP_ENTRY(WM_CLOSE, 0, 0, 0, self->OnClose())
#define ON_WM_SHOWWINDOW() \
  KIV_MAP_ENTRY(WM_SHOWWINDOW, 0, 0, 0, self->OnShowWindow(static_cast<BOOL>(call.wParam), static_cast<UINT>(call.lParam)))
#define ON_WM_SETFOCUS() KIV_MAP_ENTRY(WM_SETFOCUS, 0, 0, 0, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam))))
#define ON_WM_KILLFOCUS() KIV_MAP_ENTRY(WM_KILLFOCUS, 0, 0, 0, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam))))
#define ON_WM_CREATE() \
  KIV_MAP_ENTRY(WM_CREATE, 0, 0, 0, call.result = self->OnCreate(reinterpret_cast<CREATESTRUCT*>(call.lParam)))
