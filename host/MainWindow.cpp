#include "MainWindow.h"

#include "Window.h"

namespace kivhost {

namespace {

constexpr const char* kClass = "KivHostMain";
// Command ids are 16 bits wide: the host commands reach the modules up to this id.
constexpr int kFirstCommand = 10000;

LRESULT mainWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* host = reinterpret_cast<Host*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
  const int command = LOWORD(wParam);
  if (message == WM_COMMAND && host && command > kFirstCommand) {
    // The module's start is said in the transcript either way.
    host->loadModule(command - kFirstCommand, 0, 0, false);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

MainWindow::MainWindow(Host& host) {
  kiv::registerWindowClass(kClass, mainWindowProc);
  hwnd_ = CreateWindowEx(0, kClass, "", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  SetWindowLongPtr(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&host));
  kiv::setMainWindow(hwnd_);
}

MainWindow::~MainWindow() {
  kiv::setMainWindow(nullptr);
  DestroyWindow(hwnd_);
}

}  // namespace kivhost
