#pragma once
// What the cell helpers and the binder share: number and date texts of
// cells in the runtime's formats, and clearing the rows of a grid.
#include <string>

#include "CSpreadSheet.h"
#include "CString.h"
#include "QlbDate.h"

namespace gridlink {

std::string FloatText(double value, int decimals);
// A number typed in the runtime's format.
double FloatFromText(const char* text);
// The Value of a float cell carries a point before its decimals.
double FloatFromValue(const CString& value);
// The runtime's US date text without its first two "/": MMDDYYYY, empty
// for a null date.
std::string UsDateText(const QLB_DATE& date);
// A null date for a text that is no valid date.
QLB_DATE DateFromUsText(const char* text);
// The system's money decimals, read once.
int MoneyDecimals();

// Clears the text of rows 1 to total, taking back their row selection.
void ClearRows(CSpreadSheet& grid, long total);

}  // namespace gridlink
