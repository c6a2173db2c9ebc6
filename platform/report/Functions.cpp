/*
 * Implements the functions an expression can call, and the table through which the parser finds
 * them. They receive arguments already evaluated and counted, use need where a particular kind is
 * required, and write a result to out or a message to error. Optional arguments may be absent:
 * need lets them pass, and whole or the function itself supplies the default. Texts are UTF-8, so
 * cutting and counting go through the helpers of Utf8.h.
 */
#include "Functions.h"

#include <cmath>
#include <cstdlib>

#include "Today.h"
#include "Utf8.h"

namespace kiv::report {

namespace {

using Args = std::vector<Value>;
using K = Value::Kind;

// An absent argument passes, because the parser has already refused calls with too few.
bool need(const Args& a, size_t i, K kind, std::string& error) {
  if (i >= a.size() || a[i].kind == kind) return true;
  // Indexed by kind, so the order must follow the enumerators of Value::Kind.
  static const char* const names[] = {"eine Zahl", "einen Text", "ein Datum", "einen Wahrheitswert"};
  error = "Wert " + std::to_string(i + 1) + " muss " + names[static_cast<int>(kind)] + " sein";
  return false;
}

// Cuts towards zero, so 2.9 becomes 2. It reads number without checking the kind, so need must
// come first.
int whole(const Args& a, size_t i, int def) { return i < a.size() ? static_cast<int>(std::trunc(a[i].number)) : def; }

std::string withDecimalChar(std::string text, char decimalChar) {
  for (char& c : text)
    if (c == '.') c = decimalChar;
  return text;
}

// Letters of the Latin-1 range are two bytes C3 xx in UTF-8: capitals 80-9E,
// small ones 20 higher (without the signs D7/F7 and without ß).
std::string changeCase(std::string text, bool upper) {
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      text[i] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
    } else if (c == 0xC3 && i + 1 < text.size()) {
      // The second byte alone decides the case: ä is C3 A4, and A4 - 20 = 84 gives Ä. The length
      // never changes. ÿ (BF) lies outside the range and stays, as do letters with other lead
      // bytes.
      unsigned char d = static_cast<unsigned char>(text[i + 1]);
      if (upper && d >= 0xA0 && d <= 0xBE && d != 0xB7) text[i + 1] = static_cast<char>(d - 0x20);
      if (!upper && d >= 0x80 && d <= 0x9E && d != 0x97) text[i + 1] = static_cast<char>(d + 0x20);
      ++i;
    }
  }
  return text;
}

// Str$(3.14159, 8, 2) with a decimal comma gives "3,14" behind four spaces. Without a width
// nothing is padded, and a text longer than the width is not cut.
bool str(const Job& job, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Number, error) || !need(a, 1, K::Number, error) || !need(a, 2, K::Number, error)) return false;
  int width = whole(a, 1, 0), decimals = whole(a, 2, -1);
  std::string text;
  // An absent third argument arrives as -1 and selects plainNumber; a negative one does the same.
  if (decimals < 0) {
    text = plainNumber(a[0].number);
  } else {
    char buffer[400];
    // At most 15 decimals are printed, so even the largest double, with 309 digits before the
    // point, fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%.*f", std::min(decimals, 15), roundTo(a[0].number, decimals));
    text = buffer;
  }
  text = withDecimalChar(text, job.decimalChar);
  if (width > 0 && static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  out = Value::ofText(text);
  return true;
}

bool fstr(const Job& job, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Number, error) || !need(a, 1, K::Text, error)) return false;
  out = Value::ofText(pictureText(a[0].number, a[1].text, job.decimalChar));
  return true;
}

bool dateStr(const Job&, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Date, error) || !need(a, 1, K::Text, error)) return false;
  // The picture is optional; without it the date is written as dd.mm.yyyy.
  out = Value::ofText(dateText(a[0], a.size() > 1 ? a[1].text : "dd.mm.yyyy"));
  return true;
}

// A date passes through unchanged, so the function can be applied to either kind; a text loses its
// outer blanks before it is read.
bool date(const Job&, const Args& a, Value& out, std::string& error) {
  if (a[0].kind == K::Date) {
    out = a[0];
    return true;
  }
  if (!need(a, 0, K::Text, error)) return false;
  std::string_view t = a[0].text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  out = dateFromText(t);
  return true;
}

bool today(const Job&, const Args&, Value& out, std::string&) {
  // Must be qualified, since plain today would name this function itself.
  QlbDate d = kiv::today();
  out = Value::ofDay(dayOf(d.year, d.month, d.day));
  return true;
}

// Shared by Day, Month and Year, with part 0, 1 and 2. An empty date gives 0 for each, because
// civilOf is then skipped.
bool datePart(const Args& a, Value& out, std::string& error, int part) {
  if (!need(a, 0, K::Date, error)) return false;
  int y = 0, m = 0, d = 0;
  if (!a[0].noDate) civilOf(a[0].number, y, m, d);
  out = Value::ofNumber(part == 0 ? d : part == 1 ? m : y);
  return true;
}
bool day(const Job&, const Args& a, Value& out, std::string& e) { return datePart(a, out, e, 0); }
bool month(const Job&, const Args& a, Value& out, std::string& e) { return datePart(a, out, e, 1); }
bool year(const Job&, const Args& a, Value& out, std::string& e) { return datePart(a, out, e, 2); }

bool left(const Job&, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Text, error) || !need(a, 1, K::Number, error)) return false;
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  out = Value::ofText(std::string(utf8Head(a[0].text, static_cast<size_t>(std::max(0, whole(a, 1, 0))))));
  return true;
}

bool right(const Job&, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Text, error) || !need(a, 1, K::Number, error)) return false;
  out = Value::ofText(std::string(utf8Tail(a[0].text, static_cast<size_t>(std::max(0, whole(a, 1, 0))))));
  return true;
}

// Positions count from 1.
bool mid(const Job&, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Text, error) || !need(a, 1, K::Number, error) || !need(a, 2, K::Number, error)) return false;
  size_t count = utf8Count(a[0].text);
  // Mid$("Drucker", 3, 2) has count 7 and start 2: the last 5 characters are "ucker", and the
  // first 2 of those "uc". A position below 1 is read as 1.
  size_t start = static_cast<size_t>(std::max(1, whole(a, 1, 1))) - 1;
  // Also catches an empty text; without it count - start could wrap around, as both are unsigned.
  if (start >= count) {
    out = Value::ofText("");
    return true;
  }
  std::string_view rest = utf8Tail(a[0].text, count - start);
  if (a.size() > 2) rest = utf8Head(rest, static_cast<size_t>(std::max(0, whole(a, 2, 0))));
  out = Value::ofText(std::string(rest));
  return true;
}

bool len(const Job&, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Text, error)) return false;
  out = Value::ofNumber(static_cast<double>(utf8Count(a[0].text)));
  return true;
}

bool upper(const Job&, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Text, error)) return false;
  out = Value::ofText(changeCase(a[0].text, true));
  return true;
}

bool lower(const Job&, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Text, error)) return false;
  out = Value::ofText(changeCase(a[0].text, false));
  return true;
}

// The job's decimal character reads as the decimals, the other mark groups
// thousands and is skipped.
bool val(const Job& job, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Text, error)) return false;
  // With a decimal comma, "1.234,50" becomes "1234.50" and yields 1234.5. strtod stops at the
  // first character it cannot use, and a text without a leading number yields 0.
  char grouping = job.decimalChar == ',' ? '.' : ',';
  std::string plain;
  for (char c : a[0].text)
    if (c != grouping) plain += c == job.decimalChar ? '.' : c;
  out = Value::ofNumber(std::strtod(plain.c_str(), nullptr));
  return true;
}

bool round(const Job&, const Args& a, Value& out, std::string& error) {
  if (!need(a, 0, K::Number, error) || !need(a, 1, K::Number, error)) return false;
  // Without a second argument it rounds to 0 decimals.
  out = Value::ofNumber(roundTo(a[0].number, whole(a, 1, 0)));
  return true;
}

// A text of nothing but blanks counts as empty. Numbers and truth values never do, not even 0 or
// False.
bool empty(const Job&, const Args& a, Value& out, std::string&) {
  const Value& v = a[0];
  bool result = false;
  if (v.kind == K::Text) result = v.text.find_first_not_of(' ') == std::string::npos;
  if (v.kind == K::Date) result = v.noDate;
  out = Value::ofBoolean(result);
  return true;
}

// The parser enforces the two counts, which is why functions read a[0] unchecked; lowering a
// minimum needs a matching change in the function. Cond has no function because eval handles it.
constexpr Function functions[] = {
    {"Cond", 2, 3, true, nullptr},        {"Str$", 1, 3, false, str},      {"FStr$", 2, 2, false, fstr},
    {"Date$", 1, 2, false, dateStr},   {"DATE", 1, 1, false, date},     {"Today", 0, 0, false, today},
    {"Day", 1, 1, false, day},         {"Month", 1, 1, false, month},   {"Year", 1, 1, false, year},
    {"Left$", 2, 2, false, left},      {"Mid$", 2, 3, false, mid},      {"Right$", 2, 2, false, right},
    {"Len", 1, 1, false, len},         {"Upper$", 1, 1, false, upper},  {"Lower$", 1, 1, false, lower},
    {"Val", 1, 1, false, val},         {"Round", 1, 2, false, round},   {"Empty", 1, 1, false, empty},
};

}  // namespace

// The result points into the constant table, so nodes may keep it.
const Function* findFunction(std::string_view name) {
  for (const Function& f : functions)
    if (sameName(f.name, name)) return &f;
  return nullptr;
}

}  // namespace kiv::report
