/*
 * Checks the in-place text helpers and the number formatter by exact positions and contents.
 * Splitting, token and trimming functions run through one table driver, while searching, number
 * parsing and making room compare pointers against offsets counted in a fixed text. The formatter
 * returns pointers into a shared ring of buffers, so its last test counts calls to find out how
 * long a result stays valid.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "QlbLongToStr.h"
#include "QlbStr.h"

namespace {

// The text helpers cut the caller's buffer; a case gives the text, what the
// buffer holds afterwards and the returned position as the text from there.
struct CutCase {
  const char* text;
  const char* arg;
  const char* head;
  const char* rest;
};

// Runs a helper on a fresh copy of each text, since the helpers write into it. Texts must stay
// below 64 characters to fit the copy. The returned pointer must lie within the original text, its
// terminator included, so "nothing left" is an empty string and never null.
template <typename F>
void runCuts(const char* name, F f, std::initializer_list<CutCase> cases) {
  for (const CutCase& c : cases) {
    char buffer[64];
    std::strcpy(buffer, c.text);
    char* result = f(buffer, c.arg);
    EXPECT_STREQ(buffer, c.head) << name << " on '" << c.text << "'";
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, c.rest) << name << " on '" << c.text << "'";
    EXPECT_GE(result, buffer);
    EXPECT_LE(result, buffer + std::strlen(c.text));
  }
}

TEST(StrTest, SplittingAndTokens) {
  // The separator is matched as a whole and the first match counts. If it is missing or empty, the
  // text stays uncut and the rest is empty.
  runCuts("Qlb_StrSplit", Qlb_StrSplit,
          {{"Kunde::Name", "::", "Kunde", "Name"}, {"a::b::c", "::", "a", "b::c"}, {"ohne", "::", "ohne", ""},
           {"::vorn", "::", "", "vorn"}, {"leer", "", "leer", ""}});
  // The last match counts, even among overlapping ones: "aaa" with "aa" is cut at index 1, leaving
  // "a" and an empty rest.
  runCuts("Qlb_StrSplitLast", Qlb_StrSplitLast,
          {{"a::b::c", "::", "a::b", "c"}, {"ohne", "::", "ohne", ""}, {"aaa", "aa", "a", ""}});
  // The argument is now a set of characters, and a run of them counts as one gap: "a,,, " gives
  // "a" and nothing more. A leading separator still ends an empty first token.
  runCuts("Qlb_StrToken", Qlb_StrToken,
          {{"a, b, c", ", ", "a", "b, c"}, {"abc", ", ", "abc", ""}, {"a,,, ", ", ", "a", ""}, {" a", " ", "", "a"}});
  runCuts("Qlb_StrTokenLast", Qlb_StrTokenLast,
          {{"a, b", ", ", "a", "b"}, {"  b", ", ", "", "b"}, {"ab", ", ", "ab", ""}, {"x y, z", ", ", "x y", "z"},
           {"a, b, ", ", ", "a, b", ""}});
}

// The buffer itself must start with the trimmed text, so trimming on the left moves the characters
// forward and does not merely return a later position.
TEST(StrTest, Trimming) {
  runCuts("Qlb_StrTrim", [](char* t, const char* s) { return Qlb_StrTrim(t, s); },
          {{" \t Wert \t", " \t", "Wert", "Wert"}, {"   ", " ", "", ""}, {"x", " ", "x", "x"}});
  runCuts("Qlb_StrTrimLeft", [](char* t, const char* s) { return Qlb_StrTrimLeft(t, s); },
          {{"**Titel*", "*=", "Titel*", "Titel*"}, {"=*", "*=", "", ""}});
  runCuts("Qlb_StrTrimRight", [](char* t, const char* s) { return Qlb_StrTrimRight(t, s); },
          {{"Titel  ", " ", "Titel", "Titel"}, {"  ", " ", "", ""}});
}

TEST(StrTest, Skipping) {
  char text[] = "  \tWort, Rest";
  EXPECT_EQ(Qlb_StrSkip(text, " \t"), text + 3);
  EXPECT_EQ(Qlb_StrSkipTo(text + 3, ", "), text + 7);
  EXPECT_EQ(Qlb_StrSkipTo(text, "#"), text + std::strlen(text));
  EXPECT_EQ(Qlb_StrSkip(text, ""), text);
}

TEST(StrTest, NumbersInText) {
  struct Case {
    const char* text;
    int pos, len;
  };
  // The length counts only a number at the very start, so "ab-12x" has position 2 but length 0. A
  // minus belongs to the number only when a digit follows: "--5" starts at 1. Without a number
  // "-x" gives its end, 2, whereas "abc-" gives 3, the place of its final minus.
  const Case cases[] = {
      {"ab-12x", 2, 0},  {"-12x", 0, 3}, {"-x", 2, 0},  {"12345", 0, 5}, {"abc", 3, 0},
      {"abc-", 3, 0},    {"a-b7", 3, 0}, {"", 0, 0},    {"--5", 1, 0},   {"-5", 0, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Qlb_StrNumPos(c.text), c.pos) << c.text;
    EXPECT_EQ(Qlb_StrNumLen(c.text), c.len) << c.text;
  }
  char text[] = "Konto 4711, Betrag -25 und 3";
  EXPECT_EQ(Qlb_StrFindNum(text), text + 6);
  EXPECT_EQ(Qlb_StrAfterNum(text + 6), text + 10);
  char* cursor = text;
  // Next stops at the start of the number it returns, Skip first passes the number under the
  // cursor and then does the same, and Get stops behind the number. The cursor thus goes 0, 6, 19,
  // 22.
  EXPECT_EQ(Qlb_StrNextNum(&cursor), 4711);
  EXPECT_EQ(cursor, text + 6);
  EXPECT_EQ(Qlb_StrSkipNum(&cursor), -25);
  EXPECT_EQ(cursor, text + 19);
  EXPECT_EQ(Qlb_StrGetNum(&cursor), -25);
  EXPECT_EQ(cursor, text + 22);
  EXPECT_EQ(Qlb_StrNextNum(&cursor), 3);
  // With no further number the result is 0, the same as for a real zero; only the cursor at the
  // end of the text tells them apart.
  EXPECT_EQ(Qlb_StrSkipNum(&cursor), 0);
  EXPECT_EQ(*cursor, '\0');
}

TEST(StrTest, Searching) {
  char text[] = "SELECT a FROM  \tKunden WHERE x FROM y";
  char* behind = nullptr;
  // The flag moves the position behind the word past blanks and tabs: 16, the start of "Kunden",
  // instead of 13. Case is ignored either way.
  EXPECT_EQ(Qlb_StrFindWord(text, "From", &behind, true), text + 9);
  EXPECT_EQ(behind, text + 16);
  EXPECT_EQ(Qlb_StrFindWord(text, "from", &behind, false), text + 9);
  EXPECT_EQ(behind, text + 13);
  EXPECT_EQ(Qlb_StrFindWord(text, "GROUP", &behind, true), nullptr);
  EXPECT_EQ(behind, text + std::strlen(text));
  EXPECT_EQ(Qlb_StrFindWord(text, "where", nullptr, true), text + 23);
  EXPECT_EQ(Qlb_StrRStr(text, "FROM"), text + 31);
  EXPECT_EQ(Qlb_StrRStr(text, "ORDER"), nullptr);

  char bytes[] = {'a', 'b', '\0', 'c', 'd', 'c', 'd', 'e'};
  EXPECT_EQ(Qlb_MemFind(bytes, sizeof bytes, "cd", 0), bytes + 3);
  // Length 0 takes the pattern up to its terminator. A pattern with a zero byte inside needs its
  // length given.
  EXPECT_EQ(Qlb_MemFind(bytes, sizeof bytes, "b\0c", 3), bytes + 1);
  EXPECT_EQ(Qlb_MemFind(bytes, sizeof bytes, "de", 0), bytes + 6);
  // The "e" is the eighth byte, so a length of 7 must not find it although it lies right behind.
  EXPECT_EQ(Qlb_MemFind(bytes, 7, "de", 0), nullptr);
  EXPECT_EQ(Qlb_MemFind(bytes, 7, "cde", 0), nullptr);
  EXPECT_EQ(Qlb_MemFind(bytes, 1, "ab", 0), nullptr);
}

TEST(StrTest, MakingRoomNeverRunsPastTheBuffer) {
  struct Case {
    unsigned count, size, granted;
  };
  // The text "abc" and its terminator take four bytes, so 9 places asked for in 10 bytes shrink to
  // 6, and a size of 4 grants none.
  const Case cases[] = {{2, 10, 2}, {9, 10, 6}, {6, 10, 6}, {3, 4, 0}, {0, 10, 0}};
  for (const Case& c : cases) {
    char buffer[16] = "abc";
    std::memset(buffer + 4, '#', sizeof buffer - 4);
    unsigned count = c.count;
    EXPECT_EQ(Qlb_StrMakeRoom(buffer, &count, c.size), buffer);
    EXPECT_EQ(count, c.granted) << c.count << " in " << c.size;
    EXPECT_STREQ(buffer + count, "abc");
    // The byte just behind the stated size is the guard: it must still hold its mark.
    EXPECT_EQ(buffer[c.size], '#');
  }
  // The places made free keep what they held for the caller to overwrite.
  char buffer[10] = "abc";
  unsigned count = 2;
  Qlb_StrMakeRoom(buffer, &count, sizeof buffer);
  EXPECT_STREQ(buffer, "ababc");
}

TEST(LongToStrTest, FieldsOfTheRing) {
  struct Case {
    long value;
    int width;
    int radix;
    std::string expected;
  };
  // A positive width pads on the left and never cuts; a negative one pads on the right and cuts,
  // so 12345 at -3 becomes "123". Fields end at 59 characters, and other radixes show the low 32
  // bits.
  const Case cases[] = {
      {12345, 3, 10, "12345"},
      {12345, -3, 10, "123"},
      {-42, 6, 10, "   -42"},
      {-42, -6, 10, "-42   "},
      {7, 0, 10, "7"},
      {7, 100, 10, std::string(58, ' ') + "7"},
      {7, -100, 10, "7" + std::string(58, ' ')},
      {-1, 0, 16, "ffffffff"},
      {255, 4, 16, "  ff"},
      {-1, 0, 2, std::string(32, '1')},
      {5, -4, 2, "101 "},
  };
  for (const Case& c : cases) EXPECT_EQ(Qlb_LongToStrRadix(c.value, c.width, c.radix), c.expected) << c.value;
  EXPECT_STREQ(Qlb_LongToStr(-7, 0), "-7");
  EXPECT_STREQ(Qlb_LongToStrHex(171, 0), "ab");
  EXPECT_STREQ(Qlb_LongToStrBin(6, 0), "110");
}

TEST(LongToStrTest, AResultLastsFiveFurtherCalls) {
  const char* first = Qlb_LongToStr(1, 0);
  const char* results[5];
  for (int i = 0; i < 5; ++i) results[i] = Qlb_LongToStr(i + 2, 0);
  EXPECT_STREQ(first, "1");
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(results[i], std::to_string(i + 2).c_str());
  const char* seventh = Qlb_LongToStr(7, 0);
  // The ring has six places: the first result survives five more calls, and the next call
  // overwrites it.
  EXPECT_EQ(seventh, first);
  EXPECT_STREQ(first, "7");
}

}  // namespace
