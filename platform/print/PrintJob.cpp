/*
 * Carries a print job from the choice of a printer to its finished document. A job holds the
 * printer and, between Qlb_PrintBegin and Qlb_PrintEnd, a device context whose sink writes for
 * that printer; document, page, band and font calls work on this context and fail without it. The
 * calls nest: begin, open, page begin, page end, close, end. Qlb_PrintDelete also ends a job still
 * begun.
 */
#include <algorithm>
#include <cstring>
#include <memory>

#include "Desktop.h"
#include "Printers.h"
#include "QlbPrint.h"
#include "Transcript.h"
#include "Utf8.h"

using kiv::print::Printer;

// The job owns dc and font, and releases them in Qlb_PrintEnd and Qlb_PrintFontDestroy.
// previousFont is only borrowed from the context and is not deleted here.
struct QlbPrintJob {
  Printer printer;
  HDC dc = nullptr;
  HFONT font = nullptr;          // the job's font, selected into dc
  HFONT previousFont = nullptr;  // what dc held before it
  int bands = 0;                 // bands handed out on the current page
};

namespace {

std::string seenAs(const Printer& p) { return p.name + " auf " + p.port; }

}  // namespace

QLB_PRINT Qlb_PrintCreate(const QLB_PRINT_INFO* description) {
  if (!description) return new QlbPrintJob{kiv::print::defaultPrinter()};
  // The name must match exactly, and the first match wins. The list is read anew here, so a
  // description stored earlier yields null once its queue is gone.
  for (const Printer& p : kiv::print::printers())
    if (p.name == description->szDevice) return new QlbPrintJob{p};
  return nullptr;
}

void Qlb_PrintDelete(QLB_PRINT job) {
  if (!job) return;
  // Ending first frees the font and the context, which would be lost with the job.
  Qlb_PrintEnd(job);
  delete job;
}

BOOL Qlb_PrintIsValid(QLB_PRINT job) {
  if (!job) return FALSE;
  // A queue counts as valid without being asked. The PDF printer needs an output folder, which is
  // empty while there are no host services.
  return job->printer.kind == Printer::Kind::Cups || !kiv::print::outputFolder().empty();
}

BOOL Qlb_PrintDlg(QLB_PRINT* job, HWND /*parent*/) {
  if (!job) return FALSE;
  std::vector<Printer> list = kiv::print::printers();
  kiv::PrinterRequest request;
  for (size_t i = 0; i < list.size(); ++i) {
    // The request keeps the order of list, so the chosen index can be used on list directly.
    request.printers.push_back(seenAs(list[i]));
    if (*job && list[i].name == (*job)->printer.name) request.current = static_cast<int>(i);
  }
  int chosen = kiv::desktop().choosePrinter(request);
  if (chosen < 0 || chosen >= static_cast<int>(list.size())) {
    kiv::Transcript::instance().record("print-dialog", {{"answer", "cancel"}});
    return FALSE;
  }
  kiv::Transcript::instance().record("print-dialog", {{"printer", list[chosen].name}, {"answer", "ok"}});
  // A job that exists keeps its handle and changes its printer. A context already begun still has
  // the sink of the former printer; the new one counts from the next Qlb_PrintBegin that makes a
  // context.
  if (!*job) *job = new QlbPrintJob{};
  (*job)->printer = list[chosen];
  return TRUE;
}

BOOL Qlb_PrintInfoGet(QLB_PRINT job, QLB_PRINT_INFO* info) {
  if (!job || !info) return FALSE;
  // Clearing everything also leaves both margin offsets at 0.
  std::memset(info, 0, sizeof *info);
  kiv::copyBounded(info->szDevice, sizeof info->szDevice, job->printer.name);
  kiv::copyBounded(info->szDriver, sizeof info->szDriver, job->printer.kind == Printer::Kind::Pdf ? "PDF" : "CUPS");
  kiv::copyBounded(info->szPort, sizeof info->szPort, job->printer.port);
  kiv::gdi::PageFormat format = kiv::print::pageFormat();
  // A4 at 300 dots per inch is about 2480 by 3508 units, well within 16 bits; a much higher
  // resolution would not fit.
  info->metrics.nPageHeight = static_cast<int16_t>(format.height);
  info->metrics.nPageWidth = static_cast<int16_t>(format.width);
  info->metrics.nLogPixelsX = static_cast<int16_t>(format.dpi);
  info->metrics.nDeviceValue = static_cast<int16_t>(format.dpi);
  return TRUE;
}

BOOL Qlb_PrintGetInfoEC(QLB_PRINT job, QLB_DEVICE_METRICS* metrics, double* widthMm, double* heightMm,
                        int /*deviceKind*/) {
  QLB_PRINT_INFO info;
  if (!Qlb_PrintInfoGet(job, &info)) {
    kiv::MessageBoxRequest box;
    box.text = "Es ist kein Drucker eingerichtet.";
    box.style = '!';
    kiv::desktop().messageBox(box);
    return FALSE;
  }
  if (metrics) *metrics = info.metrics;
  kiv::gdi::PageFormat format = kiv::print::pageFormat();
  // Pixels to millimetres: 600 pixels at 300 per inch are 2 inches, or 50.8 mm.
  if (widthMm) *widthMm = format.width * 25.4 / format.dpi;
  if (heightMm) *heightMm = format.height * 25.4 / format.dpi;
  return TRUE;
}

BOOL Qlb_PrintBegin(QLB_PRINT job, HWND /*parent*/) {
  if (!Qlb_PrintIsValid(job)) return FALSE;
  // A repeated begin keeps the existing context and any document open in it.
  if (!job->dc) job->dc = new kiv::gdi::DeviceContext(kiv::print::pageFormat(), kiv::print::jobSink(job->printer));
  return TRUE;
}

BOOL Qlb_PrintEnd(QLB_PRINT job) {
  if (!job || !job->dc) return FALSE;
  // The font goes first, because Qlb_PrintFontDestroy needs the context to select the former font
  // again.
  Qlb_PrintFontDestroy(job);
  DeleteDC(job->dc);
  job->dc = nullptr;
  return TRUE;
}

QLB_DC Qlb_PrintDCGet(QLB_PRINT job) { return job ? job->dc : nullptr; }

BOOL Qlb_PrintOpen(QLB_PRINT job, const char* documentName) {
  if (!job || !job->dc) return FALSE;
  DOCINFOA doc{sizeof(DOCINFOA), documentName ? documentName : "", nullptr};
  return StartDocA(job->dc, &doc) > 0;
}

BOOL Qlb_PrintClose(QLB_PRINT job) { return job && job->dc && EndDoc(job->dc) > 0; }

// The pointer leads into a text shared by all jobs, which the next document begun clears; copy it
// to keep it.
const char* Qlb_PrintLastError() { return kiv::print::lastFailure().c_str(); }

BOOL Qlb_PrintPageBegin(QLB_PRINT job) {
  if (!job || !job->dc || StartPage(job->dc) <= 0) return FALSE;
  job->bands = 0;
  return TRUE;
}

BOOL Qlb_PrintPageEnd(QLB_PRINT job) { return job && job->dc && EndPage(job->dc) > 0; }

BOOL Qlb_PrintPageNextBand(QLB_PRINT job, RECT* band) {
  if (!job || !job->dc || !band || !job->dc->inPage()) return FALSE;
  // Counting after the test gives the whole page at 0 and the empty end band on later calls, until
  // Qlb_PrintPageBegin starts again at 0.
  if (job->bands++ == 0)
    *band = RECT{0, 0, job->dc->deviceCaps(HORZRES), job->dc->deviceCaps(VERTRES)};
  else
    *band = RECT{0, 0, 0, 0};
  return TRUE;
}

// The callback runs on the calling thread, so its data need only live until this call returns.
BOOL Qlb_PrintStartThread(QLB_PRINT_PROC proc, intptr_t data) { return proc && proc(data); }

namespace {

HFONT setJobFont(QLB_PRINT job, HFONT font) {
  if (!font) return nullptr;
  HGDIOBJ before = SelectObject(job->dc, font);
  // Only the first font saves what the context held. A later one replaces the job's own font,
  // which can be deleted because the new one is already selected.
  if (job->font)
    DeleteObject(job->font);
  else
    job->previousFont = static_cast<HFONT>(before);
  job->font = font;
  return font;
}

}  // namespace

HFONT Qlb_PrintFontCreate(QLB_PRINT job, const char* face, int size, int deviceValue) {
  if (!job || !job->dc) return nullptr;
  return setJobFont(job, Qlb_FontCreate(job->dc, face, size, deviceValue, FALSE, FALSE, FALSE));
}

HFONT Qlb_PrintFontSet(QLB_PRINT job, const char* face, int size, int deviceValue, BOOL bold, BOOL italic,
                       BOOL underline) {
  if (!job || !job->dc) return nullptr;
  return setJobFont(job, Qlb_FontCreate(job->dc, face, size, deviceValue, bold, italic, underline));
}

BOOL Qlb_PrintFontDestroy(QLB_PRINT job) {
  if (!job || !job->dc || !job->font) return FALSE;
  SelectObject(job->dc, job->previousFont ? job->previousFont : kiv::gdi::stockFont());
  DeleteObject(job->font);
  job->font = nullptr;
  // With both fields null, the next font set saves the context's font afresh.
  job->previousFont = nullptr;
  return TRUE;
}
