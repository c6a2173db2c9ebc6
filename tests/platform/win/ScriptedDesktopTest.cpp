#include <gtest/gtest.h>

#include "ScriptedDesktop.h"

namespace {

kiv::ScriptedDesktop desktopFor(const std::string& steps) {
  return kiv::ScriptedDesktop(kiv::Script::parse("kiv-script 1\n" + steps, "s"));
}

}  // namespace

TEST(ScriptedDesktop, PrinterStepChoosesOrCancelsElseTheDefaultIsTaken) {
  kiv::PrinterRequest request{{"PDF auf Firma", "Laser auf lp0", "Tinte auf lp1"}, 0, 1};
  struct Case {
    const char* steps;
    int chosen;
  } cases[] = {
      {"printer index=2\n", 2},
      {"printer text=\"Laser auf lp0\"\n", 1},
      {"printer cancel=yes\n", -1},
      {"", 1},
  };
  for (const Case& c : cases) {
    kiv::ScriptedDesktop desktop = desktopFor(c.steps);
    EXPECT_EQ(desktop.choosePrinter(request), c.chosen) << c.steps;
    desktop.finish();
  }
  kiv::ScriptedDesktop unknown = desktopFor("printer text=Matrix\n");
  EXPECT_THROW(unknown.choosePrinter(request), kiv::ScriptError);
}

TEST(ScriptedDesktop, AfterAnErrorEveryRequestFailsAlike) {
  kiv::ScriptedDesktop desktop = desktopFor("answer yes\n");
  kiv::MessageBoxRequest box;
  box.text = "Fertig.";
  box.kind = 0;  // OK only
  std::string first;
  try {
    desktop.messageBox(box);
  } catch (const kiv::ScriptError& e) {
    first = e.what();
  }
  EXPECT_EQ(first, "s line 2 (answer yes): message box \"Fertig.\" has no button \"yes\" (buttons ok); active: no window");
  for (int i = 0; i < 2; ++i) {
    try {
      desktop.poll(nullptr);
      ADD_FAILURE();
    } catch (const kiv::ScriptError& e) {
      EXPECT_EQ(e.what(), first);
    }
  }
  EXPECT_THROW(desktop.waitForInput(nullptr), kiv::ScriptError);
  EXPECT_THROW(desktop.finish(), kiv::ScriptError);
}
