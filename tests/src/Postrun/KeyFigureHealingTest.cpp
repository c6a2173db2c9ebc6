// A run killed after its posting was committed and before the balance key
// figures were refreshed leaves them stale; the next run, of another period,
// brings every account's key figure to what it would be without the kill.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PostrunTesting.h"

namespace {

using postruntest::Firma;
using postruntest::insertRows;
using postruntest::periodeBuchen;

const char* const kKennzahlen = "SELECT Nr, AktivPassivSaldo FROM Sachkonten WHERE AktivPassivKonto = 1 ORDER BY Nr";

std::string buchungen() {
  return insertRows({{1, 1, 3, "RA", 100001, 119.00, 384000, 100.00},
                     {1, 2, 3, "RA", 100001, 0.00, 377600, 19.00},
                     {2, 1, 3, "ZA", 312000, 500.00, 100002, 500.00, "-", 0},
                     {3, 1, 3, "RE", 354000, 80.00, 200001, 80.00, "V", 1},
                     {4, 1, 4, "RA", 100002, 10.00, 384000, 10.00}});
}

TEST(KeyFigures, AfterAKillBetweenTheCommitsTheNextRunHealsThem) {
  Firma ohneAbbruch, mitAbbruch;
  for (Firma* firma : {&ohneAbbruch, &mitAbbruch}) {
    firma->sql(buchungen());
    const auto lauf = firma->run(periodeBuchen(3));
    ASSERT_EQ(lauf.status, 0) << lauf;
  }
  // What the killed run left: its postings committed, the key figures as
  // they were before it.
  mitAbbruch.sql("UPDATE Sachkonten SET AktivPassivSaldo = 0;");
  ASSERT_NE(mitAbbruch.rows(kKennzahlen), ohneAbbruch.rows(kKennzahlen));

  for (Firma* firma : {&ohneAbbruch, &mitAbbruch}) {
    const auto lauf = firma->run(periodeBuchen(4));
    ASSERT_EQ(lauf.status, 0) << lauf;
  }
  EXPECT_EQ(mitAbbruch.rows(kKennzahlen), ohneAbbruch.rows(kKennzahlen));
  EXPECT_EQ(mitAbbruch.rows("SELECT * FROM Umsatz ORDER BY Kto"), ohneAbbruch.rows("SELECT * FROM Umsatz ORDER BY Kto"));
}

}  // namespace
