#pragma once
// Dialogs of the test process run against a script on the virtual clock, as
// kivhost runs them, with a fresh transcript:
//
//   kivtest::ScriptedRun run("set 1001 100\nclick 1\n");   // steps without "kiv-script 1"
//   dialog.DoModal();
//   EXPECT_THAT(run.transcript(), Contains("window-close id=9901 result=1"));
//   run.desktop().finish();   // throws when a step was not used
#include <string>
#include <vector>

#include "Desktop.h"
#include "ScriptedDesktop.h"
#include "Transcript.h"

namespace kivtest {

class ScriptedRun {
 public:
  explicit ScriptedRun(const std::string& steps)
      : desktop_(kiv::Script::parse("kiv-script 1\n" + steps, "test")) {
    kiv::Transcript::instance().clear();
    kiv::setDesktop(&desktop_);
  }
  ~ScriptedRun() { kiv::setDesktop(nullptr); }
  ScriptedRun(const ScriptedRun&) = delete;
  ScriptedRun& operator=(const ScriptedRun&) = delete;

  kiv::ScriptedDesktop& desktop() { return desktop_; }
  static const std::vector<std::string>& transcript() { return kiv::Transcript::instance().lines(); }

 private:
  kiv::ScriptedDesktop desktop_;
};

}  // namespace kivtest
