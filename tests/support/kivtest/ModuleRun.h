#pragma once
// A module or a library entry run through kivhost as a user runs it, with a
// script for its dialogs built from named fragments, on a Company.
//
//   // in the module's test folder: the fragments its dialogs need
//   kivtest::Fragment startPeriod(int p) { return {"start period", {"expect-window 10601",
//       "set 1001 " + std::to_string(p), "click 14"}}; }
//   const kivtest::Fragment answerErrorAccount{"answer the error-account box", {"answer ok number=13"}};
//
//   kivtest::RunResult lauf = kivtest::ModuleRun(firma, 10058)
//                                 .script({startPeriod(3), answerErrorAccount, closeDialogs})
//                                 .run();
//   ASSERT_EQ(lauf.status, 0) << lauf;
//   EXPECT_THAT(lauf.lines, Contains("module-end id=10058 result=0"));
//
// A library entry that is no module: ModuleRun::entry(firma, "Chartbase", "Init").
// Every run passes --today (kivtest::defaultToday unless today() sets
// another), so that dates in the results do not depend on the calendar.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace kivtest {

class Company;

// A named piece of a script: the steps (docs/scripting.md) of one thing the
// user does, such as "confirm the payment run".
struct Fragment {
  std::string name;
  std::vector<std::string> steps;
};

// A fragment of steps given one a line, as a script file has them.
Fragment fragment(const std::string& name, const std::string& stepLines);

// A whole script: "kiv-script 1" and the fragments' steps in order.
class Script {
 public:
  Script() = default;
  Script(std::initializer_list<Fragment> fragments);
  Script& then(const Fragment& fragment);
  Script& then(const std::vector<Fragment>& fragments);
  std::string text() const;
  // The fragments' names joined by " / ", for the message of a failed expectation.
  std::string outline() const;

 private:
  std::vector<Fragment> fragments_;
};

inline constexpr const char* defaultToday = "2024-03-15";

// What a run left: exit status, transcript lines (standard output), standard
// error; `<< result` in an expectation prints all of it.
struct RunResult {
  int status = -1;
  std::vector<std::string> lines;
  std::string out;
  std::string err;
  std::string script;  // the script's outline, empty without one
};
std::ostream& operator<<(std::ostream& out, const RunResult& result);

class ModuleRun {
 public:
  // `kivhost run` of the module id. The company's test connection is closed
  // while the run goes on (it opens again on the next query), so that the
  // run meets the database as it would on a user's machine.
  ModuleRun(Company& company, int32_t moduleId);
  // `kivhost call` of a library entry with the values (numbers, or texts).
  static ModuleRun entry(Company& company, const std::string& library, const std::string& symbol,
                         const std::vector<std::string>& values = {});

  // The launch parameter and the second value of a module run, as the command line gives them.
  ModuleRun& values(const std::string& launch, const std::string& second = "0");
  ModuleRun& script(const Script& script);
  ModuleRun& today(const std::string& isoDate);
  // Sets (or, with "", removes) an environment variable of the run.
  ModuleRun& environment(const std::string& name, const std::string& value);
  // A file the transcript also goes to (--transcript).
  ModuleRun& transcriptFile(const std::string& path);

  RunResult run() const;

 private:
  explicit ModuleRun(Company& company) : company_(&company) {}
  Company* company_;
  std::vector<std::string> words_;  // command and positional values
  std::string today_ = defaultToday;
  std::string transcript_;
  bool hasScript_ = false;
  Script script_;
  std::map<std::string, std::string> environment_;
};

}  // namespace kivtest
