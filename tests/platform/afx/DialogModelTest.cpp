/*
 * Plays scripted user input against modal dialogs and a picture button, and checks both what the
 * dialog did and what the desktop recorded. Each script is held by a ScriptedRun that is set up
 * before the dialog opens; DoModal then takes clicks, keys and message box answers from it in
 * order. The dialog's behaviour is chosen by flags set before DoModal, and its handlers append to
 * a list of events that can still be read after the window is gone. The transcript shows windows
 * and message boxes as the desktop saw them. A closing finish() throws if the run was stopped by
 * an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CBitmapButton.h"
#include "ResourceChain.h"
#include "kivtest/ScriptedRun.h"
#include "kivtest/TempDir.h"
#include "MessageQueue.h"
#include "TestDialogs.h"
#include "Window.h"

using ::testing::Contains;

namespace {

// One dialog for many cases: with the flags left alone it merely shows its fields and records
// clicks on Start. The values given here are the ones the data exchange test expects to see in the
// controls.
class TestDialog : public CDialog {
 public:
  TestDialog() : CDialog(kTestDialog) {}

  CString name = "Muster";
  int count = 3;
  double amount = 12.5;
  int round = 1;
  int radio = 1;
  CString listText = "Ju";
  int comboIndex = 0;

  bool refuse = false;
  bool postStartAtInit = false;
  UINT timerEvery = 0;
  bool askOnStart = false;
  bool endAtInit = false;
  bool nestOnStart = false;
  bool reportOwner = false;
  std::vector<std::string> events;
  std::vector<std::string> inner;

 protected:
  // Returning FALSE stops the creation, and DoModal then gives -1 without a window having been
  // shown.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    if (!refuse) return TRUE;
    AfxMessageBox("Der Dialog kann nicht geöffnet werden.");
    return FALSE;
  }

  BOOL OnInitDialog() override {
    // The lines go in before the base class call, which carries the fields into the controls: the
    // selections for listText and comboIndex can be made only among lines that are already there.
    // "Ju" selects by its beginning, hence "Juni".
    for (const char* line : {"Mai", "april", "Juni"}) SendDlgItemMessage(kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    auto* combo = (CComboBox*)GetDlgItem(kCombo);  // as the modules take their controls
    for (const char* line : {"EUR", "DEM", "USD"}) combo->AddString(line);
    CDialog::OnInitDialog();
    // Posted and not sent, so the command waits in the queue until the dialog runs its loop; sent,
    // it would reach OnStart while the window is still hidden.
    if (postStartAtInit) PostMessage(WM_COMMAND, kStart);
    if (timerEvery) SetTimer(7, timerEvery);
    if (endAtInit) EndDialog(IDCANCEL);
    return TRUE;
  }

  // Runs in both directions, from the fields to the controls on opening and back on OK. The range
  // check stands directly after the exchange of count, because it applies to the control exchanged
  // last.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kName, name);
    DDX_Text(dx, kCount, count);
    DDV_MinMaxInt(dx, count, 1, 25);
    DDX_Text(dx, kAmount, amount);
    DDX_Check(dx, kRound, round);
    DDX_Radio(dx, kFirstRadio, radio);
    DDX_LBString(dx, kList, listText);
    DDX_CBIndex(dx, kCombo, comboIndex);
  }

  void OnStart() {
    // Used by the nested dialog. It returns early so that its list holds this one entry and
    // nothing else.
    if (reportOwner) {
      events.push_back(GetOwner()->IsWindowEnabled() ? "owner enabled" : "owner disabled");
      return;
    }
    events.push_back(IsWindowVisible() ? "start while shown" : "start while hidden");
    if (nestOnStart) {
      TestDialog nested;
      // Makes the outer dialog the owner, which is what gets disabled while the nested one runs.
      nested.m_pParentWnd = this;
      nested.reportOwner = true;
      // DoModal runs its own loop inside this handler and returns when the nested dialog has
      // ended, so the entry comes after everything that happened in it.
      events.push_back("inner ended " + std::to_string(nested.DoModal()));
      inner = nested.events;
      if (GetFocus() == GetDlgItem(kStart)) events.push_back("focus back on Start");
    }
    if (askOnStart) {
      // If the script cannot answer the box, an exception leaves the handler here and no answer is
      // recorded.
      int answer = AfxMessageBox("Weiter?", MB_YESNO);
      events.push_back(answer == IDYES ? "yes" : answer == IDNO ? "no" : "other");
    }
  }

  void OnTimer(UINT_PTR id) {
    // The time is counted from the construction of the dialog, so the entries do not depend on
    // where the clock stood before.
    events.push_back("timer " + std::to_string(id) + " at " + std::to_string(GetTickCount() - started_));
    CDialog::OnTimer(id);
  }

 public:
  DWORD started_ = GetTickCount();

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
  ON_BN_CLICKED(kStart, OnStart)
  ON_WM_TIMER()
END_MESSAGE_MAP()

}  // namespace

TEST(Dialog, CommandPostedDuringInitialisationRunsOnceTheDialogIsShown) {
  kivtest::ScriptedRun run("expect-window 9901 caption=Prüfdialog\nkey escape\n");
  TestDialog dialog;
  dialog.postStartAtInit = true;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.events, std::vector<std::string>{"start while shown"});
  EXPECT_EQ(run.transcript(), (std::vector<std::string>{"window-open id=9901 caption=Prüfdialog",
                                                        "window-close id=9901 result=2"}));
  // The object outlives its window; the handle must not keep pointing to the destroyed one.
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  run.desktop().finish();
}

TEST(Dialog, VetoBeforeCreationShowsNoWindow) {
  kivtest::ScriptedRun run("answer ok text=\"Der Dialog kann nicht geöffnet werden.\"\n");
  TestDialog dialog;
  dialog.refuse = true;
  EXPECT_EQ(dialog.DoModal(), -1);
  // The refusal's message box is the whole transcript, so neither a window-open nor a window-close
  // was recorded.
  EXPECT_EQ(run.transcript(),
            std::vector<std::string>{
                "msgbox set=\"\" number=0 text=\"Der Dialog kann nicht geöffnet werden.\" buttons=ok answer=ok"});
  EXPECT_TRUE(kiv::topLevelWindows().empty());
  run.desktop().finish();
}

TEST(Dialog, EndedWhileOpeningItIsNeverShown) {
  // An empty script suffices because the dialog never waits for input; if it did, the run would
  // stop with an error.
  kivtest::ScriptedRun run("");
  TestDialog dialog;
  dialog.endAtInit = true;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(run.transcript().empty());
  run.desktop().finish();
}

TEST(Dialog, NestedDialogDisablesItsOwnerAndGivesTheFocusBack) {
  // The first click opens the nested dialog, which has the same id 9901. The second click goes to
  // the nested one, the first escape ends it and the second ends the outer dialog.
  kivtest::ScriptedRun run("click 1012\nexpect-window 9901\nclick 1012\nkey escape\nkey escape\n");
  TestDialog dialog;
  dialog.nestOnStart = true;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"start while shown", "inner ended 2", "focus back on Start"}));
  EXPECT_EQ(dialog.inner, std::vector<std::string>{"owner disabled"});
  run.desktop().finish();
}

TEST(Dialog, KeysAndButtonsEndTheDialog) {
  struct Case {
    const char* script;
    INT_PTR result;
    std::vector<std::string> events;
  } cases[] = {
      {"key escape", IDCANCEL, {}},
      {"key enter", IDOK, {}},
      {"click 1", IDOK, {}},
      {"close", IDCANCEL, {}},
      // Enter on a focused push button clicks that button, not the default one.
      {"click 1012\nkey enter\nkey escape", IDCANCEL, {"start while shown", "start while shown"}},
  };
  // The event lists matter as much as the results: in the last case the click has left the focus
  // on Start, so Enter brings a second start instead of IDOK.
  for (const Case& c : cases) {
    kivtest::ScriptedRun run(c.script);
    TestDialog dialog;
    EXPECT_EQ(dialog.DoModal(), c.result) << c.script;
    EXPECT_EQ(dialog.events, c.events) << c.script;
    run.desktop().finish();
  }
}

TEST(Dialog, TimerFiresAsTheVirtualClockAdvances) {
  // 25000 ms pass on the virtual clock without real waiting. The timer is due at 10000 and 20000;
  // the next time, 30000, is not reached.
  kivtest::ScriptedRun run("advance 25000\nkey escape\n");
  TestDialog dialog;
  dialog.timerEvery = 10000;
  dialog.DoModal();
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"timer 7 at 10000", "timer 7 at 20000"}));
}

TEST(Dialog, MessageBoxAnsweredByTheScript) {
  // The same word serves as the script's answer and as the event the dialog must record for it.
  for (const char* answer : {"yes", "no"}) {
    kivtest::ScriptedRun run(std::string("click 1012\nanswer ") + answer + " text=Weiter?\nkey escape\n");
    TestDialog dialog;
    dialog.askOnStart = true;
    dialog.DoModal();
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"start while shown", answer}));
    EXPECT_THAT(run.transcript(),
                Contains(std::string("msgbox set=\"\" number=0 text=Weiter? buttons=yn answer=") + answer));
    run.desktop().finish();
  }
}

TEST(Dialog, DefaultAnswersTakeTheFirstButton) {
  // "defaults on" before the first input, and right before the box it answers.
  for (const char* script : {"defaults on\nclick 1012\nkey escape\n", "click 1012\ndefaults on\nkey escape\n"}) {
    kivtest::ScriptedRun run(script);
    TestDialog dialog;
    dialog.askOnStart = true;
    dialog.DoModal();
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"start while shown", "yes"})) << script;
  }
}

TEST(Dialog, StepThatDoesNotMatchStopsTheRunNamingStepAndWindow) {
  struct Case {
    const char* script;
    std::string error;
  } cases[] = {
      {"click 4711", "test line 2 (click 4711): the window has no control 4711; active: window 9901 \"Prüfdialog\""},
      {"expect-window 10601", "test line 2 (expect-window 10601): window 10601 was expected; active: window 9901 \"Prüfdialog\""},
      {"", "test ended: the script ended while the window waits for input; active: window 9901 \"Prüfdialog\""},
      {"answer yes", "test line 2 (answer yes): a message box was expected, but none is shown; active: window 9901 \"Prüfdialog\""},
      {"click 1012\nkey escape",
       "test line 3 (key escape): message box \"Weiter?\" appeared, but the script does not answer it here; active: window 9901 \"Prüfdialog\""},
      {"click 1012\nanswer ok", "test line 3 (answer ok): message box \"Weiter?\" has no button \"ok\" (buttons yn); active: window 9901 \"Prüfdialog\""},
      {"click 1012\nanswer yes text=Abbrechen?",
       "test line 3 (answer yes text=Abbrechen?): message box \"Weiter?\" was expected to say \"Abbrechen?\"; active: window 9901 \"Prüfdialog\""},
      {"set 1004 x", "test line 2 (set 1004 x): control 1004 \"&Runden\" takes no typed text; active: window 9901 \"Prüfdialog\""},
      {"select 1010 text=Juli", "test line 2 (select 1010 text=Juli): control 1010 has no line \"Juli\"; active: window 9901 \"Prüfdialog\""},
  };
  for (const Case& c : cases) {
    kivtest::ScriptedRun run(c.script);
    TestDialog dialog;
    // Matters just for the scripts that click Start; the others fail before any message box is
    // asked for.
    dialog.askOnStart = true;
    try {
      dialog.DoModal();
      ADD_FAILURE() << "no error for: " << c.script;
    } catch (const kiv::DesktopError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
    // The module below the box or the loop did not go on as if answered.
    EXPECT_TRUE(dialog.events.empty() || dialog.events == std::vector<std::string>{"start while shown"}) << c.script;
    // The error passes through DoModal as an exception, and the window has to be destroyed on that
    // way too, or it would still be there for the next case.
    EXPECT_TRUE(kiv::topLevelWindows().empty()) << c.script;
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    // Catching the error does not settle it: finish() reports the failed run again.
    EXPECT_THROW(run.desktop().finish(), kiv::DesktopError);
  }
}

TEST(Dialog, DataExchangeRoundTrip) {
  // The first half reads what the fields put into the controls, the second half changes each
  // control. The number is shown as 12.5 but may be typed with a comma, so 3,25 comes back as
  // 3.25.
  kivtest::ScriptedRun run(
      "expect-text 1001 Muster\nexpect-text 1002 3\nexpect-text 1003 12.5\nexpect-text 1010 Juni\n"
      "expect-text 1011 EUR\n"
      "set 1001 \"Neue Firma\"\nset 1002 7\nset 1003 3,25\nuncheck 1004\ncheck 1007\n"
      "select 1010 text=Mai\nselect 1011 index=2\nkey enter\n");
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.name, "Neue Firma");
  EXPECT_EQ(dialog.count, 7);
  EXPECT_DOUBLE_EQ(dialog.amount, 3.25);
  EXPECT_EQ(dialog.round, 0);
  // The index counts from 0 within the group: button 1 was chosen at first, and checking 1007
  // gives 2. The combo box counts in the same way, so index 2 is "USD".
  EXPECT_EQ(dialog.radio, 2);
  EXPECT_EQ(dialog.listText, "Mai");
  EXPECT_EQ(dialog.comboIndex, 2);
  run.desktop().finish();
}

TEST(Dialog, InvalidFieldKeepsTheDialogOpenWithTheFocusOnIt) {
  // Three attempts: 30 is above the range, abc is no number, and 25 is the upper limit and still
  // valid. After each refusal the script can go on setting the field, which shows that the dialog
  // has stayed open.
  kivtest::ScriptedRun run(
      "set 1002 30\nkey enter\nanswer ok text=\"Bitte geben Sie einen Wert zwischen 1 und 25 ein.\"\n"
      "set 1002 abc\nclick 1\nanswer ok text=\"Bitte geben Sie eine ganze Zahl ein.\"\n"
      "set 1002 25\nkey enter\n");
  TestDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.count, 25);
  run.desktop().finish();
}

namespace {

// The head of a PNG file of that size, all the button reads of it.
std::string pngHead(int width, int height) {
  // The length is given because the text contains zero bytes, which would otherwise end it. The 16
  // bytes are the PNG signature, the length 13 of the first chunk and its name IHDR.
  std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores width and height with the highest byte first: 40 becomes 00 00 00 28 in
  // hexadecimal.
  for (int v : {width, height})
    for (int shift : {24, 16, 8, 0}) head += static_cast<char>((v >> shift) & 0xFF);
  return head;
}

}  // namespace

// The button's text, in lower case, is the beginning of the file names, so "Voll_" finds
// voll_u.png and its three companions. With the up picture alone AutoLoad fails and the button
// keeps its 80 by 28, although that picture is 20 by 20.
TEST(BitmapButton, TakesItsPicturesByItsTextAndTheSizeOfTheUpPicture) {
  kivtest::TempDir pictures;
  for (const char* kind : {"u", "d", "f", "x"}) pictures.write(std::string("voll_") + kind + ".png", pngHead(40, 30));
  pictures.write("halb_u.png", pngHead(20, 20));
  kiv::setPictureFolder(pictures.prefix());
  struct Case {
    const char* text;
    bool loaded;
    std::vector<std::string> shown;
    int width, height;  // the button's; 80 by 28 from the template when it keeps its size
  } cases[] = {
      {"Voll_", true, {"voll_u.png", "voll_d.png", "voll_f.png", "voll_x.png"}, 40, 30},
      {"HALB_", false, {"halb_u.png", "", "", ""}, 80, 28},
      {"Fehlt_", false, {"", "", "", ""}, 80, 28},
      {"../voll_", false, {"", "", "", ""}, 80, 28},
  };
  for (const Case& c : cases) {
    kivtest::ScriptedRun run("");
    CDialog dialog(kTestDialog);
    // Created without a modal loop, so the empty script is enough; the dialog has to be destroyed
    // by hand at the end of the case.
    ASSERT_TRUE(dialog.Create(kTestDialog));
    ::SetDlgItemText(dialog.m_hWnd, kStart, c.text);
    CBitmapButton button;
    EXPECT_EQ(button.AutoLoad(kStart, &dialog) != FALSE, c.loaded) << c.text;
    std::vector<std::string> shown;
    // The folder changes with each run, so it is cut off before the comparison. An empty entry
    // stands for a missing picture and is passed on as it is, since substr would throw on a start
    // beyond its end.
    for (const std::string& file : kiv::window(button.m_hWnd)->pictures)
      shown.push_back(file.empty() ? file : file.substr(pictures.prefix().size()));
    EXPECT_EQ(shown, c.shown) << c.text;
    RECT r{};
    button.GetWindowRect(&r);
    EXPECT_EQ(r.right - r.left, c.width) << c.text;
    EXPECT_EQ(r.bottom - r.top, c.height) << c.text;
    EXPECT_EQ(kiv::windowText(button.m_hWnd), c.text);
    dialog.DestroyWindow();
  }
  // The picture folder is a setting outside this test, and its directory disappears with the test,
  // so later tests must not find it still set.
  kiv::setPictureFolder("");
}
