/*
 * Rounds doubles on their 15-digit decimal form and converts amounts and numbers to text and back,
 * using the separators of the system record. All rounding ends in roundDecimal. decimalText rounds
 * before it prints, so a text shows the same value that rounding alone would give. The functions
 * writing into a caller's buffer pass the finished text through fitField, which fills the field
 * with stars when it is too long.
 */
#include "Money.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AppServices.h"
#include "CString.h"

namespace {

// A double carries 15 significant decimal digits safely; beyond them its
// digits say more about the binary form than about the amount.
constexpr int kSignificant = 15;
constexpr int kMaxDecimals = 15;

// The digits are values 0 to 9, not characters: 1234.5 gives 1, 2, 3, 4, 5 and ten zeros with
// exponent 3.
struct DecimalForm {
  char digits[kSignificant];
  int exponent;  // value = d.dddd... x 10^exponent
};

// The magnitude must be finite: "inf" has no 'e' for strchr to find. Taking digits alone skips the
// decimal mark, whichever the locale writes.
DecimalForm decimalForm(double magnitude) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", kSignificant - 1, magnitude);
  DecimalForm form{};
  int n = 0;
  for (const char* p = text; *p && *p != 'e' && n < kSignificant; ++p)
    if (*p >= '0' && *p <= '9') form.digits[n++] = static_cast<char>(*p - '0');
  form.exponent = std::atoi(std::strchr(text, 'e') + 1);
  return form;
}

double roundDecimal(double value, int decimals) {
  if (!std::isfinite(value) || value == 0) return value;
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  DecimalForm form = decimalForm(std::fabs(value));
  // The number of leading digits that survive. For 1.005 to two places it is 3: units becomes 100,
  // the next digit 5 raises it to 101, and "101e-2" reads as 1.01.
  int keep = form.exponent + 1 + decimals;
  // The 15 digits hold nothing beyond the places asked for, so the value stays untouched.
  if (keep >= kSignificant) return value;
  // Below a tenth of the last place the value rounds to zero. At exactly 0 the first digit still
  // decides: 0.005 to two places becomes 0.01.
  if (keep < 0) return 0.0;
  uint64_t units = 0;
  for (int i = 0; i < keep; ++i) units = units * 10 + static_cast<uint64_t>(form.digits[i]);
  // Counting in whole units lets a carry run through: 9.995 gives 999, then 1000, which is 10.00.
  if (form.digits[keep] >= 5) ++units;
  char text[48];
  std::snprintf(text, sizeof text, "%llue-%d", static_cast<unsigned long long>(units), decimals);
  double rounded = std::strtod(text, nullptr);
  return value < 0 ? -rounded : rounded;
}

// Decimal places that show the value with at most 15 significant digits.
int neededDecimals(double value) {
  if (value == 0 || !std::isfinite(value)) return 0;
  // 12345678.9 has exponent 7 and gets 7 places; 0.1 would get 15 and is held to 10.
  return std::clamp(kSignificant - 1 - decimalForm(std::fabs(value)).exponent, 0, 10);
}

int moneyDecimals() { return Qlb_SysInfo(-2)->moneyDecimals; }

std::string moneyText(double value, bool group) {
  const QLB_SYS_INFO* sys = Qlb_SysInfo(-2);
  return kiv::decimalText(value, sys->moneyDecimals, sys->decimalSeparator, group ? sys->thousandsSeparator : 0);
}

// The text in a field of at most limit characters, right-aligned in exactly
// limit when asked; a text too long for it becomes stars.
char* fitField(char* buffer, size_t limit, bool rightAligned, const std::string& text) {
  // The buffer must hold limit + 1 bytes; a text of exactly limit characters still fits.
  if (text.size() > limit) {
    std::memset(buffer, '*', limit);
    buffer[limit] = '\0';
  } else if (rightAligned) {
    size_t pad = limit - text.size();
    std::memset(buffer, ' ', pad);
    std::memcpy(buffer + pad, text.c_str(), text.size() + 1);
  } else {
    std::memcpy(buffer, text.c_str(), text.size() + 1);
  }
  return buffer;
}

}  // namespace

namespace kiv {

std::string decimalText(double value, int decimals, char point, char groupSeparator) {
  bool trim = decimals < 0;
  if (trim) decimals = neededDecimals(value);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  double rounded = roundDecimal(value, decimals);
  if (rounded == 0) rounded = 0.0;  // no "-0,00"
  // The largest double has 309 digits before the point, so sign, point and 15 places fit.
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
  std::string out = text;
  size_t dot = out.find('.');
  if (dot != std::string::npos) {
    if (trim) {
      while (out.back() == '0') out.pop_back();
      if (out.back() == '.') out.pop_back();
    }
    // When trimming removed the point as well, as in "5", dot equals the length and there is
    // nothing to replace.
    if (dot < out.size()) out[dot] = point;
  } else {
    dot = out.size();
  }
  if (groupSeparator) {
    size_t first = (out[0] == '-') ? 1 : 0;
    // Inserting from the right keeps the positions further left valid. "-1234567,89" has dot 8:
    // separators go in at 5 and 2, giving "-1.234.567,89", and the loop ends before one could
    // follow the sign.
    for (size_t at = dot; at > first + 3; at -= 3) out.insert(at - 3, 1, groupSeparator);
  }
  return out;
}

}  // namespace kiv

double Qlb_MoneyRound(double* value) { return *value = roundDecimal(*value, moneyDecimals()); }

double Qlb_FloatRound(double* value, int decimals) { return *value = roundDecimal(*value, decimals); }

double Qlb_FloatRound(double value, int decimals) { return roundDecimal(value, decimals); }

char* Qlb_MoneyToStr(char* buffer, int width, double value, bool group) {
  // The buffer needs one byte more than this limit, so 20 bytes for width 0.
  size_t limit = width > 0 ? static_cast<size_t>(width) : width < 0 ? static_cast<size_t>(-width) : 19;
  return fitField(buffer, limit, width > 0, moneyText(value, group));
}

CString& Qlb_MoneyToStr(CString& out, double value, bool group) {
  out = moneyText(value, group).c_str();
  return out;
}

char* Qlb_FloatToStr(char* buffer, unsigned size, double value, int decimals, bool) {
  if (!buffer || size == 0) return buffer;
  std::string text = kiv::decimalText(value, decimals, Qlb_SysInfo(-2)->decimalSeparator, 0);
  return fitField(buffer, size - 1, false, text);
}

bool Qlb_FloatFromStr(double* value, const char* text, int decimals) {
  *value = 0;
  if (!text) return false;
  char point = Qlb_SysInfo(-2)->decimalSeparator;
  char other = point == ',' ? '.' : ',';
  // Without the system's separator, a single other mark is the decimal point
  // ("12.5" from a program); repeated, it groups thousands ("1.234.567").
  if (!std::strchr(text, point)) {
    const char* first = std::strchr(text, other);
    if (first && !std::strchr(first + 1, other)) std::swap(point, other);
  }
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  std::string plain;
  if (*p == '-' || *p == '+') plain += *p++;
  bool digits = false, fraction = false;
  // Grouping marks are skipped wherever they stand before the decimal point; the first character
  // that does not fit ends the number. With ',' as separator, "1.234,50 EUR" gives 1234.5.
  for (;; ++p) {
    if (*p >= '0' && *p <= '9') {
      plain += *p;
      digits = true;
    } else if (*p == point && !fraction) {
      plain += '.';
      fraction = true;
    } else if (*p != other || fraction) {
      break;
    }
  }
  if (!digits) return false;
  *value = std::strtod(plain.c_str(), nullptr);
  if (decimals >= 0) *value = roundDecimal(*value, decimals);
  return true;
}

// A text without a number gives 0 here, the same as a written zero.
double Qlb_FloatFromStr(const char* text, int decimals) {
  double value;
  Qlb_FloatFromStr(&value, text, decimals);
  return value;
}

// With gross, 119 at 19 percent gives 100; without, 200 at 3 percent gives 194.
double Qlb_FloatBetrag(double amount, double rate, bool gross, bool round) {
  double result = gross ? amount * 100.0 / (100.0 + rate) : amount * (100.0 - rate) / 100.0;
  return round ? Qlb_MoneyRound(&result) : result;
}

double Qlb_FloatProzBetrag(double amount, double rate, bool round) {
  double result = amount * rate / 100.0;
  return round ? Qlb_MoneyRound(&result) : result;
}
