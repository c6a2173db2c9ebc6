/*
 * Shows a modeless dialog for a running print and turns its cancel button into a dropped document.
 * The dialog procedure only sets the cancelled flag in the shared PrintRun; dropIfCancelled,
 * called at the end of updateBox, acts on it. With no window open, updateBox still runs the delay
 * and tests the flag.
 */
#include <string>

#include "Dialogs.h"
#include "Gdi.h"
#include "PrintRun.h"
#include "QlbDelay.h"
#include "WinApi.h"

namespace kiv::report {

namespace {

struct BoxStart {
  PrintRun* run;
  const char* title;
};

INT_PTR boxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* run = reinterpret_cast<PrintRun*>(GetWindowLongPtr(box, GWLP_USERDATA));
  switch (message) {
    case WM_INITDIALOG: {
      const auto* start = reinterpret_cast<const BoxStart*>(lParam);
      // Messages that come before this one find no run, which is why WM_COMMAND tests the pointer.
      SetWindowLongPtr(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(start->run));
      if (start->title && *start->title) SetWindowText(box, start->title);
      return TRUE;
    }
    case WM_COMMAND:
      // The box stays until the print ends; its button only asks to stop.
      if ((wParam & 0xFFFF) == IDCANCEL && run) {
        run->cancelled = true;
        EnableWindow(GetDlgItem(box, IDCANCEL), FALSE);
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

void openBox(PrintRun& run, HWND parent, const char* title) {
  BoxStart start{&run, title};
  // The start record may live on the stack because WM_INITDIALOG is handled before this call
  // returns.
  run.box = CreateDialogParam(nullptr, kProgressBox, IsWindow(parent) ? parent : nullptr, boxProc,
                              reinterpret_cast<LPARAM>(&start));
}

void updateBox(PrintRun& run, const char* text, int percent) {
  if (IsWindow(run.box)) {
    SetDlgItemText(run.box, kBoxText, text ? text : "");
    std::string shown = percent >= 0 ? std::to_string(percent > 100 ? 100 : percent) + " %" : "";
    SetDlgItemText(run.box, kBoxPercent, shown.c_str());
  }
  Qlb_Delay(0, nullptr);
  dropIfCancelled(run);
}

bool dropIfCancelled(PrintRun& run) {
  if (!run.cancelled) return false;
  if (run.documentOpen) AbortDoc(run.dc.get());
  // With the flags cleared, a later call skips AbortDoc and still returns true.
  run.documentOpen = run.pageOpen = false;
  return true;
}

}  // namespace kiv::report
