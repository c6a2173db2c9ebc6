// The print options of a job: window 64200 with the printer (printer device
// only) and the number of copies (1 to 32767; hidden at -32768).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "Job.h"
#include "PrintRun.h"
#include "Printers.h"
#include "WinApi.h"

namespace {

using namespace kiv::report;

// Lives on the stack of LlPrintOptionsDialogA while the modal dialog runs; the window keeps just a
// pointer to it.
struct Options {
  kiv::report::Job* job;
  const char* title;
  std::vector<kiv::print::Printer> printers;
  bool choosePrinter;
  bool askCopies;
};

INT_PTR optionsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored the pointer, so a message handled before that must not
  // touch it.
  auto* o = reinterpret_cast<Options*>(GetWindowLongPtr(dialog, GWLP_USERDATA));
  switch (message) {
    case WM_INITDIALOG: {
      o = reinterpret_cast<Options*>(lParam);
      SetWindowLongPtr(dialog, GWLP_USERDATA, lParam);
      if (o->title && *o->title) SetWindowText(dialog, o->title);
      HWND list = GetDlgItem(dialog, kPrinterList);
      int current = 0;
      for (size_t i = 0; i < o->printers.size(); ++i) {
        // OK reads the selection back as an index into printers, so the rows have to stay in the
        // vector's order.
        std::string line = o->printers[i].name + " auf " + o->printers[i].port;
        SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        if (o->printers[i].name == o->job->printerName) current = static_cast<int>(i);
      }
      SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(current), 0);
      ShowWindow(list, o->choosePrinter ? SW_SHOW : SW_HIDE);
      EnableWindow(list, o->choosePrinter);
      intptr_t copies = o->job->options[1000];
      // An unset value (0) and the hiding value -32768 both show as 1.
      SetDlgItemInt(dialog, kCopies, static_cast<UINT>(copies > 0 ? copies : 1), FALSE);
      ShowWindow(GetDlgItem(dialog, kCopies), o->askCopies ? SW_SHOW : SW_HIDE);
      EnableWindow(GetDlgItem(dialog, kCopies), o->askCopies);
      return TRUE;
    }
    case WM_COMMAND:
      if ((wParam & 0xFFFF) == IDOK) {
        if (o->askCopies) {
          BOOL read = FALSE;
          UINT copies = GetDlgItemInt(dialog, kCopies, &read, FALSE);
          // Returning before anything is stored keeps the dialog open: 0, 40000 or an entry that
          // is no number leaves the job unchanged.
          if (!read || copies < 1 || copies > 32767) {
            MessageBox(dialog, "Bitte geben Sie 1 bis 32767 Exemplare an.", "Drucken", MB_OK | MB_ICONEXCLAMATION);
            return TRUE;
          }
          o->job->options[1000] = static_cast<intptr_t>(copies);
        }
        if (o->choosePrinter) {
          int chosen = static_cast<int>(SendDlgItemMessage(dialog, kPrinterList, CB_GETCURSEL, 0, 0));
          // The selection is -1 when the list is empty; the job then keeps the printer it had.
          if (chosen >= 0 && chosen < static_cast<int>(o->printers.size())) {
            o->job->printerName = o->printers[static_cast<size_t>(chosen)].name;
            o->job->printerPort = o->printers[static_cast<size_t>(chosen)].port;
          }
        }
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if ((wParam & 0xFFFF) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

int LlPrintOptionsDialogA(int job, HWND parent, const char* title) {
  kiv::report::Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  // The printer can be chosen unless a preview is running; with no print started yet it can be
  // chosen as well.
  Options o{j, title, kiv::print::printers(), !(j->print && j->print->preview), j->options[1000] != -32768};
  INT_PTR result = DialogBoxParam(nullptr, kOptionsDialog, parent, optionsProc, reinterpret_cast<LPARAM>(&o));
  // Covers a cancelled dialog as well as one that could not be created, since neither returns
  // IDOK.
  if (result != IDOK) return LL_ERR_USER_ABORTED;
  // The printer file's name needs the project's type and path, which only a running print knows.
  if (o.choosePrinter && j->print) kiv::report::keepPrinter(*j, j->print->projectType, j->print->projectPath);
  return 0;
}
