// A company whose database cannot serve is told why, each cause in its own
// words, and opening a company never leaves a database file behind: only
// kivhost init creates one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "CompanyDatabase.h"
#include "CompanyTest.h"

using kivtest::runKivhost;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

// Overwrites 8192 bytes in place; opening for both reading and writing keeps the rest of the file.
// The first 4096 bytes stay, and with them the SQLite header, so the file still looks like a
// database and only its later content is broken.
void damage(const std::string& file) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(4096);
  const std::string garbage(8192, '\xff');
  f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

// Replaces the value from "Connect=" up to the line end, which stays. app.ini must have such a
// line: without it find gives npos and replace throws std::out_of_range.
void setConnect(const std::string& company, const std::string& connect) {
  std::string text = kivtest::readFile(company + "/app.ini");
  size_t at = text.find("Connect=");
  text.replace(at, text.find('\n', at) - at, "Connect=" + connect);
  kivtest::writeFile(company + "/app.ini", text);
}

// breakIt gets the folder of a sound company and spoils one thing in it; says is the part of the
// message that names this cause.
struct BrokenCase {
  const char* name;
  std::function<void(const std::string& company)> breakIt;
  const char* says;
};

class BrokenDatabase : public hosttest::CompanyTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDatabase, IsNamedForWhatItIsAndNoFileAppears) {
  GetParam().breakIt(company);
  // Taken after the damage, so it is the run alone that must change nothing.
  const std::string before = kivtest::snapshot(temp.path());
  auto run = runKivhost({"run", company, "90010"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_THAT(run.err, HasSubstr(GetParam().says));
  // "leer" is the message for an empty database file. It would appear here if opening a mistyped
  // path created a new file first.
  EXPECT_THAT(run.err, Not(HasSubstr("leer")));
  EXPECT_EQ(kivtest::snapshot(temp.path()), before);
  // A relative path would be created in the working directory, which lies outside the temporary
  // folder and so outside the snapshot.
  EXPECT_FALSE(fs::exists("falsch.db"));
}

// Both mistyped connections must also show the driver's own text, which starts with [SQLite],
// after the host's sentence.
const BrokenCase kBroken[] = {
    {"Beschaedigt", [](const std::string& c) { damage(c + "/kiv.db"); }, "ist beschädigt"},
    {"KeineDatenbank", [](const std::string& c) { kivtest::writeFile(c + "/kiv.db", "Kundenliste\nMüller;Kassel\n"); },
     "ist keine Datenbank"},
    {"VertippteVerbindung",
     [](const std::string& c) { setConnect(c, "DRIVER=SQLite3;Database={Mandant}falsch.db;"); },
     "kann mit der Verbindung aus app.ini nicht geöffnet werden: [SQLite]"},
    {"VertippteVerbindungOhneOrdner",
     [](const std::string& c) { setConnect(c, "DRIVER=SQLite3;Database=falsch.db;"); },
     "kann mit der Verbindung aus app.ini nicht geöffnet werden: [SQLite]"},
};

INSTANTIATE_TEST_SUITE_P(Host, BrokenDatabase, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

using LockedDatabase = hosttest::CompanyTest;

// Holds the database through a second connection during the whole run. The host must give up after
// its waiting time and name the lock as the cause.
TEST_F(LockedDatabase, HeldExclusivelyByAnotherProgramIsNamedAfterTheWait) {
  std::string text = kivtest::readFile(company + "/app.ini");
  // Shortens the wait to keep the test quick. 12 is the length of "Wartezeit=60"; if init writes
  // another value, find gives npos and replace throws.
  text.replace(text.find("Wartezeit=60"), 12, "Wartezeit=1");
  kivtest::writeFile(company + "/app.ini", text);
  CDatabase other;
  std::string error;
  ASSERT_TRUE(kiv::db::openDatabase(other, kiv::db::companyConnectString(company + "/kiv.db"), error)) << error;
  // Must come before the transaction. In write-ahead logging BEGIN EXCLUSIVE alone still lets
  // others read, while the exclusive locking mode shuts readers out too.
  other.ExecuteSQL("PRAGMA locking_mode=EXCLUSIVE");
  other.ExecuteSQL("BEGIN EXCLUSIVE");
  // A write statement that matches no row, so it changes no data.
  other.ExecuteSQL("UPDATE Konstanten SET Nr = Nr WHERE 0 = 1");
  auto run = runKivhost({"run", company, "90010"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_THAT(run.err, HasSubstr("ist von einem anderen Programm gesperrt"));
  // Only after the run has ended; released earlier, the lock could let the host open the database
  // within its wait.
  other.ExecuteSQL("ROLLBACK");
}

}  // namespace
