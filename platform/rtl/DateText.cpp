/*
 * Writes and reads dates as text around the record QLB_DATE. Both fixed-form writers share
 * writeDate and differ only in format and field order; the reader accepts a date only after
 * isValidDate has confirmed it. Texts are built in a local buffer and then copied within the size
 * of the caller's.
 */
#include "DateText.h"

#include <cctype>
#include <cstdio>

#include "Today.h"
#include "Utf8.h"

namespace {

bool isNull(const QLB_DATE* d) { return !d || (d->year == 0 && d->month == 0 && d->day == 0); }

// monthFirst has to agree with the format, which only sees two numbers and a year. 1 February 2024
// gives "01.02.2024" without it and "02/01/2024" with it; a null date empties the buffer.
char* writeDate(const QLB_DATE* date, char* buffer, unsigned size, const char* format, bool monthFirst) {
  char text[32] = "";
  if (!isNull(date)) {
    int first = monthFirst ? date->month : date->day;
    int second = monthFirst ? date->day : date->month;
    std::snprintf(text, sizeof text, format, first, second, static_cast<int>(date->year));
  }
  kiv::copyBounded(buffer, size, text);
  return buffer;
}

}  // namespace

namespace kiv {

bool isValidDate(int year, int month, int day) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it serves as an index into days.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  // Full centuries are leap years only when 400 divides them: 2000 has a 29 February, 1900 has
  // none.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace kiv

QLB_DATE* Qlb_Date(QLB_DATE* date) {
  if (date) *date = kiv::today();
  return date;
}

char* Qlb_DateToStr(const QLB_DATE* date, char* buffer, unsigned size) {
  return writeDate(date, buffer, size, "%02d.%02d.%04d", false);
}

char* Qlb_DateToUSStr(const QLB_DATE* date, char* buffer, unsigned size) {
  return writeDate(date, buffer, size, "%02d/%02d/%04d", true);
}

bool Qlb_DateFromUSStr(QLB_DATE* date, const char* text) {
  *date = QLB_DATE{0, 0, 0};
  if (!text) return false;
  int month = 0, day = 0, year = 0;
  // Receives from %n the number of characters read; the shortest accepted text, "1/2/2024", has 8.
  int used = 0;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  bool digitsOnly = true;
  int digits = 0;
  // Looks at the first word only, so text after a blank does not decide which form is read.
  for (const char* p = text; *p && !std::isspace(static_cast<unsigned char>(*p)); ++p) {
    if (std::isdigit(static_cast<unsigned char>(*p))) ++digits;
    else digitsOnly = false;
  }
  if (digitsOnly && digits == 8) {
    // The field widths do the splitting: "02012024" gives month 2, day 1 and year 2024.
    if (std::sscanf(text, "%2d%2d%4d%n", &month, &day, &year, &used) != 3) return false;
  } else if (std::sscanf(text, "%2d/%2d/%4d%n", &month, &day, &year, &used) != 3) {
    return false;
  }
  // A two-digit year would name the first century; the texts carry four digits.
  if (used < 8 || year < 1000 || !kiv::isValidDate(year, month, day)) return false;
  *date = QLB_DATE{static_cast<int16_t>(year), static_cast<uint8_t>(month), static_cast<uint8_t>(day)};
  return true;
}

char* Qlb_SysDateToStr(int year, int month, int day, char* buffer, bool fullYear, bool leadingZeros) {
  if (year == 0 && month == 0 && day == 0) {
    buffer[0] = '\0';
    return buffer;
  }
  int y = fullYear ? year : year % 100;
  const char* format = leadingZeros ? (fullYear ? "%02d.%02d.%04d" : "%02d.%02d.%02d") : (fullYear ? "%d.%d.%04d" : "%d.%d.%02d");
  char text[40];
  // The remainders keep each field to its width, so "01.02.2024" and its end mark fill the 11
  // bytes exactly.
  std::snprintf(text, sizeof text, format, day % 100, month % 100, y % 10000);
  kiv::copyBounded(buffer, 11, text);
  return buffer;
}
