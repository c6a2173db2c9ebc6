/*
 * Converts 32-bit integers to text in bases 2 to 36 and reads decimal text back, limiting results
 * to the 32-bit range.
 */
#include "NumberText.h"

#include <algorithm>
#include <cctype>

// Only base 10 writes a sign; in other bases a negative value shows its 32-bit pattern, -1 in base
// 16 as "ffffffff".
char* Qlb_LongToText(int32_t value, char* buffer, int radix) {
  if (radix < 2 || radix > 36) {
    buffer[0] = '\0';
    return buffer;
  }
  bool negative = radix == 10 && value < 0;
  // Unsigned negation also handles INT32_MIN.
  uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  char digits[34];
  int n = 0;
  do {
    uint32_t d = magnitude % static_cast<uint32_t>(radix);
    digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    magnitude /= static_cast<uint32_t>(radix);
  } while (magnitude);
  char* p = buffer;
  if (negative) *p++ = '-';
  while (n) *p++ = digits[--n];
  *p = '\0';
  return buffer;
}

int32_t Qlb_TextToLong(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  int64_t value = 0;
  // Capping at 2^32 prevents overflow, yet stays large enough for the final clamp.
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) value = std::min<int64_t>(value * 10 + (*p - '0'), int64_t{1} << 32);
  value = negative ? -value : value;
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
