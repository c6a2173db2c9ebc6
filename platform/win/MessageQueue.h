#pragma once
// The one message queue of the user-interface thread, its timers and the
// loops that pump them: modal loops wait for input at the desktop when there
// is nothing else to do; a delay only lets pending work through.
#include <cstdint>
#include <functional>

#include "WinApi.h"

namespace kiv {

// Dispatches every message posted before the call and every timer that is
// due; true when anything was dispatched.
bool pumpPending();

// Runs until `finished` holds: posted messages first, then due timers, and
// when neither is left the desktop is asked for input for the active window.
void runModalLoop(const std::function<bool()>& finished);

// Waits `ms` milliseconds on the clock while messages are processed; 0 only
// processes what is pending. The desktop may deliver input at the start.
void delay(int ms);

// Moves the virtual clock forward by `ms`, firing each timer at its due time,
// in order, with the messages they cause handled in between.
void advanceTime(int64_t ms);

// Milliseconds until the next timer is due (0 when one is due), -1 without timers.
int64_t untilNextTimer();

// Drops what is queued for a window and its timers; part of destroying it.
void discardMessagesFor(HWND hwnd);

}  // namespace kiv
