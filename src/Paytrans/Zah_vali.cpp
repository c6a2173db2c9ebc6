#include "Zah_vali.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstring>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool Qlb_DtaIsEmptyStr(const char* text) { return text[0] == 0; }

// The position is a short, the text may be longer: the scan itself never
// wraps, the position reported stops at the largest short.
bool Qlb_DtaIsNoDigitOnPos(const char* text, short* position) {
  size_t i = 0;
  while (text[i] && isDigit(text[i])) ++i;
  if (position) *position = static_cast<short>(std::min<size_t>(i, SHRT_MAX));
  return text[i] != 0;
}

bool Qlb_DtaIsDigit(const char* text) { return !Qlb_DtaIsNoDigitOnPos(text, nullptr); }

bool Qlb_DtaIsValidBlzRange(const char* text) { return text[0] != '0' && text[0] != '9'; }

bool Qlb_IsValidBlzLen(const char* text) { return std::strlen(text) == 8; }

bool Qlb_DtaIsValidBlz(const char* text) {
  return !Qlb_DtaIsEmptyStr(text) && Qlb_DtaIsDigit(text) && Qlb_DtaIsValidBlzRange(text) &&
         Qlb_IsValidBlzLen(text);
}

bool Qlb_DtaIsValidKonto(const char* text) { return !Qlb_DtaIsEmptyStr(text) && Qlb_DtaIsDigit(text); }

bool Qlb_DtaIsNull(double value) { return value < DBL_EPSILON; }

bool Qlb_DtaIsPositiv(double value) { return value > DBL_EPSILON; }
