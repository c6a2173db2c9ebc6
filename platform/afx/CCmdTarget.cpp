/*
 * Routes a message to its handler through the message maps. DispatchMessageMap picks the event or
 * message map, then searches it and its bases. OnCmdMsg wraps a command into a call for the same
 * search.
 */
#include "CCmdTarget.h"

#include "EventSink.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

bool matches(const AFX_MSGMAP_ENTRY& e, const AfxCall& call) {
  if (e.nMessage != call.message) return false;
  // These carry a control id, which must lie in the entry's range, both ends included.
  if (call.message == WM_COMMAND || call.message == WM_NOTIFY || call.message == WM_KIV_EVENT)
    return e.nCode == call.code && call.id >= e.nID && call.id <= e.nLastID;
  if (call.message == WM_REFLECT_BASE + WM_COMMAND) return e.nCode == call.code;
  return true;
}

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The root map: its null handler ends the entries and its null base ends the walk.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CCmdTarget::GetThisEventSinkMap() { return GetThisMessageMap(); }

const AFX_MSGMAP* CCmdTarget::GetEventSinkMap() const { return GetThisEventSinkMap(); }

BOOL CCmdTarget::DispatchMessageMap(AfxCall& call) {
  const AFX_MSGMAP* first = call.message == WM_KIV_EVENT ? GetEventSinkMap() : GetMessageMap();
  for (const AFX_MSGMAP* map = first; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->handler; ++e) {
      // The first match wins, so a derived class's entry hides its base's.
      if (matches(*e, call)) {
        e->handler(this, call);
        return TRUE;
      }
    }
  }
  return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code) {
  AfxCall call{WM_COMMAND, id, static_cast<UINT>(code), MAKEWPARAM(id, code), 0, 0};
  return DispatchMessageMap(call);
}
