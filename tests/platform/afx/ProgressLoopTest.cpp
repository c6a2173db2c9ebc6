#include <gtest/gtest.h>

#include "kivtest/ScriptedRun.h"
#include "MessageQueue.h"
#include "TestDialogs.h"

namespace {

constexpr UINT kRun = WM_USER + 1;

// A dialog that starts its work once shown and lets input through after
// every row, as the progress dialogs of the posting and payment runs do.
class ProgressDialog : public CDialog {
 public:
  ProgressDialog() : CDialog(kProgressDialog) {}
  int rows = 0;
  bool cancelled = false;
  bool running = false;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    PostMessage(kRun);
    return TRUE;
  }

  LRESULT OnRun(WPARAM, LPARAM) {
    running = true;
    for (int row = 0; row < 1000 && !cancelled; ++row) {
      ++rows;
      kiv::delay(50);
    }
    running = false;
    GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    SetDlgItemText(kStatus, cancelled ? "abgebrochen" : "fertig");
    return 0;
  }

  // Cancel (or Escape) stops the work; the dialog stays until it is closed.
  void OnCancel() override { cancelled = true; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProgressDialog, CDialog)
  ON_MESSAGE(kRun, OnRun)
END_MESSAGE_MAP()

}  // namespace

TEST(ProgressLoop, CancelClickedWhileTheLoopDelaysStopsIt) {
  // "click 1" waits while the button is disabled, then closes the dialog.
  kivtest::ScriptedRun run("expect-window 9902\nadvance 120\nclick 2\nshow 1013\nkey escape\nclick 1\n");
  ProgressDialog dialog;
  DWORD start = GetTickCount();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(dialog.cancelled);
  // One step per chance of input: row 1 lets the 120 ms pass, row 2 takes the click.
  EXPECT_EQ(dialog.rows, 2);
  EXPECT_EQ(GetTickCount() - start, 50u + 120u + 50u);
  run.desktop().finish();
}

TEST(ProgressLoop, WithoutCancelTheLoopRunsToTheEnd) {
  kivtest::ScriptedRun run("show 1013\nclick 1\n");
  ProgressDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(dialog.cancelled);
  EXPECT_EQ(dialog.rows, 1000);
  EXPECT_EQ(run.transcript()[1], "control id=1013 text=fertig");
  run.desktop().finish();
}
