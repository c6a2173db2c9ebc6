// The print side of the report engine: pages of a project's objects and
// table lines through platform/gdi, on the job's printer or into the
// preview file, in 1/10 mm from the page's top left.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <algorithm>

#include "Desktop.h"
#include "Expression.h"
#include "Gdi.h"
#include "Job.h"
#include "PdfSink.h"
#include "PrintRun.h"
#include "Printers.h"
#include "Transcript.h"
#include "Utf8.h"
#include "WinApi.h"

namespace kiv::report {

namespace {

constexpr int kFactor = 100;  // project units (1/1000 mm) per page unit (1/10 mm)
constexpr int kGroupHeaderMessage = 23;
constexpr int kGroupFooterMessage = 24;

}  // namespace

PrintRun::~PrintRun() {
  if (IsWindow(box)) DestroyWindow(box);
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  // The device context goes before the font because the font is still selected into it.
  dc.reset();
  if (font) DeleteObject(font);
}

namespace {

// The division drops the remainder: 21099 project units become 210 page units.
int page(long projectUnits) { return static_cast<int>(projectUnits / kFactor); }

Value evaluate(const Job& job, const std::string& text, bool fields) {
  std::string error;
  auto e = Expression::parse(text, job.definitions, fields, error);
  Value v;
  // An expression that cannot be parsed or evaluated yields empty text, so a faulty one prints as
  // blank and does not stop the page.
  if (!e || !e->evaluate(job, v, error)) return Value::ofText("");
  return v;
}

bool holds(const Job& job, const std::string& condition, bool fields) {
  if (condition.empty()) return true;
  Value v = evaluate(job, condition, fields);
  // A condition that fails to evaluate comes back as text and therefore does not hold; an empty
  // condition does.
  return v.kind == Value::Kind::Boolean && v.flag;
}

std::string shown(const Job& job, const Value& v, const std::string& format) {
  if (v.kind == Value::Kind::Number && v.blank) return "";
  // A format counts as a number picture only if it contains '#' or '0'; otherwise the number falls
  // through to the plain form below.
  if (v.kind == Value::Kind::Number && format.find_first_of("#0") != std::string::npos)
    return pictureText(v.number, format, job.decimalChar);
  if (v.kind == Value::Kind::Date) return dateText(v, format.empty() ? "dd.mm.yyyy" : format);
  if (v.kind == Value::Kind::Number) {
    std::string t = plainNumber(v.number);
    // Puts the job's decimal character in place of the point: 12.5 is shown as 12,5 when the job
    // uses a comma.
    for (char& c : t)
      if (c == '.') c = job.decimalChar;
    return t;
  }
  return plainText(v);
}

// The font of a project text: {(r,g,b),points,height,width,escapement,
// orientation,weight,italic,underline,strike-out,...,face}.
LOGFONTA fontOf(const std::string& text) {
  LOGFONTA f{};
  std::strcpy(f.lfFaceName, "Liberation Sans");
  double points = 9;
  size_t at = text.find("),");
  // The "),"  ends the colour triple, so the split starts at the points. A text without it keeps
  // the defaults: Liberation Sans, 9 points, weight 400.
  if (at != std::string::npos) {
    std::vector<std::string> parts;
    std::string rest = text.substr(at + 2);
    if (!rest.empty() && rest.back() == '}') rest.pop_back();
    size_t start = 0;
    for (size_t comma; (comma = rest.find(',', start)) != std::string::npos; start = comma + 1)
      parts.push_back(rest.substr(start, comma - start));
    parts.push_back(rest.substr(start));
    if (!parts.empty()) points = std::atof(parts[0].c_str());
    if (parts.size() > 5) f.lfWeight = std::atoi(parts[5].c_str());
    if (parts.size() > 6) f.lfItalic = static_cast<BYTE>(std::atoi(parts[6].c_str()));
    // The face is the last part, and it is taken only when more than 14 parts exist, so that a
    // shortened text does not pass a number off as a face name.
    if (parts.size() > 14 && !parts.back().empty()) kiv::copyBounded(f.lfFaceName, sizeof f.lfFaceName, parts.back());
  }
  // atof gives 0 for a part that is no number, which also ends up as 9 points.
  if (points <= 0) points = 9;
  // An inch is 254 page units and 72 points: 9 points give 31.75, rounded to 32. The minus sign
  // asks for character height, not cell height.
  f.lfHeight = -static_cast<LONG>(std::lround(points * 254.0 / 72.0));
  if (!f.lfWeight) f.lfWeight = 400;
  return f;
}

// A quarter is added to the font height as line spacing: 32 gives 40, the same as the value used
// when there is no font.
int lineHeight(const PrintRun& run) { return run.font ? std::abs(static_cast<int>(run.font->logfont().lfHeight)) * 5 / 4 : 40; }

// Measures in the context's current mapping and font, so beginPage must have set both for the
// result to be in page units. A failed call leaves 0.
int textWidth(HDC dc, const std::string& text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// The text in rows that fit the width, broken at blanks (a word longer than
// the width at a character); with the characters each row takes of the text.
struct Row {
  std::string text;
  size_t characters;
};
// Each row takes the words that fit, measured as the row grows, so a long
// text costs a few measurements of one row's length per row; a word wider
// than the column is cut after the characters that fit (at least one).
// A line that fits whole is measured once: most cells of a list are short,
// and its words then fit too.
std::vector<Row> wrap(HDC dc, const std::string& text, int width) {
  std::vector<Row> rows;
  size_t at = 0;
  while (at < text.size()) {
    size_t newline = text.find('\n', at);
    size_t end = newline == std::string::npos ? text.size() : newline;
    const bool fitsWhole = end > at && textWidth(dc, text.substr(at, end - at)) <= width;
    size_t cut = at;
    // Moves cut to the end of the last word that still fits. With room for five characters, "ab cd
    // ef" is cut after "ab cd", and "ef" goes to the next row.
    for (size_t scan = at; scan < end;) {
      size_t blank = text.find(' ', scan);
      size_t wordEnd = blank == std::string::npos || blank > end ? end : blank;
      if (!fitsWhole && textWidth(dc, text.substr(at, wordEnd - at)) > width) break;
      cut = wordEnd;
      scan = wordEnd + 1;
    }
    // Nothing fitted, not even the first word, so that word is cut within itself.
    if (cut == at && at < end) {
      size_t blank = text.find(' ', at);
      std::string word = text.substr(at, (blank == std::string::npos || blank > end ? end : blank) - at);
      size_t low = 1, high = std::max<size_t>(1, kiv::utf8Count(word));
      while (low < high) {
        // Rounding up lets low advance when two candidates remain; rounding down would loop
        // forever. For ten characters of which six fit, mid runs 6, 8, 7 and low ends at 6.
        size_t mid = (low + high + 1) / 2;
        if (textWidth(dc, std::string(kiv::utf8Head(word, mid))) > width) high = mid - 1;
        else low = mid;
      }
      // The search counts characters but cut is a byte offset; taking the head's size keeps a
      // multibyte character whole.
      cut = at + kiv::utf8Head(word, low).size();
    }
    std::string piece = text.substr(at, cut - at);
    size_t next = cut;
    // One blank or newline at the break is swallowed: it is not drawn but counts for the row. It
    // also moves past an empty line, which otherwise would never end.
    if (next < text.size() && (text[next] == ' ' || text[next] == '\n')) ++next;
    rows.push_back({piece, kiv::utf8Count(text.substr(at, next - at))});
    at = next;
  }
  // Empty text still takes one row, so a line of empty cells keeps its height.
  if (rows.empty()) rows.push_back({"", 0});
  return rows;
}

void drawText(HDC dc, int align, int left, int right, int y, const std::string& text) {
  UINT flags = align == 2 ? TA_RIGHT : align == 6 ? TA_CENTER : TA_LEFT;
  SetTextAlign(dc, flags | TA_TOP);
  // x has to suit the alignment just set: right edge, middle or left edge of the text. The 10
  // units are a 1 mm inset from the column's border.
  int x = align == 2 ? right - 10 : align == 6 ? (left + right) / 2 : left + 10;
  // The clip is far taller than a page, so it cuts off what runs over the sides and not the
  // height.
  RECT clip{left, y, right, y + 10000};
  ExtTextOutA(dc, x, y, ETO_CLIPPED, &clip, text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

struct Cell {
  // Points into the run's project, so cells must not outlive the run.
  const ProjectLine* column;
  int left, right;
  std::vector<Row> rows;
};

std::vector<Cell> cellsOf(const Job& job, PrintRun& run, const ProjectBlock& block, int tableLeft) {
  std::vector<Cell> cells;
  int x = tableLeft;
  for (const ProjectLine& c : block.columns) {
    int w = page(c.width);
    std::string text = shown(job, evaluate(job, c.text, true), c.format);
    // The 20 units are the insets drawText leaves on both sides: a column of 300 wraps at 280. The
    // minimum of 10 keeps a very narrow column from getting a zero or negative width.
    cells.push_back({&c, x, x + w, wrap(run.dc.get(), text, std::max(10, w - 20))});
    x += w;
  }
  return cells;
}

// Draws the block's rows up to maxRows (all with -1); the height used.
int drawCells(PrintRun& run, const std::vector<Cell>& cells, int y, int maxRows) {
  int lh = lineHeight(run);
  size_t most = 0;
  // The tallest cell sets the height of the whole block, so shorter cells leave blank space below
  // them.
  for (const Cell& c : cells) most = std::max(most, c.rows.size());
  if (maxRows >= 0) most = std::min(most, static_cast<size_t>(maxRows));
  for (const Cell& c : cells)
    for (size_t r = 0; r < most && r < c.rows.size(); ++r)
      drawText(run.dc.get(), c.column->align, c.left, c.right, y + static_cast<int>(r) * lh, c.rows[r].text);
  return static_cast<int>(most) * lh;
}

int blockRows(const std::vector<Cell>& cells) {
  size_t most = 0;
  for (const Cell& c : cells) most = std::max(most, c.rows.size());
  return static_cast<int>(most);
}

// A table switched off through LlPrintEnableObjectA counts as no table, so that data lines, group
// lines and foot lines all skip it.
const ProjectObject* tableOf(const PrintRun& run) {
  const ProjectObject* t = run.project.table();
  return t && !run.disabled.count(t->identifier) ? t : nullptr;
}

// The room the foot lines need at the table's bottom.
int footRoom(const PrintRun& run) {
  // Counts each footer as one line whether or not its condition holds, in step with endPage, which
  // draws at most one row per footer. Two footers at line height 40 reserve 80 units.
  const ProjectObject* t = tableOf(run);
  int lines = 0;
  if (t)
    for (const ProjectBlock& b : t->blocks) lines += b.kind == ProjectBlock::Kind::Footer;
  return lines * lineHeight(run);
}

print::Printer printerOf(const Job& job) {
  // If the chosen printer is no longer in the list, the print goes to the default printer.
  if (!job.printerName.empty())
    for (const print::Printer& p : print::printers())
      if (p.name == job.printerName) return p;
  return print::defaultPrinter();
}

// The document goes where the job says when its first page begins: the
// printer chosen by then, or the preview file.
bool openDocument(Job& job, PrintRun& run) {
  // Called at each page start, but the document is opened once.
  if (run.documentOpen) return true;
  gdi::PageFormat format = print::pageFormat();
  if (run.project.landscape) std::swap(format.width, format.height);
  std::unique_ptr<gdi::PageSink> sink;
  if (run.preview) {
    std::string target = job.previewPath;
    // A path that does not end in ".pdf" is taken as a folder: "out" and the title "Liste" give
    // "out/Liste.pdf". An empty path gives a name relative to the working directory.
    if (target.size() < 4 || target.compare(target.size() - 4, 4, ".pdf") != 0) {
      if (!target.empty() && target.back() != '/') target += '/';
      target += run.title + ".pdf";
    }
    run.previewFile = target;
    sink = std::make_unique<gdi::PdfSink>(target);
  } else {
    sink = print::jobSink(printerOf(job));
  }
  run.dc = std::make_unique<gdi::DeviceContext>(format, std::move(sink));
  DOCINFOA info{};
  info.cbSize = sizeof info;
  info.lpszDocName = run.title.c_str();
  if (StartDocA(run.dc.get(), &info) <= 0) return false;
  // Set only after StartDoc succeeded, because LlPrintEnd and LlPrintAbort use it to decide
  // whether there is a document to end.
  run.documentOpen = true;
  return true;
}

bool beginPage(Job& job, PrintRun& run) {
  if (!openDocument(job, run) || StartPage(run.dc.get()) <= 0) return false;
  HDC dc = run.dc.get();
  SetMapMode(dc, MM_ANISOTROPIC);
  // Makes one logical unit 1/10 mm on an A4 page whatever the device's resolution; the sides are
  // swapped for landscape, as openDocument does with the format.
  SetWindowExtEx(dc, run.project.landscape ? 2970 : 2100, run.project.landscape ? 2100 : 2970, nullptr);
  SetViewportExtEx(dc, dc->format().width, dc->format().height, nullptr);
  SelectObject(dc, run.font);
  run.pageOpen = true;
  // LlPrintFields uses this to tell a fresh page from one that already has data lines.
  run.dataLineOnPage = false;
  ++run.pages;
  int lh = lineHeight(run);
  for (const ProjectObject& o : run.project.objects) {
    // Objects are judged once, at the start of the page, so disabling a text or rule afterwards
    // shows from the next page on.
    if (run.disabled.count(o.identifier) || !holds(job, o.condition, false)) continue;
    int left = page(o.rect.left), right = page(o.rect.right), top = page(o.rect.top);
    if (o.type == ProjectObject::Type::Text) {
      int y = top;
      for (const ProjectLine& l : o.lines) {
        drawText(dc, l.align, left, right, y, shown(job, evaluate(job, l.text, false), l.format));
        y += lh;
      }
    } else if (o.type == ProjectObject::Type::Rule) {
      MoveToEx(dc, left, top, nullptr);
      LineTo(dc, right, top);
    } else {
      run.tableY = top;
      // Data lines stop above the space kept for the foot lines; without this endPage would draw
      // them past the table's edge.
      run.tableBottom = page(o.rect.bottom) - footRoom(run);
      for (const ProjectBlock& b : o.blocks)
        if (b.kind == ProjectBlock::Kind::Header && holds(job, b.condition, true))
          run.tableY += drawCells(run, cellsOf(job, run, b, left), run.tableY, -1);
    }
  }
  return true;
}

bool endPage(Job& job, PrintRun& run) {
  // With no page open there is nothing to end; this lets the first LlPrint go straight on to
  // beginPage.
  if (!run.pageOpen) return true;
  if (const ProjectObject* t = tableOf(run)) {
    // Foot lines follow directly on the last line printed, not at the table's bottom edge, and
    // show the values defined at this moment.
    int y = run.tableY;
    for (const ProjectBlock& b : t->blocks)
      if (b.kind == ProjectBlock::Kind::Footer && holds(job, b.condition, true))
        y += drawCells(run, cellsOf(job, run, b, page(t->rect.left)), y, 1);
  }
  // Cleared before EndPage is tried, so a failed end is not attempted a second time.
  run.pageOpen = false;
  return EndPage(run.dc.get()) > 0;
}

// Null covers both a wrong handle and a job with no print running, so the callers answer
// LL_ERR_BAD_JOBHANDLE in either case.
PrintRun* runOf(int job, Job** out) {
  Job* j = openJob(job);
  if (out) *out = j;
  return j && j->print ? j->print.get() : nullptr;
}

// Every name the project's expressions mention, without regard to case.
bool mentioned(const ProjectFile& project, const std::string& name) {
  auto names = [&](const std::string& text) {
    bool inText = false;
    for (size_t i = 0; i < text.size();) {
      // Names inside quotes are literal text and do not count as mentioned.
      if (text[i] == '"') {
        inText = !inText;
        ++i;
        continue;
      }
      auto c = static_cast<unsigned char>(text[i]);
      // Bytes from 0x80 up belong to a name, so one with umlauts in UTF-8 is not split.
      if (inText || !(std::isalnum(c) || c == '_' || c >= 0x80)) {
        ++i;
        continue;
      }
      size_t j = i;
      // A point continues a name, so Kunde.Ort is one name and a search for Kunde does not match
      // it.
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_' ||
                                 text[j] == '.' || static_cast<unsigned char>(text[j]) >= 0x80))
        ++j;
      if (sameName(text.substr(i, j - i), name)) return true;
      i = j;
    }
    return false;
  };
  if (names(project.filter)) return true;
  for (const ProjectObject& o : project.objects) {
    if (names(o.condition)) return true;
    for (const ProjectLine& l : o.lines)
      if (names(l.text)) return true;
    for (const ProjectBlock& b : o.blocks) {
      if (names(b.condition)) return true;
      for (const ProjectLine& c : b.columns)
        if (names(c.text)) return true;
    }
  }
  return false;
}

// Passes the code through so that the caller can record the failure and return it in one step.
int reportError(int code, int line, const std::string& file, const std::string& text) {
  Transcript::instance().record("report-error", {{"file", file}, {"line", std::to_string(line)}, {"text", text}});
  return code;
}

}  // namespace

}  // namespace kiv::report

using kiv::report::Job;
using kiv::report::PrintRun;

int LlPrintWithBoxStartA(int job, unsigned projectType, const char* projectFile, unsigned flags, int, HWND parent,
                         const char* title) {
  Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  if (!projectFile) return LL_ERR_PARAMETER;
  auto run = std::make_shared<PrintRun>();
  kiv::report::ProjectError error;
  // The project is checked against the job's definitions, so variables, fields and sort orders
  // have to be defined before the print starts. On failure the job is left as it was.
  if (!kiv::report::readProjectFile(projectFile, run->project, error) ||
      !kiv::report::checkProject(j->definitions, run->project, error))
    return kiv::report::reportError(error.code, error.line, projectFile, error.text);
  run->projectPath = projectFile;
  run->projectType = projectType;
  kiv::report::takeKeptPrinter(*j, projectType, projectFile);
  run->title = std::filesystem::path(projectFile).stem().string();
  run->preview = (flags & LL_BOXTYPE_PREVIEW) != 0;
  LOGFONTA font = kiv::report::fontOf(run->project.defFont);
  run->font = CreateFontIndirectA(&font);
  if (IsWindow(parent)) {
    run->owner = parent;
    // EnableWindow returns nonzero if the window was disabled before. The negation remembers that
    // it was enabled, and only then does ~PrintRun enable it again.
    run->ownerWasEnabled = !EnableWindow(parent, FALSE);
  }
  kiv::report::openBox(*run, parent, title);
  // Assigned last: from here on runOf finds the print, with its font and box ready.
  j->print = run;
  return 0;
}

int LlPrint(int job) {
  Job* j;
  PrintRun* run = kiv::report::runOf(job, &j);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  if (kiv::report::dropIfCancelled(*run)) return LL_ERR_USER_ABORTED;
  // Finishes the page that is open, if there is one, and begins the next. The order matters
  // because endPage still needs the old page's tableY.
  if (!kiv::report::endPage(*j, *run) || !kiv::report::beginPage(*j, *run)) return -12;
  return 0;
}

int LlPrintFields(int job) {
  Job* j;
  PrintRun* run = kiv::report::runOf(job, &j);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  if (kiv::report::dropIfCancelled(*run)) return LL_ERR_USER_ABORTED;
  const kiv::report::ProjectObject* table = kiv::report::tableOf(*run);
  if (!table) return -21;
  if (!run->pageOpen && !kiv::report::beginPage(*j, *run)) return -12;
  // The counts describe the latest line alone; -1 stays when the line is printed whole.
  run->charsPrinted.clear();
  run->lastCharsPrinted = -1;
  int lh = kiv::report::lineHeight(*run);
  // The table's first block serves as the data line, so the table must have at least one block.
  std::vector<kiv::report::Cell> cells = kiv::report::cellsOf(*j, *run, table->blocks.front(), kiv::report::page(table->rect.left));
  int rows = kiv::report::blockRows(cells);
  // Whole lines left above the foot: tableY 500, bottom 2600 and line height 40 leave 52.
  int room = (run->tableBottom - run->tableY) / lh;
  if (rows <= room) {
    run->tableY += kiv::report::drawCells(*run, cells, run->tableY, -1);
    run->dataLineOnPage = true;
    return 0;
  }
  // A column that goes on over pages takes what room there is.
  const kiv::report::Cell* wrapping = nullptr;
  // Looks for a wrapping column that overruns the room; if several do, the last one is reported.
  for (const kiv::report::Cell& c : cells)
    if (c.column->wrap && static_cast<int>(c.rows.size()) > room) wrapping = &c;
  // Asks the caller to print the line again on a new page. A line too tall for a page without data
  // lines is not sent back but cut at the room, since repeating it would never end.
  if (room < 1 || (!wrapping && run->dataLineOnPage)) return LL_WRN_REPEAT_DATA;
  if (wrapping) {
    int printed = 0;
    // Adds up the characters of the printed rows, swallowed blanks included, so the sum is the
    // offset at which the rest of the text begins.
    for (int r = 0; r < room; ++r) printed += static_cast<int>(wrapping->rows[static_cast<size_t>(r)].characters);
    run->lastCharsPrinted = printed;
    run->charsPrinted[wrapping->column->text] = printed;
  }
  // The limit applies to the other columns too, so their rows beyond the room are not drawn.
  run->tableY += kiv::report::drawCells(*run, cells, run->tableY, room);
  run->dataLineOnPage = true;
  return 0;
}

int LlPrintGetFieldCharsPrintedA(int job, const char*, const char* field) {
  PrintRun* run = kiv::report::runOf(job, nullptr);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  // Without a field name the answer is the count of the last line, or -1 if that line was printed
  // whole.
  if (!field || !*field) return run->lastCharsPrinted;
  for (const auto& [expression, printed] : run->charsPrinted) {
    // The counts are keyed by the column's expression, so a project holding just that expression
    // as its filter lets mentioned look for the field in it.
    kiv::report::ProjectFile one;
    one.filter = expression;
    if (kiv::report::mentioned(one, field)) return printed;
  }
  return -1;
}

int LlPrintEnd(int job, int) {
  Job* j;
  PrintRun* run = kiv::report::runOf(job, &j);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  if (kiv::report::dropIfCancelled(*run)) {
    j->print.reset();
    return LL_ERR_USER_ABORTED;
  }
  bool ok = kiv::report::endPage(*j, *run);
  // EndDoc stands left of the && so that the document is closed even when ending the page failed.
  if (run->documentOpen) ok = EndDoc(run->dc.get()) > 0 && ok;
  if (run->preview && ok && run->documentOpen) {
    // Has to be copied before the print is released below. LlPreviewDisplayA shows this file, so a
    // failed or aborted print does not replace the last good one.
    j->previewFile = run->previewFile;
    kiv::Transcript::instance().record("file-written", {{"path", run->previewFile}});
  }
  // Gives up the job's share in the run; when that is the last one, ~PrintRun closes the box and
  // enables the owner window again.
  j->print.reset();
  return ok ? 0 : -12;
}

int LlPrintAbort(int job) {
  Job* j;
  PrintRun* run = kiv::report::runOf(job, &j);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  // Before the first page there is no document and possibly no device context, so there is nothing
  // to abort.
  if (run->documentOpen) AbortDoc(run->dc.get());
  j->print.reset();
  return 0;
}

int LlPrintSetBoxTextA(int job, const char* text, int percent) {
  PrintRun* run = kiv::report::runOf(job, nullptr);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  kiv::report::updateBox(*run, text, percent);
  // Read after the box was updated, so a cancellation that arrives during the update is already
  // reported here.
  return run->cancelled ? LL_ERR_USER_ABORTED : 0;
}

int LlPrintIsVariableUsed(int job, const char* name) {
  PrintRun* run = kiv::report::runOf(job, nullptr);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  // A null name counts as not used.
  return name && kiv::report::mentioned(run->project, name) ? 1 : 0;
}

// The same search serves both, because it compares names without telling fields from variables.
int LlPrintIsFieldUsed(int job, const char* name) { return LlPrintIsVariableUsed(job, name); }

int LlPrintEnableObjectA(int job, const char* name, bool enable) {
  PrintRun* run = kiv::report::runOf(job, nullptr);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  // A leading colon is dropped, so ":Liste" and "Liste" name the same object; null becomes an
  // empty name.
  std::string object = name && name[0] == ':' ? name + 1 : name ? name : "";
  if (!run->project.object(object)) return -10;
  if (enable) run->disabled.erase(object);
  else run->disabled.insert(object);
  return 0;
}

int LlPrintWillMatchFilter(int job) {
  Job* j;
  PrintRun* run = kiv::report::runOf(job, &j);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  // A project without a filter accepts each record.
  if (run->project.filter.empty()) return 1;
  std::string error;
  auto e = kiv::report::Expression::parse(run->project.filter, j->definitions, true, error);
  kiv::report::Value v;
  // An expression that fails or is not a yes/no value is reported as an error and not as "no
  // match", so the caller can tell a faulty filter from a record left out.
  if (!e || !e->evaluate(*j, v, error) || v.kind != kiv::report::Value::Kind::Boolean) return LL_ERR_EXPRESSION;
  return v.flag ? 1 : 0;
}

int LlPrintGetSortOrderA(int job, char* buffer, unsigned size) {
  Job* j;
  PrintRun* run = kiv::report::runOf(job, &j);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  // Only a sort order the job defined reaches the caller's SQL.
  bool defined = j->definitions.sortOrder(run->project.sortOrder) != nullptr;
  kiv::copyBounded(buffer, size, defined ? run->project.sortOrder : "");
  return 0;
}

int LlPrintGetGroupingA(int job, char* buffer, unsigned size) {
  Job* j;
  PrintRun* run = kiv::report::runOf(job, &j);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  const kiv::report::SortOrder* order = j->definitions.sortOrder(run->project.sortOrder);
  // The grouping must belong to the project's own sort order; one of the same name under another
  // sort order does not count.
  bool defined = order && order->grouping(run->project.grouping);
  kiv::copyBounded(buffer, size, defined ? run->project.grouping : "");
  return 0;
}

int LlPrintSetOption(int job, int option, intptr_t value) {
  Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  // The shift keeps print options apart from the job's general ones. Option 0 lands at 1000, the
  // entry from which the options dialog takes the number of copies.
  j->options[1000 + option] = value;
  return 0;
}

// Option 4 is the unit of the project files: 0, metric.
intptr_t LlPrintGetOption(int job, int option) {
  Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  if (option == 4) return 0;
  auto at = j->options.find(1000 + option);
  intptr_t value = at == j->options.end() ? 0 : at->second;
  // For option 0 an unset value and the value that hides the copies field both read as one copy.
  return option == 0 && (value == -32768 || value == 0) ? 1 : value;
}

int LlPrintGetPrinterInfoA(int job, char* name, unsigned nameSize, char* port, unsigned portSize) {
  Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  // Resolved the way openDocument does it, so a job without a printer of its own reports the
  // default printer.
  kiv::print::Printer p = kiv::report::printerOf(*j);
  kiv::copyBounded(name, nameSize, p.name);
  kiv::copyBounded(port, portSize, p.port);
  return 0;
}

int LlPrinterSetupA(int job, HWND, unsigned projectType, const char* projectFile) {
  Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  std::vector<kiv::print::Printer> all = kiv::print::printers();
  kiv::PrinterRequest request;
  // The answer is used as an index into all, so the request must list the printers in the same
  // order.
  for (const kiv::print::Printer& p : all) request.printers.push_back(p.name + " auf " + p.port);
  int chosen = kiv::desktop().choosePrinter(request);
  if (chosen < 0 || chosen >= static_cast<int>(all.size())) return LL_ERR_USER_ABORTED;
  j->printerName = all[static_cast<size_t>(chosen)].name;
  j->printerPort = all[static_cast<size_t>(chosen)].port;
  // Writes the choice to the project's printer file, from which LlPrintWithBoxStartA takes it up
  // again.
  kiv::report::keepPrinter(*j, projectType, projectFile ? projectFile : "");
  return 0;
}

namespace kiv::report {
namespace {

// The group header or footer the job draws itself, in the room below the
// table's last line.
int groupLines(int job, int message) {
  Job* j;
  PrintRun* run = runOf(job, &j);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  const ProjectObject* table = tableOf(*run);
  if (!j->callback || !table) return 0;
  // The callback paints into the page's device context, so a page has to be open first.
  if (!run->pageOpen && !beginPage(*j, *run)) return -12;
  // Offers the callback the rectangle from the last printed line down to the room kept for the
  // foot lines.
  scLlGroup group{run->dc.get(), run->dc.get(),
                  RECT{page(table->rect.left), run->tableY, page(table->rect.right), run->tableBottom}, run->font,
                  lineHeight(*run), true};
  intptr_t result = j->callback(static_cast<unsigned>(message), reinterpret_cast<intptr_t>(&group),
                                LlGetOption(job, LL_OPTION_CALLBACKPARAMETER));
  // The callback may have selected another font; without this the next lines would be measured and
  // drawn in it.
  SelectObject(run->dc.get(), run->font);
  // With result 1 the table position stays where it was, so the group can be asked for again on a
  // new page.
  if (result == 1) return LL_WRN_REPEAT_DATA;
  // The callback tells the space it used through paintRect.bottom: 700 continues the table at 701.
  // If it leaves the rectangle alone, the rest of the page counts as used. The maximum keeps the
  // table from moving back up.
  run->tableY = std::max(run->tableY, static_cast<int>(group.paintRect.bottom) + 1);
  return 0;
}

}  // namespace
}  // namespace kiv::report

int LlPrintBeginGroup(int job, intptr_t, void*) { return kiv::report::groupLines(job, kiv::report::kGroupHeaderMessage); }
int LlPrintEndGroup(int job, intptr_t, void*) { return kiv::report::groupLines(job, kiv::report::kGroupFooterMessage); }

int LlPrintSelectFont(int job, HDC dc) {
  PrintRun* run = kiv::report::runOf(job, nullptr);
  if (!run) return LL_ERR_BAD_JOBHANDLE;
  // Lets a callback return to the project's font in the device context it was given.
  SelectObject(dc, run->font);
  return 0;
}

int LlPreviewDisplayA(int job, const char*, const char*, HWND) {
  Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  // The name is empty until LlPrintEnd has finished a preview, and the file may have been deleted
  // since.
  if (j->previewFile.empty() || !std::filesystem::exists(j->previewFile)) return -17;
  return kiv::desktop().showDocument(j->previewFile, std::filesystem::path(j->previewFile).stem().string()) ? 0 : -17;
}

int LlPreviewDeleteFilesA(int job, const char*, const char*) {
  Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  std::error_code error;
  // The error_code overload does not throw when the file cannot be removed; the name is forgotten
  // in any case.
  if (!j->previewFile.empty()) std::filesystem::remove(j->previewFile, error);
  j->previewFile.clear();
  return 0;
}

int LlPreviewSetTempPathA(int job, const char* path) {
  Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  // openDocument reads the path when the first page begins, so a change after that affects the
  // next preview only.
  j->previewPath = path ? path : "";
  return 0;
}
