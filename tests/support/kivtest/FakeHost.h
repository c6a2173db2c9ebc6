#pragma once
// The host's services and the desktop for tests that call platform or module
// code in the test process, without kivhost.
//
// FakeHost installs itself as the runtime's host services while it lives.
// Every method has a default (no connection, nothing started, the program
// folder of the build); a test sets the public members or derives and
// overrides only what it needs:
//
//   kivtest::Company company;
//   kivtest::FakeHost host(company);          // its connection and folder
//   kivtest::AnsweringDesktop desktop;        // every box answered with OK
//   desktop.answers = {IDNO};                 // ... but the first with "no"
//   ... call the code ...
//   EXPECT_THAT(desktop.texts(), ElementsAre(HasSubstr("Periode")));
#include <deque>
#include <string>
#include <vector>

#include "Desktop.h"
#include "HostServices.h"

namespace kivtest {

class Company;

class FakeHost : public kiv::HostServices {
 public:
  FakeHost();
  // Serves the company's connection (opened now) and its folder.
  explicit FakeHost(Company& company);
  // A company folder and a program folder, each ending in '/'.
  FakeHost(std::string dataFolder, std::string programFolder);
  ~FakeHost() override;
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  CDatabase* connection() override { return database; }
  std::string connectSaveClose() override { return connectText; }
  bool connect(const char*) override { return false; }
  bool connectRestore(const char*) override { return false; }
  // Records the id and says it was not started.
  bool loadModule(int32_t moduleId, intptr_t launchParam, intptr_t second, bool flag) override;
  void allowLoad() override {}
  std::string moduleName(int32_t) override { return {}; }
  std::string dataPath() override { return data; }
  std::string programDir() override { return program; }
  std::string userIniPath() override { return data + "user.ini"; }
  std::string appIniPath() override { return data + "app.ini"; }

  CDatabase* database = nullptr;
  std::string connectText;   // what connectSaveClose hands back
  std::string data;          // the company folder, ending in '/'; empty by default
  std::string program;       // the build's program folder unless set
  std::vector<int32_t> started;  // the ids loadModule was asked for
};

// Answers every message box from `answers` (IDOK, IDYES, IDNO, ... in turn),
// with IDOK once they are used up, and keeps what it was shown. Installed as
// the desktop while it lives.
class AnsweringDesktop : public kiv::Desktop {
 public:
  AnsweringDesktop();
  ~AnsweringDesktop() override;
  AnsweringDesktop(const AnsweringDesktop&) = delete;
  AnsweringDesktop& operator=(const AnsweringDesktop&) = delete;

  int messageBox(const kiv::MessageBoxRequest& request) override;
  // The texts of the boxes shown since the last call, and forgets them.
  std::vector<std::string> takeTexts();
  std::vector<std::string> texts() const;

  std::deque<int> answers;
  std::vector<kiv::MessageBoxRequest> shown;
};

// The transcript lines of the test process that begin with `kind` (for
// example "internal-error"), from line `from` on.
std::vector<std::string> transcriptLines(const std::string& kind, size_t from = 0);

}  // namespace kivtest
