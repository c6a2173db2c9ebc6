#include "Zah_vali.h"

#include <cfloat>
#include <cstring>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool Qlb_DtaIsEmptyStr(const char* text) { return text[0] == 0; }

bool Qlb_DtaIsNoDigitOnPos(const char* text, short* position) {
  short i = 0;
  for (; text[i]; ++i)
    if (!isDigit(text[i])) {
      if (position) *position = i;
      return true;
    }
  if (position) *position = i;
  return false;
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
