#pragma once
// A value of the report engine's expressions, and its texts: the plain text
// LlExprEvaluate gives, number pictures and date formats.
#include <string>
#include <string_view>

namespace kiv::report {

struct Value {
  enum class Kind { Number, Text, Date, Boolean };
  Kind kind = Kind::Text;
  double number = 0;  // also the day number of a date
  std::string text;
  bool flag = false;
  bool noDate = false;  // a date that is none (an empty date column)
  bool blank = false;   // a number defined without contents: 0, shown as nothing

  static Value ofNumber(double n) { return {Kind::Number, n, {}, false, false, false}; }
  static Value ofText(std::string t) { return {Kind::Text, 0, std::move(t), false, false, false}; }
  static Value ofBoolean(bool b) { return {Kind::Boolean, 0, {}, b, false, false}; }
  static Value ofDay(double day) { return {Kind::Date, day, {}, false, false, false}; }
  static Value none() { return {Kind::Date, 0, {}, false, true, false}; }
  static Value blankNumber() { return {Kind::Number, 0, {}, false, false, true}; }
};

// Day numbers count from 1970-01-01.
double dayOf(int year, int month, int day);
void civilOf(double dayNumber, int& year, int& month, int& day);
// "dd.mm.yyyy" or "yyyy-mm-dd"; anything else (an invalid day too) is no date.
Value dateFromText(std::string_view text);

// The number as LlExprEvaluate writes it: plainly, with a point, no exponent.
std::string plainNumber(double n);
// The value as LlExprEvaluate writes it.
std::string plainText(const Value& v);
// A number with a picture such as "#,##0.00": '0' a digit always shown, '#'
// one shown when needed, ',' thousands grouping, the point the decimals;
// other characters before and after stand as written. The decimal character
// is the job's; the grouping mark is the other of point and comma.
std::string pictureText(double n, std::string_view picture, char decimalChar);
// A date with a format of dd, mm, yyyy and yy (any case); other characters
// stand as written. No date gives "".
std::string dateText(const Value& date, std::string_view format);
// Rounds half away from zero to the decimals.
double roundTo(double n, int decimals);

}  // namespace kiv::report
