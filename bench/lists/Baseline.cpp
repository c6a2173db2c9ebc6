/*
 * Writes the whole journal as a landscape PDF with little more than a database cursor and drawing
 * calls. drawBaseline reads the rows in order of period and tells Pages::row when the period
 * changes. Pages moves a vertical position down line by line, starts a page when none is open or
 * the room runs out, and prints running totals at each page end. close() must come last, as it
 * ends the open page and then the document.
 */
#include "Baseline.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "DeviceContext.h"
#include "Gdi.h"
#include "PdfSink.h"
#include "Statements.h"

namespace {

struct Row {
  int64_t nr, periode, soll, haben;
  double sollbetrag, habenbetrag;
  std::string text, datum;
};

// The journal list's columns (1/10 mm from the page's left) and the table's
// top and bottom: what Journal.l13 says, in the units the engine draws in.
constexpr int kLeft[] = {150, 330, 450, 670, 1470, 1670, 1970, 2170};
// Each column ends where the next begins, so text() can span several from the left edge of the
// first to the right edge of the last.
constexpr int kRight[] = {330, 450, 670, 1470, 1670, 1970, 2170, 2470};
constexpr bool kRightAligned[] = {true, true, false, false, true, true, true, true};
constexpr int kTableTop = 260, kLineHeight = 40, kTableBottom = 1950 - kLineHeight;  // above the foot line

// Groups the digits in threes from the right and adds the sign last, so that it is not counted:
// -1234567.891 becomes "-1.234.567,89". The search for the dot needs a numeric locale with a
// decimal point.
std::string money(double v) {
  char plain[32];
  std::snprintf(plain, sizeof plain, "%.2f", v < 0 ? -v : v);
  std::string digits(plain, std::string(plain).find('.'));
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return (v < 0 ? "-" : "") + out + "," + std::string(plain).substr(digits.size() + 1);
}

class Pages {
 public:
  explicit Pages(const std::string& pdf) {
    kiv::gdi::PageFormat format = kiv::gdi::PageFormat::a4();
    std::swap(format.width, format.height);
    dc_ = std::make_unique<kiv::gdi::DeviceContext>(format, std::make_unique<kiv::gdi::PdfSink>(pdf));
    DOCINFOA info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "Journal";
    if (StartDocA(dc_.get(), &info) <= 0) throw std::runtime_error("document");
    LOGFONTA f{};
    // Negative, so it sets the height of the characters and not of the line cell: 3.2 mm in the
    // units beginPage() sets up.
    f.lfHeight = -32;
    f.lfWeight = 400;
    std::snprintf(f.lfFaceName, sizeof f.lfFaceName, "Liberation Sans");
    font_ = CreateFontIndirectA(&f);
  }
  ~Pages() { DeleteObject(font_); }

  void row(const Row& r, bool groupChange) {
    if (groupChange && drawn.rows) {
      text(0, 1, y_, "Summe Periode");
      endPage();
    }
    // A page holds 40 lines, at y 300 to 1860. A further one at 1900 would reach 1940 and pass
    // 1910, so the carry-over takes that place and a new page begins. After a change of period no
    // page is open, so the heading and its first row have room.
    if (!open_ || y_ + kLineHeight > kTableBottom) {
      if (open_) endPage();
      beginPage();
    }
    if (groupChange) {
      text(0, 1, y_, "Periode " + std::to_string(r.periode));
      y_ += kLineHeight;
    }
    char d[16] = "";
    // "2024-06-15" becomes "15.06.2024"; a shorter text leaves the cell empty.
    if (r.datum.size() >= 10)
      std::snprintf(d, sizeof d, "%.2s.%.2s.%.4s", r.datum.c_str() + 8, r.datum.c_str() + 5, r.datum.c_str());
    const std::string cells[] = {std::to_string(r.nr), std::to_string(r.periode), d,  r.text,
                                 std::to_string(r.soll), money(r.sollbetrag), std::to_string(r.haben),
                                 money(r.habenbetrag)};
    for (int c = 0; c < 8; ++c) text(c, c + 1, y_, cells[c]);
    // These run on over all periods and are not reset at a page or period change.
    soll_ += r.sollbetrag;
    haben_ += r.habenbetrag;
    y_ += kLineHeight;
    ++drawn.rows;
  }
  void close() {
    if (open_) endPage();
    if (EndDoc(dc_.get()) <= 0) throw std::runtime_error("end of document");
  }

  Drawn drawn;

 private:
  // The text measured (as the list measures each cell to break it into rows) and drawn.
  void text(int first, int last, int y, const std::string& s) {
    SIZE size{};
    GetTextExtentPoint32A(dc_.get(), s.c_str(), static_cast<int>(s.size()), &size);
    const bool right = kRightAligned[first];
    SetTextAlign(dc_.get(), (right ? TA_RIGHT : TA_LEFT) | TA_TOP);
    RECT clip{kLeft[first], y, kRight[last - 1], y + 10000};
    ExtTextOutA(dc_.get(), right ? kRight[last - 1] - 10 : kLeft[first] + 10, y, ETO_CLIPPED, &clip, s.c_str(),
                static_cast<UINT>(s.size()), nullptr);
  }
  void beginPage() {
    if (StartPage(dc_.get()) <= 0) throw std::runtime_error("page");
    HDC dc = dc_.get();
    // The extents below take effect only in a mode that allows scaling, so this comes first. 2970
    // by 2100 units make one unit 1/10 mm on landscape A4.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 2970, 2100, nullptr);
    SetViewportExtEx(dc, dc->format().width, dc->format().height, nullptr);
    SelectObject(dc, font_);
    ++drawn.pages;
    open_ = true;
    text(0, 8, 100, "Journal - Bench GmbH");
    text(7, 8, 140, "Seite " + std::to_string(drawn.pages));
    MoveToEx(dc, 150, 230, nullptr);
    LineTo(dc, 2820, 230);
    static const char* const heads[] = {"Buchung", "Per.", "Belegdatum", "Buchungstext",
                                        "Soll",    "Betrag", "Haben",    "Betrag"};
    for (int c = 0; c < 8; ++c) text(c, c + 1, kTableTop, heads[c]);
    y_ = kTableTop + kLineHeight;
  }
  void endPage() {
    text(0, 1, y_, "Übertrag");
    text(5, 6, y_, money(soll_));
    text(7, 8, y_, money(haben_));
    if (EndPage(dc_.get()) <= 0) throw std::runtime_error("page end");
    open_ = false;
  }

  std::unique_ptr<kiv::gdi::DeviceContext> dc_;
  HFONT font_ = nullptr;
  bool open_ = false;
  int y_ = 0;
  double soll_ = 0, haben_ = 0;
};

}  // namespace

Drawn drawBaseline(const std::string& database, const std::string& pdf) {
  std::unique_ptr<Connection> db = openOdbc(database);
  // The list's own SELECT: every column of the entry, in the list's sort order.
  std::unique_ptr<Statement> rows = db->prepare(
      "SELECT Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, Sollkonto, "
      "Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr FROM Journal ORDER BY Buchungsperiode");
  rows->execute();
  Pages pages(pdf);
  // Differs from any period counted from 0 up, so the first row is taken as a change and gets its
  // heading.
  int64_t period = -1;
  while (rows->next()) {
    // The column numbers count from 0 in the SELECT, and the values follow the order of Row's
    // members; a change to either must be matched here.
    const Row r{rows->integer(1), rows->integer(3), rows->integer(9), rows->integer(11), rows->number(10),
                rows->number(12), rows->text(5), rows->text(8)};
    pages.row(r, r.periode != period);
    period = r.periode;
  }
  pages.close();
  return pages.drawn;
}
