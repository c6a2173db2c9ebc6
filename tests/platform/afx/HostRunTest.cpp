// The window model through the host: kivhost runs the test module's dialogs
// with a script, and the transcript shows what a person would have seen.
#include <gtest/gtest.h>

#include "kivtest/kivtest.h"

using kivtest::runKivhost;
using kivtest::TempDir;

namespace {

// Runs the host through runKivhost and checks what it leaves behind: exit status, transcript lines
// and error text. SetUp creates a fresh company that the later run needs, so a failed init stops
// the test at once. A test then hands run() a module id and script steps; the script goes to a
// file in the same temporary directory, and the process result comes back for comparison. No
// window object is touched here, so the tests depend on the exact wording of the transcript.
class ScriptedHostRun : public ::testing::Test {
 protected:
  void SetUp() override {
    auto init = runKivhost({"init", company});
    ASSERT_EQ(init.status, 0) << init.err;
  }
  kivtest::ProcessResult run(const std::string& module, const std::string& steps) {
    std::string script = temp / "lauf.kivs";
    kivtest::writeFile(script, "kiv-script 1\n" + steps);
    return runKivhost({"run", company, module, "--script", script});
  }
  TempDir temp;
  std::string company = temp / "firma";
};

}  // namespace

// The order of the lines matters: shown=1 comes before the message box. Escape then closes the
// dialog with 2, IDCANCEL, whichever answer was given.
TEST_F(ScriptedHostRun, CommandPostedWhileOpeningAsksOnceTheDialogIsShown) {
  for (const char* answer : {"yes", "no"}) {
    auto result = run("90101", std::string("answer ") + answer + " text=\"Soll der Lauf beginnen?\"\nkey escape\n");
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> expected{
        "module-start id=90101 param=0 second=0",
        "window-open id=9101 caption=Sonde",
        "probe shown=1",
        std::string("msgbox set=\"\" number=0 text=\"Soll der Lauf beginnen?\" buttons=yn answer=") + answer,
        std::string("probe answer=") + answer,
        "window-close id=9101 result=2",
        "module-end id=90101 result=2",
    };
    EXPECT_EQ(result.lines(), expected);
  }
}

// The refusal shows as module result -1, while the process itself still ends with status 0.
TEST_F(ScriptedHostRun, RefusedDialogShowsItsReasonAndNoWindow) {
  auto result = run("90102", "answer ok\n");
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> expected{
      "module-start id=90102 param=0 second=0",
      "msgbox set=\"\" number=0 text=\"Heute liegt außerhalb der Geschäftsjahre.\" buttons=ok answer=ok",
      "module-end id=90102 result=-1",
  };
  EXPECT_EQ(result.lines(), expected);
}

// Click 2 ends the work at row 2 but leaves the window open; the result 1, IDOK, comes from the
// last click.
TEST_F(ScriptedHostRun, CancelClickedWhileTheRunDelaysStopsIt) {
  auto result = run("90103", "expect-window 9102\nadvance 1000\nclick 2\nshow 1002\nclick 1\n");
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> expected{
      "module-start id=90103 param=0 second=0",
      "window-open id=9102 caption=Lauf",
      "probe rows=2 cancelled=1",
      "control id=1002 text=abgebrochen",
      "window-close id=9102 result=1",
      "module-end id=90103 result=1",
  };
  EXPECT_EQ(result.lines(), expected);
}

TEST_F(ScriptedHostRun, TimerFiresOnTheVirtualClock) {
  // Three timer periods of 10,000 ms pass at once.
  auto result = run("90104", "advance 30000\nshow 1003\nclick 1\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.lines()[2], "control id=1003 text=3");
}

TEST_F(ScriptedHostRun, MismatchingStepEndsTheRunWithItsLineAndTheActiveWindow) {
  auto result = run("90101", "answer yes\nclick 14\n");
  EXPECT_EQ(result.status, 5);
  EXPECT_NE(result.err.find("line 3 (click 14): the window has no control 14; active: window 9101 \"Sonde\""),
            std::string::npos)
      << result.err;
  // The module did not go on: no end of the module, the window was closed.
  std::vector<std::string> lines = result.lines();
  // Without this guard, size() - 2 would wrap around on a shorter transcript and index out of
  // range.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].rfind("script-error line=3 ", 0), 0u) << result.out;
  EXPECT_EQ(lines.back(), "window-close id=9101 result=none");
  for (const auto& line : lines) EXPECT_EQ(line.rfind("module-end", 0), std::string::npos) << line;
}

TEST_F(ScriptedHostRun, MessageBoxWithoutAnswerStopsTheRun) {
  auto result = run("90101", "key escape\n");
  EXPECT_EQ(result.status, 5);
  EXPECT_NE(result.err.find("message box \"Soll der Lauf beginnen?\" appeared, but the script does not answer it here"),
            std::string::npos)
      << result.err;
}
