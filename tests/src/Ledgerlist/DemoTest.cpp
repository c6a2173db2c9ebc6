// The demo company after the posting runs of periods 11 and 12: its fixed
// accounts and its statements. The expected figures are computed from the
// demo's own rows by SQL over Umsatz and Journal, so that bookings other
// work adds to these periods, or amounts the posting run moves between the
// collective accounts, change them on both sides alike.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "LedgerlistTesting.h"
#include "kivtest/PostingRun.h"

namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAreArray;

// An amount as the statements print it.
std::string betrag(double wert) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", wert);
  std::string s = text;
  s[s.find('.')] = ',';
  return s;
}

class Demo : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int periode : {11, 12}) {
      const auto lauf = kivtest::postPeriod(firma, periode, "2026-12-31");
      ASSERT_EQ(lauf.status, 0) << lauf;
    }
  }
  kivtest::Company firma{kivtest::Company::demo};
};

// Festkonto marks exactly the accounts the posting run writes its
// collective rows to: the VAT and discount accounts of the VAT keys.
TEST_F(Demo, FixedAccountsAreTheVatAndDiscountAccounts) {
  const auto schluesselkonten = firma.rows(
      "SELECT k FROM (SELECT MwStKto k FROM Konstanten WHERE Nr BETWEEN 0 AND 9 UNION SELECT SkontoaufwandKto FROM "
      "Konstanten WHERE Nr BETWEEN 0 AND 9 UNION SELECT VStKto FROM Konstanten WHERE Nr BETWEEN 0 AND 9 UNION SELECT "
      "SkontoertragKto FROM Konstanten WHERE Nr BETWEEN 0 AND 9) WHERE k IN (SELECT Nr FROM Sachkonten) ORDER BY k");
  EXPECT_THAT(firma.rows("SELECT Nr FROM Sachkonten WHERE Festkonto = 1 ORDER BY Nr"),
              ElementsAreArray(schluesselkonten));
  EXPECT_EQ(firma.value("SELECT count(*) FROM Sachkonten WHERE Festkonto = 1 AND Nr IN (SELECT Konto FROM "
                        "(SELECT Sollkonto Konto FROM Journal WHERE BK = 'SB' UNION SELECT Habenkonto FROM Journal "
                        "WHERE BK = 'SB'))"),
            firma.value("SELECT count(DISTINCT Konto) FROM (SELECT Sollkonto Konto FROM Journal WHERE BK = 'SB' "
                        "UNION SELECT Habenkonto FROM Journal WHERE BK = 'SB') WHERE Konto <> 300000"));
}

TEST_F(Demo, StatementOfTheBank) {
  const auto lauf = kontoauszuege(firma, {oeffnen(), bereich(312000, 312000, 11, 12), drucken(), schliessen()},
                                   "2026-12-31");
  ASSERT_EQ(lauf.status, 0) << lauf;
  const std::string text = auszug(firma, 312000);

  const std::string zeilen =
      firma.value("SELECT count(*) FROM Journal WHERE (Sollkonto = 312000 OR Habenkonto = 312000) AND "
                  "Buchungsperiode BETWEEN 11 AND 12 AND (BK <> 'SB' OR BK IS NULL)");
  // The balance brought forward and the sums before the range from the
  // totals, the range's own sums from the journal.
  const auto umsatz = firma.rows(
      "SELECT Saldovortrag, P1Soll + P2Soll + P3Soll + P4Soll + P5Soll + P6Soll + P7Soll + P8Soll + P9Soll + P10Soll, "
      "P1Haben + P2Haben + P3Haben + P4Haben + P5Haben + P6Haben + P7Haben + P8Haben + P9Haben + P10Haben "
      "FROM Umsatz WHERE Kto = 312000");
  const auto summen = firma.rows(
      "SELECT coalesce(sum(CASE WHEN Sollkonto = 312000 THEN Sollbetrag END), 0), "
      "coalesce(sum(CASE WHEN Habenkonto = 312000 THEN Habenbetrag END), 0) FROM Journal WHERE "
      "(Sollkonto = 312000 OR Habenkonto = 312000) AND Buchungsperiode BETWEEN 11 AND 12 AND BK <> 'EB'");
  ASSERT_EQ(umsatz.size(), 1u);
  ASSERT_EQ(summen.size(), 1u);
  double vortrag = 0, vorSoll = 0, vorHaben = 0, soll = 0, haben = 0;
  std::istringstream(umsatz[0]) >> vortrag >> vorSoll >> vorHaben;
  std::istringstream(summen[0]) >> soll >> haben;

  // Without further bookings in these periods: ten rows under 38450,20,
  // closing at 7749,60 and 14322,50, balance 31877,30.
  int gelistet = 0;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) gelistet += std::regex_search(l, std::regex(R"(^ *\d+ 1[12] )")) ? 1 : 0;
  EXPECT_EQ(std::to_string(gelistet), zeilen) << text;
  EXPECT_THAT(text, ContainsRegex("Vortrag: +" + betrag(vortrag) + " +Soll: +" + betrag(vorSoll) + " +Haben: +" +
                                  betrag(vorHaben)))
      << text;
  EXPECT_THAT(text, ContainsRegex("Vortrag: +" + betrag(vortrag) + " +Soll: +" + betrag(vorSoll + soll) +
                                  " +Haben: +" + betrag(vorHaben + haben)))
      << text;
  EXPECT_THAT(text, ContainsRegex("Saldo: +" + betrag(vortrag + vorSoll + soll - vorHaben - haben))) << text;
}

// The batch script of the documentation: one statement for each account
// with rows the statements list in periods 11 and 12.
TEST_F(Demo, AllStatementsOfTheDocumentation) {
  // The script's steps as the documentation has them.
  kivtest::Fragment doku{"docs/kontoauszuege.kivs", {}};
  std::istringstream datei(kivtest::readFile(std::string(KIV_SOURCE_DIR) + "/docs/kontoauszuege.kivs"));
  for (std::string l; std::getline(datei, l);)
    if (!l.empty() && l[0] != '#' && l != "kiv-script 1") doku.steps.push_back(l);
  const auto lauf = kivtest::ModuleRun(firma, 10301).today("2026-12-31").script({doku}).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  const auto konten = firma.rows(
      "SELECT DISTINCT j.Konto FROM (SELECT Sollkonto Konto, * FROM Journal UNION ALL SELECT Habenkonto Konto, * "
      "FROM Journal) j LEFT JOIN Sachkonten s ON s.Nr = j.Konto WHERE j.Konto BETWEEN 100001 AND 399999 AND "
      "j.Buchungsperiode BETWEEN 11 AND 12 AND j.Konto IN (SELECT Kto FROM Umsatz) AND CASE WHEN j.Konto >= 300001 "
      "THEN CASE WHEN s.Festkonto = 1 AND (SELECT SammelbuchungJN FROM Konstanten WHERE Nr = 0) = 1 THEN j.BK = 'SB' "
      "ELSE coalesce(j.BK, '') <> 'SB' END ELSE j.Sollbetrag <> 0 AND j.Habenbetrag <> 0 END ORDER BY j.Konto");
  std::vector<std::string> gedruckt;
  for (long k : gedruckteKonten(firma)) gedruckt.push_back(std::to_string(k));
  EXPECT_THAT(gedruckt, ElementsAreArray(konten)) << lauf;
}

}  // namespace
