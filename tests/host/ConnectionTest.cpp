// The host's connection switch as a module uses it: to another database of
// the company for reading only, back to the company's own, and what a run
// is left with when the way back is gone.
#include <filesystem>

#include "CompanyTest.h"

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using kivtest::runKivhost;

namespace {

// Adds a second company, "archiv", whose database serves as the one a module switches to.
class Connection : public hosttest::CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    auto init = runKivhost({"init", temp / "archiv"});
    ASSERT_EQ(init.status, 0) << init.err;
  }
  // The base class is built first, so temp already exists when this path is formed.
  std::string archive = temp / "archiv/kiv.db";
  // A connect text with the file under DBQ and further keys beside it. An empty file name leaves
  // "DBQ=;", which one of the refused cases uses.
  std::string moduleText(const std::string& file) {
    return "ODBC;Driver=SQLite3;DBQ=" + file + ";UID=;DDFPATH=" + temp.path() + "/;DATAPATH=" + temp.path() + "/;";
  }
};

// Follows one switch there and back. The exact count of five lines matters: an additional line,
// such as a connect-error, fails the test even if the probes look right.
TEST_F(Connection, SwitchReachesTheOtherDatabaseReadOnlyAndComesBack) {
  auto run = runKivhost({"run", company, "90040", moduleText(archive)});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = run.lines();
  ASSERT_EQ(lines.size(), 5u) << run.out;
  EXPECT_TRUE(lines[1].starts_with("probe closed=1 switched=1 database=")) << lines[1];
  EXPECT_THAT(lines[1], HasSubstr(archive)) << lines[1];
  EXPECT_THAT(lines[2], HasSubstr("readonly")) << "the archive refuses writes: " << lines[2];
  // The write succeeds here, so the read-only mode of the archive does not carry over to the
  // company's own database.
  EXPECT_EQ(lines[3], "probe restored=1 database=" + company + "/kiv.db write=written");
}

// A refused switch is no failure of the run: the module is left without a database, restores the
// company's own and ends with status 0.
TEST_F(Connection, ConnectTextsTheDriverCannotTakeConnectNothing) {
  const std::string cases[] = {
      moduleText(""),                                          // no database file
      "ODBC;Driver=;DBQ=" + archive + ";",                     // no driver
      "ODBC;Driver=SQLite3;DBQ={" + archive + "};",            // braces would change the keys
      moduleText(temp / "archiv/fehlt.db"),                    // never created
  };
  for (const std::string& text : cases) {
    auto run = runKivhost({"run", company, "90040", text});
    ASSERT_EQ(run.status, 0) << run.err;
    // The old connection is closed before the switch is tried, so a refused text leaves none at
    // all and does not fall back to the company's.
    EXPECT_THAT(run.out, HasSubstr("probe closed=1 switched=0 database=none")) << text << "\n" << run.out;
    EXPECT_THAT(run.out, HasSubstr("connect-error text=")) << run.out;
    EXPECT_THAT(run.out, HasSubstr("probe restored=1 database=" + company + "/kiv.db write=written")) << run.out;
  }
  // SQLite creates a missing file on opening unless told otherwise; the refused switch must not
  // have done so.
  EXPECT_FALSE(std::filesystem::exists(temp / "archiv/fehlt.db"));
}

// Expects this order: two failed attempts to go back, the connection-lost line, then the message
// box, which the script answers with ok. After that the module still runs, but without a
// connection, and the run ends with status 1.
TEST_F(Connection, ASwitchBackThatFailsTwiceLeavesTheRunWithoutAnyDatabase) {
  std::string script = temp / "verlust.kivs";
  kivtest::writeFile(script, "kiv-script 1\nanswer ok\n");
  auto run = runKivhost({"run", company, "90041", moduleText(archive), "--script", script});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_THAT(run.err, HasSubstr("nicht wiederhergestellt")) << run.err;
  std::vector<std::string> lines = run.lines();
  // An ASSERT, because the lines below read up to lines[6].
  ASSERT_GE(lines.size(), 7u) << run.out;
  EXPECT_TRUE(lines[1].starts_with("connect-error ")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("connect-error ")) << "tried once more: " << lines[2];
  EXPECT_TRUE(lines[3].starts_with("connection-lost ")) << lines[3];
  EXPECT_THAT(lines[4], AllOf(StartsWith("msgbox "), HasSubstr("nicht wiederhergestellt")));
  // A write without a connection is answered with the same sentence as the message box.
  EXPECT_TRUE(lines[5].starts_with("probe switched=1 restored=0 connection=none write=\"Die Verbindung zur Datenbank "
                                   "der Firma kann nicht wiederhergestellt werden"))
      << lines[5];
  // The loss is final for this run: a further switch and a further restore both give 0.
  EXPECT_EQ(lines[6], "probe again=0 restore=0");
}

}  // namespace
