#pragma once
// The runtime's conversions between a 32-bit long and its text.
#include <cstdint>

// Digits above 9 are lower-case letters; radix 10 writes a leading "-" for a
// negative value, every other radix (2 to 36) the unsigned 32-bit pattern.
// The buffer holds at least 34 bytes. A radix outside 2 to 36 gives "".
char* Qlb_LongToText(int32_t value, char* buffer, int radix);

// Leading blanks, a sign and decimal digits, as far as they go; 0 when there
// are none. A value outside 32 bits is held at the nearest end of the range.
int32_t Qlb_TextToLong(const char* text);
