#pragma once
// Waiting while the windows stay alive: pending messages are processed (a
// cancel click takes effect here), then the time passes on the run's clock.
#include "win_types.h"

// Waits ms milliseconds; 0 only processes the messages already pending. The
// window is accepted for the callers' sake: the queue is the thread's one
// queue, so the messages of every window are processed.
void Qlb_Delay(int ms, HWND window);
