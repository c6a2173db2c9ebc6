// The runtime's progress window, list window and edit field, driven by a script.
#include <gtest/gtest.h>

#include "AppServices.h"
#include "QlbAppWindows.h"
#include "QlbDelay.h"
#include "QlbDlg.h"
#include "QlbListPop.h"
#include "QlbModalLoop.h"
#include "QlbStat.h"
#include "QlbWindowHelpers.h"
#include "QuelbEd.h"
#include "kivtest/ScriptedRun.h"
#include "ResourceChain.h"
#include "Window.h"

namespace {

// The dialog and control numbers appear as plain text in the scripts below, so both places have to
// change together.
constexpr int kFieldsDialog = 9951;
constexpr int kPeriod = 1001, kDate = 1000, kAmount = 1002;

// Stands at namespace scope so that the template is available before the first test opens the
// dialog.
kiv::ResourceModule resources("rtl_tests", [] {
  return std::vector<kiv::DialogTemplate>{
      {kFieldsDialog, "Felder", {0, 0, 160, 80}, {
           QuelbEd::Number(kPeriod, {60, 5, 30, 12}, 1, 25, 1),
           QuelbEd::Date(kDate, {60, 20, 50, 12}),
           QuelbEd::Amount(kAmount, {60, 35, 60, 12}),
           kiv::dlg::defPushButton(IDOK, "OK", {10, 60, 40, 14}),
           kiv::dlg::pushButton(IDCANCEL, "Abbrechen", {60, 60, 40, 14}),
       }},
  };
});

// Carries values through the dialog: the members are set before it opens and hold the result after
// OK.
class FieldsDialog : public QlbDlg {
 public:
  FieldsDialog() : QlbDlg(kFieldsDialog, nullptr, 0, 0) {}
  QlbDate date{2024, 2, 29};
  double amount = 1234.5;
  int period = 0;
  int changes = 0;
  bool periodValid = false;

 protected:
  // Runs in both directions, to fill the fields on opening and to read them on OK. It is also
  // where the period field gets attached to its object.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kPeriod, period_);
    DDX_QlbDate(dx, kDate, date);
    DDX_Amount(dx, kAmount, amount);
  }
  // Reads the period here because the field's window no longer exists once DoModal has returned.
  void OnOK() override {
    periodValid = period_.IsValid();
    period = static_cast<int>(period_.GetLong());
    QlbDlg::OnOK();
  }
  void OnChangePeriod() { ++changes; }

 private:
  QuelbEd period_;
  DECLARE_EVENTSINK_MAP()
};

// Connects the change event of the period field to the counter; without the entry the count would
// stay at 0.
BEGIN_EVENTSINK_MAP(FieldsDialog, QlbDlg)
  ON_EVENT(FieldsDialog, kPeriod, QUELBED_EVENT_CHANGE, OnChangePeriod, VTS_NONE)
END_EVENTSINK_MAP()

}  // namespace

TEST(QuelbEd, FieldsShowTheirValuesAndReadWhatWasTyped) {
  // The field's window class has to be registered before a dialog that contains it can be created.
  registerQuelbEd();
  // The run comes before the dialog, because its script plays while DoModal is waiting. First the
  // fields show what the members held, then new values are typed and Enter presses OK.
  kivtest::ScriptedRun run(
      "expect-text 1001 1\nexpect-text 1000 29.02.2024\nexpect-text 1002 1234,50\n"
      "set 1001 26\nset 1000 1.3.24\nset 1002 \"17,25\"\nkey enter\n");
  FieldsDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.period, 26);
  EXPECT_FALSE(dialog.periodValid);  // outside 1 to 25: the dialog says so itself
  EXPECT_EQ(dialog.changes, 1);     // typing changes, the dialog's own filling does not
  EXPECT_EQ(dialog.date, QlbDate(2024, 3, 1));
  EXPECT_DOUBLE_EQ(dialog.amount, 17.25);
  run.desktop().finish();
}

TEST(QuelbEd, DateFieldAcceptsOnlyCalendarDates) {
  registerQuelbEd();
  struct Case {
    const char* typed;
    QlbDate date;  // null: refused
  } cases[] = {
      {"29.02.2024", {2024, 2, 29}}, {"1.3.24", {2024, 3, 1}},   {"31.12.1999", {1999, 12, 31}},
      {"01.01.50", {1950, 1, 1}},    {"29.02.2023", {}},          {"31.04.2024", {}},
      {"12.13.2024", {}},            {"1.1", {}},                 {"a.b.c", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    // A refused date brings up a message and leaves the dialog open, so the script needs two more
    // steps: answer the message, then leave with Escape. That is why refusal shows as IDCANCEL.
    // Two-digit years fall into two centuries: 24 is 2024, 50 is 1950.
    std::string answer = c.date.IsNull() ? "answer ok\nkey escape\n" : "";
    kivtest::ScriptedRun run(std::string("set 1000 \"") + c.typed + "\"\nkey enter\n" + answer);
    FieldsDialog dialog;
    INT_PTR result = dialog.DoModal();
    if (c.date.IsNull()) {
      EXPECT_EQ(result, IDCANCEL) << c.typed;
    } else {
      EXPECT_EQ(result, IDOK) << c.typed;
      EXPECT_EQ(dialog.date, c.date) << c.typed;
    }
    // Finishing inside the loop ties a script step that was not taken to its own case.
    run.desktop().finish();
  }
}

TEST(QlbStat, CancelClickedDuringTheWorkIsSeenAtTheNextPosition) {
  kivtest::ScriptedRun run("expect-window 64100\nclick 2\n");
  QlbStat stat(0, 1, 0);
  ASSERT_TRUE(stat.Begin(10, "Artikel werden zurückgesetzt", 100));
  int done = 0;
  while (done < 100 && stat.SetPos(done)) ++done;
  stat.End();
  EXPECT_TRUE(stat.IsCancelled());
  // The click is handled within the first SetPos, which already returns false, so no unit of work
  // counts as done.
  EXPECT_EQ(done, 0);
  // The progress window carries the product's name.
  EXPECT_EQ(run.transcript().front(), std::string("window-open id=64100 caption=") + Qlb_AppVerInfo()->productName);
  run.desktop().finish();
}

TEST(QlbStat, DisabledCancelIsNotTaken) {
  // The window is there but its Cancel is disabled, so the step stays pending while the five steps
  // of work run through.
  kivtest::ScriptedRun run("click 2\n");
  {
    QlbStat stat(0, 0, 0);
    ASSERT_TRUE(stat.Begin(8, "Buchungen werden eingelesen", 5));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(stat.Step());
  }
  // End was not called; leaving the block has to close the window through the destructor.
  EXPECT_TRUE(kiv::topLevelWindows().empty());
  // The click left in the script is the proof that it was not taken: finish throws on it.
  EXPECT_THROW(run.desktop().finish(), kiv::DesktopError);
}

TEST(QlbStat, DelayPassesOnTheRunsClock) {
  kivtest::ScriptedRun run("");
  QlbStat stat;
  ASSERT_TRUE(stat.Begin(10, "Bitte warten", 0));
  // Taken after Begin, so that just the two delays are measured. The sum can be exact, 2000 + 50,
  // because the clock is the run's own and not the real one.
  DWORD start = GetTickCount();
  EXPECT_TRUE(stat.Delay(2000));
  Qlb_Delay(50, nullptr);
  EXPECT_EQ(GetTickCount() - start, 2050u);
}

TEST(QlbListPop, ShowsItsLinesUntilClosed) {
  // Selecting by text proves that the second line is in the list; Enter then closes the window and
  // lets Show return.
  kivtest::ScriptedRun run("expect-window 64101 caption=\"Angelegte Konten\"\nselect 1000 text=\"300200 Porto\"\n"
                  "expect-text 100 \"Diese Sachkonten wurden angelegt:\"\nkey enter\n");
  QlbListPop list(nullptr, "Diese Sachkonten wurden angelegt:", "Angelegte Konten");
  list.AddElement("300100 Miete");
  list.AddElement("300200 Porto");
  EXPECT_TRUE(list.Show(true, QLB_LISTPOP_DEFAULT, QLB_LISTPOP_DEFAULT, 0, 0));
  run.desktop().finish();
}

TEST(QlbListPop, EmptyListShowsNothing) {
  kivtest::ScriptedRun run("");
  QlbListPop list;
  list.Setup(nullptr, "a", nullptr);
  // Without lines no window opens, which the empty transcript confirms.
  EXPECT_FALSE(list.Show(true));
  EXPECT_TRUE(run.transcript().empty());
  list.AddElement("Kunde 100001");
  list.Reset();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(QlbDlg, KeepsThePositionInTheCallersRecord) {
  // Starts zeroed, so the position flag checked below must come from the first dialog.
  QLBDLG_DLGINFO info{};
  {
    kivtest::ScriptedRun run("key escape\n");
    QlbDlg dialog(kFieldsDialog, nullptr, 0, 0, &info);
    dialog.DoModal();
  }
  // Closing the dialog has stored its position and set the flag that makes the next dialog use it.
  EXPECT_EQ(info.flags & QLBDLG_POSITION, QLBDLG_POSITION);
  info.left = 10;
  info.top = 20;
  info.user = 7;
  struct Probe : QlbDlg {
    using QlbDlg::QlbDlg;
    // Recorded during initialisation, after the base class has placed the window, because after
    // DoModal there is no window left to measure.
    RECT shown{};
    BOOL OnInitDialog() override {
      BOOL r = QlbDlg::OnInitDialog();
      GetWindowRect(&shown);
      return r;
    }
  };
  kivtest::ScriptedRun run("key escape\n");
  Probe dialog(kFieldsDialog, nullptr, 0, 0, &info);
  dialog.DoModal();
  EXPECT_EQ(dialog.shown.left, 10);
  EXPECT_EQ(dialog.shown.top, 20);
  // The user field is the caller's own and must survive opening and closing.
  EXPECT_EQ(info.user, 7);
}

TEST(QlbAppModalLoop, RunsAModelessDialogUntilItIsEnded) {
  // Escape asks whether to leave; "no" keeps the loop going, "yes" ends it with 0.
  struct Welcome : QlbDlg {
    Welcome() : QlbDlg(kFieldsDialog, nullptr, 0, 0) {}
    void OnCancel() override {
      if (AfxMessageBox("Beenden?", MB_YESNO) == IDYES) Qlb_AppModalEnd(m_hWnd, 0);
    }
  };
  kivtest::ScriptedRun run("expect-window 9951\nkey escape\nanswer no\nkey escape\nanswer yes\n");
  Welcome welcome;
  // Created modeless: the loop below runs it, in place of DoModal.
  ASSERT_TRUE(welcome.Create(kFieldsDialog));
  welcome.ShowWindow(SW_SHOW);
  EXPECT_EQ(Qlb_AppModalLoop(welcome.m_hWnd, 0), 0);
  EXPECT_TRUE(IsWindow(welcome.m_hWnd));  // the window is the entry's to destroy
  welcome.DestroyWindow();
  // The value given when the loop was ended is still the window's result when it is destroyed
  // later.
  EXPECT_EQ(run.transcript().back(), "window-close id=9951 result=0");
  run.desktop().finish();
}

TEST(QlbAppInit, ARegisteredWindowGoesWithTheApplicationUntilItLeavesIt) {
  // A hidden main window to own the others. Windows destroys owned windows along with their owner,
  // which the test uses below.
  HWND main = CreateWindowEx(0, "Static", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  kiv::setMainWindow(main);
  QlbDlg left(kFieldsDialog, nullptr, 0, 0), kept(kFieldsDialog, nullptr, 0, 0);
  ASSERT_TRUE(left.Create(kFieldsDialog));
  ASSERT_TRUE(kept.Create(kFieldsDialog));
  EXPECT_TRUE(Qlb_AppInit(left.m_hWnd, -1));
  EXPECT_TRUE(Qlb_AppInit(kept.m_hWnd, -1));
  EXPECT_FALSE(Qlb_AppInit(GetDlgItem(kept.m_hWnd, IDOK), -1));  // a control is no window of its own
  EXPECT_EQ(GetWindow(kept.m_hWnd, GW_OWNER), main);
  Qlb_AppTerm(left.m_hWnd);
  // Null must not release other windows: kept still goes down with the main window.
  Qlb_AppTerm(nullptr);
  EXPECT_EQ(GetWindow(left.m_hWnd, GW_OWNER), nullptr);
  // The runtime must let go of the handle before the window is destroyed.
  kiv::setMainWindow(nullptr);
  DestroyWindow(main);
  EXPECT_FALSE(IsWindow(kept.m_hWnd));
  EXPECT_TRUE(IsWindow(left.m_hWnd));
  left.DestroyWindow();
}

TEST(QlbWindowHelpers, MoveKeepsWhatIsUnchangedAndHiddenControlsTakeNoInput) {
  registerQuelbEd();
  // Creating the dialog does not run this step yet; it waits until the test lets messages through.
  kivtest::ScriptedRun run("set 1001 5\n");
  QlbDlg dialog(kFieldsDialog, nullptr, 0, 0);
  ASSERT_TRUE(dialog.Create(kFieldsDialog));
  HWND d = dialog.m_hWnd;
  RECT before, after;
  ASSERT_TRUE(Qlb_CtlRect(d, kPeriod, &before));
  // Sets left to 200 and height to 40; top and width are passed as unchanged and must match the
  // first rectangle.
  EXPECT_TRUE(Qlb_CtlMove(d, kPeriod, 200, QLB_UNCHANGED, QLB_UNCHANGED, 40));
  Qlb_CtlRect(d, kPeriod, &after);
  EXPECT_EQ(after.left, 200);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, 40);
  EXPECT_FALSE(Qlb_CtlRect(d, 4711, &after));

  // Hiding also disables the field, since an invisible but enabled control could still receive the
  // focus and input.
  Qlb_CtlHide(d, kPeriod, true);
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, kPeriod)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, kPeriod)));
  dialog.ShowWindow(SW_SHOW);
  EXPECT_EQ(Qlb_WinGetActive(), d);
  Qlb_Delay(0, nullptr);  // the hidden field cannot take the typed text yet
  Qlb_CtlShow(d, kPeriod, true);
  // The same wait as before now lets the pending step through, as the field is visible and enabled
  // again.
  Qlb_Delay(0, nullptr);
  EXPECT_EQ(kiv::windowText(GetDlgItem(d, kPeriod)), "5");
  dialog.DestroyWindow();
  run.desktop().finish();
}
