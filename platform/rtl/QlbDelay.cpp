/*
 * Hands the wait to the message queue and ignores the window.
 */
#include "QlbDelay.h"

#include "MessageQueue.h"

void Qlb_Delay(int ms, HWND) { kiv::delay(ms); }
