/*
 * Carries out a designer run inside the constructor: it moves the placeholder frame out of view,
 * replaces its window procedure, defines the variables and starts the designer. Messages posted to
 * the frame let the new procedure find the designer's window and bring it forward. The procedure
 * works with variables shared by the whole module, so they serve one frame at a time.
 */
#include "DesignerJob.h"

#include "DialogStyleDlg.h"
#include "FLSel.h"
#include "QlbWindowHelpers.h"
#include "WinApi.h"

namespace {

constexpr UINT WM_DESIGNER_TO_FRONT = WM_USER + 301;
constexpr UINT WM_FIND_DESIGNER = WM_USER + 302;

WNDPROC previousFrameProc = nullptr;
HWND designerWindow = nullptr;
// Stops a second request that arrives while the first is still bringing the designer forward,
// since that step can cause new activations.
bool bringingToFront = false;

// The placeholder hands every activation on to the designer's window, which
// it finds by the run's title once the designer is up.
LRESULT frameActivation(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      ::PostMessage(frame, WM_DESIGNER_TO_FRONT, 0, 0);
      break;
    case WM_SETFOCUS:
      ::PostMessage(frame, WM_DESIGNER_TO_FRONT, 0, 0);
      // Focus ends here and is not passed to the previous procedure, unlike WM_ACTIVATE.
      return 0;
    case WM_MDIACTIVATE:
      // lParam names the window being activated, so losing the activation does not call the
      // designer.
      if (reinterpret_cast<HWND>(lParam) == frame) ::PostMessage(frame, WM_DESIGNER_TO_FRONT, 0, 0);
      return 0;
    case WM_DESIGNER_TO_FRONT:
      if (!bringingToFront) {
        bringingToFront = true;
        char text[121];
        ::GetWindowText(frame, text, sizeof text);
        FLSelToForeGround(text);
        bringingToFront = false;
      }
      return 0;
    case WM_FIND_DESIGNER:
      // The title travels as a bare pointer, so its text must live until this message has been
      // handled.
      designerWindow = FLSelGetWindow(reinterpret_cast<const char*>(lParam));
      FLSelSetHwnd(designerWindow);
      return 0;
  }
  return ::CallWindowProc(previousFrameProc, frame, message, wParam, lParam);
}

}  // namespace

DesignerJob::DesignerJob(JoinInfo& entry, HWND frameWindow, const char* runTitle)
    : VarInfo(entry, false), parent(Qlb_WinGetActive()), frame(frameWindow), title(runTitle), stat(nullptr, true, 0) {
  // No engine job exists yet.
  job = -1;
  RECT r{};
  ::GetWindowRect(frame, &r);
  ::SetWindowPos(frame, nullptr, r.left, -1000, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  designerWindow = nullptr;
  // The previous procedure is kept, because every message not handled above still has to go there.
  previousFrameProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtr(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&frameActivation)));
  ::SetWindowText(frame, title);
  run();
  designerWindow = nullptr;
  // Only a run that claimed the engine ends it: a claim refused belongs to the run that holds it.
  if (IsOpen()) {
    FLSelSetHwnd(nullptr);
    LL::Close();
  }
}

void DesignerJob::run() {
  // The high bit is set while the Ctrl key is held down, and only then is the style dialog
  // offered.
  if (::GetKeyState(VK_CONTROL) & 0x8000) {
    DialogStyleDlg dialog(LL::dlgStyle, LL::bitmapButtons);
    int chosen = static_cast<int>(dialog.DoModal());
    // 0 means cancelled. The run ends before the engine is opened, and the stored styles stay as
    // they were.
    if (!chosen) return;
    LL::dlgStyle = chosen;
    LL::bitmapButtons = dialog.bitmapButtons;
  }
  stat.EnableCancel(false);
  stat.Begin(0, "");
  if (!GetJoinInfoAndExtensions(stat, joinId, 0)) return;
  if (!LL::Open(stat, parent, projectType, 0, layoutExt, printerExt, sketchExt, true) || !DefineAllVarsAndFields(stat))
    return;
  stat.SetText("Firmendaten-Variablen werden definiert...");
  DefineCompanyVars();
  DefineCurAndLastPage(1, false);
  ::SetWindowText(frame, title);
  stat.End();
  ::PostMessage(frame, WM_FIND_DESIGNER, 0, reinterpret_cast<LPARAM>(title));
  // The search request is posted beforehand, so it waits in the queue until messages are handled
  // again.
  StartDesigner(title, file);
}

DesignerJob::~DesignerJob() {
  ::SendMessage(frame, WM_CLOSE, 0, 0);
  // Ends the status for the early returns in run, which leave it begun.
  stat.End();
}
