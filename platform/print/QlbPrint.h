#pragma once
// The in-house print library: print jobs on a chosen printer, fonts by face,
// size and style, and text output, on the page output of platform/gdi.
//
// A job is created on a printer (the company's default printer, which writes
// a PDF into the company's output folder, or a CUPS queue) and lives until
// Qlb_PrintDelete. Between Qlb_PrintBegin and Qlb_PrintEnd it has a device
// context (MM_TEXT, device units of the printer); between Qlb_PrintOpen and
// Qlb_PrintClose a document, whose pages lie between Qlb_PrintPageBegin and
// Qlb_PrintPageEnd. Closing the document hands it to the printer.
//
// Sizes of fonts are points; the device value turns points into device units
// (the printer's pixels per inch; 0 takes the context's own).
#include <cstddef>
#include <cstdint>

#include "Gdi.h"

using QLB_DC = HDC;
struct QlbPrintJob;
using QLB_PRINT = QlbPrintJob*;

#pragma pack(push, 2)
struct QLB_DEVICE_METRICS {
  int16_t nPageHeight;   // printable height, device units
  int16_t nPageWidth;    // printable width, device units
  int16_t nLogPixelsX;
  int16_t nDeviceValue;  // pixels per inch vertically: what the font calls take
  int16_t nOffsetX;      // unprintable margin, device units
  int16_t nOffsetY;
};

// The job description. The device metrics stand at offset 180, so the device
// value is the 16-bit value at offset 186.
struct QLB_PRINT_INFO {
  char szDevice[80];  // the printer's name
  char szDriver[32];  // "PDF" or "CUPS"
  char szPort[68];    // where the pages go: the output folder or the queue
  QLB_DEVICE_METRICS metrics;
};
#pragma pack(pop)
static_assert(offsetof(QLB_PRINT_INFO, metrics) == 180);
static_assert(offsetof(QLB_PRINT_INFO, metrics.nDeviceValue) == 186);

// A page callback: gets the data value handed over, true when it succeeded.
using QLB_PRINT_PROC = bool (*)(intptr_t data);

// Jobs. Qlb_PrintCreate with null takes the default printer, else the
// printer the description names; null when there is none.
QLB_PRINT Qlb_PrintCreate(const QLB_PRINT_INFO* description);
void Qlb_PrintDelete(QLB_PRINT job);
BOOL Qlb_PrintIsValid(QLB_PRINT job);
// The printer selection through the desktop. Creates the job when *job is
// null; false when the user cancelled (the job then stays as it was).
BOOL Qlb_PrintDlg(QLB_PRINT* job, HWND parent = nullptr);
BOOL Qlb_PrintInfoGet(QLB_PRINT job, QLB_PRINT_INFO* info);
// The device metrics and, when asked, the page's width and height in
// millimetres; a job without a printer is told to the user.
BOOL Qlb_PrintGetInfoEC(QLB_PRINT job, QLB_DEVICE_METRICS* metrics, double* widthMm, double* heightMm,
                        int deviceKind);

// Device context, documents and pages.
BOOL Qlb_PrintBegin(QLB_PRINT job, HWND parent = nullptr);
BOOL Qlb_PrintEnd(QLB_PRINT job);  // drops an unclosed document
QLB_DC Qlb_PrintDCGet(QLB_PRINT job);
BOOL Qlb_PrintOpen(QLB_PRINT job, const char* documentName);
BOOL Qlb_PrintClose(QLB_PRINT job);
BOOL Qlb_PrintPageBegin(QLB_PRINT job);
BOOL Qlb_PrintPageEnd(QLB_PRINT job);
// One band per page: the first call of a page gives the whole page, the next
// one a band whose bottom is 0. False outside a page.
BOOL Qlb_PrintPageNextBand(QLB_PRINT job, RECT* band);
// Why the document opened last could not be printed (what failed and the
// system's reason); empty when it was printed or no reason is known.
const char* Qlb_PrintLastError();
// Runs the callback with the data and returns its result once the document
// it prints is finished.
BOOL Qlb_PrintStartThread(QLB_PRINT_PROC proc, intptr_t data);

// The job's font: Qlb_PrintFontCreate selects a plain font into the job's
// context, Qlb_PrintFontSet one with style flags in its place; both keep the
// font selected before, which Qlb_PrintFontDestroy selects again.
HFONT Qlb_PrintFontCreate(QLB_PRINT job, const char* face, int size, int deviceValue);
HFONT Qlb_PrintFontSet(QLB_PRINT job, const char* face, int size, int deviceValue, BOOL bold, BOOL italic,
                       BOOL underline);
BOOL Qlb_PrintFontDestroy(QLB_PRINT job);
// Left and top alignment, no current position.
BOOL Qlb_PrintFontTextAlignDefault(QLB_DC dc);

// Fonts on any context. Qlb_FontDCSet selects a new font; *previous (when
// given and still null) keeps the font selected before the first call, and
// a font an earlier call selected is deleted when it is replaced.
// Qlb_FontDCReset selects the kept font again and deletes the one set.
HFONT Qlb_FontCreate(QLB_DC dc, const char* face, int size, int deviceValue, BOOL bold, BOOL italic,
                     BOOL underline);
HFONT Qlb_FontDCSet(QLB_DC dc, const char* face, int size, int deviceValue, BOOL bold, BOOL italic,
                    BOOL underline, HFONT* previous);
BOOL Qlb_FontDCReset(QLB_DC dc, HFONT previous);
// The cell height (ascent + descent) and the external leading of the font,
// in logical units of the context.
BOOL Qlb_FontGetPhysMetrics(QLB_DC dc, const char* face, int size, int deviceValue, BOOL bold, BOOL italic,
                            BOOL underline, int* height, int* externalLeading);
// Text at (x, y) with the context's font and alignment; length in bytes, -1
// for the whole zero-terminated text.
BOOL Qlb_FontTextOut(QLB_DC dc, int x, int y, const char* text, int length);
