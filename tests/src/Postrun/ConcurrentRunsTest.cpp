// Several users post different periods of one company at the same moment:
// the runs queue for the write lock and each succeeds in turn, with the
// same totals, journal and key figures as when they ran one after another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "PostrunTesting.h"

namespace {

using postruntest::Firma;
using postruntest::insertRows;
using ::testing::Contains;

const char* const kErfolg = "control id=9 text=\"Die Verarbeitung wurde erfolgreich abgeschlossen.\"";

// Rows in periods 1 to 4, on shared accounts, so that every run writes the
// same totals rows and collective accounts as the others.
std::string buchungen() {
  std::vector<postruntest::Zeile> zeilen;
  for (int p = 1; p <= 4; ++p)
    for (int n = 0; n < 60; ++n) {
      const int nr = p * 100 + n;
      zeilen.push_back({nr, 1, p, "RA", 100001 + n % 3, 119.00 + n, 384000, 100.00 + n});
      zeilen.push_back({nr, 2, p, "RA", 100001 + n % 3, 0.00, 377600, 19.00, n % 3 == 2 ? "m" : "M"});
      zeilen.push_back({nr + 60, 1, p, "RE", 354000, 40.00 + n, 200001 + n % 2, 40.00 + n, "V"});
    }
  return insertRows(zeilen);
}

std::vector<std::string> ergebnis(Firma& firma) {
  std::vector<std::string> all = firma.rows("SELECT * FROM Umsatz ORDER BY Kto");
  for (const std::string& row :
       firma.rows("SELECT Buchungsnr, Status, Buchungsperiode, BK, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag "
                  "FROM Journal ORDER BY Buchungsperiode, Buchungsnr, Status, BK, Sollkonto, Habenkonto"))
    all.push_back(row);
  for (const std::string& row : firma.rows("SELECT Nr, AktivPassivSaldo FROM Sachkonten ORDER BY Nr")) all.push_back(row);
  all.push_back(firma.value("SELECT count(*) FROM Primanota"));
  return all;
}

kivtest::ProcessResult lauf(Firma& firma, const kivtest::TempDir& temp, int periode) {
  const std::string script = temp.write("lauf" + std::to_string(periode) + ".kivs",
                                        postruntest::periodeBuchen(periode, {"defaults on"}).text());
  return kivtest::runKivhost(
      {"run", firma.folder(), "10058", "--script", script, "--today", kivtest::defaultToday});
}

class ConcurrentRuns : public ::testing::TestWithParam<int> {};

TEST_P(ConcurrentRuns, QueueAndEqualRunsOneAfterAnother) {
  const int runs = GetParam();
  kivtest::TempDir temp;
  Firma nacheinander, zugleich;
  nacheinander.sql(buchungen());
  zugleich.sql(buchungen());
  nacheinander.disconnect();
  zugleich.disconnect();
  for (int p = 1; p <= runs; ++p) {
    const kivtest::ProcessResult r = lauf(nacheinander, temp, p);
    ASSERT_EQ(r.status, 0) << r;
  }

  std::vector<kivtest::ProcessResult> results(static_cast<size_t>(runs));
  std::vector<std::thread> threads;
  for (int p = 1; p <= runs; ++p) {
    threads.emplace_back([&, p] { results[static_cast<size_t>(p - 1)] = lauf(zugleich, temp, p); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  for (std::thread& t : threads) t.join();
  for (const kivtest::ProcessResult& r : results) {
    EXPECT_EQ(r.status, 0) << r;
    EXPECT_THAT(r.lines(), Contains(kErfolg)) << r;
  }
  EXPECT_EQ(ergebnis(zugleich), ergebnis(nacheinander));
}

INSTANTIATE_TEST_SUITE_P(Buchungslauf, ConcurrentRuns, ::testing::Values(2, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Laeufe"; });

}  // namespace
