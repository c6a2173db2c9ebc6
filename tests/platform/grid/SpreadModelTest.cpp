/*
 * Checks the grid model without a window. Properties are set as in the control: kRow and kCol
 * choose the target, and the next set or get acts on it, with -1 for a whole row or column and row
 * 0 for the headers. Typing, clicks and keys go through methods that act as a person would and
 * report events to a sink. In virtual mode the grid asks that sink for the rows it is about to
 * show. Methods such as typeInto return an empty string on success and a reason on refusal.
 */
#include "SpreadModel.h"

#include <gtest/gtest.h>

namespace kiv::spread {
namespace {

// Records the events a grid fires, and answers QueryData by writing
// "r<row>" into column 1 of every requested row.
struct Recorder {
  std::vector<Event> events;
  Model* grid = nullptr;

  // The sink keeps a pointer to this recorder, which must therefore live as long as the grid fires
  // events.
  void attach(Model& g) {
    grid = &g;
    g.setSink([this](Event& e) {
      // Stores a copy made before the answer below, so rowsLoaded in the recorded event is still
      // what the grid sent.
      events.push_back(e);
      if (e.id == kEventQueryData) {
        for (long r = e.row; r < e.row + e.rowsNeeded; ++r) {
          grid->setLong(kRow, r);
          grid->setLong(kCol, 1);
          grid->setText(kValue, "r" + std::to_string(r));
        }
        // Tells the grid that all the requested rows were delivered.
        e.rowsLoaded = e.rowsNeeded;
      }
    });
  }
  std::vector<int> ids() const {
    std::vector<int> out;
    for (auto& e : events) out.push_back(e.id);
    return out;
  }
  std::vector<Event> of(int id) const {
    std::vector<Event> out;
    for (auto& e : events)
      if (e.id == id) out.push_back(e);
    return out;
  }
};

// Moves the property cursor, not the active cell; the two are separate.
void at(Model& g, long row, long col) {
  g.setLong(kRow, row);
  g.setLong(kCol, col);
}

// Attributes are ranked by when they were set, not by how narrow their range is. Cell 3,2 goes
// from the column's integer to the later row's float, and at last to static text of its own. A
// model that prefers the narrowest range would fail at the first check.
TEST(SpreadModel, CellAttributeSetLastWinsAcrossRanges) {
  Model g;
  g.setLong(kMaxRows, 5);
  g.setLong(kMaxCols, 3);
  at(g, 2, 2);
  g.setLong(kCellType, kCheckBox);  // one cell
  at(g, -1, 2);
  g.setLong(kCellType, kInteger);   // its column, later: wins over the cell
  EXPECT_EQ(g.cellType(2, 2), kInteger);
  at(g, 3, -1);
  g.setLong(kCellType, kFloat);     // a row, later still: wins where it crosses
  EXPECT_EQ(g.cellType(3, 2), kFloat);
  EXPECT_EQ(g.cellType(4, 2), kInteger);
  at(g, 3, 2);
  g.setLong(kCellType, kStaticText);
  EXPECT_EQ(g.cellType(3, 2), kStaticText);
  EXPECT_EQ(g.cellType(1, 1), kEdit);  // untouched cells are edit cells
  at(g, -1, 2);
  EXPECT_EQ(g.getLong(kCellType), kInteger);  // read back at column range
}

// The stored value has a decimal point, the shown text a comma. When both signs occur the last one
// is the decimal sign, so "1.234,50" and "1,234.5" each give 1234.50. An amount rounded to nothing
// loses its minus. 1,005 has to become 1.01, which binary rounding would miss, as the nearest
// double lies just below the half.
TEST(SpreadModel, ValueTextFollowsCellType) {
  struct Case {
    long type;
    long decimals;
    const char* written;
    const char* value;
    const char* shown;
  } cases[] = {
      {kFloat, 2, "2,5", "2.50", "2,50"},
      {kFloat, 3, "2.5", "2.500", "2,500"},
      {kFloat, 2, "1.234,50", "1234.50", "1234,50"},
      {kFloat, 2, "1,234.5", "1234.50", "1234,50"},
      {kFloat, 2, "-0,001", "0.00", "0,00"},
      // halves round away from zero on the decimal digits, as amounts do
      {kFloat, 2, "0,125", "0.13", "0,13"},
      {kFloat, 2, "1,005", "1.01", "1,01"},
      {kFloat, 2, "-2,6750000000", "-2.68", "-2,68"},
      {kFloat, 2, "99,995", "100.00", "100,00"},
      {kFloat, 0, "2,5", "3", "3"},
      {kFloat, 2, "abc", "", ""},
      {kInteger, 0, "12abc", "12", "12"},
      {kInteger, 0, "", "", ""},
      {kCheckBox, 0, "1", "1", "[x]"},
      {kCheckBox, 0, "", "0", "[ ]"},
      {kCheckBox, 0, "J", "0", "[ ]"},
      {kDate, 0, "03052001", "03052001", "05.03.2001"},
      {kEdit, 0, " frei Text ", " frei Text ", " frei Text "},
  };
  // A new model for each case keeps an earlier cell type from carrying over.
  for (const auto& c : cases) {
    Model g;
    at(g, 1, 1);
    g.setLong(kCellType, c.type);
    g.setLong(kTypeFloatDecimalPlaces, c.decimals);
    g.setText(kValue, c.written);
    EXPECT_EQ(g.getText(kValue), c.value) << c.written;
    EXPECT_EQ(g.displayText(1, 1), c.shown) << c.written;
  }
}

TEST(SpreadModel, ComboBoxCellHoldsItemIndex) {
  Model g;
  at(g, -1, 1);
  g.setLong(kCellType, kComboBox);
  // With index -1 each string written is appended, so the repeated "Bank" counts as an item of its
  // own.
  g.setLong(kTypeComboBoxIndex, -1);
  for (const char* item : {"Bank", "Kasse", "Bank"}) g.setText(kTypeComboBoxString, item);
  at(g, 1, 1);
  EXPECT_EQ(g.getLong(kTypeComboBoxCount), 3);
  // The index only chooses which item the string property reads. The cell has no value yet, so the
  // current selection stays -1 until kValue is written.
  g.setLong(kTypeComboBoxIndex, 1);
  EXPECT_EQ(g.getText(kTypeComboBoxString), "Kasse");
  EXPECT_EQ(g.getLong(kTypeComboBoxCurSel), -1);
  g.setText(kValue, "1");
  EXPECT_EQ(g.getLong(kTypeComboBoxCurSel), 1);
  EXPECT_EQ(g.displayText(1, 1), "Kasse");
  // typing picks the first item of that text
  EXPECT_EQ(g.typeInto(2, 1, "Bank"), "");
  // The cell stores the position of the item as text, and the first "Bank" is number 0. A text
  // that is not in the list is refused.
  EXPECT_EQ(g.value(2, 1), "0");
  EXPECT_NE(g.typeInto(2, 1, "Scheck"), "");
}

TEST(SpreadModel, ClearTextActionClearsAddressedRange) {
  Model g;
  g.setLong(kMaxRows, 3);
  g.setLong(kMaxCols, 2);
  for (long r = 0; r <= 3; ++r)
    for (long c = 1; c <= 2; ++c) {
      at(g, r, c);
      g.setText(kValue, "x");
    }
  // Column -1 addresses the whole of row 2; the later -1,-1 takes every data row but leaves row 0
  // alone.
  at(g, 2, -1);
  g.setLong(kAction, kActionClearText);
  EXPECT_EQ(g.value(2, 1), "");
  EXPECT_EQ(g.value(2, 2), "");
  EXPECT_EQ(g.value(1, 1), "x");
  at(g, -1, -1);
  g.setLong(kAction, kActionClearText);
  EXPECT_EQ(g.value(1, 2), "");
  EXPECT_EQ(g.value(3, 1), "");
  EXPECT_EQ(g.value(0, 1), "x");  // headers are no data
}

TEST(SpreadModel, RowsBeyondMaxRowsAreDroppedAndRefused) {
  Model g;
  g.setLong(kMaxRows, 3);
  at(g, 3, 1);
  g.setText(kValue, "drei");
  at(g, 4, 1);
  // A write beyond the last row is dropped without a message, whereas typing there is refused with
  // one.
  g.setText(kValue, "vier");
  EXPECT_EQ(g.value(4, 1), "");
  // Shrinking discards the row for good, so growing back to three rows brings an empty one.
  g.setLong(kMaxRows, 2);
  g.setLong(kMaxRows, 3);
  EXPECT_EQ(g.value(3, 1), "");
  EXPECT_NE(g.typeInto(4, 1, "x"), "");
}

TEST(SpreadModel, TypingFiresEditModeAndChange) {
  Model g;
  Recorder rec;
  rec.attach(g);
  g.setLong(kMaxRows, 2);
  EXPECT_EQ(g.typeInto(2, 3, "Miete"), "");
  // Edit mode is reported on entry and on leaving, and the change comes after both. A handler of
  // the change event thus finds editing finished.
  EXPECT_EQ(rec.ids(), (std::vector<int>{kEventEditMode, kEventEditMode, kEventChange}));
  EXPECT_EQ(rec.events[0].mode, 1);
  EXPECT_EQ(rec.events[1].mode, 0);
  EXPECT_TRUE(rec.events[1].changeMade);
  EXPECT_EQ(rec.events[2].row, 2);
  EXPECT_EQ(rec.events[2].col, 3);
  EXPECT_EQ(g.activeRow(), 2);
  EXPECT_EQ(g.activeCol(), 3);
  rec.events.clear();
  EXPECT_EQ(g.typeInto(2, 3, "Miete"), "");  // same text: no change
  EXPECT_EQ(rec.ids(), (std::vector<int>{kEventEditMode, kEventEditMode}));
  EXPECT_FALSE(rec.events[1].changeMade);
}

TEST(SpreadModel, InputRefusedWhereAPersonCouldNotType) {
  Model g;
  g.setLong(kMaxRows, 2);
  at(g, -1, 1);
  g.setLong(kLock, 1);
  at(g, -1, 2);
  g.setLong(kCellType, kStaticText);
  at(g, -1, 3);
  g.setLong(kCellType, kCheckBox);
  EXPECT_NE(g.typeInto(1, 1, "x"), "");
  EXPECT_NE(g.typeInto(1, 2, "x"), "");
  // Check boxes are switched by clicking and do not take text.
  EXPECT_NE(g.typeInto(1, 3, "1"), "");
  // The limit is two rows, so row 3 does not exist for a click; the next check does the same for a
  // right click on the header row.
  EXPECT_NE(g.click(3, 1), "");
  EXPECT_NE(g.rightClick(0, 1), "");
  EXPECT_EQ(g.value(1, 1), "");
}

TEST(SpreadModel, ClicksOnCheckBoxAndButtonCells) {
  Model g;
  Recorder rec;
  rec.attach(g);
  g.setLong(kMaxRows, 2);
  at(g, -1, 1);
  g.setLong(kCellType, kCheckBox);
  at(g, -1, 2);
  g.setLong(kCellType, kButton);
  g.setText(kTypeButtonText, "Details");
  g.click(1, 1);
  EXPECT_EQ(g.value(1, 1), "1");
  // A click on a check box reports the click, then the button, then the change of value. A button
  // cell has no value, so its click ends after the second event.
  EXPECT_EQ(rec.ids(), (std::vector<int>{kEventClick, kEventButtonClicked, kEventChange}));
  EXPECT_EQ(rec.events[1].buttonDown, 1);
  g.click(1, 1);
  EXPECT_EQ(g.value(1, 1), "0");
  rec.events.clear();
  g.click(2, 2);
  EXPECT_EQ(rec.ids(), (std::vector<int>{kEventClick, kEventButtonClicked}));
  EXPECT_EQ(g.displayText(2, 2), "Details");
  rec.events.clear();
  g.doubleClick(2, 1);
  EXPECT_EQ(rec.ids(), (std::vector<int>{kEventClick, kEventDblClick}));
  // The click event contained in a double click does not toggle the box.
  EXPECT_EQ(g.value(2, 1), "0");
  rec.events.clear();
  g.rightClick(1, 2);
  ASSERT_EQ(rec.ids(), (std::vector<int>{kEventRightClick}));
  EXPECT_EQ(rec.events[0].col, 2);
  EXPECT_EQ(g.activeRow(), 2);  // a right click leaves the active cell
}

TEST(SpreadModel, KeysMoveActiveCellUnlessTheHandlerTakesThem) {
  Model g;
  Recorder rec;
  g.setLong(kMaxRows, 3);
  g.setLong(kMaxCols, 4);
  rec.attach(g);
  g.pressKey(kKeyDown, 0);
  g.pressKey(kKeyRight, 0);
  EXPECT_EQ(g.activeRow(), 2);
  EXPECT_EQ(g.activeCol(), 2);
  // Jumps to the last row and column, here 3 and 4.
  g.pressKey(kKeyEnd, kCtrlKey);
  EXPECT_EQ(g.activeRow(), 3);
  EXPECT_EQ(g.activeCol(), 4);
  g.pressKey(kKeyDown, 0);  // stays in the last row
  EXPECT_EQ(g.activeRow(), 3);
  // The handler takes the key by setting its code to 0, and the grid then leaves the active cell
  // where it was.
  g.setSink([](Event& e) { if (e.id == kEventKeyDown && e.keyCode == kKeyUp) e.keyCode = 0; });
  g.pressKey(kKeyUp, 0);
  EXPECT_EQ(g.activeRow(), 3);
}

TEST(SpreadModel, BlockSelection) {
  Model g;
  g.setLong(kMaxRows, 5);
  EXPECT_EQ(g.getLong(kIsBlockSelected), 0);
  // The corners come in the wrong order on purpose; they must read back as 2 to 4 and 1 to 3.
  EXPECT_EQ(g.selectBlock(4, 3, 2, 1), "");
  EXPECT_EQ(g.getLong(kIsBlockSelected), 1);
  EXPECT_EQ(g.getLong(kSelBlockRow), 2);
  EXPECT_EQ(g.getLong(kSelBlockRow2), 4);
  EXPECT_EQ(g.getLong(kSelBlockCol), 1);
  EXPECT_EQ(g.getLong(kSelBlockCol2), 3);
  // Column -1 selects whole rows and is returned as -1, not as a first and last column.
  g.selectBlock(1, -1, 2, -1);
  EXPECT_EQ(g.getLong(kSelBlockCol), -1);
  g.click(1, 1);
  EXPECT_EQ(g.getLong(kIsBlockSelected), 0);
}

TEST(SpreadModel, VirtualModeAsksForVisibleRowsInEachDirection) {
  Model g;
  Recorder rec;
  rec.attach(g);
  g.setLong(kVisibleRows, 5);
  g.setLong(kVirtualMode, 1);
  g.setLong(kVirtualMaxRows, 30);
  EXPECT_EQ(g.getLong(kMaxRows), 30);
  g.refresh();
  // Hands out the queries recorded since the last call and clears them, so each check sees only
  // its own step.
  auto asked = [&] {
    auto q = rec.of(kEventQueryData);
    rec.events.clear();
    std::vector<std::tuple<long, long, short>> out;
    for (auto& e : q) out.emplace_back(e.row, e.rowsNeeded, e.direction);
    return out;
  };
  using Q = std::vector<std::tuple<long, long, short>>;
  EXPECT_EQ(asked(), (Q{{1, 5, kTop}}));
  g.refresh();
  EXPECT_EQ(asked(), Q{});  // nothing more while nothing moves
  // The window moves from rows 1-5 to 2-6, and only row 6 is not loaded yet.
  g.pressKey(kKeyPageDown, 0);  // active row 6: one row further down
  EXPECT_EQ(asked(), (Q{{6, 1, kForward}}));
  // Rows 26 to 30 share nothing with the old window, so all five are requested, marked as coming
  // from the bottom.
  g.pressKey(kKeyEnd, kCtrlKey);
  EXPECT_EQ(asked(), (Q{{26, 5, kBottom}}));
  // The first page up shows rows 25-29, of which only 25 is new. The second shows 20-24, all new,
  // hence requests for one row and for five.
  g.pressKey(kKeyPageUp, 0);  // active row 25, top row 25
  g.pressKey(kKeyPageUp, 0);  // active row 20, top row 20
  EXPECT_EQ(asked(), (Q{{25, 1, kBackward}, {20, 5, kBackward}}));
  EXPECT_EQ(g.displayText(20, 1), "r20");
  // a new row total asks again from the top
  at(g, 1, 1);
  g.setLong(kAction, kActionActiveCell);
  // The window holds five rows but the total is now three, so the request is cut to three.
  g.setLong(kVirtualMaxRows, 3);
  g.refresh();
  EXPECT_EQ(asked(), (Q{{1, 3, kTop}}));
}

// No total is set. The handler delivers four of the ten visible rows and reports the bottom, from
// which the grid fixes its total and its row limit at 4.
TEST(SpreadModel, VirtualModeWithUnknownTotalEndsWhereTheHandlerSaysBottom) {
  Model g;
  g.setLong(kVisibleRows, 10);
  g.setLong(kVirtualMode, 1);
  g.setSink([](Event& e) {
    if (e.id != kEventQueryData) return;
    e.rowsLoaded = 4;
    e.atBottom = true;
  });
  g.refresh();
  EXPECT_EQ(g.getLong(kVirtualMaxRows), 4);
  EXPECT_EQ(g.rowLimit(), 4);
  EXPECT_EQ(g.lastVisibleRow(), 4);
}

TEST(SpreadModel, DesignSettings) {
  Model g;
  EXPECT_EQ(g.applyDesign("maxcols=4; maxrows=0; col1.type=edit; col1.header=\"Buchungstext\";"
                          "col2.type=integer; col2.header=Soll; col4.type=check; col4.lock=1;"
                          "col3.type=combo; col3.items=Bank|Kasse; col4.header=\" \""),
            "");
  EXPECT_EQ(g.maxCols(), 4);
  // Zero rows is a valid setting; column settings still hold for rows added later, as the check on
  // row 7 shows.
  EXPECT_EQ(g.getLong(kMaxRows), 0);
  EXPECT_EQ(g.displayText(0, 1), "Buchungstext");
  // A quoted blank is a header of its own and must not be trimmed to nothing.
  EXPECT_EQ(g.displayText(0, 4), " ");
  EXPECT_EQ(g.cellType(7, 2), kInteger);
  EXPECT_TRUE(g.locked(1, 4));
  at(g, 1, 3);
  EXPECT_EQ(g.getLong(kTypeComboBoxCount), 2);
  EXPECT_EQ(g.getLong(kRow), 1);  // the cursor is where it was
  // Both an unknown cell type and an unknown key are in the text; the call has to return a
  // message.
  EXPECT_NE(g.applyDesign("col2.type=spinner; colour=3"), "");
}

}  // namespace
}  // namespace kiv::spread
