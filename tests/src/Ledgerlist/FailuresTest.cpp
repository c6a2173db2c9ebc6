// A run that fails says what failed (message 35) and never that there was
// nothing to print; a statement its printer did not take is not counted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <thread>

#include "CDatabase.h"
#include "LedgerlistTesting.h"

namespace fs = std::filesystem;

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Programs the print library calls, written for one test into `bin`.
void programm(const std::string& bin, const std::string& name, const std::string& text) {
  // Succeeds as well when the folder exists, so a test can put several programs into one `bin`.
  fs::create_directories(bin);
  kivtest::writeFile(bin + "/" + name, "#!/bin/sh\n" + text);
  // Without the execute permission the search along PATH would pass over the script.
  fs::permissions(bin + "/" + name, fs::perms::owner_all);
}

// `bin` comes first so that its lpstat and lp are found before the system's. The rest of PATH
// stays, since the scripts themselves call touch, seq and sleep.
std::string pfadMit(const std::string& bin) { return bin + ":" + std::getenv("PATH"); }

// Gives both customers a totals row and a journal row in period 3, so that the range 100001 to
// 100002 has two statements to print. A run that stops at the first can then be told from one that
// goes on.
void zweiKunden(kivtest::Company& firma) {
  seedLedger(firma);
  firma.sql(insertUmsatz(100001, 0, {{3, {50, 0}}}) + insertUmsatz(100002, 0, {{3, {70, 0}}}) +
            insertJournal({{1, 3, "RA", "Rechnung 1", 100001, 50, 384000, 50},
                           {2, 3, "RA", "Rechnung 2", 100002, 70, 384000, 70}}));
}

// lpstat offers a single queue, Buero, and lp refuses each job by its exit status 1.
TEST(Failures, QueueThatDoesNotTakeTheStatement) {
  kivtest::Company firma;
  zweiKunden(firma);
  kivtest::TempDir temp;
  const std::string bin = temp.path() + "/bin";
  programm(bin, "lpstat", "echo Buero\n");
  programm(bin, "lp", "exit 1\n");
  // The queue has to be chosen before the print: the dialog opens on PDF-Datei, which would not go
  // through lp. The list entry reads "Buero auf Buero", while field 24 shows the queue's name
  // alone.
  const auto lauf = kivtest::ModuleRun(firma, 10301)
                        .environment("PATH", pfadMit(bin))
                        .script({oeffnen(),
                                 {"choose the queue", {"click 30", "printer text=\"Buero auf Buero\"",
                                                       "expect-text 24 Buero"}},
                                 bereich(100001, 100002, 3, 3),
                                 {"print, told of the failure", {"click 10", "answer ok number=35"}}, schliessen()})
                        .run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("print printer=Buero title=\"Kontoauszug 100001\" pages=1 result=failed")))
      << lauf;
  EXPECT_THAT(lauf.out, HasSubstr("Kontoauszug des Kontos 100001 konnte nicht vollständig gedruckt werden")) << lauf;
  EXPECT_THAT(lauf.out, HasSubstr("Vollständig gedruckt: 0 Kontoauszüge")) << lauf;
  // The run stops at the failed statement.
  EXPECT_THAT(lauf.out, Not(HasSubstr("Kontoauszug 100002"))) << lauf;
  // Message 31 is the one for a range with nothing to print.
  EXPECT_THAT(lauf.out, Not(HasSubstr("number=31"))) << lauf;
}

// The database is locked by another program between the opening of the
// dialog and the print: the printer set-up's queue list is the moment.
TEST(Failures, LockedDatabase) {
  kivtest::Company firma;
  zweiKunden(firma);
  // A short lock wait, so that the run meets the lock soon.
  const std::string ini = firma.folder() + "/app.ini";
  const std::string einstellungen = kivtest::readFile(ini);
  // regex_replace returns the text unchanged when nothing matches, so a missing setting would go
  // unnoticed and the run would keep its longer wait.
  ASSERT_NE(einstellungen.find("Wartezeit="), std::string::npos) << einstellungen;
  kivtest::writeFile(ini, std::regex_replace(einstellungen, std::regex("Wartezeit=\\d+"), "Wartezeit=1"));
  kivtest::TempDir temp;
  const std::string bin = temp.path() + "/bin";
  const std::string bereit = temp.path() + "/bereit", gesperrt = temp.path() + "/gesperrt";
  // This lpstat is one half of a handshake. It creates `bereit` to show that the dialog has
  // reached the queue list, then holds the module up until `gesperrt` exists, for at most 200
  // times 0.05 s, about 10 seconds. It prints no queue.
  programm(bin, "lpstat",
           "touch '" + bereit + "'\nfor i in $(seq 200); do [ -e '" + gesperrt + "' ] && exit 0; sleep 0.05; done\n");

  std::atomic<bool> fertig{false};
  std::string sperrFehler;
  std::thread sperre([&] {
    // The deadline lets the thread go on, and so be joined, even if lpstat is never called.
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(bereit) && std::chrono::steady_clock::now() < bis)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    CDatabase db;
    try {
      db.OpenEx(firma.connectString().c_str());
      // BEGIN EXCLUSIVE takes the lock at once, not at the first write, so it is in place before
      // `gesperrt` lets the module continue.
      db.ExecuteSQL("BEGIN EXCLUSIVE");
    } catch (const CDBException& e) {
      // Kept for the main thread, which reads it after the join and so needs no lock for it.
      sperrFehler = static_cast<const char*>(e.m_strError);
    }
    // Written after a failed lock too; otherwise lpstat would sit out its whole wait.
    kivtest::writeFile(gesperrt, "");
    while (!fertig) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    try {
      db.ExecuteSQL("ROLLBACK");
    } catch (const CDBException&) {
    }
    db.Close();
  });
  const auto lauf = kivtest::ModuleRun(firma, 10301)
                        .environment("PATH", pfadMit(bin))
                        .script({oeffnen(), {"set up the printer", {"click 30", "printer index=0"}},
                                 bereich(100001, 100002, 3, 3),
                                 {"print, told of the failure", {"click 10", "answer ok number=35"}}, schliessen()})
                        .run();
  // The thread holds its lock until this flag is set, so it must come before the join. No ASSERT
  // may stand between the run and the join: it would leave the function with the thread still
  // joinable, and its destructor would end the process.
  fertig = true;
  sperre.join();
  ASSERT_EQ(sperrFehler, "");
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.out, HasSubstr("msgbox set=LEDGERLIST number=35")) << lauf;
  EXPECT_THAT(lauf.out, Not(HasSubstr("number=31"))) << lauf;
  EXPECT_THAT(lauf.out, Not(HasSubstr("file-written"))) << lauf;
  EXPECT_EQ(gedruckteKonten(firma), std::vector<long>{});
}

}  // namespace
