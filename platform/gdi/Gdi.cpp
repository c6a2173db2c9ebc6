/*
 * Offers the Windows GDI calls as thin functions over DeviceContext, Font and Pen. Each call
 * checks its handles and pointers, turns text and length into a string view and passes the work
 * on; failures come back as the value GDI callers test for. Fonts and pens made here belong to the
 * caller, who selects them, selects the previous object back and then deletes them. The selection
 * counts kept by the context make DeleteObject refuse an object still in use.
 */
#include "Gdi.h"

#include <cmath>
#include <cstdint>
#include <string_view>

using kiv::gdi::DeviceContext;
using kiv::gdi::Font;
using kiv::gdi::Pen;

// The product is taken in 64 bits, so it cannot overflow before the division. MulDiv(10, 600, 72)
// is 6000 / 72 = 83.3 and gives 83; MulDiv(-5, 1, 2) gives -3. A zero denominator or a result
// beyond int gives -1, which can also be a genuine result.
int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  int64_t p = int64_t(number) * numerator;
  int64_t d = denominator;
  // The sign moves to the product, so the rounding below deals with a positive divisor only.
  if (d < 0) {
    p = -p;
    d = -d;
  }
  // rounded half away from zero, as the Windows call does
  int64_t q = p >= 0 ? (p + d / 2) / d : -((-p + d / 2) / d);
  if (q > INT32_MAX || q < INT32_MIN) return -1;
  return static_cast<int>(q);
}

HFONT CreateFontIndirectA(const LOGFONTA* logfont) { return logfont ? new Font(*logfont) : nullptr; }

// The object's real type decides which slot it replaces. The previous object of the same kind is
// returned, for the caller to select back.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!dc) return nullptr;
  if (auto* pen = dynamic_cast<Pen*>(object)) return dc->selectPen(pen);
  auto* font = dynamic_cast<Font*>(object);
  if (!font) return nullptr;
  return dc->selectFont(font);
}

BOOL DeleteObject(HGDIOBJ object) {
  // Stock objects are shared statics: deleting them reports success but leaves them alone. Null
  // reports failure.
  if (!object || object == kiv::gdi::stockFont() || object == kiv::gdi::stockPen() ||
      object == kiv::gdi::nullPen())
    return object != nullptr;
  if (object->selections > 0) return FALSE;
  delete object;
  return TRUE;
}

HGDIOBJ GetStockObject(int which) {
  switch (which) {
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return kiv::gdi::stockFont();
    case BLACK_PEN: return kiv::gdi::stockPen();
    case NULL_PEN: return kiv::gdi::nullPen();
    default: return nullptr;
  }
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // Other styles give null instead of a solid line in their place. A negative width becomes 0, the
  // thinnest line.
  if (style != PS_SOLID && style != PS_NULL) return nullptr;
  return new Pen(style, width < 0 ? 0 : width, color);
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return FALSE;
  // Read before the move, or the caller would get the new position.
  if (previous) *previous = dc->currentPosition();
  dc->moveTo(x, y);
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) { return dc && dc->lineTo(x, y); }

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return dc && dc->rectangle(left, top, right, bottom);
}

// The context's destructor aborts an open document and gives back its font and pen, which can be
// deleted after this.
BOOL DeleteDC(HDC dc) {
  delete dc;
  return dc != nullptr;
}

// 0 stands for failure, here for a null context and in setMapMode for an unknown mode.
int SetMapMode(HDC dc, int mode) { return dc ? dc->setMapMode(mode) : 0; }
int GetMapMode(HDC dc) { return dc ? dc->mapMode() : 0; }

BOOL SetWindowExtEx(HDC dc, int cx, int cy, SIZE* previous) {
  if (!dc) return FALSE;
  // Filled in even when the new extent is then refused or ignored.
  if (previous) *previous = dc->windowExt();
  return dc->setWindowExt(cx, cy);
}

BOOL SetViewportExtEx(HDC dc, int cx, int cy, SIZE* previous) {
  if (!dc) return FALSE;
  if (previous) *previous = dc->viewportExt();
  return dc->setViewportExt(cx, cy);
}

BOOL GetWindowExtEx(HDC dc, SIZE* size) {
  if (!dc || !size) return FALSE;
  *size = dc->windowExt();
  return TRUE;
}

BOOL GetViewportExtEx(HDC dc, SIZE* size) {
  if (!dc || !size) return FALSE;
  *size = dc->viewportExt();
  return TRUE;
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return FALSE;
  if (previous) *previous = dc->windowOrg();
  dc->setWindowOrg(x, y);
  return TRUE;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous) {
  if (!dc) return FALSE;
  if (previous) *previous = dc->viewportOrg();
  dc->setViewportOrg(x, y);
  return TRUE;
}

// Converts the points in place, rounding to the nearest unit. The way back can therefore differ:
// with 2540 units on 600 and both origins 0, x 1 becomes 0.24, so 0, and DPtoLP returns 0.
BOOL LPtoDP(HDC dc, POINT* points, int count) {
  if (!dc || !points) return FALSE;
  for (int i = 0; i < count; ++i)
    points[i] = {static_cast<LONG>(std::lround(dc->toDeviceX(points[i].x))),
                 static_cast<LONG>(std::lround(dc->toDeviceY(points[i].y)))};
  return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  if (!dc || !points) return FALSE;
  for (int i = 0; i < count; ++i)
    points[i] = {static_cast<LONG>(std::lround(dc->toLogicalX(points[i].x))),
                 static_cast<LONG>(std::lround(dc->toLogicalY(points[i].y)))};
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) { return dc ? dc->deviceCaps(index) : 0; }

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* metrics) {
  if (!dc || !metrics) return FALSE;
  *metrics = dc->textMetrics();
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, SIZE* size) {
  // Null text is accepted only with length 0 and then measured as empty. The length counts bytes,
  // not characters.
  if (!dc || !size || (!text && length > 0) || length < 0) return FALSE;
  *size = dc->textExtent(std::string_view(text ? text : "", length));
  return TRUE;
}

UINT SetTextAlign(HDC dc, UINT align) { return dc ? dc->setTextAlign(align) : GDI_ERROR; }
UINT GetTextAlign(HDC dc) { return dc ? dc->textAlign() : GDI_ERROR; }

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
  if (!dc || length < 0 || (!text && length > 0)) return FALSE;
  return dc->textOut(x, y, nullptr, std::string_view(text ? text : "", length));
}

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                 const int* /*spacing*/) {
  if (!dc || (!text && length > 0)) return FALSE;
  // The rectangle counts only with ETO_CLIPPED; other options have no effect, and character
  // spacing is ignored.
  const RECT* clip = (options & ETO_CLIPPED) ? rect : nullptr;
  return dc->textOut(x, y, clip, std::string_view(text ? text : "", length));
}

// Success is 1, not a job number. A missing info or document name gives an empty title.
int StartDocA(HDC dc, const DOCINFOA* info) {
  if (!dc) return -1;
  return dc->startDoc(info && info->lpszDocName ? info->lpszDocName : "") ? 1 : -1;
}

// The condition covers the whole && expression, so a null context gives -1 just like a refused
// call.
int EndDoc(HDC dc) { return dc && dc->endDoc() ? 1 : -1; }
int AbortDoc(HDC dc) { return dc && dc->abortDoc() ? 1 : -1; }
int StartPage(HDC dc) { return dc && dc->startPage() ? 1 : -1; }
int EndPage(HDC dc) { return dc && dc->endPage() ? 1 : -1; }
