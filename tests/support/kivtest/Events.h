#pragma once
// A control's event as its parent window receives it (WM_KIV_EVENT), for
// tests that stand in for the dialog holding the control:
//
//   if (e.eventId == kEventQueryData) kivtest::eventArg<long>(e, 2) = rowsNeeded;
#include <cstddef>

#include "EventSink.h"

namespace kivtest {

// Argument i of the event, as the control passed its address.
template <class T>
T& eventArg(const KivEvent& e, size_t i) {
  return *static_cast<T*>(e.args[i]);
}

}  // namespace kivtest
