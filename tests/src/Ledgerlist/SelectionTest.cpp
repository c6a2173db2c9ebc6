// Which accounts get a statement, and what the dialog says when it cannot
// open or has nothing to print.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LedgerlistTesting.h"

namespace {

using ::testing::Contains;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

// 100001 has a journal row in period 3, 100002 moved only in period 1,
// 300020 has an opening balance and no journal row.
std::string dreiKonten(bool mit100001) {
  // Without 100001 no row falls into period 3: 100002 has its row in period 1, and 300020 has a
  // balance but no movement. That is what the case with nothing to print rests on.
  std::string sql = insertUmsatz(100002, 0, {{1, {80, 0}}}) + insertUmsatz(300020, 250, {}) +
                    "INSERT INTO Sachkonten (Nr, Bezeichnung) VALUES (300020, 'Darlehen');" +
                    insertJournal({{1, 1, "RA", "Rechnung 1", 100002, 80, 384000, 80}});
  if (mit100001)
    sql += insertUmsatz(100001, 0, {{3, {50, 0}}}) +
           insertJournal({{2, 3, "RA", "Rechnung 2", 100001, 50, 384000, 50}});
  return sql;
}

// The cases fill this struct by position, so the order of the members must stay as it is. An empty
// `auszuege` demands that no PDF was written, while an empty `meldung` leaves the box unchecked.
struct Fall {
  const char* name;
  std::string sql;
  std::vector<kivtest::Fragment> schritte;
  std::string launch = "0";
  std::string today = "2024-03-15";
  std::vector<long> auszuege;  // the accounts printed
  std::string meldung;         // a box the run must show
};

// Each case gets a company of its own, so no PDF or changed constant reaches the next one.
TEST(Selection, TableOfCases) {
  // Messages 31, 17 and 30 answer the print button, so those cases open the dialog and close it
  // afterwards. Messages 34, 33 and 32 come in place of the dialog, so their scripts consist of
  // the answer alone. In the archive case July 2023 is period 1, which makes December period 6;
  // the run's date in March 2024 would be period 9, so the 6 shows that the date is not what sets
  // the fields there.
  const std::vector<Fall> faelle = {
      {"period 3 prints the account with a journal row only", dreiKonten(true),
       {oeffnen(), bereich(100001, 399999, 3, 3), drucken(), schliessen()}, "0", "2024-03-15", {100001}, ""},
      {"nothing to print", dreiKonten(false),
       {oeffnen(), bereich(100001, 399999, 3, 3), {"expect 31", {"click 10", "answer ok number=31"}}, schliessen()},
       "0", "2024-03-15", {},
       "msgbox set=LEDGERLIST number=31 text=\"In den Perioden 3 bis 3 gibt es für die Konten 100001 bis 399999"},
      {"last account below the first", dreiKonten(true),
       {oeffnen(), bereich(200000, 100001, 3, 3), {"expect 17", {"click 10", "answer ok number=17"}}, schliessen()},
       "0", "2024-03-15", {}, "msgbox set=LEDGERLIST number=17"},
      {"last period below the first", dreiKonten(true),
       {oeffnen(), bereich(100001, 399999, 4, 3), {"expect 30", {"click 10", "answer ok number=30"}}, schliessen()},
       "0", "2024-03-15", {}, "msgbox set=LEDGERLIST number=30"},
      {"archive start with a fiscal year from July: December is period 6",
       dreiKonten(true) + "UPDATE Konstanten SET BeginnPeriode = 7, BeginnJahr = 2023 WHERE Nr = 0;",
       {oeffnen(), {"current period", {"expect-text 1003 6", "expect-text 1004 6"}}, schliessen()}, "1",
       "2024-03-15", {}, ""},
      {"no constants", dreiKonten(true) + "DELETE FROM Konstanten;", {{"expect 34", {"answer ok number=34"}}}, "0",
       "2024-03-15", {}, "msgbox set=LEDGERLIST number=34"},
      {"opening-balance account outside the general ledger",
       dreiKonten(true) + "UPDATE Konstanten SET SaldovortragKto = 200001 WHERE Nr = 0;",
       {{"expect 33", {"answer ok number=33"}}}, "0", "2024-03-15", {}, "msgbox set=LEDGERLIST number=33"},
      {"today outside the fiscal years", dreiKonten(true), {{"expect 32", {"answer ok number=32"}}}, "0",
       "2027-01-15", {}, "msgbox set=LEDGERLIST number=32"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    kivtest::Company firma;
    seedLedger(firma);
    // Must follow the seeding: some cases update or delete the constants that seedLedger() put in.
    firma.sql(f.sql);
    kivtest::Script script;
    script.then(f.schritte);
    // `launch` reaches the module as its start value; "1" is used by the archive case, "0" by the
    // others.
    const kivtest::RunResult lauf =
        kivtest::ModuleRun(firma, 10301).values(f.launch).today(f.today).script(script).run();
    ASSERT_EQ(lauf.status, 0) << lauf;
    // A refusal to open ends the module with result 0, just as a normal close does.
    EXPECT_THAT(lauf.lines, Contains("module-end id=10301 result=0")) << lauf;
    EXPECT_EQ(gedruckteKonten(firma), f.auszuege) << lauf;
    if (!f.meldung.empty()) {
      EXPECT_THAT(lauf.out, HasSubstr(f.meldung)) << lauf;
    }
    // Message 35 stands for a failed run; a refusal or an empty selection must not be reported as
    // one.
    EXPECT_THAT(lauf.out, Not(HasSubstr("number=35"))) << lauf;
  }
}

// The journal keeps an account whose totals of the range cancel; its
// statement starts from the movement before the range all the same.
TEST(Selection, CancellingRangeKeepsTheBalanceBroughtForward) {
  kivtest::Company firma;
  seedLedger(firma);
  // Period 3 holds 0 and 0 because the 50 and the -50 of its two rows cancel. An account chosen by
  // its totals alone would be missed here; the journal rows are what keep it in.
  firma.sql(insertUmsatz(100002, 0, {{1, {80, 0}}, {3, {0, 0}}}) +
            insertJournal({{1, 1, "RA", "Rechnung 1", 100002, 80, 384000, 80},
                           {2, 3, "RA", "Rechnung 2", 100002, 50, 384000, 50},
                           {3, 3, "RA", "Storno Rechnung 2", 100002, -50, 384000, -50}}));
  const auto lauf = kontoauszuege(firma, {oeffnen(), bereich(100002, 100002, 3, 3), drucken(), schliessen()});
  ASSERT_EQ(lauf.status, 0) << lauf;
  const std::string text = auszug(firma, 100002);
  EXPECT_THAT(text, HasSubstr("Storno Rechnung 2")) << text;
  // The 80 of period 1 appears under Soll, not under Vortrag, which holds the year's opening
  // balance of 0. Period 3 adds 50 - 50, so the debit stays at 80 and the Saldo is 0 + 80 = 80.
  EXPECT_THAT(text, ContainsRegex("Vortrag: +0,00 +Soll: +80,00 +Haben: +0,00")) << text;
  EXPECT_THAT(text, ContainsRegex("Saldo: +80,00")) << text;
}

}  // namespace
