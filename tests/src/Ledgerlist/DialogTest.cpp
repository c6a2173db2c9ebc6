// The dialog "Drucken Kontoauszüge" before it prints: presets, the copy
// buttons, the period radios, the printer set-up and the missing set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LedgerlistTesting.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The fragments run in one session, so each starts from the field values the one before it left.
// Button 14 copies 100002 from 1001 to 1002, button 15 copies 7 from 1003 to 1004. Periods count
// on across two fiscal years: this year is 1 to 13, next year 14 to 25.
TEST(Dialog, PresetsCopyButtonsAndPeriodRadios) {
  kivtest::Company firma;
  seedLedger(firma);
  const auto lauf = kontoauszuege(
      firma, {oeffnen(),
              {"the presets: today, all accounts, the current period",
               {"expect-text 1000 15.03.2024", "expect-text 1001 100001", "expect-text 1002 399999",
                "expect-text 1003 3", "expect-text 1004 3", "expect-text 24 PDF-Datei"}},
              {"copy the first account and period", {"set 1001 100002", "click 14", "expect-text 1002 100002",
                                                     "set 1003 7", "click 15", "expect-text 1004 7"}},
              {"this year", {"click 20", "expect-text 1003 1", "expect-text 1004 13"}},
              {"next year", {"click 21", "expect-text 1003 14", "expect-text 1004 25"}},
              {"the current period", {"click 18", "expect-text 1003 3", "expect-text 1004 3"}},
              {"set up the printer, cancelled", {"click 30", "printer cancel=yes", "expect-text 24 PDF-Datei"}},
              schliessen()});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("print-dialog answer=cancel")) << lauf;
  // Result 2 is IDCANCEL, from the "click 2" of schliessen(); the cancelled printer set-up before
  // it left the dialog open.
  EXPECT_THAT(lauf.lines, Contains("window-close id=12801 result=2")) << lauf;
}

// A number outside what a field accepts is taken at the nearest bound.
TEST(Dialog, FieldsOutsideTheirRangeTakeTheBound) {
  kivtest::Company firma;
  seedLedger(firma);
  firma.sql(insertUmsatz(100001, 0, {{3, {50, 0}}}) +
            insertJournal({{1, 3, "RA", "Rechnung 1", 100001, 50, 384000, 50}}));
  // Account 1 is raised to 100001, period 0 to 1, and period 30 is lowered to 25. The fields are
  // read after the print, so they show what the run worked with.
  const auto lauf = kontoauszuege(
      firma, {oeffnen(), bereich(1, 100001, 0, 30), drucken(),
              {"the fields show the bounds", {"expect-text 1001 100001", "expect-text 1003 1", "expect-text 1004 25"}},
              schliessen()});
  ASSERT_EQ(lauf.status, 0) << lauf;
  // 100001 is both ends of the corrected range, so exactly one PDF may exist.
  EXPECT_EQ(gedruckteKonten(firma), std::vector<long>{100001}) << lauf;
}

TEST(Dialog, WithoutTheSetNoWindow) {
  kivtest::Company firma;
  seedLedger(firma);
  const kivtest::ProgramFolderWithout programm(kSatz);
  // No script is given because no window or box is expected to answer; the module has to end by
  // itself, with result 0.
  const auto lauf = kivtest::ModuleRun(firma, 10301).environment("KIV_PROGRAM_DIR", programm.path()).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.out, Not(HasSubstr("window-open"))) << lauf;
  EXPECT_THAT(lauf.out, Not(HasSubstr("msgbox"))) << lauf;
  EXPECT_THAT(lauf.lines, Contains("module-end id=10301 result=0")) << lauf;
}

}  // namespace
