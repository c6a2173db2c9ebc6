/*
 * Delivers a control's event to its parent synchronously; the record and argument list are locals,
 * valid because SendMessage returns only after handling.
 */
#include "EventSink.h"

#include <vector>

#include "WinApi.h"

bool kiv::fireEvent(HWND control, UINT eventId, std::initializer_list<void*> args) {
  HWND parent = GetParent(control);
  if (!parent) return false;
  std::vector<void*> list(args);
  KivEvent event{control, static_cast<UINT>(GetDlgCtrlID(control)), eventId, list.data(), list.size()};
  return SendMessage(parent, WM_KIV_EVENT, event.controlId, reinterpret_cast<LPARAM>(&event)) != 0;
}
