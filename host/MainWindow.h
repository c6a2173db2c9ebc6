#pragma once
// The application's main window. It is never shown: modules post the host's
// commands to it (WM_COMMAND with 10000 plus a module id, as a menu gives
// them), its presence tells a module that the application runs, and the
// windows a module registers with the host (Qlb_AppInit) are owned by it.
#include "Host.h"
#include "win_types.h"

namespace kivhost {

class MainWindow {
 public:
  explicit MainWindow(Host& host);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

 private:
  HWND hwnd_;
};

}  // namespace kivhost
