// The welcome dialog in the test process, where the application may have no
// main window and a page may be broken: a first page whose control takes
// the wizard down as it is made.
#include "QuelbEd.h"
#include "ResourceChain.h"
#include "Window.h"
#include "kivtest/FakeHost.h"
#include "kivtest/ScriptedRun.h"
#include "kivtest/kivtest.h"

extern "C" int Quelb_Kiv6_Invoke();

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

LRESULT takesTheWizardDown(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    HWND top = hwnd;
    while (top->isChild()) top = top->parent;
    DestroyWindow(top);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

kiv::ResourceModule kaputt("kaputt", [] {
  return std::vector<kiv::DialogTemplate>{
      {13702, "Start-Assistent - 1. Schritt (von 5)", {0, 0, 120, 150},
       {kiv::dlg::control("Zerstoerer", 1, "", {0, 0, 1, 1})}}};
});

}  // namespace

TEST(NoWizard, TheWelcomeDialogComesBackAndSaysWhyEachTime) {
  registerQuelbEd();
  kiv::registerWindowClass("Zerstoerer", takesTheWizardDown);
  kivtest::FakeHost host;
  HWND main = CreateWindowEx(0, "Static", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  kiv::setMainWindow(main);
  {
    // The first call puts the library's entry at the head of the chain; the broken page goes before it.
    kivtest::ScriptedRun run("expect-window 13701\nkey escape\nanswer yes\n");
    EXPECT_EQ(Quelb_Kiv6_Invoke(), 0);
    run.desktop().finish();
  }
  kaputt.addChainEntry();
  kivtest::ScriptedRun run(
      "expect-window 13701\nclick 1019\nclick 1\nanswer ok set=FIRSTRUN number=13\n"
      "expect-window 13701\nexpect-state 1029 hidden\nexpect-state 1019 checked\n"
      "click 1\nanswer ok set=FIRSTRUN number=13\nkey escape\nanswer yes set=FIRSTRUN number=12\n");
  EXPECT_EQ(Quelb_Kiv6_Invoke(), 0);
  kaputt.removeChainEntry();
  kiv::setMainWindow(nullptr);
  DestroyWindow(main);
  run.desktop().finish();
  EXPECT_THAT(run.transcript(), Contains(HasSubstr("msgbox set=FIRSTRUN number=13")).Times(2));
  EXPECT_THAT(run.transcript(), Contains("window-close id=13701 result=0"));
}

TEST(Welcome, WithoutTheApplicationsMainWindowOkDoesNothing) {
  registerQuelbEd();
  kivtest::FakeHost host;
  kivtest::ScriptedRun run(
      "expect-window 13701\nclick 1\nexpect-state 1027 hidden\nexpect-state 1017 checked\n"
      "click 1019\nclick 1\nexpect-window 13701\nkey escape\nanswer yes set=FIRSTRUN number=12\n");
  EXPECT_EQ(Quelb_Kiv6_Invoke(), 0);
  run.desktop().finish();
  EXPECT_TRUE(host.started.empty());
  EXPECT_THAT(run.transcript(), Not(Contains(HasSubstr("window-open id=13702"))));
}
