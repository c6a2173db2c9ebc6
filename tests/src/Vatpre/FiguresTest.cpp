// The figures of the return: summed by line from the period totals of the
// chosen quarter or period, signs, whole units, computed tax lines, the
// carry-over and the intermediate sums, and the conversion into Euro.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VatpreTesting.h"

using ::testing::Contains;
using ::testing::Not;
using ::testing::Pair;

namespace {

// Quarter 4 of the fiscal year from January; periods 9 and 13 are decoys.
const std::vector<Konto> kOrakel = {
    {380010, 8, {{10, {0, 1000.40}}, {11, {0, 2500.00}}, {12, {50.00, 340.25}}, {9, {0, 777}}, {13, {0, 888}}}},
    {317760, 13, {{11, {0, 475.00}}}},
    {380020, 6, {{11, {0, 1000.40}}}},
    {380001, 41, {{12, {0, 1234.56}}}},
    {330011, 21, {{11, {500.99, 0}}}},
    {317740, 15, {{11, {0, 95.19}}}},
    {315740, 26, {{11, {95.19, 0}}}},
    {315760, 25, {{10, {190.00, 0}}, {11, {237.50, 0}}, {12, {9.50, 9.50}}, {13, {1000, 0}}}},
    {318200, 37, {{10, {100.00, 0}}}},
    {317500, 28, {{12, {0, 10.10}}}},
    {304000, 4, {{12, {12.75, 0}}}},
    {399000, 30, {}},  // a line without totals row
};

TEST(Figures, QuarterFourGivesTheOracleFields) {
  UstFirma firma;
  firma.konten(kOrakel);
  auto lauf = firma.run({zeitraum(false, 4), drucken, schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto f = felder(lauf);
  const std::map<std::string, std::string> erwartet = {
      {"ust_t_1/SUM8", "3790"},      {"ust_t_1/SUM13", "720 10"},    {"ust_t_1/SUM6", "1000"},
      {"ust_t_1/SUM12", "70 00"},    {"ust_t_2/SUM41", "1234"},      {"ust_t_1/SUM21", "500"},
      {"ust_t_1/SUM15", "95 19"},    {"ust_t_2/SUM26", "95 19"},     {"ust_t_2/SUM25", "427 50"},
      {"ust_t_2/SUM37", "100 00"},   {"ust_t_1/SUM28", "10 10"},     {"ust_t_1/SUM4", "-12"},
      {"ust_t_1/UEBERTRAG", "895 39"}, {"ust_t_2/UEBERTRAG", "895 39"}, {"ust_t_2/ZWSUM1", "372 70"},
      {"ust_t_2/ZWSUM2", "372 70"},  {"ust_t_2/ZWSUM3", "272 70"},
  };
  // For a field the run did not draw, f[feld] inserts an empty text, which fails the comparison.
  // The fields counted next are not in erwartet, so such entries cannot disturb that check.
  for (const auto& [feld, text] : erwartet) EXPECT_EQ(f[feld], text) << feld << "\n" << lauf;
  for (const char* leer : {"ust_t_2/ZWSUM4", "ust_t_1/SUM17", "ust_t_1/SUM47", "ust_t_1/SUM30", "ust_t_1/SUM1"})
    EXPECT_FALSE(f.count(leer)) << leer << " " << f[leer];
  EXPECT_THAT(lauf.lines, Contains("form-field form=ust_t_1 field=PERIODE text=X"));
}

TEST(Figures, QuarterTwoOfTheFollowingYearReadsPeriods17To19) {
  UstFirma firma;
  // The following year starts behind period 13, so its quarter 2 is 13 + 4 to 13 + 6. Periods 16
  // and 20 catch a range that is off by one, period 5 a range in the first year.
  firma.konten({{380010, 8, {{16, {0, 100}}, {17, {0, 1000}}, {19, {0, 10}}, {20, {0, 5000}}, {5, {0, 3333}}}}});
  auto lauf = firma.run({zeitraum(false, 2, true), drucken, schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(felder(lauf)["ust_t_1/SUM8"], "1010");
  EXPECT_EQ(felder(lauf)["ust_t_1/SUM13"], "191 90");
}

TEST(Figures, ASinglePeriodReadsOnlyItsOwnColumns) {
  UstFirma firma;
  firma.konten({{380010, 8, {{10, {0, 100}}, {11, {0, 200}}}}, {315760, 25, {{11, {19.5, 0}}}}});
  auto lauf = firma.run({zeitraum(true, 11), drucken, schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto f = felder(lauf);
  EXPECT_EQ(f["ust_t_1/SUM8"], "200");
  EXPECT_EQ(f["ust_t_2/SUM25"], "19 50");
  EXPECT_EQ(f["ust_t_2/ZWSUM1"], "18 50");
}

TEST(Figures, AnotherHomeCurrencyIsConvertedIntoEuroWhenTheBoxIsChecked) {
  UstFirma firma;
  firma.company().sql(
      "UPDATE Laender SET HauswaehrungJN = 0;"
      "INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet, HauswaehrungJN) "
      "VALUES (8, 'Schweiz', 'CH', 'CHF', 'Schweizer Franken', 0.9312, 1);");
  // The amount is divided by Waehrungsparitaet and cut afterwards: 1000.00 / 0.9312 = 1073.88
  // gives 1073, and the tax follows from 1073.
  firma.konten({{380010, 8, {{10, {0, 1000.00}}}}});
  auto lauf = firma.run({zeitraum(false, 4, false, "Test", {"check 1002"}), drucken, schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto f = felder(lauf);
  EXPECT_EQ(f["ust_t_1/SUM8"], "1073");
  EXPECT_EQ(f["ust_t_1/SUM13"], "203 87");
  EXPECT_EQ(f["ust_t_1/BETRAG_IN_EURO"], "1");
}

TEST(Figures, CancellingZeitraumKeepsTheFiguresOfTheLastPeriod) {
  UstFirma firma;
  firma.konten({{380010, 8, {{10, {0, 1000.00}}, {1, {0, 50.00}}}}});
  kivtest::Fragment abbrechen{"open Zeitraum, choose quarter 1 and cancel",
                              {"expect-window 13101", "click 11", "expect-window 13102", "set 1000 1", "click 2"}};
  auto lauf = firma.run({zeitraum(false, 4), abbrechen, drucken, schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(felder(lauf)["ust_t_1/SUM8"], "1000");
  EXPECT_THAT(lauf.lines, Contains("form-field form=ust_t_1 field=PERIODE text=X"));
}

TEST(Figures, NoAccountWithTotalsIsToldAndClosesTheModule) {
  UstFirma firma;
  firma.konten({{380010, 8, {}}});
  // There is no closing step here, because confirming the message already ends the main dialog.
  auto lauf = firma.run({zeitraum(false, 4), {"told", {"answer ok set=VATPRE number=16"}}});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("window-close id=13101 result=2"));
  EXPECT_THAT(lauf.lines, Not(Contains(::testing::HasSubstr("form-field"))));
}

}  // namespace
