/*
 * Wraps the runtime's number and date conversions so that they return values instead of filling
 * buffers, and clears grid rows for the binder.
 */
#include "GridCells.h"

#include <cstdlib>

#include "QuelbRtl.h"

namespace gridlink {

std::string FloatText(double value, int decimals) {
  char text[64];
  Qlb_FloatToStr(text, sizeof text, value, decimals, true);
  return text;
}

double FloatFromText(const char* text) { return Qlb_FloatFromStr(text ? text : "", -1); }

double FloatFromValue(const CString& value) {
  CString text = value;
  // "12.5" is passed on as "12,5"; text without a point stays as it is.
  int point = text.Find('.');
  if (point >= 0) text.SetAt(point, ',');
  return FloatFromText(text);
}

std::string UsDateText(const QLB_DATE& date) {
  char text[16];
  Qlb_DateToUSStr(&date, text, sizeof text);
  std::string digits = text;
  // "12/31/2024" becomes "1231/2024" and then "12312024"; an empty text passes through unchanged.
  for (int n = 0; n < 2; ++n)
    if (size_t slash = digits.find('/'); slash != std::string::npos) digits.erase(slash, 1);
  return digits;
}

QLB_DATE DateFromUsText(const char* text) {
  QLB_DATE date;
  Qlb_DateFromUSStr(&date, text);
  return date;
}

int MoneyDecimals() {
  static const int decimals = Qlb_SysInfo(-2)->moneyDecimals;
  return decimals;
}

void ClearRows(CSpreadSheet& grid, long total) {
  for (long row = 1; row <= total; ++row) {
    grid.SetRow(row);
    // Column -1 addresses the whole row, so one action clears all its cells.
    grid.SetCol(-1);
    if (grid.GetSelModeSelected()) grid.SetSelModeSelected(FALSE);
    grid.SetAction(kiv::spread::kActionClearText);
  }
}

}  // namespace gridlink
