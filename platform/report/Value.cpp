/*
 * Converts between dates and day numbers and writes expression values as text. A text given to
 * dateFromText must pass the digit and calendar checks before dayOf turns it into the day number
 * that Value keeps in its number field; dateText goes back through civilOf. plainText picks the
 * writer by kind, while pictureText rounds with roundTo before it lays out the digits.
 */
#include "Value.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "DateText.h"

namespace kiv::report {

// Counts years from March, so the leap day falls at the end of a year and needs no case of its
// own; 146097 is the number of days in 400 years. For 1970-01-01 y is 1969, era 4, yoe 369, doy
// 306 and doe 135080, and subtracting 719468 gives day 0.
double dayOf(int year, int month, int day) {
  int y = year - (month <= 2);
  int era = (y >= 0 ? y : y - 399) / 400;
  int yoe = y - era * 400;
  int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097.0 + doe - 719468;
}

void civilOf(double dayNumber, int& year, int& month, int& day) {
  // A plain cast would cut toward zero and put -0.5 on 1970-01-01 instead of the day before.
  long z = static_cast<long>(std::floor(dayNumber)) + 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  // Takes the leap days out before dividing by 365; otherwise the last days of a cycle would count
  // into a following year.
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

namespace {

bool digits(std::string_view text, size_t at, size_t count, int& out) {
  if (at + count > text.size()) return false;
  out = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

Value dateFromText(std::string_view text) {
  int y, m, d;
  bool read = false;
  if (text.size() == 10 && text[2] == '.' && text[5] == '.')
    read = digits(text, 0, 2, d) && digits(text, 3, 2, m) && digits(text, 6, 4, y);
  else if (text.size() == 10 && text[4] == '-' && text[7] == '-')
    read = digits(text, 0, 4, y) && digits(text, 5, 2, m) && digits(text, 8, 2, d);
  // The three numbers are set only when every part was read, so read has to be tested before they
  // are used.
  if (!read || !kiv::isValidDate(y, m, d)) return Value::none();
  return Value::ofDay(dayOf(y, m, d));
}

std::string plainNumber(double n) {
  // Catches negative zero too, which would otherwise come out as "-0".
  if (n == 0) return "0";
  char buffer[64];
  if (std::fabs(n) < 1e15 && n == std::trunc(n)) {
    std::snprintf(buffer, sizeof buffer, "%.0f", n);
    return buffer;
  }
  // Fifteen digits hide binary noise: 0.1 + 0.2 gives "0.3".
  std::snprintf(buffer, sizeof buffer, "%.15g", n);
  std::string text = buffer;
  if (text.find('e') == std::string::npos) return text;
  // A small number such as 0.00001234 arrives here as "1.234e-05"; it is written again as
  // "0.0000123400" and then loses its trailing zeros.
  std::snprintf(buffer, sizeof buffer, "%.10f", n);
  text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string plainText(const Value& v) {
  switch (v.kind) {
    case Value::Kind::Number: return plainNumber(v.number);
    case Value::Kind::Boolean: return v.flag ? "True" : "False";
    case Value::Kind::Date: return dateText(v, "yyyy-mm-dd");
    case Value::Kind::Text: break;
  }
  return v.text;
}

double roundTo(double n, int decimals) {
  double scale = std::pow(10.0, decimals);
  double scaled = n * scale;
  // A value such as 2.675 is stored a hair below; the nudge rounds it as written.
  double r = std::round(scaled + (scaled >= 0 ? 1e-9 : -1e-9));
  return r / scale;
}

// Splits the picture at its first and last digit place into prefix, body and suffix. With
// "#,##0.00" and a decimal comma, -1234.5 becomes the digits "1234" and "50", the grouping makes
// "1.234", and the result is "-1.234,50".
std::string pictureText(double n, std::string_view picture, char decimalChar) {
  size_t first = picture.find_first_of("#0");
  if (first == std::string_view::npos) return std::string(picture);
  size_t last = picture.find_last_of("#0");
  std::string_view prefix = picture.substr(0, first), suffix = picture.substr(last + 1);
  std::string_view body = picture.substr(first, last + 1 - first);
  size_t point = body.find('.');
  std::string_view whole = body.substr(0, point);
  int decimals = 0;
  if (point != std::string_view::npos)
    for (char c : body.substr(point + 1)) decimals += c == '0' || c == '#';
  int minDigits = 0;
  for (char c : whole) minDigits += c == '0';
  bool group = whole.find(',') != std::string_view::npos;

  double r = roundTo(std::fabs(n), decimals);
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, r);
  std::string digits = buffer;
  std::string fraction;
  if (size_t dot = digits.find('.'); dot != std::string::npos) {
    fraction = digits.substr(dot + 1);
    digits.erase(dot);
  }
  if (digits == "0" && minDigits == 0) digits.clear();
  while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
  if (group) {
    char mark = decimalChar == ',' ? '.' : ',';
    // Works from the right, so an inserted mark does not shift the places still to come; at > 0
    // prevents a leading mark.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), 1, mark);
  }
  std::string out(prefix);
  // Tests the rounded value, so -0.001 with two decimals shows no minus sign.
  if (n < 0 && r != 0) out += '-';
  out += digits;
  if (decimals > 0) out += decimalChar + fraction;
  out += suffix;
  return out;
}

std::string dateText(const Value& date, std::string_view format) {
  if (date.noDate) return {};
  int y, m, d;
  civilOf(date.number, y, m, d);
  std::string out;
  char buffer[16];
  for (size_t i = 0; i < format.size();) {
    // Moves i past the token only on a match; a failed try leaves it for the next one. "yyyy" must
    // be tried before "yy", which would match its first half.
    auto at = [&](const char* token) {
      size_t n = std::char_traits<char>::length(token);
      if (i + n > format.size()) return false;
      for (size_t k = 0; k < n; ++k)
        if (std::tolower(static_cast<unsigned char>(format[i + k])) != token[k]) return false;
      i += n;
      return true;
    };
    if (at("yyyy")) std::snprintf(buffer, sizeof buffer, "%04d", y);
    else if (at("yy")) std::snprintf(buffer, sizeof buffer, "%02d", y % 100);
    else if (at("mm")) std::snprintf(buffer, sizeof buffer, "%02d", m);
    else if (at("dd")) std::snprintf(buffer, sizeof buffer, "%02d", d);
    else {
      out += format[i++];
      continue;
    }
    out += buffer;
  }
  return out;
}

}  // namespace kiv::report
