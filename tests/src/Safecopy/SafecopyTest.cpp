// The backup launcher (module 33) run through kivhost: the program of the
// user settings is started with its words in the company folder while the
// database connection is closed, and the connection comes back only once it
// has ended.
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "CDatabase.h"
#include "CompanyDatabase.h"
#include "QlbDBCountSet.h"
#include "kivtest/kivtest.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

// A company in a folder with a blank in its name, and a backup program that
// writes down its words, how many of kivhost's files are the database while
// it runs, and that it ended.
class Safecopy : public ::testing::Test {
 protected:
  void SetUp() override {
    auto init = kivtest::runKivhost({"init", company});
    ASSERT_EQ(init.status, 0) << init.err;
    program = temp.write("sicherung", "#!/bin/bash\n"
                                      "{ printf '%s\\n' \"$@\"; echo \"ordner=$PWD\";\n"
                                      "  echo \"offen=$(ls -l /proc/$PPID/fd | grep -c kiv.db)\"; } >> '" +
                                          temp / "worte" + "'\n"
                                                           "sleep 0.3\n"
                                                           "echo ende >> '" +
                                          temp / "worte" + "'\n");
    fs::permissions(program, fs::perms::owner_all);
  }

  void settings(const std::string& backup, const std::string& args) {
    kivtest::writeFile(company + "/user.ini", "[Programm]\nBackup=" + backup + "\nBackupArgs=" + args + "\n");
  }

  kivtest::ProcessResult run(const std::string& steps) {
    std::string script = temp.write("lauf.kivs", "kiv-script 1\n" + steps);
    return kivtest::runKivhost({"run", company, "33", "--script", script});
  }

  std::vector<std::string> recorded() {
    std::vector<std::string> lines;
    std::istringstream in(kivtest::readFile(temp / "worte"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  kivtest::TempDir temp;
  std::string company = temp / "Firma 1";
  std::string program;
};

}  // namespace

// The first "{Mandant}", in any case of letters, becomes the data folder as
// one word, blank and all; the program runs in that folder without the
// database open; closing waits for it to end.
TEST_F(Safecopy, StartsTheProgramWithItsWordsOnTheClosedCompany) {
  settings(program, "-s {mandant} -t {MANDANT}");
  auto r = run("expect-window 12301 caption=\"Datensicherung starten\"\n"
               "click 1\n"
               "click 2\n");
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.out, HasSubstr("module-end id=33 result=2")) << r;
  EXPECT_THAT(recorded(), ElementsAre("-s", company + "/", "-t", "{MANDANT}", "ordner=" + company, "offen=0", "ende"));
}

// Two starts close the connection once and start the program twice.
TEST_F(Safecopy, StartedTwice) {
  settings(program, "{Mandant}");
  auto r = run("expect-window 12301\nclick 1\nclick 1\nclick 2\n");
  ASSERT_EQ(r.status, 0) << r;
  std::vector<std::string> lines = r.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("program-start", 0) == 0; }),
            2);
  std::vector<std::string> words = recorded();
  EXPECT_EQ(std::count(words.begin(), words.end(), "offen=0"), 2);
  EXPECT_EQ(std::count(words.begin(), words.end(), "ende"), 2);
}

// Without a program the user settings (module 42) are offered: yes starts
// them and gives 2, no gives 7, cancel 2.
TEST_F(Safecopy, WithoutAProgramTheSettingsAreOffered) {
  settings("", "");
  struct Case {
    const char* answer;
    const char* result;
    bool settingsStarted;
  } cases[] = {{"yes", "2", true}, {"no", "7", false}, {"cancel", "2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    auto r = run(std::string("answer ") + c.answer + " text=\"Es ist kein Programm für die Datensicherung definiert.\\n"
                 "Sie können ein Datensicherungsprogramm in den Benutzereinstellungen im Register 'Programm' "
                 "definieren.\\n\\nMöchten Sie jetzt die Einstellung vornehmen?\"\n");
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_THAT(r.out, HasSubstr(std::string("module-end id=33 result=") + c.result)) << r;
    EXPECT_EQ(r.out.find("id=42") != std::string::npos, c.settingsStarted) << r;
    EXPECT_THAT(r.out, ::testing::Not(HasSubstr("window-open id=12301"))) << r;
  }
}

// A program that cannot be started: yes closes the dialog, which opens the
// connection again, and starts the user settings.
TEST_F(Safecopy, AProgramThatCannotBeStarted) {
  settings(temp / "gibt-es-nicht", "{Mandant}");
  auto r = run("expect-window 12301\n"
               "click 1\n"
               "answer yes number=0\n");
  ASSERT_EQ(r.status, 0) << r;
  std::string out = r.out;
  EXPECT_THAT(out, HasSubstr("program-start program=" + temp / "gibt-es-nicht" + " result=2")) << r;
  size_t closed = out.find("window-close id=12301");
  size_t settings = out.find("id=42");
  ASSERT_NE(closed, std::string::npos) << r;
  ASSERT_NE(settings, std::string::npos) << r;
  EXPECT_LT(closed, settings) << r;
  EXPECT_THAT(out, HasSubstr("module-end id=33 result=2")) << r;
}

// On the demo company the shipped backup program writes an archive whose
// database opens and holds the company's rows.
TEST(SafecopyDemo, TheShippedProgramBacksUpTheDemoCompany) {
  kivtest::Company demo(kivtest::Company::demo);
  std::string customers = demo.value("SELECT count(*) FROM Kunden");
  ASSERT_NE(customers, "0");
  demo.disconnect();
  kivtest::TempDir temp;
  std::string script = temp.write("lauf.kivs", "kiv-script 1\nexpect-window 12301\nclick 1\nclick 2\n");
  auto r = kivtest::runKivhost({"run", demo.folder(), "33", "--script", script});
  ASSERT_EQ(r.status, 0) << r;
  std::vector<fs::path> archives;
  for (const auto& entry : fs::directory_iterator(demo.folder() + "/Sicherungen")) archives.push_back(entry.path());
  ASSERT_EQ(archives.size(), 1u);
  EXPECT_EQ(fs::status(archives[0]).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  std::string restored = temp / "zurueck";
  fs::create_directories(restored);
  auto untar = kivtest::runProgram("tar", {"-xzf", archives[0].string(), "-C", restored});
  ASSERT_EQ(untar.status, 0) << untar;
  for (const char* file : {"kiv.db", "app.ini", "user.ini"}) EXPECT_TRUE(fs::exists(restored + "/" + file)) << file;
  CDatabase db;
  std::string error;
  ASSERT_TRUE(kiv::db::openDatabase(db, kiv::db::companyConnectString(restored + "/kiv.db"), error)) << error;
  QlbDBCountSet set(&db, "Kunden", "*", nullptr);
  EXPECT_EQ(std::to_string(set.GetNumRecords()), customers);
  db.Close();
}
