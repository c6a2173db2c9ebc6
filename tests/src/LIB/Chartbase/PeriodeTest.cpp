// Periods of a date, the fiscal-year begin, the first open period and the
// number ranges.
#include <gtest/gtest.h>

#include "Chartbase.h"
#include "kivtest/kivtest.h"

using kivtest::InProcessCompany;

namespace {

// Checks how Chartbase turns a date into a period number and how it reads and advances the numbers
// kept in Konstanten. Each test starts from a freshly seeded company, changes rows by SQL where it
// needs to, and asks a Chartbase object. The tests on the fiscal-year begin change row 0 before
// they build the object, while the first open period has to follow changes made afterwards.
// Messages raised on the way are collected by the company and fetched with takeBoxes.
class Periode : public ::testing::Test {
 protected:
  void SetUp() override { company.seed({"plain-constants"}); }
  InProcessCompany company;
};

struct PeriodCase {
  int beginMonth, beginYear, month, year, period;
};

TEST_F(Periode, DatesOfBothFiscalYearsAndAround) {
  // Within the first year the period is the months since the begin plus one, in the second year
  // plus two, so 13 is never a date's period. January 2002 lies 18 months after July 2000 and
  // gives 20. Dates after the second year give -1, dates before the begin -2.
  const PeriodCase cases[] = {
      // fiscal year from July
      {7, 2000, 7, 2000, 1},   {7, 2000, 12, 2000, 6},  {7, 2000, 1, 2001, 7},  {7, 2000, 6, 2001, 12},
      {7, 2000, 7, 2001, 14},  {7, 2000, 1, 2002, 20},  {7, 2000, 6, 2002, 25}, {7, 2000, 7, 2002, -1},
      {7, 2000, 6, 2000, -2},  {7, 2000, 12, 1999, -2}, {7, 2000, 3, 2005, -1},
      // fiscal year from January
      {1, 2000, 1, 2000, 1},   {1, 2000, 6, 2000, 6},   {1, 2000, 12, 2000, 12}, {1, 2000, 1, 2001, 14},
      {1, 2000, 12, 2001, 25}, {1, 2000, 1, 2002, -1},  {1, 2000, 12, 1999, -2},
  };
  Chartbase constants;
  for (const PeriodCase& c : cases)
    EXPECT_EQ(constants.WelchePeriode(c.month, c.year, c.beginMonth, c.beginYear), c.period)
        << c.month << "/" << c.year << " in the year from " << c.beginMonth << "/" << c.beginYear;
  EXPECT_TRUE(company.takeBoxes().empty());
}

TEST_F(Periode, BeginMissingInTheCallIsTakenWholeFromTheConstants) {
  company.sql("UPDATE Konstanten SET BeginnPeriode = 7, BeginnJahr = 2000 WHERE Nr = 0");
  Chartbase constants;
  int month = 0, year = 0;
  constants.GetBeginGJ(&month, &year);
  EXPECT_EQ(month, 7);
  EXPECT_EQ(year, 2000);
  EXPECT_EQ(constants.WelchePeriode(7, 2001, 0, 0), 14);
  // The month given without a year is not used.
  EXPECT_EQ(constants.WelchePeriode(4, 2001, 4, 0), 10);
}

TEST_F(Periode, NoBeginAnywhereIsReportedWhateverTheDate) {
  company.sql("UPDATE Konstanten SET BeginnPeriode = 0, BeginnJahr = NULL WHERE Nr = 0");
  Chartbase constants;
  EXPECT_EQ(constants.WelchePeriode(5, 2003, 0, 0), -3);
  EXPECT_EQ(constants.WelchePeriode(1, 2000, 0, 0), -3);
  std::vector<std::string> boxes = company.takeBoxes();
  // Each of the two calls reports once; the message is not held back after the first.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("Wirtschaftsjahres"), std::string::npos) << boxes[0];
}

TEST_F(Periode, FirstOpenPeriodFromTheStoredValue) {
  // Fractions are cut off, not rounded, so 13.9 gives 13. The highest value accepted is 25. 1e12
  // does not fit an int and must be caught before it is narrowed.
  const std::pair<const char*, int> cases[] = {{"0", 1},   {"NULL", 1}, {"13.9", 13},  {"25", 25},
                                               {"26", -1}, {"-2", -2},  {"1e12", -1}};
  // One object serves all rows, so the value has to be read from the table at each call.
  Chartbase constants;
  for (const auto& [stored, period] : cases) {
    company.sql(std::string("UPDATE Konstanten SET Nummernkreis = ") + stored + " WHERE Nr = 12");
    EXPECT_EQ(constants.GetFirstOpenPeriod(), period) << "stored " << stored;
  }
}

TEST_F(Periode, NumberRangeAdvancesByTheIncrementAndZeroCountsAsOne) {
  company.sql("UPDATE Konstanten SET Nummernkreis = 41 WHERE Nr = 3");
  Chartbase constants;
  double value = -1;
  // The increment 0 moves 41 to 42; the 10 below then moves 42 to 52.
  constants.WriteNkr(&value, 3, 0);
  EXPECT_EQ(value, 42);
  constants.SetNkr(&value, 3, 10);
  EXPECT_EQ(value, 52);
  EXPECT_EQ(constants.ReadNkr(3), 52);
  EXPECT_EQ(company.value("SELECT Nummernkreis FROM Konstanten WHERE Nr = 3"), "52");
}

// A number whose advance cannot be committed was never handed out: the caller
// gets 0 and the next advance gives that number again.
TEST_F(Periode, NumberRangeThatCannotBeCommittedHandsOutNothing) {
  company.sql("UPDATE Konstanten SET Nummernkreis = 41 WHERE Nr = 3");
  company.reconnect(100);
  Chartbase constants;
  double value = -1;
  {
    // The lock lasts only to the end of this block. The second WriteNkr runs after its release and
    // can commit.
    kivtest::ReadLock reader(company);
    constants.WriteNkr(&value, 3, 1);
  }
  EXPECT_EQ(value, 0);
  std::vector<std::string> boxes = company.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // rfind with position 0 matches only at the start, so this tests the prefix of the message.
  EXPECT_EQ(boxes[0].rfind("[Konstanten]", 0), 0u) << boxes[0];
  EXPECT_EQ(company.value("SELECT Nummernkreis FROM Konstanten WHERE Nr = 3"), "41");
  constants.WriteNkr(&value, 3, 1);
  EXPECT_EQ(value, 42);
}

TEST_F(Periode, MissingNumberRangeReadsZeroAndIsNotWritten) {
  Chartbase constants;
  EXPECT_EQ(constants.ReadNkr(77), 0);
  double value = -1;
  constants.WriteNkr(&value, 77, 1);
  EXPECT_EQ(value, 0);
  std::vector<std::string> boxes = company.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("[Konstanten]", 0), 0u) << boxes[0];
  // Advancing an unknown number must not create its row.
  EXPECT_EQ(company.value("SELECT COUNT(*) FROM Konstanten WHERE Nr = 77"), "0");
}

}  // namespace
