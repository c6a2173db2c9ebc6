// The profit and loss printed through the host: the oracle rows of a
// quarter and of the year, the following year, the headers and captions,
// and the dialog's refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuvFirma.h"
#include "kivtest/PostingRun.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct Zeile {
  int zeile;
  const char* betraege[4];
};

// A field that was not drawn is reported as "(none)", which tells it apart from one drawn with
// blank text, filed as an empty string.
void pruefen(const std::map<std::string, std::string>& f, const std::vector<Zeile>& zeilen) {
  for (const Zeile& z : zeilen)
    for (int c = 0; c < 4; ++c) {
      std::string key = std::to_string(z.zeile) + "/" + std::to_string(c);
      EXPECT_EQ(f.count(key) ? f.at(key) : "(none)", z.betraege[c]) << "line " << z.zeile << " column " << c;
    }
}

TEST(ProfitAndLoss, QuarterOneGivesTheOracleRows) {
  GuvFirma firma;
  auto lauf = firma.run({quartal(1), drucken});
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto f = guvFelder(lauf);
  pruefen(f, {{5, {"1000,00", "2000,00", "400,00", "3400,00"}},
              {7, {"0,00", "0,00", "0,00", "0,00"}},
              {29, {"600,00", "1200,00", "200,00", "2000,00"}},
              {36, {"0,00", "50,00", "0,00", "50,00"}},
              {43, {"0,00", "50,00", "-20,00", "30,00"}},
              {58, {"590,00", "1250,00", "180,00", "2020,00"}}});
  EXPECT_EQ(f["@10000,4"], "Periode 1                      Periode 2");
  EXPECT_EQ(f["@16000,4"], "Periode 3                        Summe");
  EXPECT_EQ(f["@10000,3"], "Datum  : 31.12.2026");
  // The header is filed with its blanks, so its size shows the name padded to 40 characters after
  // the label.
  EXPECT_EQ(f["@1000,3"].size(), std::string("Mandant: ").size() + 40);
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("title=\"Gewinn und Verlust\"")));
}

TEST(ProfitAndLoss, TheYearBesideThePreviousThree) {
  GuvFirma firma;
  auto lauf = firma.run({jahr, drucken});
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto f = guvFelder(lauf);
  pruefen(f, {{5, {"3350,00", "30000,00", "25000,00", "20000,00"}},
              {7, {"-100,00", "0,00", "0,00", "0,00"}},
              {29, {"1850,00", "18000,00", "15000,00", "12000,00"}},
              {36, {"50,00", "0,00", "0,00", "0,00"}},
              {43, {"30,00", "0,00", "0,00", "0,00"}},
              {58, {"1870,00", "18000,00", "15000,00", "12000,00"}}});
  EXPECT_EQ(f["@10000,4"], "Jahr 2026                       Jahr 2025");
  EXPECT_EQ(f["@16000,4"], "Jahr 2024                       Jahr 2023");
}

// The 300 in P14Haben is the only amount after period 13 in the company's accounts, and it has to
// appear as period 1 of the following year, with the other two periods at zero.
TEST(ProfitAndLoss, QuarterOneOfTheFollowingYear) {
  GuvFirma firma;
  auto lauf = firma.run({quartal(1, true), {"show the caption", {"expect-window 13001", "show 10"}}, drucken});
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto f = guvFelder(lauf);
  pruefen(f, {{5, {"300,00", "0,00", "0,00", "300,00"}}});
  EXPECT_EQ(f["@10000,4"], "Periode 1                      Periode 2");
  EXPECT_THAT(lauf.lines, Contains("control id=10 text=\"für 1. Quartal im folgenden Jahr\""));
}

// Choosing the year disables control 10, so the second click cannot be carried out and the run
// ends with a script error. That error is the expected result.
TEST(ProfitAndLoss, TheYearChoiceDisablesTheYearRadios) {
  GuvFirma firma;
  auto lauf = firma.run({{"choose the year, then the following year", {"expect-window 13002", "click 3", "click 10"}}});
  EXPECT_NE(lauf.status, 0);
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("script-error")));
}

// Control 2 cancels the choice of the period, but the main dialog still opens. The click on its
// control 1 must fail as a script error, and the missing form-field lines show that nothing was
// printed.
TEST(ProfitAndLoss, CancellingTheFirstPeriodLeavesDruckenDisabled) {
  GuvFirma firma;
  auto lauf = firma.run({{"cancel", {"expect-window 13002", "click 2", "expect-window 13001", "click 1"}}});
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("script-error")));
  EXPECT_THAT(lauf.lines, Not(Contains(HasSubstr("form-field"))));
}

// The company has a fiscal year but no accounts, so the start succeeds and only the reading of the
// quarter finds nothing. Message 9 has to be answered before the script can go on to the main
// dialog.
TEST(ProfitAndLoss, AReadingWithoutRowsIsToldAndDisablesDrucken) {
  GuvFirma firma(false);
  auto lauf = firma.run({quartal(1), {"told", {"answer ok set=PROFITCALC number=9", "expect-window 13001", "click 1"}}});
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("script-error")));
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("msgbox set=PROFITCALC number=9")));
}

// The captions are checked inside the script: a window with another caption would fail the
// expect-window step and with it the status.
TEST(ProfitAndLoss, AnIncomeSurplusAccountHasTheTitleOfMessage12) {
  GuvFirma firma;
  firma.company().sql("UPDATE Konstanten SET EinnahmeUeberschuss = 1 WHERE Nr = 0;");
  auto lauf = firma.run({{"close", {"expect-window 13002 caption=Einnahmen-Überschuss-Rechnung", "click 2",
                                    "expect-window 13001 caption=Einnahmen-Überschuss-Rechnung", "click 2"}}});
  ASSERT_EQ(lauf.status, 0) << lauf;
}

// The launch value "1" makes the difference: with "0" the same date in 2030 is refused with
// message 13, as the next test shows. With the begin in period 7, December 2026 still lies inside
// the fiscal year that starts in July 2026.
TEST(ProfitAndLoss, TheArchiveStartTakesDecemberOfTheBeginYear) {
  GuvFirma firma;
  firma.company().sql("UPDATE Konstanten SET BeginnPeriode = 7 WHERE Nr = 0;");
  // Today lies far beyond the fiscal years; the archive start reads December 2026.
  auto lauf = firma.run({{"close", {"expect-window 13002", "click 2", "expect-window 13001", "click 2"}}}, "1",
                        "2030-05-01");
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("window-open id=13001 caption=\"Gewinn- und Verlustrechnung\""));
}

// Status 0 shows that the message box was met and answered; the missing window-open line shows
// that the run ended there.
TEST(ProfitAndLoss, TodayOutsideTheFiscalYearsIsToldWithoutADialog) {
  GuvFirma firma;
  auto lauf = firma.run({{"told", {"answer ok set=PROFITCALC number=13"}}}, "0", "2030-05-01");
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Not(Contains(HasSubstr("window-open"))));
}

// The company is built first and the table dropped after that, so the failure arises while the
// quarter is read. The transcript must name the table, which shows that the database's own text
// reaches the person. The main dialog can still be closed normally afterwards.
TEST(ProfitAndLoss, AMissingTotalsTableIsToldWithTheDatabasesText) {
  GuvFirma firma;
  firma.company().sql("DROP TABLE Umsatz;");
  auto lauf = firma.run({quartal(1), {"told", {"answer ok set=PROFITCALC number=15", "expect-window 13001", "click 2"}}});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("Umsatz")));
}

}  // namespace

namespace {

TEST(ProfitAndLoss, WithoutTheFiscalYearsBeginTheConstantsAreToldWithoutADialog) {
  GuvFirma firma;
  firma.company().sql("UPDATE Konstanten SET BeginnPeriode = 0, BeginnJahr = 0;");
  auto lauf = firma.run({{"told", {"answer ok set=PROFITCALC number=14"}}});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Not(Contains(HasSubstr("window-open"))));
}

// Both periods have to be posted first, since the report reads the totals in Umsatz. Quarter four
// covers periods 10 to 12, so columns 1 and 2 are the posted ones: 6452.50 + 6234.00 = 12686.50,
// which leaves nothing for period 10.
TEST(ProfitAndLoss, TheDemosQuarterFourAfterThePostingRuns) {
  kivtest::Company demo(kivtest::Company::demo);
  for (int periode : {11, 12}) {
    auto buchung = kivtest::postPeriod(demo, periode, "2026-12-31");
    ASSERT_EQ(buchung.status, 0) << buchung;
  }
  // Today's demo figures, recomputed from the posted totals by SQL first.
  EXPECT_EQ(demo.value("SELECT printf('%.2f', sum(u.P11Haben - u.P11Soll)) FROM Umsatz u JOIN Sachkonten s "
                       "ON s.Nr = u.Kto WHERE s.Auswertkennz1 = 62"),
            "6452.50");
  // The SQL check before this run separates the causes: if it fails, the demo's postings have
  // changed; if only the printed figures fail, the report has.
  auto lauf = kivtest::ModuleRun(demo, 10303).today("2026-12-31").script({quartal(4), drucken}).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto f = guvFelder(lauf);
  EXPECT_EQ(f["5/1"], "6452,50");
  EXPECT_EQ(f["5/2"], "6234,00");
  EXPECT_EQ(f["5/3"], "12686,50");
  EXPECT_EQ(f["58/3"], "-6062,20");
  EXPECT_THAT(f["@1000,3"], HasSubstr("Mandant: Lindner Bürotechnik"));
}

}  // namespace
