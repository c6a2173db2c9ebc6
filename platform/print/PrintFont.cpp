/*
 * Turns a face, a point size and style flags into fonts and selects them into device contexts.
 * Qlb_FontDCSet enters its fonts in a locked set that Qlb_FontDCReset shares: a font leaving a
 * context is deleted only if the set holds it, so fonts from elsewhere survive. Qlb_FontCreate
 * does the size arithmetic for the others and leaves the new font to its caller.
 */
#include <cstring>
#include <mutex>
#include <set>

#include "QlbPrint.h"

namespace {

// Fonts Qlb_FontDCSet selected: replaced or reset, they are deleted.
std::mutex setFontsLock;
std::set<HFONT> setFonts;

void dropIfSet(HGDIOBJ object) {
  auto* font = static_cast<HFONT>(object);
  std::lock_guard lock(setFontsLock);
  if (setFonts.erase(font)) DeleteObject(font);
}

}  // namespace

HFONT Qlb_FontCreate(QLB_DC dc, const char* face, int size, int deviceValue, BOOL bold, BOOL italic,
                     BOOL underline) {
  if (!dc || !face || size <= 0) return nullptr;
  int perInch = deviceValue > 0 ? deviceValue : GetDeviceCaps(dc, LOGPIXELSY);
  LOGFONTA lf{};
  // points to device units, then to the context's logical units
  double height = double(MulDiv(size, perInch, 72)) / dc->scaleY();
  // 12 points at 300 per inch give 50 device units, and a vertical scale of 2 makes that 25. The
  // minus sign asks for character height instead of cell height.
  lf.lfHeight = -static_cast<LONG>(height + 0.5);
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = italic ? 1 : 0;
  lf.lfUnderline = underline ? 1 : 0;
  // lf starts zeroed, so a face cut to LF_FACESIZE - 1 bytes stays terminated.
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

HFONT Qlb_FontDCSet(QLB_DC dc, const char* face, int size, int deviceValue, BOOL bold, BOOL italic,
                    BOOL underline, HFONT* previous) {
  HFONT font = Qlb_FontCreate(dc, face, size, deviceValue, bold, italic, underline);
  if (!font) return nullptr;
  HGDIOBJ before = SelectObject(dc, font);
  {
    std::lock_guard lock(setFontsLock);
    setFonts.insert(font);
  }
  // The first call finds *previous null and hands the old font to the caller. A later call finds
  // it filled and deletes the font set before, which has already left the context.
  if (previous && !*previous)
    *previous = static_cast<HFONT>(before);
  else
    dropIfSet(before);
  return font;
}

BOOL Qlb_FontDCReset(QLB_DC dc, HFONT previous) {
  if (!dc) return FALSE;
  // SelectObject runs first, so the font is out of the context before it is deleted.
  dropIfSet(SelectObject(dc, previous ? previous : kiv::gdi::stockFont()));
  return TRUE;
}

BOOL Qlb_FontGetPhysMetrics(QLB_DC dc, const char* face, int size, int deviceValue, BOOL bold, BOOL italic,
                            BOOL underline, int* height, int* externalLeading) {
  HFONT font = Qlb_FontCreate(dc, face, size, deviceValue, bold, italic, underline);
  if (!font) return FALSE;
  HGDIOBJ before = SelectObject(dc, font);
  TEXTMETRICA tm;
  BOOL ok = GetTextMetricsA(dc, &tm);
  // The font must leave the context before DeleteObject; the result is kept in ok so that both
  // paths clean up.
  SelectObject(dc, before);
  DeleteObject(font);
  if (!ok) return FALSE;
  if (height) *height = tm.tmHeight;
  if (externalLeading) *externalLeading = tm.tmExternalLeading;
  return TRUE;
}

BOOL Qlb_FontTextOut(QLB_DC dc, int x, int y, const char* text, int length) {
  if (!text) return FALSE;
  return TextOutA(dc, x, y, text, length < 0 ? static_cast<int>(std::strlen(text)) : length);
}

BOOL Qlb_PrintFontTextAlignDefault(QLB_DC dc) {
  return dc && SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP) != GDI_ERROR;
}
