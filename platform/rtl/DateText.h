#pragma once
// Dates as text: the German form "TT.MM.JJJJ" that users read, and the US
// form "MM/DD/YYYY" that the grid control and the report engine exchange. A
// null date (all fields 0) has the empty text.
#include "QlbDate.h"

// Today into the record; returns it.
QLB_DATE* Qlb_Date(QLB_DATE* date);

// At most size - 1 characters of the text into the buffer; returns the buffer.
char* Qlb_DateToStr(const QLB_DATE* date, char* buffer, unsigned size);
char* Qlb_DateToUSStr(const QLB_DATE* date, char* buffer, unsigned size);

// Reads "MM/DD/YYYY", "M/D/YYYY" or the digits "MMDDYYYY"; false for a text
// that is no valid date, which leaves the record null.
bool Qlb_DateFromUSStr(QLB_DATE* date, const char* text);

// The German text of the date into a buffer of at least 11 bytes: with a
// four-digit year or the last two digits, with or without leading zeros of
// day and month ("01.02.2024", "1.2.24").
char* Qlb_SysDateToStr(int year, int month, int day, char* buffer, bool fullYear, bool leadingZeros);

namespace kiv {

bool isValidDate(int year, int month, int day);

}  // namespace kiv
