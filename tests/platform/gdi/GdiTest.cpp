/*
 * Checks the GDI replacement from font choice to finished PDF. Measuring tests use a device
 * context without a sink, drawing tests add one that records pages in memory, and the PDF tests
 * read the written file back with outside tools. Pages are A4 at 300 dots per inch, on which the
 * expected numbers rest. Drawing needs StartDoc and StartPage first, and a font must leave its
 * context, or the context be deleted, before the font can be deleted.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "Fonts.h"
#include "Gdi.h"
#include "PdfSink.h"
#include "RecordingSink.h"
#include "kivtest/kivtest.h"

using namespace kiv::gdi;

namespace {

// A negative height asks for the em size, a positive one for the whole cell. Copying one byte less
// than the field holds keeps the final zero of the cleared structure, even for a name that is too
// long.
HFONT makeFont(const char* face, LONG height, LONG weight = FW_NORMAL) {
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

// The context owns the sink, but the recording is shared, so it can still be read after the sink
// has gone.
struct RecordingDC {
  std::shared_ptr<Recording> recording = std::make_shared<Recording>();
  HDC dc = new DeviceContext(PageFormat::a4(300), std::make_unique<RecordingSink>(recording));
  ~RecordingDC() { DeleteDC(dc); }
  // Returns the page's single text; at() throws if there is none. The reference points into the
  // recording, so it is valid only until that changes.
  const TextRun& only() {
    const auto& texts = recording->documents.at(0).pages.at(0).texts;
    EXPECT_EQ(texts.size(), 1u);
    return texts.at(0);
  }
  void begin() {
    DOCINFOA doc{sizeof(DOCINFOA), "Probe", nullptr};
    ASSERT_GT(StartDocA(dc, &doc), 0);
    ASSERT_GT(StartPage(dc), 0);
  }
};


// The process id keeps test runs going on side by side from writing the same file.
std::string tempPdf(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("kiv-gdi-" + std::string(name) + "-" + std::to_string(getpid()) + ".pdf"))
      .string();
}

}  // namespace

// The faces the modules name are drawn with metric-compatible families, so
// widths and heights are those the layouts were made for.
TEST(Fonts, FacesAndTheirMetrics) {
  struct Case {
    const char* face;
    const char* family;
    LONG height, ascent, descent, externalLeading, widthOf10Digits;
  } cases[] = {
      {"courier new", "Liberation Mono", 57, 42, 15, 0, 300},
      {"Courier", "Liberation Mono", 57, 42, 15, 0, 300},
      {"arial", "Liberation Sans", 56, 45, 11, 2, 278},
      {"helvetica", "Liberation Sans", 56, 45, 11, 2, 278},
      {"Times New Roman", "Liberation Serif", 56, 45, 11, 2, 250},
  };
  // Without a sink the context can only measure, which is enough here.
  HDC dc = new DeviceContext(PageFormat::a4(300), nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    EXPECT_EQ(familyForFace(c.face), c.family);
    HFONT font = makeFont(c.face, -50);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm;
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    EXPECT_EQ(tm.tmHeight, c.height);
    EXPECT_EQ(tm.tmAscent, c.ascent);
    EXPECT_EQ(tm.tmDescent, c.descent);
    EXPECT_EQ(tm.tmExternalLeading, c.externalLeading);
    // Internal leading is the cell height less the em size: for Courier 57 - 50 = 7.
    EXPECT_EQ(tm.tmInternalLeading, c.height - 50);
    SIZE size;
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "0123456789", 10, &size));
    EXPECT_EQ(size.cx, c.widthOf10Digits);
    EXPECT_EQ(size.cy, c.height);
    // The font has to be deselected first, as DeleteObject refuses one that is in use.
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(font));
  }
  DeleteDC(dc);
}

// The counterpart of the table above: a cell of 57 leads to the same Courier with an em of 50,
// hence again a leading of 7.
TEST(Fonts, PositiveHeightIsTheCellHeight) {
  HDC dc = new DeviceContext(PageFormat::a4(300), nullptr);
  HFONT font = makeFont("courier new", 57);
  SelectObject(dc, font);
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  EXPECT_EQ(tm.tmHeight, 57);
  EXPECT_EQ(tm.tmInternalLeading, 7);
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(font));
}

// The fixed modes other than MM_TEXT have y pointing up, hence the negative logical values for
// points down the page. Each unit is checked against the inch: 254 tenths of a millimetre or 1440
// twips are 300 dots. The way back must give the starting point exactly.
TEST(DeviceContext, MappingModes) {
  struct Case {
    int mode;
    POINT logical;
    POINT device;
  } cases[] = {
      {MM_TEXT, {100, 200}, {100, 200}},
      {MM_LOMETRIC, {254, -254}, {300, 300}},
      {MM_HIMETRIC, {2540, -5080}, {300, 600}},
      {MM_LOENGLISH, {100, -50}, {300, 150}},
      {MM_HIENGLISH, {1000, -1000}, {300, 300}},
      {MM_TWIPS, {1440, -720}, {300, 150}},
  };
  HDC dc = new DeviceContext(PageFormat::a4(300), nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    SetMapMode(dc, c.mode);
    POINT p = c.logical;
    LPtoDP(dc, &p, 1);
    EXPECT_EQ(p.x, c.device.x);
    EXPECT_EQ(p.y, c.device.y);
    DPtoLP(dc, &p, 1);
    EXPECT_EQ(p.x, c.logical.x);
    EXPECT_EQ(p.y, c.logical.y);
  }
  DeleteDC(dc);
}

TEST(DeviceContext, ExtentsOnlyCountInTheScalableModes) {
  HDC dc = new DeviceContext(PageFormat::a4(300), nullptr);
  SetMapMode(dc, MM_TEXT);
  SetWindowExtEx(dc, 10, 10, nullptr);
  SIZE ext;
  GetWindowExtEx(dc, &ext);
  // MM_TEXT ignores the call, so the extent is still 1.
  EXPECT_EQ(ext.cx, 1);

  // A page 19000 units wide, lines 100 units high.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, 19000, 3508, nullptr);
  SetViewportExtEx(dc, 2480, 3508, nullptr);
  POINT p{9500, 100};
  LPtoDP(dc, &p, 1);
  // 9500 * 2480 / 19000 = 1240; vertically both extents are 3508, so y is unchanged.
  EXPECT_EQ(p.x, 1240);
  EXPECT_EQ(p.y, 100);

  // Isotropic keeps units square: the wider stretch is cut to the narrower.
  SetMapMode(dc, MM_ISOTROPIC);
  SetWindowExtEx(dc, 1000, 1000, nullptr);
  SetViewportExtEx(dc, 2480, 3508, nullptr);
  GetViewportExtEx(dc, &ext);
  // The scales would be 2.48 across and 3.508 down. The smaller one wins, which cuts the viewport
  // height to 2480.
  EXPECT_EQ(ext.cx, 2480);
  EXPECT_EQ(ext.cy, 2480);
  DeleteDC(dc);
}

TEST(DeviceContext, FontHeightsFollowTheMapping) {
  RecordingDC r;
  SetMapMode(r.dc, MM_LOMETRIC);
  HFONT font = makeFont("courier new", -254);  // one inch
  SelectObject(r.dc, font);
  TEXTMETRICA tm;
  GetTextMetricsA(r.dc, &tm);
  // 300 device units per inch, measured back in tenths of a millimetre
  EXPECT_NEAR(tm.tmHeight, 254 * 1.1328, 2);
  r.begin();
  ASSERT_TRUE(TextOutA(r.dc, 254, -254, "X", 1));
  const TextRun& t = r.only();
  EXPECT_DOUBLE_EQ(t.font.emSize, 300);
  EXPECT_DOUBLE_EQ(t.x, 300);
  // The text hangs from its top at 300, and the baseline lies one ascent lower: 0.833 of the em of
  // 300, so about 550.
  EXPECT_NEAR(t.baseline, 300 + 0.833 * 300, 1);
}

// Ten Courier digits are 300 wide, so right alignment moves the start to 700 and centring to 850.
// The baseline is 500 + 41.65 for top alignment and 500 - 15.01 for bottom alignment.
TEST(DeviceContext, TextAlignment) {
  struct Case {
    UINT align;
    double x;         // left end for a text 300 wide drawn at x = 1000
    double baseline;  // for y = 500, ascent 41.65, descent 15.01
  } cases[] = {
      {TA_LEFT | TA_TOP, 1000, 541.6},
      {TA_RIGHT | TA_TOP, 700, 541.6},
      {TA_CENTER | TA_TOP, 850, 541.6},
      {TA_LEFT | TA_BASELINE, 1000, 500},
      {TA_LEFT | TA_BOTTOM, 1000, 485},
      {TA_RIGHT | TA_BASELINE, 700, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.align);
    RecordingDC r;
    HFONT font = makeFont("courier new", -50);
    SelectObject(r.dc, font);
    r.begin();
    SetTextAlign(r.dc, c.align);
    ASSERT_TRUE(TextOutA(r.dc, 1000, 500, "0123456789", 10));
    const TextRun& t = r.only();
    EXPECT_NEAR(t.x, c.x, 0.5);
    EXPECT_NEAR(t.baseline, c.baseline, 0.5);
    EXPECT_EQ(t.text, "0123456789");
    EXPECT_EQ(t.font.family, "Liberation Mono");
    DeleteDC(r.dc);
    // The context was deleted early to release the font. Clearing the handle keeps the destructor
    // from deleting it a second time.
    r.dc = nullptr;
    DeleteObject(font);
  }
}

TEST(DeviceContext, DocumentRules) {
  RecordingDC r;
  // nothing is drawn outside a page
  EXPECT_FALSE(TextOutA(r.dc, 0, 0, "x", 1));
  EXPECT_LE(StartPage(r.dc), 0);
  r.begin();
  EXPECT_LE(StartPage(r.dc), 0);  // a page is open already
  // a selected font stays until it is deselected
  HFONT font = makeFont("arial", -40);
  HGDIOBJ old = SelectObject(r.dc, font);
  EXPECT_FALSE(DeleteObject(font));
  SelectObject(r.dc, old);
  EXPECT_TRUE(DeleteObject(font));
  // a cut UTF-8 sequence is drawn as a replacement, not passed on broken
  const char* text = "Gr\xC3\xBC\xC3";
  // The five bytes end in a lead byte without its second half. The complete ü before it has to
  // survive.
  EXPECT_TRUE(TextOutA(r.dc, 0, 0, text, 5));
  EXPECT_EQ(r.only().text, "Grü\xEF\xBF\xBD");
  EXPECT_GT(EndDoc(r.dc), 0);  // ends the open page too
  EXPECT_TRUE(r.recording->documents[0].finished);
  EXPECT_EQ(r.recording->documents[0].title, "Probe");
}

TEST(DeviceContext, ClippedText) {
  RecordingDC r;
  r.begin();
  RECT clip{100, 100, 400, 200};
  ASSERT_TRUE(ExtTextOutA(r.dc, 100, 100, ETO_CLIPPED, &clip, "abc", 3, nullptr));
  ASSERT_TRUE(r.only().clip.has_value());
  EXPECT_EQ(r.only().clip->right, 400);
}

// 10 * 300 / 72 is 41.67 and gives 42, while 1 * 1 / 2 is exactly a half and goes to 1, or to -1
// when negative. Dividing by zero returns -1 instead of trapping.
TEST(MulDiv, RoundsHalfAwayFromZero) {
  struct Case {
    int a, b, c, result;
  } cases[] = {{12, 300, 72, 50}, {10, 300, 72, 42}, {7, 300, 72, 29}, {-10, 300, 72, -42},
               {1, 1, 2, 1},     {-1, 1, 2, -1},    {5, 3, 0, -1}};
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST(PdfSink, PagesAndTextReachThePdf) {
  std::string path = tempPdf("test");
  HDC dc = new DeviceContext(PageFormat::a4(300), std::make_unique<PdfSink>(path));
  HFONT font = makeFont("courier new", -50);
  SelectObject(dc, font);
  DOCINFOA doc{sizeof(DOCINFOA), "Kontrollliste", nullptr};
  ASSERT_GT(StartDocA(dc, &doc), 0);
  for (int page = 1; page <= 2; ++page) {
    ASSERT_GT(StartPage(dc), 0);
    std::string line = "Seite: " + std::to_string(page);
    TextOutA(dc, 57, 114, line.c_str(), static_cast<int>(line.size()));
    const char* sum = "SUMME BETRÄGE    : 000000123,45";
    TextOutA(dc, 57, 171, sum, static_cast<int>(std::strlen(sum)));
    ASSERT_GT(EndPage(dc), 0);
  }
  ASSERT_GT(EndDoc(dc), 0);
  DeleteDC(dc);
  DeleteObject(font);

  // The PDF is complete only after EndDoc, so it is read from here on. Runs of blanks are squeezed
  // because text extraction need not keep their number; the expected sum line therefore has one
  // blank before the colon.
  std::string info = kivtest::squeezeBlanks(kivtest::runProgram("pdfinfo", {path}).out);
  EXPECT_NE(info.find("Pages: 2"), std::string::npos) << info;
  EXPECT_NE(info.find("Kontrollliste"), std::string::npos) << info;
  std::string text = kivtest::squeezeBlanks(kivtest::pdfText(path));
  EXPECT_NE(text.find("Seite: 1"), std::string::npos) << text;
  EXPECT_NE(text.find("Seite: 2"), std::string::npos) << text;
  EXPECT_NE(text.find("SUMME BETRÄGE : 000000123,45"), std::string::npos) << text;
  std::filesystem::remove(path);
}

TEST(PdfSink, AnAbortedDocumentLeavesNoFile) {
  std::string path = tempPdf("abort");
  HDC dc = new DeviceContext(PageFormat::a4(300), std::make_unique<PdfSink>(path));
  DOCINFOA doc{sizeof(DOCINFOA), "x", nullptr};
  ASSERT_GT(StartDocA(dc, &doc), 0);
  StartPage(dc);
  EXPECT_GT(AbortDoc(dc), 0);
  // Checked while the context still exists, so the abort itself must leave no file behind, not the
  // later clean-up.
  EXPECT_FALSE(std::filesystem::exists(path));
  DeleteDC(dc);
}
