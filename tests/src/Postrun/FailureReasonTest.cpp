// A posting run that fails because of the database says why, in the
// database's own words or, for another user's lock, in the user's, and the
// batch script ends with a status that is not 0, so batch use can tell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "CompanyDatabase.h"
#include "PostrunTesting.h"

namespace {

using postruntest::Firma;
using postruntest::insertRows;
using ::testing::Contains;
using ::testing::HasSubstr;

// Replaces the text from the first "key=" up to the end of its line and leaves the other lines
// alone. The key must already be in the file: if it is not found, replace throws
// std::out_of_range.
void setAppIni(Firma& firma, const std::string& key, const std::string& value) {
  std::string text = kivtest::readFile(firma.folder() + "/app.ini");
  size_t at = text.find(key + "=");
  text.replace(at, text.find('\n', at) - at, key + "=" + value);
  kivtest::writeFile(firma.folder() + "/app.ini", text);
}

struct ReasonCase {
  const char* name;
  // Runs after the rows have been entered, because afterwards the database may be read-only or
  // lack a table.
  std::function<void(Firma&)> prepare;
  const char* reason;  // in the message box of the failed run
  bool anotherWriter = false;  // another connection holds the write lock meanwhile
};

class FailureReason : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(FailureReason, IsShownAndTheBatchScriptFails) {
  Firma firma;
  firma.sql(insertRows({{1, 1, 3, "RA", 100001, 119.00, 384000, 100.00},
                        {1, 2, 3, "RA", 100001, 0.00, 377600, 19.00}}));
  firma.disconnect();
  GetParam().prepare(firma);
  CDatabase anderer;
  std::string error;
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without a write of its own. The lock is
  // held for as long as the batch script runs, so the posting run cannot get it.
  if (GetParam().anotherWriter) {
    ASSERT_TRUE(kiv::db::openDatabase(anderer, kiv::db::companyConnectString(firma.database()), error)) << error;
    anderer.ExecuteSQL("BEGIN IMMEDIATE");
  }
  const kivtest::ProcessResult batch =
      kivtest::runProgram("bash", {KIV_SOURCE_DIR "/docs/buchungslauf.sh", firma.folder(), "3", "31.03.2024",
                                   "--today", kivtest::defaultToday},
                          {{"KIVHOST", kivtest::programFolder() + "kivhost"}});
  // Only the case with another writer has opened this connection. The rollback gives the lock back
  // and leaves no change behind.
  if (anderer.IsOpen()) anderer.ExecuteSQL("ROLLBACK");
  EXPECT_NE(batch.status, 0) << batch;
  // The expected reason is only the beginning of the message, so a substring is looked for here,
  // while the closing text below must match a whole line.
  EXPECT_THAT(batch.out, HasSubstr(GetParam().reason)) << batch;
  EXPECT_THAT(batch.lines(),
              Contains("control id=9 text=\"Die Verarbeitung ist fehlgeschlagen. Es wurde nichts gebucht.\""));
  // Takes back the read-only connect string of the first case before the rows are counted. It is
  // done for every case.
  setAppIni(firma, "Connect", "DRIVER=SQLite3;Database={Mandant}kiv.db;");
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "2");
}

// With mode=ro SQLite opens the file and reads it, and refuses only the write, so the run gets as
// far as its first change. A lock has a message number of its own, 26, while other database errors
// share 25 and quote SQLite. The doubled backslash is deliberate: the output shows a line break as
// backslash and n, on one line.
const ReasonCase kReasons[] = {
    {"NurLesen", [](Firma& f) { setAppIni(f, "Connect", "DRIVER=SQLite3;Database=file:{Mandant}kiv.db?mode=ro;"); },
     "number=25 text=\"Die Verarbeitung ist fehlgeschlagen, weil die Datenbank meldet:\\n[SQLite]attempt to write a "
     "readonly database"},
    {"AndererBenutzer", [](Firma& f) { setAppIni(f, "Wartezeit", "1"); },
     "number=26 text=\"Ein anderer Benutzer schreibt gerade in die Datenbank der Firma.", true},
    {"OhneUmsatz", [](Firma& f) { f.sql("DROP TABLE Umsatz;"); },
     "number=25 text=\"Die Verarbeitung ist fehlgeschlagen, weil die Datenbank meldet:\\n[SQLite]no such table: "
     "Umsatz"},
};

INSTANTIATE_TEST_SUITE_P(Buchungslauf, FailureReason, ::testing::ValuesIn(kReasons),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
