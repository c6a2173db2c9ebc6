#pragma once
// The graphics calls of the Windows interface that the modules make, over
// kiv::gdi::DeviceContext. Text is UTF-8; lengths count bytes.
#include "DeviceContext.h"
#include "gdi_types.h"

int MulDiv(int number, int numerator, int denominator);

HFONT CreateFontIndirectA(const LOGFONTA* logfont);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// False while the object is selected into a context; it then stays.
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int which);
BOOL DeleteDC(HDC dc);

HPEN CreatePen(int style, int width, COLORREF color);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
// The outline with the selected pen; the inside is left as it is.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);

int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL SetWindowExtEx(HDC dc, int cx, int cy, SIZE* previous);
BOOL SetViewportExtEx(HDC dc, int cx, int cy, SIZE* previous);
BOOL GetWindowExtEx(HDC dc, SIZE* size);
BOOL GetViewportExtEx(HDC dc, SIZE* size);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);
int GetDeviceCaps(HDC dc, int index);

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics);
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                 const int* spacing);

int StartDocA(HDC dc, const DOCINFOA* info);  // > 0 on success
int EndDoc(HDC dc);
int AbortDoc(HDC dc);
int StartPage(HDC dc);
int EndPage(HDC dc);
