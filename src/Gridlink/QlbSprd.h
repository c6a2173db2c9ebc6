#pragma once
// Single cells of a grid by row and column, read and written as numbers,
// texts, dates and check marks. Returned texts and dates live in static
// buffers that the next call of the same function overwrites.
#include "CSpreadSheet.h"
#include "QlbDate.h"

KIV_EXPORT long Qlb_SprdGetLong(CSpreadSheet& grid, long row, long col);
KIV_EXPORT void Qlb_SprdSetLong(CSpreadSheet& grid, long row, long col, long value);
KIV_EXPORT double Qlb_SprdGetDouble(CSpreadSheet& grid, long row, long col);
KIV_EXPORT void Qlb_SprdSetDouble(CSpreadSheet& grid, long row, long col, double value);
// At most maxLength - 1 characters; 0 or above 512 means 512.
KIV_EXPORT char* Qlb_SprdGetString(CSpreadSheet& grid, long row, long col, int maxLength);
// A null text leaves the grid alone, the current cell included.
KIV_EXPORT void Qlb_SprdSetString(CSpreadSheet& grid, long row, long col, const char* text);
KIV_EXPORT QLB_DATE* Qlb_SprdGetDate(CSpreadSheet& grid, long row, long col);
KIV_EXPORT void Qlb_SprdSetDate(CSpreadSheet& grid, long row, long col, const QLB_DATE* date);
KIV_EXPORT void Qlb_SprdSetCheck(CSpreadSheet& grid, long row, long col, int value);
// Clears the text of every row; rows >= 0 becomes the row total.
KIV_EXPORT void Qlb_SprdReset(CSpreadSheet& grid, long rows);
