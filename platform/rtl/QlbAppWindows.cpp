/*
 * Links a module's top-level window to the host's main window through its parent field.
 */
#include "QlbAppWindows.h"

#include "Window.h"

bool Qlb_AppInit(HWND window, int) {
  WindowObject* w = kiv::window(window);
  if (!w || w->isChild()) return false;
  HWND main = kiv::getMainWindow();
  // An owner that is already set stays.
  if (main && main != window && !w->parent) w->parent = main;
  return true;
}

void Qlb_AppTerm(HWND window) {
  WindowObject* w = kiv::window(window);
  if (w && !w->isChild() && w->parent && w->parent == kiv::getMainWindow()) w->parent = nullptr;
}
