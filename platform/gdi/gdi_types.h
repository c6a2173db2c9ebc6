#pragma once
// The records and constants of page output the modules are written against,
// with the layouts the Windows graphics interface gives them (LOGFONT is
// 60 bytes, as form files store it).
#include <cstdint>

#include "win_types.h"

// POINT, SIZE and RECT come with win_types.h, shared with the window model.

enum : int { LF_FACESIZE = 32 };

struct LOGFONTA {
  LONG lfHeight;  // < 0: character height, > 0: cell height, in logical units
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;  // 400 normal, 700 bold
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
};
using LOGFONT = LOGFONTA;
static_assert(sizeof(LOGFONTA) == 60);

struct TEXTMETRICA {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
};
using TEXTMETRIC = TEXTMETRICA;

struct DOCINFOA {
  int cbSize;
  LPCSTR lpszDocName;
  LPCSTR lpszOutput;
};

namespace kiv::gdi {
class DeviceContext;
class GdiObject;
class Font;
class Pen;
}  // namespace kiv::gdi

using HDC = kiv::gdi::DeviceContext*;
using HGDIOBJ = kiv::gdi::GdiObject*;
using HFONT = kiv::gdi::Font*;
using HPEN = kiv::gdi::Pen*;

// Colours as 0x00BBGGRR; pages are drawn in black, so a pen's colour is kept only.
using COLORREF = DWORD;
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16); }

// Pen styles: a solid pen draws, a null pen draws nothing.
enum : int { PS_SOLID = 0, PS_NULL = 5 };

// Font weights.
enum : LONG { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };

// Mapping modes.
enum : int {
  MM_TEXT = 1,
  MM_LOMETRIC = 2,
  MM_HIMETRIC = 3,
  MM_LOENGLISH = 4,
  MM_HIENGLISH = 5,
  MM_TWIPS = 6,
  MM_ISOTROPIC = 7,
  MM_ANISOTROPIC = 8,
};

// Text alignment flags.
enum : UINT {
  TA_NOUPDATECP = 0,
  TA_UPDATECP = 1,
  TA_LEFT = 0,
  TA_RIGHT = 2,
  TA_CENTER = 6,
  TA_TOP = 0,
  TA_BOTTOM = 8,
  TA_BASELINE = 24,
};
constexpr UINT GDI_ERROR = 0xFFFFFFFFu;

// ExtTextOut options.
enum : UINT { ETO_OPAQUE = 2, ETO_CLIPPED = 4 };

// GetDeviceCaps indexes.
enum : int {
  HORZSIZE = 4,   // millimetres
  VERTSIZE = 6,
  HORZRES = 8,    // device units
  VERTRES = 10,
  LOGPIXELSX = 88,
  LOGPIXELSY = 90,
  PHYSICALWIDTH = 110,
  PHYSICALHEIGHT = 111,
  PHYSICALOFFSETX = 112,
  PHYSICALOFFSETY = 113,
};

// Stock objects.
enum : int { BLACK_PEN = 7, NULL_PEN = 8, SYSTEM_FONT = 13, DEVICE_DEFAULT_FONT = 14 };
