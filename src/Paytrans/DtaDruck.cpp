/*
 * Prints a control file on the printer chosen for the run or else the default one.
 * Dta_PrintControlFile sets up job and font and leaves the page breaks to printPages. The outcome
 * goes back through DtaDrucker, which also carries a newly chosen printer into the next call.
 */
#include "DtaDruck.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "Messages.h"
#include "QlbModMsg.h"
#include "Utf8.h"

namespace {

constexpr const char* kTitle = "Ausdrucken von Begleitzettel";
constexpr const char* kFace = "courier new";
constexpr int kSize = 12;

struct DtaDruckObjekt {
  std::string strTitel;
  std::string strDatei;
  int nRand = 30;
  int nOben = 30;
  int nSchritt = 30;
  int nZeilenProSeite = 60;
  int nSeitenhoehe = 0;
  int nGeraet = 0;
  QLB_PRINT pJob = nullptr;
  HFONT hFont = nullptr;

  // Runs on each return path, so a print given up early still deletes its job.
  ~DtaDruckObjekt() {
    if (hFont) Qlb_PrintFontDestroy(pJob);
    Qlb_PrintDelete(pJob);
  }
};

// Prefers the print library's reason to the caller's text, and returns false so that callers can
// pass it on.
bool failed(DtaDrucker& drucker, const std::string& what) {
  const char* reason = Qlb_PrintLastError();
  drucker.grund = *reason ? std::string(reason) : what;
  return false;
}

bool printPages(DtaDruckObjekt& d, DtaDrucker& drucker) {
  QLB_DC dc = Qlb_PrintDCGet(d.pJob);
  int height = 0, leading = 0;
  Qlb_FontGetPhysMetrics(dc, kFace, kSize, d.nGeraet, FALSE, FALSE, FALSE, &height, &leading);
  int lineHeight = height + leading;
  if (lineHeight != 0) {
    d.nRand = d.nOben = d.nSchritt = lineHeight;
    d.nZeilenProSeite = d.nSeitenhoehe / lineHeight - 10;
  }
  std::ifstream in(d.strDatei, std::ios::binary);
  if (!in) {
    drucker.grund = "Die Kontrolldatei " + d.strDatei + " kann nicht gelesen werden: " + std::strerror(errno);
    return false;
  }
  if (!Qlb_PrintPageBegin(d.pJob)) return false;
  int x = d.nRand, y = d.nOben;
  bool ok = true;
  for (std::string line; ok && std::getline(in, line);) {
    bool formFeed = !line.empty() && line[0] == '\f';
    // A line that would reach past the page's foot goes onto the next page.
    bool full = !formFeed && y + d.nSchritt + lineHeight > d.nSeitenhoehe;
    // With a page height of 100 and a line height of 10, lines print at 20 to 90; the next would
    // end at 110 and opens a new page. A form feed line is itself not printed.
    if (formFeed || full) {
      ok = Qlb_PrintPageEnd(d.pJob) && Qlb_PrintPageBegin(d.pJob);
      x = d.nRand;
      y = d.nOben;
      if (formFeed) continue;
    }
    y += d.nSchritt;
    ok = ok && Qlb_FontTextOut(dc, x, y, line.c_str(), static_cast<int>(line.size()));
  }
  // The page is ended first, so that it is closed also after a line that failed.
  return Qlb_PrintPageEnd(d.pJob) && ok;
}

}  // namespace

bool Dta_PrintControlFile(const std::string& path, DtaDrucker& drucker) {
  DtaDruckObjekt d;
  d.strTitel = std::string(kiv::utf8Head(kTitle, 80));
  d.strDatei = path;
  drucker.nichtBereit = false;
  drucker.grund.clear();
  d.pJob = Qlb_PrintCreate(drucker.gewaehlt ? &*drucker.gewaehlt : nullptr);
  if (!d.pJob && !drucker.gewaehlt) return failed(drucker, "Es gibt keinen Drucker");
  if (!d.pJob || !Qlb_PrintIsValid(d.pJob)) {
    drucker.nichtBereit = true;
    Qlb_ModMsg(MSG_DRUCKER_NICHT_BEREIT);
    if (Qlb_PrintDlg(&d.pJob)) {
      QLB_PRINT_INFO info;
      if (Qlb_PrintInfoGet(d.pJob, &info)) drucker.gewaehlt = info;
    }
    // False even after a choice: the caller repeats the print, which then uses the printer kept in
    // gewaehlt.
    return false;
  }
  if (!Qlb_PrintBegin(d.pJob)) return failed(drucker, "Der Druckauftrag kann nicht beginnen");
  QLB_PRINT_INFO info;
  Qlb_PrintInfoGet(d.pJob, &info);
  d.nSeitenhoehe = info.metrics.nPageHeight;
  d.nGeraet = info.metrics.nDeviceValue;
  d.hFont = Qlb_PrintFontCreate(d.pJob, kFace, kSize, d.nGeraet);
  bool ok = false;
  if (Qlb_PrintOpen(d.pJob, d.strTitel.c_str())) {
    ok = printPages(d, drucker);
    ok = Qlb_PrintClose(d.pJob) && ok;
  }
  Qlb_PrintEnd(d.pJob);
  d.hFont = nullptr;  // ended with the job's context
  // Keeps a reason printPages has already given.
  if (!ok && drucker.grund.empty()) failed(drucker, "Der Druck ist fehlgeschlagen");
  return ok;
}
