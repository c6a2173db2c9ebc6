#include "GridCells.h"

#include <cstdio>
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
  int point = text.Find('.');
  if (point >= 0) text.SetAt(point, ',');
  return FloatFromText(text);
}

// The US date text is "MM/DD/YYYY"; the grid's date cells hold it without
// the separators.
std::string UsDateText(const QLB_DATE& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%04d", date.month, date.day, date.year);
  return text;
}

QLB_DATE DateFromUsText(const char* text) {
  QLB_DATE date{0, 0, 0};
  if (!text) return date;
  int parts[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  const int width[3] = {2, 2, 4};
  int part = 0;
  for (const char* p = text; *p && part < 3; ++p) {
    if (*p >= '0' && *p <= '9') {
      parts[part] = parts[part] * 10 + (*p - '0');
      if (++digits[part] == width[part]) ++part;
    } else if (digits[part]) {
      ++part;
    }
  }
  if (!digits[0] || !digits[1] || !digits[2]) return date;
  if (parts[0] < 1 || parts[0] > 12 || parts[1] < 1 || parts[1] > 31) return date;
  date.month = static_cast<uint8_t>(parts[0]);
  date.day = static_cast<uint8_t>(parts[1]);
  date.year = static_cast<int16_t>(parts[2]);
  return date;
}

int MoneyDecimals() {
  static const int decimals = Qlb_SysInfo(-2)->moneyDecimals;
  return decimals;
}

void ClearRows(CSpreadSheet& grid, long total) {
  for (long row = 1; row <= total; ++row) {
    grid.SetRow(row);
    grid.SetCol(-1);
    if (grid.GetSelModeSelected()) grid.SetSelModeSelected(FALSE);
    grid.SetAction(kiv::spread::kActionClearText);
  }
}

}  // namespace gridlink
