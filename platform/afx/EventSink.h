#pragma once
// Events of controls (the change event of the runtime's edit field, the
// clicks of a grid), as an event sink map of the dialog that holds them:
//
//   BEGIN_EVENTSINK_MAP(QlbCurrency, QlbDlg)
//     ON_EVENT(QlbCurrency, 1001, 1 /* Change */, OnChangeBetrag, VTS_NONE)
//     ON_EVENT(Page, 1000, 3 /* ButtonClicked */, OnButtonClicked, VTS_I4 VTS_I4 VTS_I2)
//   END_EVENTSINK_MAP()
//
// A control fires an event with the addresses of its arguments; the handler
// receives them by the types of its parameters: a value parameter gets the
// value, a pointer parameter the address, so an event can hand a result back.
#include <cstddef>
#include <utility>

#include "CCmdTarget.h"

// The message a control sends its parent for an event; lParam is a KivEvent*.
inline constexpr UINT WM_KIV_EVENT = WM_APP + 0x3E00;

struct KivEvent {
  HWND from;
  UINT controlId;
  UINT eventId;
  void* const* args;
  size_t count;
};

namespace kiv {

// Sends event `eventId` of a control to its parent's event sink map; true
// when a handler took it.
bool fireEvent(HWND control, UINT eventId, std::initializer_list<void*> args = {});

template <class T>
struct EventArg {
  static T get(void* p) { return *static_cast<T*>(p); }
};
template <class T>
struct EventArg<T*> {
  static T* get(void* p) { return static_cast<T*>(p); }
};

template <class Target, class Result, class... Params, size_t... I>
void callEvent(Target* target, Result (Target::*handler)(Params...), const KivEvent& e, std::index_sequence<I...>) {
  (target->*handler)(EventArg<Params>::get(e.args[I])...);
}

// Calls the handler when the event carries as many arguments as it takes.
template <class Target, class Result, class... Params>
void callEvent(Target* target, Result (Target::*handler)(Params...), const KivEvent& e) {
  if (e.count < sizeof...(Params)) return;
  callEvent(target, handler, e, std::index_sequence_for<Params...>{});
}

}  // namespace kiv

// The parameter descriptions of the class library's event maps; the
// handler's own parameter types are what counts here.
#define VTS_NONE ""
#define VTS_I2 "i2 "
#define VTS_I4 "i4 "
#define VTS_R8 "r8 "
#define VTS_BOOL "bool "
#define VTS_BSTR "bstr "
#define VTS_PI2 "pi2 "
#define VTS_PI4 "pi4 "
#define VTS_PBOOL "pbool "

#define DECLARE_EVENTSINK_MAP()                   \
 protected:                                       \
  static const AFX_MSGMAP* GetThisEventSinkMap(); \
  const AFX_MSGMAP* GetEventSinkMap() const override;

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                          \
  const AFX_MSGMAP* theClass::GetEventSinkMap() const { return GetThisEventSinkMap(); } \
  const AFX_MSGMAP* theClass::GetThisEventSinkMap() {                                    \
    using TheBaseClass = baseClass;                                                      \
    static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_EVENTSINK_MAP()                                                                    \
  {0, 0, 0, 0, nullptr}                                                                        \
  }                                                                                            \
  ;                                                                                            \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisEventSinkMap, &messageEntries[0]}; \
  return &messageMap;                                                                          \
  }

#define ON_EVENT(theClass, id, eventId, memberFxn, vtsParams)                                               \
  {WM_KIV_EVENT, static_cast<UINT>(eventId), static_cast<UINT>(id), static_cast<UINT>(id),                   \
   [](CCmdTarget* target, AfxCall& call) {                                                                   \
     kiv::callEvent(static_cast<theClass*>(target), &theClass::memberFxn,                                    \
                    *reinterpret_cast<const KivEvent*>(call.lParam));                                        \
   }},
