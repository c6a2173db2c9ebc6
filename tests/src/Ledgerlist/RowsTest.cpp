// What a statement lists of each journal row and how the rows move its totals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "LedgerlistTesting.h"

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

// The lines of the statement's text that list the journal row of that text.
std::string zeile(const std::string& auszugText, const std::string& buchungstext) {
  std::istringstream in(auszugText);
  for (std::string l; std::getline(in, l);)
    if (l.find(buchungstext) != std::string::npos) return l;
  return {};
}

class Rows : public ::testing::Test {
 protected:
  void SetUp() override {
    seedLedger(firma);
    firma.sql(
        insertUmsatz(384000, 0, {{3, {119, 200}}}) + insertUmsatz(100001, 0, {{3, {119, 0}}}) +
        insertUmsatz(312000, 500, {{3, {0, 0}}}) + insertUmsatz(398000, 0, {{3, {0, 500}}}) +
        insertUmsatz(314000, 0, {{3, {200, 0}}}) +
        insertJournal({
            // gross on the customer, net on the revenue account
            {1, 3, "RA", "Rechnung brutto", 100001, 119, 384000, 100},
            // one side only: the revenue account lists the amount there is
            {2, 3, "RA", "Nur Soll", 384000, 119, 100001, 0},
            {3, 3, "  ", "Automatikzeile", 300000, 100, 384000, 100},
            {4, 3, "EB", "Eroeffnung", 312000, 500, 398000, 500},
            {5, 3, "AB", "Saldovortrag Sammelkonto", 314000, 200, 300000, 200},
            {6, 3, "AB", "Automatikbuchung Sammelkonto", 314000, 40, 300000, 40},
        }));
  }
  kivtest::Company firma;
};

TEST_F(Rows, AmountsSidesAndTotals) {
  const auto lauf = kontoauszuege(firma, {oeffnen(), bereich(100001, 399999, 3, 3), drucken(), schliessen()});
  ASSERT_EQ(lauf.status, 0) << lauf;

  const std::string erloese = auszug(firma, 384000);
  EXPECT_THAT(zeile(erloese, "Rechnung brutto"), ContainsRegex("100001 +- 0 +100,00$")) << erloese;
  EXPECT_THAT(zeile(erloese, "Nur Soll"), ContainsRegex("100001 +- 0 +119,00$")) << erloese;
  EXPECT_THAT(zeile(erloese, "Automatikzeile"), ContainsRegex("Automatik +- 0 +100,00$")) << erloese;
  EXPECT_THAT(erloese, ContainsRegex("Vortrag: +0,00 +Soll: +119,00 +Haben: +200,00")) << erloese;

  // The customer's row with nothing on the other side is not its own.
  const std::string kunde = auszug(firma, 100001);
  EXPECT_THAT(kunde, HasSubstr("Rechnung brutto")) << kunde;
  EXPECT_THAT(kunde, Not(HasSubstr("Nur Soll"))) << kunde;
  EXPECT_THAT(zeile(kunde, "Rechnung brutto"), ContainsRegex("384000 +- 0 +119,00$")) << kunde;

  // An opening balance is listed; it is in the balance brought forward
  // already, except on the opening-balance account itself.
  const std::string bank = auszug(firma, 312000);
  EXPECT_THAT(bank, HasSubstr("Eroeffnung")) << bank;
  EXPECT_THAT(bank, ContainsRegex("Vortrag: +500,00 +Soll: +0,00 +Haben: +0,00")) << bank;
  const std::string vortrag = auszug(firma, 398000);
  EXPECT_THAT(vortrag, ContainsRegex("Vortrag: +0,00 +Soll: +0,00 +Haben: +500,00")) << vortrag;

  // The carried balance of a collective account does not count; its other
  // generated rows do.
  const std::string sammel = auszug(firma, 314000);
  EXPECT_THAT(sammel, HasSubstr("Saldovortrag Samme")) << sammel;
  EXPECT_THAT(sammel, ContainsRegex("Vortrag: +0,00 +Soll: +40,00 +Haben: +0,00")) << sammel;
}

// A fixed account lists the posting run's collective rows while the
// constants ask for collective bookings, and every other row otherwise.
TEST(FixedAccount, ListsCollectiveRowsOnlyWithTheFlag) {
  for (const bool sammelbuchung : {true, false}) {
    SCOPED_TRACE(sammelbuchung ? "collective bookings" : "no collective bookings");
    kivtest::Company firma;
    seedLedger(firma);
    firma.sql("UPDATE Sachkonten SET Festkonto = 1 WHERE Nr = 315760;"
              "UPDATE Konstanten SET SammelbuchungJN = " +
              std::string(sammelbuchung ? "1" : "0") + " WHERE Nr = 0;" + insertUmsatz(315760, 0, {{3, {49, 0}}}) +
              insertJournal({{1, 3, "RE", "Vorsteuer einzeln", 315760, 19, 200001, 0},
                             {2, 3, "SB", "Sammelbuchung Steuer", 315760, 30, 300000, 0}}));
    const auto lauf = kontoauszuege(firma, {oeffnen(), bereich(315760, 315760, 3, 3), drucken(), schliessen()});
    ASSERT_EQ(lauf.status, 0) << lauf;
    const std::string text = auszug(firma, 315760);
    EXPECT_EQ(text.find("Sammelbuchung Steu") != std::string::npos, sammelbuchung) << text;
    EXPECT_EQ(text.find("Vorsteuer einzeln") != std::string::npos, !sammelbuchung) << text;
  }
}

// The code of the collective rows is a value of the filter, whatever it holds.
TEST(FixedAccount, QuoteInTheCodeStaysAValue) {
  kivtest::Company firma;
  seedLedger(firma);
  firma.sql("UPDATE Sachkonten SET Festkonto = 1 WHERE Nr = 315760;"
            "UPDATE Konstanten SET SammelbuchungJN = 1 WHERE Nr = 0;" +
            insertUmsatz(315760, 0, {{3, {49, 0}}}) +
            insertJournal({{1, 3, "RE", "Vorsteuer einzeln", 315760, 19, 200001, 0},
                           {2, 3, "S'", "Sammelbuchung Steuer", 315760, 30, 300000, 0}}));
  // The set with the code of message 29 changed to one that holds a quote.
  kivtest::ProgramFolderWithout programm(kSatz);
  setMitErsatz(programm, "29\t-\tok\tS'");
  const auto lauf = kivtest::ModuleRun(firma, 10301)
                        .environment("KIV_PROGRAM_DIR", programm.path())
                        .script({oeffnen(), bereich(315760, 315760, 3, 3), drucken(), schliessen()})
                        .run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  const std::string text = auszug(firma, 315760);
  EXPECT_THAT(text, HasSubstr("Sammelbuchung Steu")) << text;
  EXPECT_THAT(text, Not(HasSubstr("Vorsteuer einzeln"))) << text;
  EXPECT_THAT(lauf.out, Not(HasSubstr("number=35"))) << lauf;
}

}  // namespace
