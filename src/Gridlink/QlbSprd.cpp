/*
 * Reads and writes cells by making the asked cell current through Row and Col and then converting
 * its text. The current cell stays moved afterwards, so a caller that relies on Row and Col must
 * set them again.
 */
#include "QlbSprd.h"

#include <cstdio>
#include <cstdlib>

#include "GridCells.h"
#include "InternalError.h"
#include "Money.h"
#include "Window.h"

namespace {

char g_Text[512];
QLB_DATE g_Date;

CString cellValue(CSpreadSheet& grid, long row, long col) {
  grid.SetRow(row);
  grid.SetCol(col);
  return grid.GetValue();
}

void setCellValue(CSpreadSheet& grid, long row, long col, const char* text) {
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetValue(text);
}

}  // namespace

long Qlb_SprdGetLong(CSpreadSheet& grid, long row, long col) { return std::atol(cellValue(grid, row, col)); }

void Qlb_SprdSetLong(CSpreadSheet& grid, long row, long col, long value) {
  char text[24];
  // 24 bytes are enough even for a 64-bit long, which needs at most 20 characters and the
  // terminator.
  std::snprintf(text, sizeof text, "%ld", value);
  setCellValue(grid, row, col, text);
}

double Qlb_SprdGetDouble(CSpreadSheet& grid, long row, long col) {
  return gridlink::FloatFromValue(cellValue(grid, row, col));
}

void Qlb_SprdSetDouble(CSpreadSheet& grid, long row, long col, double value) {
  // The cell must be current before its type and decimals are asked for. A float cell decides its
  // own decimals; other types get the money decimals.
  grid.SetRow(row);
  grid.SetCol(col);
  int decimals = grid.GetCellType() == kiv::spread::kFloat ? static_cast<int>(grid.GetTypeFloatDecimalPlaces())
                                                           : gridlink::MoneyDecimals();
  // A number too long for the field becomes stars, never a cut number.
  char text[19];
  Qlb_FloatToStr(text, sizeof text, value, decimals, true);
  grid.SetValue(text);
}

char* Qlb_SprdGetString(CSpreadSheet& grid, long row, long col, int maxLength) {
  // Sizes outside 1 to 512 fall back to the whole buffer: 0 and 600 both give 512, while 20 stays
  // 20.
  int size = maxLength <= 0 || maxLength > static_cast<int>(sizeof g_Text) ? static_cast<int>(sizeof g_Text) : maxLength;
  kiv::copyText(cellValue(grid, row, col).str(), g_Text, size);
  return g_Text;
}

void Qlb_SprdSetString(CSpreadSheet& grid, long row, long col, const char* text) {
  if (text) setCellValue(grid, row, col, text);
}

QLB_DATE* Qlb_SprdGetDate(CSpreadSheet& grid, long row, long col) {
  g_Date = gridlink::DateFromUsText(cellValue(grid, row, col));
  return &g_Date;
}

void Qlb_SprdSetDate(CSpreadSheet& grid, long row, long col, const QLB_DATE* date) {
  // The date is dereferenced unchecked, so it must not be null.
  setCellValue(grid, row, col, gridlink::UsDateText(*date).c_str());
}

void Qlb_SprdSetCheck(CSpreadSheet& grid, long row, long col, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  setCellValue(grid, row, col, text);
}

void Qlb_SprdReset(CSpreadSheet& grid, long rows) {
  if (Qlb__InternalError(grid.GetSafeHwnd() == nullptr, 1000, "Gridlink", 1215)) return;
  // The clearing runs over the old row total, hence before the total changes; a negative `rows`
  // keeps that total.
  gridlink::ClearRows(grid, grid.GetMaxRows());
  if (rows >= 0) grid.SetMaxRows(rows);
}
