#pragma once
// Runs dialogs against a script on the virtual clock, with a fresh transcript.
#include <string>
#include <vector>

#include "Desktop.h"
#include "ScriptedDesktop.h"
#include "Transcript.h"

class ScriptedRun {
 public:
  explicit ScriptedRun(const std::string& steps)
      : desktop_(kiv::Script::parse("kiv-script 1\n" + steps, "test")) {
    kiv::Transcript::instance().clear();
    kiv::setDesktop(&desktop_);
  }
  ~ScriptedRun() { kiv::setDesktop(nullptr); }

  kiv::ScriptedDesktop& desktop() { return desktop_; }
  static const std::vector<std::string>& transcript() { return kiv::Transcript::instance().lines(); }

 private:
  kiv::ScriptedDesktop desktop_;
};
