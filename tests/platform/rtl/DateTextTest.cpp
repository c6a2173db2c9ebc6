/*
 * Converts dates to German and US text, reads US text back with validation, and takes today's date
 * from the host. An empty date becomes an empty text, and a text that is refused leaves an empty
 * date.
 */
#include <gtest/gtest.h>

#include "DateText.h"
#include "Today.h"

namespace {

TEST(DateTextTest, DatesInGermanAndUsForm) {
  struct Case {
    QLB_DATE date;
    const char* german;
    const char* us;
  };
  const Case cases[] = {
      {{2024, 2, 29}, "29.02.2024", "02/29/2024"},
      {{1999, 12, 1}, "01.12.1999", "12/01/1999"},
      {{0, 0, 0}, "", ""},
  };
  for (const Case& c : cases) {
    char buffer[12];
    EXPECT_STREQ(Qlb_DateToStr(&c.date, buffer, sizeof buffer), c.german);
    EXPECT_STREQ(Qlb_DateToUSStr(&c.date, buffer, sizeof buffer), c.us);
  }
  QLB_DATE d{2024, 2, 29};
  // Six bytes hold five characters and the terminator, so "29.02.2024" is cut to "29.02".
  char small[6];
  EXPECT_STREQ(Qlb_DateToStr(&d, small, sizeof small), "29.02");
  // Ten characters and the terminator fill this exactly. With both switches off, the leading zeros
  // and the century disappear.
  char system[11];
  EXPECT_STREQ(Qlb_SysDateToStr(2024, 2, 9, system, true, true), "09.02.2024");
  EXPECT_STREQ(Qlb_SysDateToStr(2024, 2, 9, system, false, false), "9.2.24");
  EXPECT_STREQ(Qlb_SysDateToStr(0, 0, 0, system, true, true), "");
}

TEST(DateTextTest, UsTextsAreReadAndChecked) {
  struct Case {
    const char* text;
    bool ok;
    QLB_DATE date;
  };
  // Separators may be missing if all eight digits are there, and the year needs four digits. The
  // day is checked against the calendar: 29 February passes for 2024 but not for 2023.
  const Case cases[] = {
      {"02/29/2024", true, {2024, 2, 29}},
      {"2/9/2024", true, {2024, 2, 9}},
      {"02292024", true, {2024, 2, 29}},
      {" 12/31/1999", true, {1999, 12, 31}},
      {"02/29/2023", false, {0, 0, 0}},
      {"13/01/2024", false, {0, 0, 0}},
      {"12/31/99", false, {0, 0, 0}},
      {"2024-02-29", false, {0, 0, 0}},
      {"", false, {0, 0, 0}},
      {nullptr, false, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Starts as a non-empty date, so the zeros expected after a refusal prove that the function
    // cleared it.
    QLB_DATE d{1, 1, 1};
    EXPECT_EQ(Qlb_DateFromUSStr(&d, c.text), c.ok) << (c.text ? c.text : "null");
    EXPECT_EQ(d.year, c.date.year);
    EXPECT_EQ(d.month, c.date.month);
    EXPECT_EQ(d.day, c.date.day);
  }
}

TEST(DateTextTest, TodayAsTheHostFixesIt) {
  kiv::setToday(QlbDate(2023, 6, 30));
  QLB_DATE d{};
  EXPECT_EQ(Qlb_Date(&d), &d);
  char buffer[12];
  EXPECT_STREQ(Qlb_DateToStr(&d, buffer, sizeof buffer), "30.06.2023");
  // Replaces the fixed day so it does not carry over into later tests.
  kiv::setToday(QlbDate());
}

}  // namespace
