// A run that fails, is cancelled or is killed leaves the company's database
// exactly as it was: every row of the period or none is moved, and no
// account it created survives.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "PostrunTesting.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

extern char** environ;

namespace {

using postruntest::Firma;
using postruntest::insertRows;
using postruntest::periodeBuchen;

const char* const kFehlgeschlagen =
    "control id=9 text=\"Die Verarbeitung ist fehlgeschlagen. Es wurde nichts gebucht.\"";

struct FailureCase {
  const char* name;
  std::string sql;
  std::vector<std::string> steps;  // after the progress dialog has opened
};

// Three bookings; the second names a general-ledger account that the run
// creates before the failure comes.
const std::string kDreiBuchungen = insertRows({{1, 1, 3, "RA", 100001, 119.00, 384000, 100.00},
                                               {1, 2, 3, "RA", 100001, 0.00, 377600, 19.00},
                                               {2, 1, 3, "RE", 345678, 40.00, 200001, 40.00, "V", 1},
                                               {3, 1, 3, "RA", 100999, 60.00, 384000, 60.00}});

const FailureCase kFailures[] = {
    {"FehlerkontoFehlt", kDreiBuchungen + "DELETE FROM Sachkonten WHERE Nr = 399999;", {"answer ok number=13"}},
    {"AbbruchBeimErstenFortschritt", kDreiBuchungen, {"click 2"}},
    {"JournalNimmtZeileNichtAn",
     kDreiBuchungen +
         "CREATE TRIGGER JournalVoll BEFORE INSERT ON Journal WHEN NEW.Buchungsnr = 2 "
         "BEGIN SELECT RAISE(ABORT, 'Journal voll'); END;",
     {"answer ok set=POSTRUN number=25"}},
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FailedRuns : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailedRuns, LeaveTheDatabaseAsItWas) {
  const FailureCase& c = GetParam();
  Firma firma;
  firma.sql(c.sql);
  const std::string vorher = kivtest::readFile(firma.database());

  const auto lauf = firma.run({postruntest::periodeStarten(3), postruntest::fortschrittOffen, {c.name, c.steps},
                               {"Status zeigen", {"show 9"}}, postruntest::beideSchliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;

  EXPECT_THAT(lauf.lines, Contains(kFehlgeschlagen));
  EXPECT_THAT(lauf.out, Not(HasSubstr("number=21")));
  EXPECT_TRUE(kivtest::readFile(firma.database()) == vorher) << "the database changed";
}

INSTANTIATE_TEST_SUITE_P(Buchungslauf, FailedRuns, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Killed while it works, the run leaves nothing behind once the database is
// opened again.
TEST(KilledRun, LeavesTheDatabaseAsItWas) {
  Firma firma;
  firma.sql(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
      "INSERT INTO Primanota (Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Belegdatum, Sollkonto, "
      "Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
      "SELECT i, 1, 3, 'RA', 'Rechnung ' || i, '2024-03-10', 100001 + i % 3, 11.90, 384000, 11.90, 'M', 1, 1 FROM n;");
  const std::string vorher = kivtest::readFile(firma.database());
  const std::string script = firma.folder() + "/../lauf.kivs";
  kivtest::writeFile(script, periodeBuchen(3).text());
  firma.disconnect();

  const std::string program = std::string(KIV_PROGRAM_DIR) + "/kivhost";
  std::vector<std::string> words{program, "run", firma.folder(), "10058", "--script", script, "--today", "2024-03-15"};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);

  // The rollback journal is there from the run's first write to its commit;
  // the run writes its sets in a fraction of a second, so it is killed as
  // soon as the journal is seen.
  const std::string journal = firma.database() + "-journal";
  const auto start = std::chrono::steady_clock::now();
  while (!std::filesystem::exists(journal) && std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";

  // Opening the database again rolls the interrupted transaction back.
  firma.sql("SELECT 1;");
  EXPECT_EQ(firma.value("SELECT count(*) FROM Journal"), "0");
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "50000");
  EXPECT_TRUE(kivtest::readFile(firma.database()) == vorher) << "the database changed";
}

}  // namespace
