#pragma once
// Number texts in a ring of six static slots of 60 bytes: a result stays
// valid during the next five calls, so several numbers can go into one line
// without a buffer of the caller's.
//
// Width above 0: right-aligned in a field of that many characters (at most
// 59); digits longer than the field stand whole. Width below 0: left-aligned
// and cut to the field. Width 0: the bare digits.

const char* Qlb_LongToStrRadix(long value, int width, int radix);
const char* Qlb_LongToStr(long value, int width);     // radix 10
const char* Qlb_LongToStrBin(long value, int width);  // radix 2
const char* Qlb_LongToStrHex(long value, int width);  // radix 16
