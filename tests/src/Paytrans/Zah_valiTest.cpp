/*
 * Checks the plain validators for bank codes, accounts and amounts, which return their verdict
 * without needing a window. The tables run the same text through several functions, so they also
 * show how the combined checks relate to the single ones.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Zah_vali.h"

// A bank code is valid only if digits, range and length all hold. An account needs just digits, at
// least one, with no upper limit at 10.
TEST(Zah_vali, BankCodesAndAccounts) {
  struct Case {
    const char* text;
    // The range fails for a leading 0 or 9 and does not look for digits: the text starting with a
    // blank passes it.
    bool blz, konto, digits, range, length;
  } cases[] = {
      {"12345678", true, true, true, true, true},
      {" 12345678", false, false, false, true, false},
      {"01234567", false, true, true, false, true},
      {"91234567", false, true, true, false, true},
      {"1234567", false, true, true, true, false},
      {"123456789", false, true, true, true, false},
      {"1234A678", false, false, false, true, true},
      {"", false, false, true, true, false},
      {"1234567890123456", false, true, true, true, false},
      {"1234-5678", false, false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Qlb_DtaIsValidBlz(c.text), c.blz);
    EXPECT_EQ(Qlb_DtaIsValidKonto(c.text), c.konto);
    EXPECT_EQ(Qlb_DtaIsDigit(c.text), c.digits);
    EXPECT_EQ(Qlb_DtaIsValidBlzRange(c.text), c.range);
    EXPECT_EQ(Qlb_IsValidBlzLen(c.text), c.length);
  }
}

TEST(Zah_vali, PositionOfTheFirstNonDigit) {
  struct Case {
    const char* text;
    bool found;
    short position;
  } cases[] = {{"12a", true, 2}, {"a12", true, 0}, {"123", false, 3}, {"", false, 0}};
  for (const auto& c : cases) {
    // The start value -1 shows that the position is written even if nothing is found; it is then
    // the length of the text, 3 for 123.
    short position = -1;
    EXPECT_EQ(Qlb_DtaIsNoDigitOnPos(c.text, &position), c.found) << c.text;
    EXPECT_EQ(position, c.position) << c.text;
  }
  EXPECT_TRUE(Qlb_DtaIsNoDigitOnPos("x", nullptr));
}

// A text longer than a short counts: its scan does not wrap around.
TEST(Zah_vali, TextsLongerThanTheirPosition) {
  std::string digits(40000, '7');
  EXPECT_TRUE(Qlb_DtaIsValidKonto(digits.c_str()));
  EXPECT_FALSE(Qlb_DtaIsValidBlz(digits.c_str()));
  std::string withLetter = digits + "x";
  short position = 0;
  EXPECT_TRUE(Qlb_DtaIsNoDigitOnPos(withLetter.c_str(), &position));
  // The letter stands at index 40000, beyond what a short can hold, so the reported position stops
  // at 32767.
  EXPECT_EQ(position, SHRT_MAX);
  EXPECT_FALSE(Qlb_DtaIsValidKonto(withLetter.c_str()));
}

// Null includes negative amounts. The tiny value in the last case is neither null nor positive, so
// one check cannot stand in for the negation of the other.
TEST(Zah_vali, Amounts) {
  struct Case {
    double value;
    bool null, positive;
  } cases[] = {{-5.0, true, false}, {0.0, true, false}, {0.01, false, true}, {2.220446049250313e-16, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Qlb_DtaIsNull(c.value), c.null) << c.value;
    EXPECT_EQ(Qlb_DtaIsPositiv(c.value), c.positive) << c.value;
  }
}
