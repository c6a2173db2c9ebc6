// A cancel in a long run takes effect at the progress update it meets: in a
// run of 100,000 rows, a click on cancel at the first update stops the run
// there, after one row, and nothing is posted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PostrunTesting.h"

namespace {

using ::testing::Contains;

TEST(LargeRun, ACancelAtTheFirstUpdateStopsThereAndPostsNothing) {
  postruntest::Firma firma;
  firma.sql(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
      "INSERT INTO Primanota (Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Belegdatum, Sollkonto, "
      "Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
      "SELECT i, 1, 3, 'RA', 'Rechnung ' || i, '2024-03-10', 100001 + i % 3, 11.90, 384000, 11.90, 'M', 1, 1 FROM n;");
  const std::string vorher = kivtest::readFile(firma.database());
  const auto lauf = firma.run({postruntest::periodeStarten(3), postruntest::fortschrittOffen,
                               {"cancel at the first update", {"click 2"}}, postruntest::zaehlerZeigen,
                               postruntest::beideSchliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("control id=9 text=\"Die Verarbeitung ist fehlgeschlagen. Es wurde nichts gebucht.\""));
  EXPECT_THAT(lauf.lines, Contains("control id=10 text=1"));
  EXPECT_TRUE(kivtest::readFile(firma.database()) == vorher) << "the database changed";
}

}  // namespace
