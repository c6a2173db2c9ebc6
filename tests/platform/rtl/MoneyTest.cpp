/*
 * Checks rounding, printing and reading of amounts. The expected values are decimal ones, although
 * the amounts are held as binary doubles. Decimal mark, grouping mark and the number of money
 * decimals come from process-wide system settings; tests that change them rely on the fixture to
 * restore two decimals, comma and point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "AppServices.h"
#include "CString.h"
#include "Money.h"

namespace {

class MoneyTest : public ::testing::Test {
 protected:
  void TearDown() override { kiv::setSystemInfo(2, ',', '.'); }
};

TEST_F(MoneyTest, RoundsHalfAwayFromZeroOnTheDecimalValue) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  // 1.005 is stored slightly below its decimal value, so scaling and rounding the binary number
  // could give 1.00. Expected is 1.01, as a person would round the written number, while 1.004999
  // still goes down. 1e17 is too large for a double to hold cents and must come back unchanged.
  const Case cases[] = {
      {1.005, 2, 1.01},       {2.675, 2, 2.68},         {-2.675, 2, -2.68},      {1.004999, 2, 1.0},
      {0.125, 2, 0.13},       {-0.125, 2, -0.13},       {0.005, 2, 0.01},        {0.0049, 2, 0.0},
      {1234567.895, 2, 1234567.9}, {0.1 + 0.2, 2, 0.3}, {10.0, 2, 10.0},         {0.0, 2, 0.0},
      {2.5, 0, 3.0},          {-2.5, 0, -3.0},          {1.0005, 3, 1.001},      {123.4567, 3, 123.457},
      {1e17, 2, 1e17},        {999.995, 2, 1000.0},     {-0.004, 2, 0.0},        {8.345, 2, 8.35},
  };
  for (const Case& c : cases) {
    double v = c.value;
    // Given a pointer, the call changes the variable and also returns the result; given a value,
    // it just returns it.
    EXPECT_DOUBLE_EQ(Qlb_FloatRound(&v, c.decimals), c.expected) << c.value << " to " << c.decimals;
    EXPECT_DOUBLE_EQ(v, c.expected);
    EXPECT_DOUBLE_EQ(Qlb_FloatRound(c.value, c.decimals), c.expected);
  }
}

TEST_F(MoneyTest, MoneyRoundingFollowsTheMoneyDecimals) {
  double v = 19.9951;
  EXPECT_DOUBLE_EQ(Qlb_MoneyRound(&v), 20.0);
  // Without money decimals the same call rounds to whole units: 19.5 becomes 20.
  kiv::setSystemInfo(0, ',', '.');
  v = 19.5;
  EXPECT_DOUBLE_EQ(Qlb_MoneyRound(&v), 20.0);
  // Summing rounded cents gives the exact decimal sum, not a drifting one.
  kiv::setSystemInfo(2, ',', '.');
  // 0.1 has no exact binary form. Rounding after each addition removes the error before it can add
  // up over 1000 steps.
  double sum = 0;
  for (int i = 0; i < 1000; ++i) {
    sum += 0.1;
    Qlb_MoneyRound(&sum);
  }
  EXPECT_DOUBLE_EQ(sum, 100.0);
}

TEST_F(MoneyTest, MoneyTextsFitTheirField) {
  struct Case {
    int width;
    double value;
    bool group;
    const char* expected;
  };
  // A positive width pads on the left: 1234,50 has 7 characters and gets 6 blanks in 13. What does
  // not fit becomes a row of stars, not a shortened and so wrong number. Width 0 does not pad but
  // still stops at 19 characters, which 1e17 exceeds. For a negative width the amount is the
  // limit: 12345,00 fits into 8 and not into 7. The -0.001 that rounds to zero loses its minus
  // sign.
  const Case cases[] = {
      {13, 1234.5, false, "      1234,50"},
      {13, 1234.5, true, "     1.234,50"},
      {13, -1234567.891, true, "-1.234.567,89"},
      {13, -0.001, false, "         0,00"},
      {13, 123456789012.0, true, "*************"},
      {0, 2.675, false, "2,68"},
      {0, -999.0, true, "-999,00"},
      {0, 1e17, false, "*******************"},
      {-8, 12345.0, false, "12345,00"},
      {-7, 12345.0, false, "*******"},
      {4, 0.0, false, "0,00"},
  };
  for (const Case& c : cases) {
    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_STREQ(Qlb_MoneyToStr(buffer, c.width, c.value, c.group), c.expected) << c.value << " in " << c.width;
  }
  CString text;
  EXPECT_STREQ(Qlb_MoneyToStr(text, 1234567.5, true), "1.234.567,50");
  EXPECT_STREQ(Qlb_MoneyToStr(text, 1234567.5, false), "1234567,50");
}

TEST_F(MoneyTest, FloatTextsAreBareAndBounded) {
  struct Case {
    unsigned size;
    double value;
    int decimals;
    const char* expected;
  };
  // Here the size counts the terminator, unlike the width of a money text: 6 bytes hold "16,00",
  // while 100,00 needs 7 and turns into 5 stars. Decimals of -1 print just the digits the value
  // needs, so 0.1 + 0.2 gives 0,3.
  const Case cases[] = {
      {19, 16.0, 2, "16,00"},
      {6, 7.0, 2, "7,00"},
      {6, 16.0, 2, "16,00"},
      {6, 100.0, 2, "*****"},
      {50, 1234567.891, 2, "1234567,89"},
      {50, 1.95583, 6, "1,955830"},
      {50, 1.95583, -1, "1,95583"},
      {50, 0.1 + 0.2, -1, "0,3"},
      {50, 100.0, -1, "100"},
      {50, -0.5, -1, "-0,5"},
      {50, 1234.5, 0, "1235"},
      {50, 123456.785, 0, "123457"},
      {50, 2.675, 10, "2,6750000000"},
      {1, 5.0, 0, ""},
  };
  for (const Case& c : cases) {
    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_STREQ(Qlb_FloatToStr(buffer, c.size, c.value, c.decimals), c.expected) << c.value;
    // The first byte behind the stated size must still be the filler.
    EXPECT_EQ(buffer[c.size], '#');
  }
  char buffer[50];
  EXPECT_STREQ(Qlb_FloatToStr(buffer, sizeof buffer, 1234.5, 2, true), "1234,50");
  kiv::setSystemInfo(2, '.', ',');
  EXPECT_STREQ(Qlb_FloatToStr(buffer, sizeof buffer, 1234.5, 2), "1234.50");
}

TEST_F(MoneyTest, NumbersAreReadFromPeopleAndPrograms) {
  struct Case {
    const char* text;
    int decimals;
    bool ok;
    double expected;
  };
  // With a comma present the points are grouping marks: -1.234,56. A single point without a comma
  // is read as the decimal mark, several points as grouping. Text after the number, such as "
  // EUR", is ignored.
  const Case cases[] = {
      {"12,50", -1, true, 12.5},
      {"  -1.234,56  ", -1, true, -1234.56},
      {"12.5", -1, true, 12.5},
      {"1.234.567", -1, true, 1234567.0},
      {"+3", -1, true, 3.0},
      {"2,675", 2, true, 2.68},
      {"19,99 EUR", -1, true, 19.99},
      {",5", -1, true, 0.5},
      {"", -1, false, 0.0},
      {"-", -1, false, 0.0},
      {"abc", -1, false, 0.0},
      {nullptr, -1, false, 0.0},
  };
  for (const Case& c : cases) {
    // Starts at a value no case expects, which proves that a failed reading sets the variable to 0
    // and does not leave it alone.
    double v = 99;
    EXPECT_EQ(Qlb_FloatFromStr(&v, c.text, c.decimals), c.ok) << (c.text ? c.text : "null");
    EXPECT_DOUBLE_EQ(v, c.expected) << (c.text ? c.text : "null");
  }
  EXPECT_DOUBLE_EQ(Qlb_FloatFromStr("7,25"), 7.25);
  char buffer[30];
  // What was printed with two decimals must read back as exactly the same double.
  for (double amount : {0.01, 1234567.89, -42.1, 0.07}) {
    Qlb_FloatToStr(buffer, sizeof buffer, amount, 2);
    EXPECT_DOUBLE_EQ(Qlb_FloatFromStr(buffer, 2), amount) << buffer;
  }
}

TEST_F(MoneyTest, PercentagesOfAmounts) {
  EXPECT_DOUBLE_EQ(Qlb_FloatBetrag(119.0, 19.0, true, true), 100.0);
  // With the third argument true the percentage is already contained in the amount: 10 / 1.16 =
  // 8.6207, rounded to 8.62 on request. With false it is taken off: 200 less 3 percent is 194.
  EXPECT_DOUBLE_EQ(Qlb_FloatBetrag(10.0, 16.0, true, true), 8.62);
  EXPECT_NEAR(Qlb_FloatBetrag(10.0, 16.0, true, false), 8.620689655, 1e-9);
  EXPECT_DOUBLE_EQ(Qlb_FloatBetrag(200.0, 3.0, false, false), 194.0);
  EXPECT_DOUBLE_EQ(Qlb_FloatProzBetrag(33.33, 7.0, true), 2.33);
  EXPECT_NEAR(Qlb_FloatProzBetrag(33.33, 7.0, false), 2.3331, 1e-12);
}

}  // namespace
