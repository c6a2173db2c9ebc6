/*
 * Runs messages until the window is marked as ended or is gone.
 */
#include "QlbModalLoop.h"

#include "MessageQueue.h"
#include "Window.h"

int Qlb_AppModalLoop(HWND window, int) {
  if (!IsWindow(window)) return -1;
  // A mark left from an earlier run would end the loop at once.
  window->ended = false;
  kiv::runModalLoop([window] { return !IsWindow(window) || window->ended; });
  return IsWindow(window) ? static_cast<int>(window->endResult) : -1;
}

void Qlb_AppModalEnd(HWND window, int result) { EndDialog(window, result); }
