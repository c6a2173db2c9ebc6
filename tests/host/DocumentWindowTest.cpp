// Document windows: a module hands the host a template, the host opens a
// window from it, a script reaches the window's controls and toolbar, and
// the run ends when the last window is closed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CompanyTest.h"
#include "kivtest/kivtest.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Runs module 90020, which opens window 9020, with a script written for the test.
class DocumentWindow : public hosttest::CompanyTest {
 protected:
  // Puts the header line before the steps, so a test gives only the steps. status, out and err
  // come back for the test to judge.
  kivtest::ProcessResult run(const std::string& script) {
    kivtest::writeFile(temp / "fenster.kivs", "kiv-script 1\n" + script);
    return kivtest::runKivhost({"run", company, "90020", "--script", temp / "fenster.kivs"});
  }
};

// Uses tool 103, which asks for help, and tool 101, which closes the window. The script needs no
// further step, as the run ends with its last window.
TEST_F(DocumentWindow, OpensLikeADialogAndTheRunEndsWhenItCloses) {
  auto result = run("expect-window 9020 caption=Fenstersonde\n"
                    "expect-text 1001 \"Fenster 1\"\n"
                    "expect-tool 29998 102 state=enabled\n"
                    "tool 29998 103\n"
                    "tool 29998 101\n");
  ASSERT_EQ(result.status, 0) << result.err << result.out;
  // module-end stands before window-open: the module returns with result=window, and the window
  // lives on after the call. The view is gone before the host reports the window as closed.
  std::vector<std::string> expected{
      "module-start id=90020 param=0 second=0",
      "module-end id=90020 result=window",
      "probe view=1 title=Fenstersonde",
      "window-open id=9020 caption=Fenstersonde",
      "probe view=1 tool=103",
      "help context=90020 command=1",
      "probe view=1 tool=101",
      "probe view-gone=1",
      "window-close id=9020 result=none",
  };
  EXPECT_EQ(result.lines(), expected) << result.out;
}

// Tool 102 opens a second window, which becomes the one the script talks to. After close the steps
// reach the first window again, where tool 102 is now disabled.
TEST_F(DocumentWindow, SeveralWindowsCloseOneByOne) {
  auto result = run("tool 29998 102\n"
                    "expect-window 9020\n"
                    "expect-text 1001 \"Fenster 2\"\n"
                    "close\n"
                    "expect-text 1001 \"Fenster 1\"\n"
                    "expect-tool 29998 102 state=disabled\n"
                    "tool 29998 101\n");
  ASSERT_EQ(result.status, 0) << result.err << result.out;
  EXPECT_THAT(result.lines(), Contains("probe view-gone=2"));
  EXPECT_THAT(result.lines(), Contains("probe view-gone=1"));
  // The second window went first, while the first stayed open.
  std::string out = result.out;
  // Compares positions in the transcript: the second view has to be gone before tool 101 is used
  // in the first window.
  EXPECT_LT(out.find("view-gone=2"), out.find("tool=101")) << out;
}

// Two ways to stop with a window still open, both with status 5. In the first, the second use of
// tool 102 meets a disabled tool; in the second, the script has no step left. The host closes the
// open window itself in both.
TEST_F(DocumentWindow, ADisabledToolOrAScriptThatEndsStopsTheRunAndClosesTheWindows) {
  auto disabled = run("tool 29998 102\nclose\ntool 29998 102\n");
  EXPECT_EQ(disabled.status, 5) << disabled.out;
  EXPECT_THAT(disabled.err, HasSubstr("tool 102 is disabled")) << disabled.err;
  EXPECT_THAT(disabled.lines(), Contains("probe view-gone=1")) << disabled.out;

  auto ended = run("expect-window 9020\n");
  EXPECT_EQ(ended.status, 5) << ended.out;
  EXPECT_THAT(ended.lines(), Contains("window-close id=9020 result=none")) << ended.out;
  // Without a "tool=" line the close cannot have come from the module's own tool 101.
  EXPECT_THAT(ended.out, Not(HasSubstr("tool="))) << ended.out;
}
