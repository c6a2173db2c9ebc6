// The binder on a real grid window and a real recordset over a SQLite file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CRecordset.h"
#include "EventSink.h"
#include "GridControl.h"
#include "Gridlink.h"
#include "QlbSprd.h"
#include "SpreadModel.h"
#include "WinApi.h"
#include "kivtest/kivtest.h"

namespace {

using namespace kiv::spread;

// A table of the fixture's own, with a key, so that the recordset writes
// changes back keyed by Nr; rows the binder adds get the next number.
struct ProbeSet : CRecordset {
  explicit ProbeSet(CDatabase* db) : CRecordset(db) {
    // The count has to match the five RFX calls in DoFieldExchange; a column added there needs
    // this raised too.
    m_nFields = 5;
    // Sorting by the key puts the record with the n-th smallest Nr at position n, so the tests can
    // expect record r in grid row r.
    m_strSort = "[Nr]";
  }
  long m_Nr = 0;
  CString m_Text;
  double m_Betrag = 0;
  CString m_Flag;
  LONG m_Anzahl = 0;
  CString GetDefaultSQL() override { return "[Probe]"; }
  void DoFieldExchange(CFieldExchange* fx) override {
    // The RFX calls act on the field type set last, so this has to come before them.
    fx->SetFieldType(CFieldExchange::outputColumn);
    RFX_Long(fx, "[Nr]", m_Nr);
    RFX_Text(fx, "[Text]", m_Text);
    RFX_Double(fx, "[Betrag]", m_Betrag);
    RFX_Text(fx, "[Flag]", m_Flag);
    RFX_Long(fx, "[Anzahl]", m_Anzahl);
  }
};

// A copy of one record that stays put when the recordset moves on. The defaulted comparison lets a
// test compare a whole table in one go, amounts included; these match exactly because the test
// amounts have at most two decimals.
struct Row {
  long nr;
  std::string text;
  double betrag;
  std::string flag;
  long anzahl;
  friend bool operator==(const Row&, const Row&) = default;
};

// Lets a failed comparison print readable rows; gtest would otherwise dump raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << "{" << r.nr << ", " << r.text << ", " << r.betrag << ", " << r.flag << ", " << r.anzahl << "}";
}

// The grid's parent: routes the grid's data requests and changes to the
// binder under test, as the event sink map of a module's window does.
Gridlink* g_Binder = nullptr;

// Events that arrive while g_Binder is null are dropped. A test that leaves it null can therefore
// change cells without the binder hearing of it, which SaveWithoutChangesWritesNothing relies on.
LRESULT parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_KIV_EVENT) return DefWindowProc(hwnd, message, wParam, lParam);
  const KivEvent& e = *reinterpret_cast<const KivEvent*>(lParam);
  if (!g_Binder) return 0;
  if (e.eventId == kEventQueryData) {
    // The binder needs a place for these two flags, but nothing here reads them. The number of
    // rows it loaded goes back to the grid through the address of argument 2.
    bool top = false, bottom = false;
    g_Binder->OnQueryDataSpread(kivtest::eventArg<long>(e, 0), kivtest::eventArg<long>(e, 1), &kivtest::eventArg<long>(e, 2), kivtest::eventArg<short>(e, 3), &top, &bottom);
  }
  // OnChange takes the column first and the row second, the reverse of cell() and typeInto().
  if (e.eventId == kEventChange) g_Binder->OnChange(kivtest::eventArg<long>(e, 0), kivtest::eventArg<long>(e, 1));
  return 1;
}

class GridlinkTest : public kivtest::InProcessTest {
 protected:
  void SetUp() override {
    kiv::spread::registerGridControl();
    // Nr is numbered by the database, as the keys of the booking tables are.
    exec("INSERT INTO kiv_keys (table_name, column_name, position, generated) VALUES ('Probe', 'Nr', 1, 1)");
    exec("CREATE TABLE Probe (Nr INTEGER NOT NULL PRIMARY KEY, Text VARCHAR(40), Betrag DOUBLE PRECISION,"
         " Flag VARCHAR(1), Anzahl INTEGER)");
    parent_ = CreateWindowEx(0, "GridlinkTestParent", "Probe", WS_POPUP, 0, 0, 600, 500, nullptr, nullptr, nullptr,
                             nullptr);
    // The procedure is replaced once the window exists, so messages sent during its creation do
    // not come through parentProc.
    SetWindowLongPtr(parent_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&parentProc));
  }

  // g_Binder usually points at a binder local to the test body, which is gone by now, so it is
  // cleared before the windows are destroyed. The wrapper lets go of its handle before the parent
  // takes the grid window down with it.
  void TearDown() override {
    g_Binder = nullptr;
    set_.reset();
    grid_.Detach();
    DestroyWindow(parent_);
  }

  // Texts go into the statement unescaped, so a test row must not contain an apostrophe. Amounts
  // are written with two decimals: 3.1 goes in as 3.10, and a third decimal would be rounded off.
  void insert(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
      CString sql;
      sql.Format("INSERT INTO Probe VALUES (%ld, '%s', %.2f, '%s', %ld)", r.nr, r.text.c_str(), r.betrag,
                 r.flag.c_str(), r.anzahl);
      exec(sql);
    }
  }

  // Columns: 1 text, 2 amount, 3 flag as check box, 4 count.
  void makeGrid(const char* design = "maxcols=4; visiblerows=10; col1.type=edit; col2.type=float;"
                                     " col3.type=check; col4.type=integer") {
    // The design string travels as the window text. The parent has to be parent_, because its
    // procedure is what passes the grid's events to the binder.
    HWND hwnd = CreateWindowEx(0, "Spread", design, WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, parent_,
                               reinterpret_cast<HMENU>(1001), nullptr, nullptr);
    // A failed ASSERT leaves this helper but not the test that called it, so the test would run on
    // without a recordset.
    ASSERT_NE(hwnd, nullptr);
    grid_.Attach(hwnd);
    set_ = std::make_unique<ProbeSet>(&db);
    ASSERT_TRUE(set_->Open(CRecordset::dynaset, nullptr, 0));
    // One descriptor per data column, in column order, ended by the null pointer. The addresses
    // are members of *set_, so a move of the recordset changes what they yield, and the list is
    // valid only as long as that set. The last number says whether the column counts when a row is
    // tested for being empty: text and amount do, flag and count do not.
    fields_ = {{&set_->m_Text, GRIDLINK_CSTRING, 1},
               {&set_->m_Betrag, GRIDLINK_DOUBLE, 1},
               {&set_->m_Flag, GRIDLINK_CSTRING, 0},
               {&set_->m_Anzahl, GRIDLINK_LONG, 0},
               {nullptr, 0, 0}};
  }

  // Reads through a recordset of its own, so set_ keeps its position and the result is what has
  // really reached the database, not what the grid or the field members hold.
  std::vector<Row> table() {
    ProbeSet s(&db);
    s.Open(CRecordset::snapshot, nullptr, 0);
    std::vector<Row> rows;
    for (; !s.IsEOF(); s.MoveNext())
      rows.push_back({s.m_Nr, s.m_Text.str(), s.m_Betrag, s.m_Flag.str(), s.m_Anzahl});
    return rows;
  }

  std::string cell(long row, long col) { return grid_.Model()->value(row, col); }

  Model& model() { return *grid_.Model(); }

  HWND parent_ = nullptr;
  CSpreadSheet grid_;
  std::unique_ptr<ProbeSet> set_;
  std::vector<GRIDLINK_DATAFLD> fields_;
};

// The third record has count 0 on purpose: it shows that a zero is loaded as "0" and not as an
// empty cell.
const std::vector<Row> kThree{{1, "Miete", 850, "J", 1}, {2, "Strom", 62.5, "N", 2}, {3, "Porto", 3.1, "J", 0}};

TEST_F(GridlinkTest, BoundLoadWithAndWithoutRowMaximum) {
  insert(kThree);
  makeGrid();
  // The sixth argument is the row maximum. With three records, 10 gives 3 + 1 input row = 4 rows,
  // -1 means no maximum and gives exactly 3, and 2 stops the load at 2.
  Gridlink limited(&grid_, nullptr, fields_.data(), set_.get(), 0, 10, false, false);
  ASSERT_EQ(limited.Fill(), 1);
  EXPECT_EQ(grid_.GetMaxRows(), 4);  // one empty row ready for input
  EXPECT_EQ(cell(1, 1), "Miete");
  EXPECT_EQ(cell(2, 2), "62.50");
  EXPECT_EQ(cell(1, 3), "1");  // "J" ticks the box
  EXPECT_EQ(cell(2, 3), "0");
  EXPECT_EQ(cell(3, 4), "0");
  EXPECT_EQ(cell(4, 1), "");
  EXPECT_EQ(cell(4, 2), "0.00");  // cleared numbers read 0

  Gridlink unlimited(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, false);
  ASSERT_EQ(unlimited.Fill(), 1);
  EXPECT_EQ(grid_.GetMaxRows(), 3);

  Gridlink two(&grid_, nullptr, fields_.data(), set_.get(), 0, 2, false, false);
  two.Fill();
  EXPECT_EQ(grid_.GetMaxRows(), 2);  // the maximum reached: no input row
}

TEST_F(GridlinkTest, BoundLoadLeavesTrailingEmptyRecordsOut) {
  // Record 2 has flag "J" and count 4 but still counts as empty, since its text and amount are
  // blank and the other two columns are not part of the test. Records 2 and 3 thus form the empty
  // tail and one row is left.
  insert({{1, "Miete", 850, "J", 1}, {2, "", 0, "J", 4}, {3, "", 0, "N", 0}});
  makeGrid();
  Gridlink binder(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, false);
  binder.Fill();
  EXPECT_EQ(grid_.GetMaxRows(), 1);  // rows 2 and 3 hold nothing the empty test counts
}

TEST_F(GridlinkTest, WithoutGridOrRecordsetNothingLoads) {
  insert(kThree);
  makeGrid();
  Gridlink noGrid(nullptr, nullptr, fields_.data(), set_.get(), 0, -1, false, false);
  EXPECT_EQ(noGrid.Fill(), 0);
  long loaded = 0;
  EXPECT_EQ(noGrid.Fill(1, 5, &loaded, kTop), 0);
  Gridlink noSet(&grid_, nullptr, fields_.data(), nullptr, 0, -1, false, false);
  EXPECT_EQ(noSet.Fill(), 0);
  // A default-constructed binder has no grid to look at; IsRowEmpty has to answer false rather
  // than reach for one.
  Gridlink empty;
  EXPECT_FALSE(empty.IsRowEmpty(1));
}

class VirtualFetch : public GridlinkTest {
 protected:
  void SetUp() override {
    GridlinkTest::SetUp();
    std::vector<Row> rows;
    // The count equals the key, so column 4 tells which record a row was filled from. Odd numbers
    // get "J", and the amount is 1.5 times the number.
    for (long i = 1; i <= 25; ++i) rows.push_back({i, "Zeile " + std::to_string(i), i * 1.5, i % 2 ? "J" : "N", i});
    // The rows go in before makeGrid opens the recordset, so that it finds all 25.
    insert(rows);
    makeGrid("maxcols=4; visiblerows=5; virtual=1; col1.type=edit; col2.type=float; col3.type=check;"
             " col4.type=integer");
    // Setup gives the member built without arguments the same data the constructor would take.
    binder_.Setup(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, false);
    // A virtual grid holds just the rows fetched so far, so it has to be told the total; Ctrl+End
    // in the scrolling test depends on it to land on row 25.
    grid_.SetVirtualMaxRows(25);
  }
  // Each loaded row holds its record: column 4 is the record's number.
  void expectRecords(long first, long last) {
    for (long r = first; r <= last; ++r) EXPECT_EQ(cell(r, 4), std::to_string(r)) << "row " << r;
  }
  Gridlink binder_;
};

TEST_F(VirtualFetch, EachDirectionLoadsTheRecordsOfItsRows) {
  long loaded = 0;
  ASSERT_EQ(binder_.Fill(1, 20, &loaded, kTop), 1);
  EXPECT_EQ(loaded, 20);
  expectRecords(1, 20);
  // Only 20 of the 25 records were asked for, so row 21 is still blank.
  EXPECT_EQ(cell(21, 4), "");
  EXPECT_EQ(grid_.GetActiveRow(), 1);
  EXPECT_EQ(grid_.GetActiveCol(), 1);

  ASSERT_EQ(binder_.Fill(21, 5, &loaded, kForward), 1);
  EXPECT_EQ(loaded, 5);
  expectRecords(21, 25);

  ASSERT_EQ(binder_.Fill(6, 3, &loaded, kBackward), 1);  // from the end back to row 6
  EXPECT_EQ(loaded, 3);
  expectRecords(6, 8);

  // The last fetch ended near record 8. The binder has to go back to record 2 first; reading on
  // from where the records stand would put the wrong ones into rows 2 and 3.
  ASSERT_EQ(binder_.Fill(2, 2, &loaded, kForward), 1);  // forward asked while the records stand further on
  expectRecords(2, 3);

  // The bottom fetch also moves the active cell to the last row, as the top fetch moved it to row
  // 1, column 1.
  ASSERT_EQ(binder_.Fill(21, 5, &loaded, kBottom), 1);
  EXPECT_EQ(loaded, 5);
  expectRecords(21, 25);
  EXPECT_EQ(grid_.GetActiveRow(), 25);
}

TEST_F(VirtualFetch, AllRemainingRecordsSetTheRowTotal) {
  long loaded = 0;
  set_->MoveFirst();
  // Nineteen steps on from record 1 is record 20, the one row 20 needs. A count of -1 then loads
  // to the end: records 20 to 25, which makes 6, and the row maximum becomes that count and not
  // 25.
  set_->Move(19);
  ASSERT_EQ(binder_.Fill(20, -1, &loaded, kForward), 1);
  EXPECT_EQ(loaded, 6);
  EXPECT_EQ(grid_.GetMaxRows(), 6);
}

TEST_F(VirtualFetch, TheGridAsksAsAPersonScrolls) {
  // From here the grid's own requests reach the binder through parentProc; the test itself does
  // not call Fill.
  g_Binder = &binder_;
  model().refresh();
  expectRecords(1, 5);
  model().pressKey(kKeyEnd, kCtrlKey);
  expectRecords(21, 25);
  model().pressKey(kKeyPageUp, 0);
  model().pressKey(kKeyPageUp, 0);
  expectRecords(16, 20);
  model().pressKey(kKeyHome, kCtrlKey);
  model().pressKey(kKeyPageDown, 0);
  model().pressKey(kKeyPageDown, 0);
  expectRecords(6, 11);
  EXPECT_EQ(cell(11, 1), "Zeile 11");
  EXPECT_EQ(cell(11, 2), "16.50");
}

TEST_F(VirtualFetch, PictureCellWithoutPictureListEndsTheFetch) {
  GRIDLINK_DATAFLD fields[] = {{&set_->m_Anzahl, GRIDLINK_LONG, 0}, {nullptr, 0, 0}};
  // Row -1 stands for the whole column, so the cell type holds for the rows the fetch is about to
  // fill.
  grid_.SetRow(-1);
  grid_.SetCol(1);
  grid_.SetCellType(kPicture);
  Gridlink pictures(&grid_, nullptr, fields, set_.get(), 0, -1, false, false);
  long loaded = -7;
  EXPECT_EQ(pictures.Fill(1, 5, &loaded, kTop), 0);
  IPictureDisp a("Pfeil"), b("Haken");
  // The count of a record is a zero-based index into this list, which ends at the null. Record 1
  // gets entry 1, "Haken"; record 3 asks for an entry beyond the end and its cell stays empty
  // without stopping the fetch.
  IPictureDisp* list[] = {&a, &b, nullptr};
  Gridlink withList(&grid_, list, fields, set_.get(), 0, -1, false, false);
  EXPECT_EQ(withList.Fill(1, 3, &loaded, kTop), 1);
  EXPECT_EQ(model().displayText(1, 1), "Haken");  // record 1: picture 1
  EXPECT_EQ(model().displayText(3, 1), "");       // record 3: no picture 3
}

TEST_F(VirtualFetch, DateCellsHoldTheGridsDigitsAndNullDatesStayEmpty) {
  QLB_DATE date{2001, 3, 5};
  // The descriptor points at a local variable instead of a recordset member, so the test sets the
  // date by hand between fetches. 5 March 2001 becomes month, day, year: "03052001".
  GRIDLINK_DATAFLD fields[] = {{&date, GRIDLINK_DATE, 0}, {nullptr, 0, 0}};
  grid_.SetRow(-1);
  grid_.SetCol(1);
  grid_.SetCellType(kDate);
  Gridlink dates(&grid_, nullptr, fields, set_.get(), 0, -1, false, false);
  long loaded = 0;
  ASSERT_EQ(dates.Fill(1, 1, &loaded, kTop), 1);
  EXPECT_EQ(cell(1, 1), "03052001");
  date = QLB_DATE{0, 0, 0};
  ASSERT_EQ(dates.Fill(1, 1, &loaded, kTop), 1);
  EXPECT_EQ(cell(1, 1), "");
}

TEST_F(GridlinkTest, SaveWritesRowsAndBlanksSurplusRecords) {
  insert({{1, "a", 1, "J", 1}, {2, "b", 2, "J", 2}, {3, "c", 3, "J", 3}, {4, "d", 4, "J", 4}, {5, "e", 5, "J", 5}});
  makeGrid();
  Gridlink binder(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, false);
  g_Binder = &binder;
  binder.Fill();
  ASSERT_EQ(model().typeInto(2, 1, "B"), "");
  ASSERT_EQ(model().click(3, 3), "");  // unticks "J"
  // The rows are emptied from the bottom up, since only an empty tail is given up. With 5 and 4
  // blank the data ends at row 3, and one input row makes 4.
  for (long row : {5, 4})
    for (long col : {1, 2}) {
      grid_.SetRow(row);
      grid_.SetCol(col);
      grid_.SetValue("");
      // SetValue does not count as a change by itself, so the test reports it as the grid would
      // report typing.
      binder.OnChange(col, row);
    }
  EXPECT_EQ(grid_.GetMaxRows(), 4);  // one empty row below the data
  // The seventh argument is false, so records cannot be deleted. Those without a row are blanked
  // instead: empty text, zeros and "N", while their keys remain.
  binder.Save();
  std::vector<Row> expected{{1, "a", 1, "J", 1}, {2, "B", 2, "J", 2}, {3, "c", 3, "N", 3},
                            {4, "", 0, "N", 0},  {5, "", 0, "N", 0}};
  EXPECT_EQ(table(), expected);
}

TEST_F(GridlinkTest, SaveWithAddingAndDeletingRows) {
  insert(kThree);
  makeGrid();
  Gridlink binder(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, true, false);
  g_Binder = &binder;
  binder.Fill();
  // a new row below the data, then the middle row emptied
  grid_.SetMaxRows(4);
  // The load without a maximum left no input row, which is why row 4 was added by hand. Typing
  // into it makes the grid add row 5 below.
  ASSERT_EQ(model().typeInto(4, 1, "Zinsen"), "");
  ASSERT_EQ(model().typeInto(4, 2, "7,25"), "");
  EXPECT_EQ(grid_.GetMaxRows(), 5);
  binder.Save();
  auto rows = table();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].text, "Zinsen");
  EXPECT_DOUBLE_EQ(rows[3].betrag, 7.25);
  // The box was not touched; an unticked box is written as "N", not as an empty text.
  EXPECT_EQ(rows[3].flag, "N");

  Gridlink again(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, true, false);
  g_Binder = &again;
  // The recordset has to be read again before the new binder fills, so that the record just added
  // is loaded as row 4.
  set_->Requery();
  again.Fill();
  for (long col : {1, 2}) {
    grid_.SetRow(4);
    grid_.SetCol(col);
    grid_.SetValue("");
    again.OnChange(col, 4);
  }
  // Blank text and amount make row 4 empty. As adding and deleting are allowed here, its record is
  // removed rather than blanked as in the test before.
  again.Save();
  EXPECT_EQ(table(), kThree);  // the surplus record is deleted
}

TEST_F(GridlinkTest, SaveWithoutChangesWritesNothing) {
  insert(kThree);
  makeGrid();
  Gridlink binder(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, false);
  binder.Fill();
  grid_.SetRow(1);
  grid_.SetCol(1);
  grid_.SetValue("nicht gemeldet");
  // g_Binder is null, so the binder heard of no change. Save goes by reported changes and does not
  // compare the cells with the records.
  binder.Save();
  EXPECT_EQ(table(), kThree);
}

TEST_F(GridlinkTest, UpdateAtOnceWritesEachChange) {
  insert(kThree);
  makeGrid();
  Gridlink binder(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, true, true);
  g_Binder = &binder;
  binder.Fill();
  ASSERT_EQ(model().typeInto(2, 4, "9"), "");
  // The eighth argument writes a change as it is reported, so the table shows the 9 without a call
  // to Save.
  EXPECT_EQ(table()[1].anzahl, 9);
  grid_.SetMaxRows(4);
  ASSERT_EQ(model().typeInto(4, 1, "Neu"), "");
  auto rows = table();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3].text, "Neu");

  // Changes are still written at once, but the seventh argument forbids new records. The grid
  // accepts the typing in row 5 all the same, and the table stays at four.
  Gridlink readOnly(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, true);
  g_Binder = &readOnly;
  set_->Requery();
  readOnly.Fill();
  grid_.SetMaxRows(5);
  ASSERT_EQ(model().typeInto(5, 1, "abgewiesen"), "");
  EXPECT_EQ(table().size(), 4u);  // no adding allowed: the row is not written
  // further input in that row finds no record to write into
  EXPECT_NO_THROW(model().typeInto(5, 2, "1,5"));
  EXPECT_EQ(table().size(), 4u);

  exec("DELETE FROM Probe");
  set_->Requery();
  // The recordset and the binder each have to be refreshed, in this order, or the grid would still
  // show the deleted records. With no records at all, input into row 1 must be ignored and not
  // fail.
  readOnly.Requery();
  ASSERT_EQ(grid_.GetMaxRows(), 0);
  grid_.SetMaxRows(1);
  ASSERT_EQ(model().typeInto(1, 1, "leer"), "");
  EXPECT_NO_THROW(model().typeInto(1, 2, "2"));
  EXPECT_TRUE(table().empty());
}

TEST_F(GridlinkTest, BlockDeleteClearsBoundCellsAndReportsEachChange) {
  insert(kThree);
  makeGrid();
  // column 2 unbound: the amount stays
  fields_[1].nType = GRIDLINK_UNBOUND;
  // The binder copies the descriptors, so the column has to be unbound before this line. g_Binder
  // stays null: DeleteItem reports its changes to the binder itself.
  Gridlink binder(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, true);
  binder.Fill();
  grid_.SetRow(1);
  grid_.SetCol(2);
  // A marker that differs from the record's 850: it shows that neither the cell nor the stored
  // amount is touched by the delete.
  grid_.SetValue("5");
  ASSERT_EQ(model().selectBlock(1, 1, 2, 3), "");
  binder.DeleteItem();
  EXPECT_EQ(cell(1, 1), "");
  EXPECT_EQ(cell(2, 1), "");
  EXPECT_EQ(cell(1, 2), "5.00");
  EXPECT_EQ(cell(1, 3), "0");
  std::vector<Row> expected{{1, "", 850, "N", 1}, {2, "", 62.5, "N", 2}, {3, "Porto", 3.1, "J", 0}};
  EXPECT_EQ(table(), expected);  // the unbound column's record values stay

  ASSERT_EQ(model().click(3, 4), "");  // no block: the active cell
  binder.DeleteItem();
  EXPECT_EQ(cell(3, 4), "0");
}

TEST_F(GridlinkTest, DeleteSkipsColumnsLeftOfTheFirstDataColumn) {
  insert(kThree);
  makeGrid("maxcols=5; col1.type=edit; col2.type=edit; col3.type=float; col4.type=check; col5.type=integer");
  // The first descriptor now belongs to column 2, and column 1 holds no data. A block over columns
  // 1 and 2 therefore loses only what is in column 2.
  grid_.SetStartingColNumber(2);
  Gridlink binder(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, false);
  binder.Fill();
  grid_.SetRow(1);
  grid_.SetCol(1);
  grid_.SetValue("Kennung");
  ASSERT_EQ(model().selectBlock(1, -1, 1, -1), "");
  EXPECT_EQ(grid_.GetSelBlockCol(), -1);
  ASSERT_EQ(model().selectBlock(1, 1, 1, 2), "");
  binder.DeleteItem();
  EXPECT_EQ(cell(1, 1), "Kennung");
  EXPECT_EQ(cell(1, 2), "");
}

TEST_F(GridlinkTest, CheckBoxCellsOnTextFields) {
  insert(kThree);
  makeGrid();
  Gridlink binder(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, false);
  g_Binder = &binder;
  binder.Fill();
  EXPECT_EQ(model().displayText(1, 3), "[x]");
  ASSERT_EQ(model().click(1, 3), "");
  ASSERT_EQ(model().click(2, 3), "");
  binder.Save();
  EXPECT_EQ(table()[0].flag, "N");
  EXPECT_EQ(table()[1].flag, "J");
}

TEST_F(GridlinkTest, ComboBoxCellShowsTheLastMatchingItem) {
  insert(kThree);
  makeGrid("maxcols=1; col1.type=combo; col1.items=Porto|Miete|Porto");
  GRIDLINK_DATAFLD fields[] = {{&set_->m_Text, GRIDLINK_CSTRING, 0}, {nullptr, 0, 0}};
  Gridlink binder(&grid_, nullptr, fields, set_.get(), 0, -1, false, false);
  binder.Fill();
  // Items are numbered from 0: Porto 0, Miete 1, Porto 2. Record 3 matches items 0 and 2, and the
  // last match wins.
  EXPECT_EQ(cell(3, 1), "2");
  EXPECT_EQ(cell(1, 1), "1");
  EXPECT_EQ(cell(2, 1), "");  // "Strom" is no item
  ASSERT_EQ(model().typeInto(2, 1, "Miete"), "");
  // GetFlds copies row 2 back into the bound variables. The field receives the item's text and not
  // its number 1.
  binder.GetFlds(2);
  EXPECT_EQ(set_->m_Text, "Miete");
}

TEST_F(GridlinkTest, CopiesOwnTheirDescriptors) {
  insert(kThree);
  makeGrid();
  auto original = std::make_unique<Gridlink>(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, false);
  Gridlink copy(*original);
  Gridlink assigned;
  assigned = *original;
  // If the copies shared the caller's array, column 1 would now be skipped and "Miete" missing.
  // Deleting the original next shows that they do not lean on its array either.
  fields_[0].nType = GRIDLINK_UNBOUND;  // the caller's array is not theirs
  original.reset();
  ASSERT_EQ(copy.Fill(), 1);
  EXPECT_EQ(cell(1, 1), "Miete");
  ASSERT_EQ(assigned.Fill(), 1);
}

TEST_F(GridlinkTest, ResetClearsRowsAndSelections) {
  insert(kThree);
  makeGrid();
  Gridlink binder(&grid_, nullptr, fields_.data(), set_.get(), 0, -1, false, false);
  binder.Fill();
  grid_.SetRow(2);
  grid_.SetSelModeSelected(TRUE);
  // -1 clears the cells and the row selection but keeps the three rows; a number from 0 up becomes
  // the new row count.
  binder.Reset(-1);
  EXPECT_EQ(grid_.GetMaxRows(), 3);
  EXPECT_EQ(cell(1, 1), "");
  grid_.SetRow(2);
  EXPECT_FALSE(grid_.GetSelModeSelected());
  binder.Reset(1);
  EXPECT_EQ(grid_.GetMaxRows(), 1);
  EXPECT_FALSE(binder.Leave());
}

}  // namespace
