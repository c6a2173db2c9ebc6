/*
 * Writes a number's digits in the given radix into the next slot of a shared ring and returns that
 * slot; the decimal, binary and hex forms only fix the radix.
 */
#include "QlbLongToStr.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "NumberText.h"

namespace {

constexpr int kSlots = 6;
constexpr int kSlotSize = 60;
char ring[kSlots][kSlotSize];
int nextSlot = 0;

}  // namespace

const char* Qlb_LongToStrRadix(long value, int width, int radix) {
  char* slot = ring[nextSlot];
  nextSlot = (nextSlot + 1) % kSlots;
  // The modules' long is 32 bits wide; its pattern is what radix 2 and 16 show.
  int32_t v = static_cast<int32_t>(value);
  if (width > 0) {
    // The cap of 59 leaves one byte for the terminator. Value 42 in width 5 has n = 2 and pad = 3,
    // so three blanks precede the digits.
    size_t field = static_cast<size_t>(std::min(width, kSlotSize - 1));
    char digits[kSlotSize];
    size_t n = std::strlen(Qlb_LongToText(v, digits, radix));
    size_t pad = n < field ? field - n : 0;
    std::memset(slot, ' ', pad);
    std::memcpy(slot + pad, digits, n + 1);
  } else {
    Qlb_LongToText(v, slot, radix);
    if (width < 0) {
      int field = std::min(-width, kSlotSize - 1);
      int n = static_cast<int>(std::strlen(slot));
      if (n < field) std::memset(slot + n, ' ', static_cast<size_t>(field - n));
      // This terminator closes the padding and also cuts longer digits: 12345 with width -3
      // becomes 123.
      slot[field] = '\0';
    }
  }
  return slot;
}

const char* Qlb_LongToStr(long value, int width) { return Qlb_LongToStrRadix(value, width, 10); }
const char* Qlb_LongToStrBin(long value, int width) { return Qlb_LongToStrRadix(value, width, 2); }
const char* Qlb_LongToStrHex(long value, int width) { return Qlb_LongToStrRadix(value, width, 16); }
