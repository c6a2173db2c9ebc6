// Single cells read and written as numbers, texts, dates and check marks.
#include <gtest/gtest.h>

#include <string>

#include "AppServices.h"
#include "GridControl.h"
#include "QlbSprd.h"
#include "SpreadModel.h"
#include "Transcript.h"
#include "WinApi.h"

namespace {

using namespace kiv::spread;

class QlbSprd : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGridControl();
    // Two money decimals and a decimal comma, set here so that the expected texts do not depend on
    // earlier settings.
    kiv::setSystemInfo(2, ',', '.');
    parent = CreateWindowEx(0, "QlbSprdTestParent", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    // Only column 1 is a float cell with three decimals. Columns 2 and 3 are plain edit cells,
    // which the tests use to show the difference in number format.
    HWND hwnd = CreateWindowEx(0, "Spread", "maxcols=3; maxrows=4; col1.type=float; col1.decimals=3",
                               WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, parent, reinterpret_cast<HMENU>(7), nullptr,
                               nullptr);
    ASSERT_NE(hwnd, nullptr);
    grid.Attach(hwnd);
  }
  void TearDown() override {
    grid.Detach();
    DestroyWindow(parent);
  }
  HWND parent = nullptr;
  std::string value(long row, long col) { return grid.Model()->value(row, col); }
  CSpreadSheet grid;
};

TEST_F(QlbSprd, NumbersAsTexts) {
  Qlb_SprdSetLong(grid, 1, 2, -42);
  EXPECT_EQ(value(1, 2), "-42");
  // Reading stops at the first character that is no digit, so "12abc" gives 12; a text that does
  // not begin with a number gives 0.
  Qlb_SprdSetString(grid, 2, 2, "12abc");
  EXPECT_EQ(Qlb_SprdGetLong(grid, 2, 2), 12);
  Qlb_SprdSetString(grid, 2, 3, "kein Wert");
  EXPECT_EQ(Qlb_SprdGetLong(grid, 2, 3), 0);
  EXPECT_EQ(Qlb_SprdGetDouble(grid, 2, 3), 0.0);

  struct Case {
    long row, col;
    const char* shown;
    double read;
  } reads[] = {
      {1, 2, "1.5", 1.5},       // a point before the decimals
      {1, 3, "1,5", 1.5},       // as the runtime writes it
      {2, 1, "1234.567", 1234.567},
  };
  // A point and a comma are both read as the decimal sign, whatever the cell type.
  for (const Case& c : reads) {
    Qlb_SprdSetString(grid, c.row, c.col, c.shown);
    EXPECT_DOUBLE_EQ(Qlb_SprdGetDouble(grid, c.row, c.col), c.read) << c.shown;
  }

  Qlb_SprdSetDouble(grid, 3, 1, 2.5);  // float cell: its 3 decimals
  EXPECT_EQ(value(3, 1), "2.500");
  Qlb_SprdSetDouble(grid, 3, 2, 2.5);  // edit cell: the money decimals
  EXPECT_EQ(value(3, 2), "2,50");
  // Seventeen digits with a comma and two decimals need 20 characters. The cell is filled with 18
  // asterisks, because a shortened number would look like a real one.
  Qlb_SprdSetDouble(grid, 3, 3, 12345678901234567.0);  // too long for the field: no cut number
  EXPECT_EQ(value(3, 3), std::string(18, '*'));
  Qlb_SprdSetCheck(grid, 4, 3, 1);
  EXPECT_EQ(value(4, 3), "1");
}

TEST_F(QlbSprd, StringsAreCutToTheAskedLength) {
  Qlb_SprdSetString(grid, 1, 2, "ABCDEF");
  // The length includes the terminating zero, so 4 leaves room for three bytes. Zero and lengths
  // that are too large both give the longest result, 511 bytes.
  EXPECT_STREQ(Qlb_SprdGetString(grid, 1, 2, 4), "ABC");
  Qlb_SprdSetString(grid, 1, 2, std::string(600, 'x').c_str());
  EXPECT_EQ(std::string(Qlb_SprdGetString(grid, 1, 2, 0)).size(), 511u);
  EXPECT_EQ(std::string(Qlb_SprdGetString(grid, 1, 2, 9000)).size(), 511u);
  Qlb_SprdSetString(grid, 1, 2, "Größe");
  // The umlaut takes two bytes in UTF-8. Three bytes would cut it in half, so the text ends after
  // "Gr".
  EXPECT_STREQ(Qlb_SprdGetString(grid, 1, 2, 4), "Gr");  // never inside a character

  grid.SetRow(3);
  grid.SetCol(3);
  // A null text leaves the cell as it was, and the call puts the grid's current row and column
  // back to 3, 3.
  Qlb_SprdSetString(grid, 1, 2, nullptr);
  EXPECT_EQ(grid.GetRow(), 3);
  EXPECT_EQ(grid.GetCol(), 3);
  EXPECT_EQ(value(1, 2), "Größe");
}

TEST_F(QlbSprd, DatesInTheGridsForm) {
  QLB_DATE march{2001, 3, 5};
  Qlb_SprdSetDate(grid, 2, 2, &march);
  EXPECT_EQ(value(2, 2), "03052001");
  QLB_DATE* read = Qlb_SprdGetDate(grid, 2, 2);
  EXPECT_EQ(read->year, 2001);
  EXPECT_EQ(read->month, 3);
  EXPECT_EQ(read->day, 5);
  Qlb_SprdSetString(grid, 2, 3, "12/31/1999");
  EXPECT_EQ(Qlb_SprdGetDate(grid, 2, 3)->day, 31);
  // The two numeric texts have the right form but name no real day: 30 February and month 13. They
  // read as the zero date, which in turn is written as an empty cell.
  for (const char* invalid : {"kein Datum", "02302001", "13012001"}) {
    Qlb_SprdSetString(grid, 2, 3, invalid);
    QLB_DATE* none = Qlb_SprdGetDate(grid, 2, 3);
    EXPECT_EQ(none->year, 0) << invalid;
    EXPECT_EQ(none->month, 0) << invalid;
    EXPECT_EQ(none->day, 0) << invalid;
  }
  QLB_DATE null{0, 0, 0};
  Qlb_SprdSetDate(grid, 2, 2, &null);
  EXPECT_EQ(value(2, 2), "");
}

TEST_F(QlbSprd, ResetClearsEveryRow) {
  for (long row = 1; row <= 4; ++row) Qlb_SprdSetLong(grid, row, 2, row);
  Qlb_SprdReset(grid, -1);
  EXPECT_EQ(grid.GetMaxRows(), 4);
  EXPECT_EQ(value(4, 2), "");
  Qlb_SprdReset(grid, 0);
  EXPECT_EQ(grid.GetMaxRows(), 0);

  CSpreadSheet none;
  // Emptied first, so that the single line counted below is the one from the reset without a
  // window.
  kiv::Transcript::instance().clear();
  Qlb_SprdReset(none, 3);
  ASSERT_EQ(kiv::Transcript::instance().lines().size(), 1u);
  EXPECT_NE(kiv::Transcript::instance().lines()[0].find("internal-error source=Gridlink line=1215"), std::string::npos)
      << kiv::Transcript::instance().lines()[0];
}

}  // namespace
