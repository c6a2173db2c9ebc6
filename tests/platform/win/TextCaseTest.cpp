// The text helpers: trimming by the characters asked for, ASCII lower case,
// and the two rules of comparing without regard to case.
#include <gtest/gtest.h>

#include "TextCase.h"

namespace {

TEST(TextCase, TrimStripsOnlyTheCharactersAsked) {
  EXPECT_EQ(kiv::trimView("  \tWert \t "), "Wert");
  EXPECT_EQ(kiv::trimView("\r\nWert\r\n"), "\r\nWert\r\n");
  EXPECT_EQ(kiv::trimView("\r\n Wert \v", kiv::kWhiteSpace), "Wert");
  EXPECT_EQ(kiv::trimmed(" \t "), "");
  EXPECT_EQ(kiv::trimmed(" a b ", " "), "a b");
}

TEST(TextCase, LowerCaseFoldsAsciiLettersOnly) { EXPECT_EQ(kiv::lowerCase("ÄRGER Über 42"), "Ärger Über 42"); }

TEST(TextCase, DatabaseNamesFoldAsciiDesktopNamesAlsoUmlauts) {
  EXPECT_TRUE(kiv::equalNoCaseAscii("Konstanten", "KONSTANTEN"));
  EXPECT_FALSE(kiv::equalNoCaseAscii("Übersicht", "übersicht"));
  EXPECT_FALSE(kiv::equalNoCaseAscii("Nr", "Nr2"));
  EXPECT_TRUE(kiv::equalNoCase("Übersicht.INI", "übersicht.ini"));
  EXPECT_FALSE(kiv::equalNoCase("Übersicht", "Ubersicht"));
  EXPECT_LT(kiv::compareNoCaseAscii("abc", "ABD"), 0);
  EXPECT_GT(kiv::compareNoCaseAscii("abcd", "ABC"), 0);
  EXPECT_EQ(kiv::compareNoCaseAscii("Spread", "SPREAD"), 0);
}

}  // namespace
