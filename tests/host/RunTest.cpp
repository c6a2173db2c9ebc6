// kivhost run and call on a company folder with the test modules: what
// reaches an entry, nested starts, and the runs that cannot start.
#include <gtest/gtest.h>

#include <algorithm>

#include "CompanyTest.h"
#include "kivtest/kivtest.h"

using ::testing::HasSubstr;
using ::testing::Not;

using kivtest::runKivhost;

class Run : public hosttest::CompanyTest {};

// The probe line is written from inside the module, so it shows what arrived there and not merely
// what the host was given. The result is one more than the launch parameter, here 5 + 1 = 6, which
// confirms the way back as well.
TEST_F(Run, StartsModuleByIdWithLaunchParameterAndToday) {
  auto run = runKivhost({"run", company, "90001", "5", "--today", "2024-03-01"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> expected{
      "module-start id=90001 param=5 second=0",
      "probe id=90001 launch=5 second=0 today=2024-03-01 data=" + company + "/",
      "module-end id=90001 result=6",
  };
  EXPECT_EQ(run.lines(), expected);
}

TEST_F(Run, TranscriptFileHoldsWhatIsPrinted) {
  std::string file = temp / "protokoll.txt";
  auto run = runKivhost({"run", company, "90001", "--transcript", file});
  ASSERT_EQ(run.status, 0) << run.err;
  // The file must equal the printed output as a whole, so a line missing from either side fails.
  EXPECT_EQ(kivtest::readFile(file), run.out);
  // With no launch parameter on the command line the module gets 0, hence the result 0 + 1 = 1.
  EXPECT_THAT(run.out, HasSubstr("module-end id=90001 result=1")) << run.out;
}

// The order of the lines is the point: a nested module's start, probe and end all stand before the
// caller's next probe line, so a start returns after the started module has finished.
TEST_F(Run, NestedStartsReturnInsideTheCallerAndUnknownIdsGiveFalse) {
  auto run = runKivhost({"run", company, "90002", "3", "--today=2024-12-31"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = run.lines();
  std::vector<std::string> expected{
      "module-start id=90002 param=3 second=0",
      "module-start id=90003 param=30 second=0",
      "probe id=90003 launch=30",
      "module-end id=90003 result=7",
      "probe id=90002 started=1 result=31 name=Kettenglied",
      "module-start id=90001 param=1 second=\"Liste der Kunden\"",
      "probe id=90001 launch=1 second=\"Liste der Kunden\" today=2024-12-31 data=" + company + "/",
      "module-end id=90001 result=2",
      "probe id=90002 started=1 result=0 second=0",
  };
  // Nine lines are compared exactly and three one by one, because the rest of the module-error
  // line is left open. The assertion also keeps the indexes 9 to 11 below in range.
  ASSERT_EQ(lines.size(), expected.size() + 3) << run.out;
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  EXPECT_TRUE(lines[9].starts_with("module-error id=99999 ")) << lines[9];
  // The failed start of 99999 comes back to the caller as 0, and the caller then ends normally;
  // the run as a whole still has status 0.
  EXPECT_EQ(lines[10], "probe id=90002 started=0");
  EXPECT_EQ(lines[11], "module-end id=90002 result=0");
  EXPECT_THAT(run.err, HasSubstr("99999")) << run.err;
}

// 90006 reports the second value as its title and 90001 as its second value. The launch parameter
// may be written in hexadecimal: 0x10 arrives as 16.
TEST_F(Run, SecondValueReachesTheModuleAsArgumentOrThroughTheRuntime) {
  auto designer = runKivhost({"run", company, "90006", "0x10", "Entwurf der Rechnung"});
  ASSERT_EQ(designer.status, 0) << designer.err;
  EXPECT_THAT(designer.out, HasSubstr("module-start id=90006 param=16 second=\"Entwurf der Rechnung\"")) << designer.out;
  EXPECT_THAT(designer.out, HasSubstr("probe id=90006 launch=16 title=\"Entwurf der Rechnung\"")) << designer.out;

  // A value without blanks is written without quotes; the blank at the end of the expected text
  // makes sure that the value stops there.
  auto module = runKivhost({"run", company, "90001", "0", "Rechnungen"});
  ASSERT_EQ(module.status, 0) << module.err;
  EXPECT_THAT(module.out, HasSubstr("probe id=90001 launch=0 second=Rechnungen ")) << module.out;
}

TEST_F(Run, VersionRecordAndSystemInformationComeFromAppIni) {
  auto defaults = runKivhost({"run", company, "90007"});
  ASSERT_EQ(defaults.status, 0) << defaults.err;
  EXPECT_THAT(defaults.out, HasSubstr("probe product=\"Kiv Buchhaltung\" code=1 variant=1 decimals=2 separator=,\n"))
      << defaults.out;

  // The file is replaced between two runs on the same folder, so every value in the probe line has
  // to change with it, for example decimals from 2 to 3 and the separator from comma to point.
  kivtest::writeFile(company + "/app.ini",
                     "[Produkt]\nName=Kiv Handel\nCode=6\nVariante=0\n[System]\nNachkommastellen=3\nDezimaltrenner=.\n");
  auto own = runKivhost({"run", company, "90007"});
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_THAT(own.out, HasSubstr("probe product=\"Kiv Handel\" code=6 variant=0 decimals=3 separator=.\n")) << own.out;

  // Each text holds a single unacceptable value: a word in place of a number, a variant of 2, a
  // semicolon as the decimal separator.
  for (const char* bad : {"[Produkt]\nCode=sechs\n", "[Produkt]\nVariante=2\n", "[System]\nDezimaltrenner=;\n"}) {
    kivtest::writeFile(company + "/app.ini", bad);
    auto refused = runKivhost({"run", company, "90007"});
    EXPECT_EQ(refused.status, 1) << bad;
    EXPECT_THAT(refused.err, HasSubstr("app.ini: [")) << bad << refused.err;
    // The settings are checked before the module starts, so no module ever runs with half of them.
    EXPECT_THAT(refused.out, Not(HasSubstr("module-start"))) << bad;
  }
}

TEST_F(Run, CallPassesNumbersAndTextsToALibraryEntry) {
  auto init = runKivhost({"call", company, "Hostprobe", "Init"});
  ASSERT_EQ(init.status, 0) << init.err;
  // The whole output is compared: a call prints the entry's return value in an entry-end line and
  // no module-start or module-end around it.
  EXPECT_EQ(init.lines(), std::vector<std::string>{"entry-end library=Hostprobe entry=Init result=42"});

  // Bare -12 and -3 go over as numbers, while the prefix s: makes a text of the digit 7.
  auto args = runKivhost({"call", company, "Hostprobe", "Probe_Args", "-12", "Zahlungslauf Mai", "s:7", "-3"});
  ASSERT_EQ(args.status, 0) << args.err;
  EXPECT_THAT(args.out, HasSubstr("probe number=-12 text=\"Zahlungslauf Mai\" digits=7 small=-3\n")) << args.out;
}

// The status tells the kinds of failure apart: 2 for words the command line does not accept, 3 for
// a folder that is no company, 4 for a module, library or entry that cannot be found.
TEST_F(Run, RunsThatCannotStartSayWhyAndLeaveTheCompanyAlone) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string message;
  };
  // The cases are kept to one fault each. 2023 has no 29 February, while the unknown option
  // --heute comes with a valid date, so its name alone is at fault. The folder temp exists but has
  // no kiv.db, unlike temp/anderswo.
  const Case cases[] = {
      {{"run", company, "99999"}, 4, "99999 steht nicht in der Modultabelle"},
      {{"run", company, "90005"}, 4, "libHostprobe_Missing.so"},
      {{"run", company, "90004"}, 4, "keinen Einsprung Probe_Missing"},
      {{"call", company, "Hostprobe", "Probe_Missing"}, 4, "keinen Einsprung Probe_Missing"},
      {{"call", company, "../Hostprobe", "Init"}, 2, "nur aus Buchstaben"},
      // Hostlinked reaches Hostprobe's Init through its link, but has none.
      {{"call", company, "Hostlinked", "Init"}, 4, "keinen Einsprung Init"},
      {{"run", company, "90011"}, 4, "keinen Einsprung Init"},
      {{"run", company, "zehn"}, 2, "keine Anwendungsmodulnummer"},
      {{"run", company, "90001", "1", "2", "3"}, 2, "Aufruf"},
      {{"run", company, "90001", "--today", "2023-02-29"}, 2, "kein Datum"},
      {{"run", company, "90001", "--heute", "2023-02-28"}, 2, "Unbekannte Angabe --heute"},
      {{"run", temp / "anderswo", "90001"}, 3, "kein Firmenordner"},
      {{"run", temp.path(), "90001"}, 3, "kiv.db fehlt"},
  };
  for (const Case& c : cases) {
    // Taken anew for each case and over the whole of temp, so a file created or changed by a
    // refused run shows up in the case that caused it.
    std::string before = kivtest::snapshot(temp.path());
    auto run = runKivhost(c.words);
    EXPECT_EQ(run.status, c.status) << c.message << ": " << run.err;
    EXPECT_THAT(run.err, HasSubstr(c.message)) << c.message << ": " << run.err;
    EXPECT_EQ(kivtest::snapshot(temp.path()), before) << c.message;
  }
}

TEST_F(Run, ModuleThatIsNotThereStartsNothingElse) {
  auto run = runKivhost({"run", company, "90005"});
  EXPECT_EQ(run.status, 4);
  EXPECT_TRUE(std::none_of(run.lines().begin(), run.lines().end(),
                           [](const std::string& l) { return l.starts_with("module-start"); }))
      << run.out;
}

// Status 5 means that script and module did not fit together during the run, status 2 that the
// script could not be read as one, in which case the module does not return either.
TEST_F(Run, ScriptAnswersTheModuleOrStopsTheRun) {
  struct Case {
    const char* script;  // null: no --script
    int status;
    std::string inTranscript;
    std::string inMessage;
    bool moduleReturns;
  };
  const Case cases[] = {
      {"kiv-script 1\nanswer yes\n", 0, "msgbox set=\"\" number=0 text=\"Buchungen jetzt verarbeiten?\" buttons=yn answer=yes",
       "", true},
      {"kiv-script 1\n# the person declines\nanswer no text=\"Buchungen jetzt verarbeiten?\"\n", 0,
       "module-end id=90008 result=7", "", true},
      {nullptr, 5, "script-error line=0", "no script", false},
      {"kiv-script 1\nanswer ok\n", 5, "script-error line=2", "line 2 (answer ok)", false},
      {"kiv-script 1\nanswer yes\nclick 1\n", 5, "script-error line=3", "line 3 (click 1)", true},
      {"kiv-script 1\nfliegen 3\n", 2, "", "Das Skript taugt nicht", false},
      {"answer yes\n", 2, "", "kiv-script 1", false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words{"run", company, "90008"};
    if (c.script) {
      kivtest::writeFile(temp / "run.kivs", c.script);
      words.insert(words.end(), {"--script", temp / "run.kivs"});
    }
    auto run = runKivhost(words);
    std::string what = c.script ? c.script : "no script";
    EXPECT_EQ(run.status, c.status) << what << run.err;
    EXPECT_THAT(run.out, HasSubstr(c.inTranscript)) << what << run.out;
    EXPECT_THAT(run.err, HasSubstr(c.inMessage)) << what << run.err;
    EXPECT_EQ(run.out.find("module-end id=90008") != std::string::npos, c.moduleReturns) << what << run.out;
  }
}

// No script is given, so the module's message box fails. The module catches that and returns 0,
// yet the status has to be 5: catching the error must not turn the run into a success.
TEST_F(Run, ScriptErrorCaughtByTheModuleStillEndsTheRun) {
  auto run = runKivhost({"run", company, "90009"});
  EXPECT_EQ(run.status, 5) << run.err;
  EXPECT_THAT(run.out, HasSubstr("probe id=90009 caught=1\nmodule-end id=90009 result=0\n")) << run.out;
  EXPECT_THAT(run.err, HasSubstr("Weiter?")) << run.err;
}

// The lines written before the error stay in the output and no module-end follows them, since the
// module never returned.
TEST_F(Run, WhateverAModuleLetsOutEndsTheRunWithItsTranscript) {
  std::string before = kivtest::snapshot(temp.path());
  auto run = runKivhost({"run", company, "90012"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.lines(), (std::vector<std::string>{"module-start id=90012 param=0 second=0", "probe id=90012"}));
  EXPECT_THAT(run.err, HasSubstr("kivhost: Der Lauf endete mit einem Fehler")) << run.err;
  EXPECT_EQ(kivtest::snapshot(temp.path()), before);
}

TEST_F(Run, MissingScriptFileIsNamed) {
  auto run = runKivhost({"run", company, "90008", "--script", temp / "fehlt.kivs"});
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.err, HasSubstr("fehlt.kivs")) << run.err;
}
