// The binder's set-up, its editing half (change, save, delete, clearing) and
// its cell members; the loads are GridlinkFill.cpp.
#include "Gridlink.h"

#include <cstdlib>

#include "CRecordset.h"
#include "GridCells.h"
#include "QlbDelay.h"
#include "QlbSprd.h"

using namespace kiv::spread;

Gridlink::Gridlink() = default;

Gridlink::Gridlink(CSpreadSheet* grid, IPictureDisp** pictures, GRIDLINK_DATAFLD* fields, CRecordset* recordset,
                   long reserved, long maxRows, bool mayAddDelete, bool updateAtOnce) {
  Setup(grid, pictures, fields, recordset, reserved, maxRows, mayAddDelete, updateAtOnce);
}

Gridlink::~Gridlink() = default;

// Keeps the grid, pictures and recordset as plain pointers and never frees them, so the caller
// must keep them alive while the binder is in use. It resets the counts but loads nothing; that is
// left to Fill.
void Gridlink::Setup(CSpreadSheet* grid, IPictureDisp** pictures, GRIDLINK_DATAFLD* fields, CRecordset* recordset,
                     long reserved, long maxRows, bool mayAddDelete, bool updateAtOnce) {
  m_pSpread = grid;
  m_ppPictures = pictures;
  m_pSet = recordset;
  m_lReserved = reserved;
  m_nMaxRows = maxRows;
  m_bAddDelete = mayAddDelete;
  m_bUpdate = updateAtOnce;
  // A null array keeps the descriptors of an earlier call. The end mark is stored but not counted:
  // three columns give m_nFields = 3 and a vector of four.
  if (fields) {
    m_Fields.clear();
    for (const GRIDLINK_DATAFLD* f = fields; f->pField; ++f) m_Fields.push_back(*f);
    m_nFields = static_cast<int>(m_Fields.size());
    m_Fields.push_back(GRIDLINK_DATAFLD{nullptr, 0, 0});
  }
  m_nRows = 0;
  m_nRowsLoaded = 0;
  m_bChanged = false;
}

void Gridlink::Requery() {
  m_nRows = 0;
  m_nRowsLoaded = 0;
  m_bChanged = false;
  Fill();
}

bool Gridlink::Bound(size_t j) const {
  // The range test comes first, so an index past the last descriptor is simply not bound.
  return j < static_cast<size_t>(m_nFields) && m_Fields[j].nType != GRIDLINK_UNBOUND &&
         m_Fields[j].nType != GRIDLINK_NONE;
}

// Columns of a bound descriptor and the free columns right of the last one
// are the binder's to clear; columns left of the first data column are not.
bool Gridlink::Clearable(long col) const {
  // With data starting at column 2 and three descriptors, column 1 gives -1 and is kept, columns 2
  // to 4 depend on their type, and column 5 gives 3 and may be cleared.
  long j = col - m_pSpread->GetStartingColNumber();
  if (j < 0) return false;
  return j >= m_nFields || Bound(static_cast<size_t>(j));
}

void Gridlink::ClearCell(long row, long col) {
  m_pSpread->SetRow(row);
  m_pSpread->SetCol(col);
  // The cell type decides what empty means: no text, or "0". IsRowEmpty tests the same types
  // against the same values, so the two must be changed together.
  switch (m_pSpread->GetCellType()) {
    case kEdit:
    case kStaticText:
      m_pSpread->SetValue("");
      break;
    case kFloat:
    case kInteger:
    case kComboBox:
    case kCheckBox:
      m_pSpread->SetValue("0");
      break;
    default:
      break;
  }
}

void Gridlink::RowClear(long row) {
  if (!m_pSpread) return;
  long maxCols = m_pSpread->GetMaxCols();
  for (long col = m_pSpread->GetStartingColNumber(); col <= maxCols; ++col)
    if (Clearable(col)) ClearCell(row, col);
}

// A row is empty only if at least one column marked bCheckEmpty has a testable cell type and all
// such cells are blank or zero. Without a testable column the answer is false, so OnChange does
// not drop the row.
bool Gridlink::IsRowEmpty(long row) {
  if (!m_pSpread || m_nFields == 0) return false;
  long start = m_pSpread->GetStartingColNumber();
  long maxCols = m_pSpread->GetMaxCols();
  bool tested = false;
  for (int j = 0; j < m_nFields && start + j <= maxCols; ++j) {
    if (!m_Fields[static_cast<size_t>(j)].bCheckEmpty) continue;
    m_pSpread->SetRow(row);
    m_pSpread->SetCol(start + j);
    CString text = m_pSpread->GetValue();
    switch (m_pSpread->GetCellType()) {
      case kEdit:
      case kStaticText:
        tested = true;
        if (!text.IsEmpty()) return false;
        break;
      case kFloat:
      case kInteger:
      case kComboBox:
      case kCheckBox:
        tested = true;
        if (std::atoi(text) != 0) return false;
        break;
      default:
        break;
    }
  }
  return tested;
}

// After the row count has grown: one empty row below the data, room permitting.
void Gridlink::GrowForInput() {
  // -1 means no limit. With a limit of 10, nine data rows get row 10 for input, and ten get none.
  if (m_nMaxRows == -1 || m_nRows < m_nMaxRows) {
    m_pSpread->SetMaxRows(m_nRows + 1);
    RowClear(m_nRows + 1);
  }
}

// With m_bUpdate the row is written to its record at once. Otherwise only the changed flag and the
// row count are kept up to date, and Save does the writing.
void Gridlink::OnChange(long col, long row) {
  if (!m_pSpread) return;
  if (m_bUpdate) {
    if (!m_pSet) return;
    CRecordset& rs = *m_pSet;
    if (row > m_nRows) {
      m_nRows = row;
      GrowForInput();
      if (!m_bAddDelete) return;
      rs.AddNew();
    } else {
      // A row typed below the records while adding was not allowed has no
      // record to write into.
      if (rs.IsBOF() && rs.IsEOF()) return;
      // Records are found by position: row 4 is reached by Move(3) from the first. The recordset
      // must therefore keep the order of the grid's rows.
      rs.MoveFirst();
      if (row > 1) rs.Move(row - 1);
      if (rs.IsEOF()) return;
      rs.Edit();
    }
    // Must stand between AddNew or Edit and Update, as Update stores what the bound fields hold by
    // then.
    GetFlds(row);
    rs.Update();
    return;
  }
  m_bChanged = true;
  if (row > m_nRows) {
    if (IsRowEmpty(row)) return;
    m_nRows = row;
    GrowForInput();
  }
  // Only a change in the last counted row can shrink the count; an emptied row further up stays.
  // If row 4 of 5 is already empty and row 5 is emptied, m_nRows falls to 3 and the grid keeps row
  // 4 for input.
  if (row == m_nRows) {
    while (m_nRows > 0 && IsRowEmpty(m_nRows)) {
      long old = m_nRows--;
      m_pSpread->SetMaxRows(old);
      RowClear(m_nRows + 1);
    }
  }
}

void Gridlink::Save() {
  if (!m_pSpread || !m_pSet) return;
  // Editing ends before the changed flag is tested, so a cell still being edited can report its
  // change first.
  m_pSpread->SetEditMode(FALSE);
  Qlb_Delay(0, nullptr);
  if (!m_bChanged) return;
  CRecordset& rs = *m_pSet;
  // MoveFirst fails on a recordset without records, which shows as BOF and EOF both being set.
  if (!(rs.IsBOF() && rs.IsEOF())) rs.MoveFirst();
  bool appending = false;
  for (long row = 1; row <= m_nRows; ++row) {
    // Rows and records advance together. Once the records run out, further rows are appended, or
    // left unsaved if adding is not allowed.
    if (rs.IsEOF()) {
      if (!m_bAddDelete) break;
      rs.AddNew();
      appending = true;
    } else {
      rs.Edit();
    }
    GetFlds(row);
    rs.Update();
    // Goes to the record just added, so that MoveNext ends at EOF again and the next row is
    // appended as well.
    if (appending) rs.MoveLast();
    rs.MoveNext();
  }
  if (m_bAddDelete) {
    // The records left over have no row any more. A deleted record stays current until the
    // recordset moves, hence the MoveNext after each.
    while (!rs.IsEOF()) {
      rs.Delete();
      rs.MoveNext();
    }
  } else {
    // Where deleting is not allowed, surplus records are overwritten from the empty row below the
    // data. With five loaded and three left, records 4 and 5 both take the contents of row 4.
    for (long row = m_nRows + 1; row <= m_nRowsLoaded && !rs.IsEOF(); ++row) {
      rs.Edit();
      GetFlds(m_nRows + 1);
      rs.Update();
      rs.MoveNext();
    }
  }
  m_bChanged = false;
}

// Clears cells rather than removing rows; row count and records follow through the OnChange call
// for each cleared cell.
void Gridlink::DeleteItem() {
  if (!m_pSpread) return;
  CSpreadSheet& g = *m_pSpread;
  long row1, row2, col1, col2;
  if (g.GetIsBlockSelected()) {
    row1 = g.GetSelBlockRow();
    row2 = g.GetSelBlockRow2();
    col1 = g.GetSelBlockCol();
    col2 = g.GetSelBlockCol2();
    // Column -1 stands for whole selected rows, which are cleared from the first data column on.
    if (col1 == -1) {
      col1 = g.GetStartingColNumber();
      col2 = g.GetMaxCols();
    }
  } else {
    row1 = row2 = g.GetActiveRow();
    col1 = col2 = g.GetActiveCol();
  }
  if (row1 == -1) return;
  for (long row = row1; row <= row2; ++row)
    for (long col = col1; col <= col2; ++col) {
      if (!Clearable(col)) continue;
      ClearCell(row, col);
      OnChange(col, row);
    }
}

void Gridlink::Reset(long rows) {
  if (!m_pSpread) return;
  CSpreadSheet& g = *m_pSpread;
  bool virtualMode = g.GetVirtualMode();
  gridlink::ClearRows(g, virtualMode ? g.GetVirtualMaxRows() : g.GetMaxRows());
  // A negative count clears the texts but keeps the number of rows.
  if (rows < 0) return;
  if (virtualMode) g.SetVirtualMaxRows(rows);
  else g.SetMaxRows(rows);
}

// Ends editing without saving: unless changes are written at once, they still wait for Save.
bool Gridlink::Leave() {
  if (m_pSpread) m_pSpread->SetEditMode(FALSE);
  Qlb_Delay(0, nullptr);
  return false;
}

// The cell members use the grid without a test, so Setup must have been given one.
long Gridlink::GetLong(long row, long col) { return Qlb_SprdGetLong(*m_pSpread, row, col); }
void Gridlink::SetLong(long row, long col, long value) { Qlb_SprdSetLong(*m_pSpread, row, col, value); }
double Gridlink::GetDouble(long row, long col) { return Qlb_SprdGetDouble(*m_pSpread, row, col); }
void Gridlink::SetDouble(long row, long col, double value) { Qlb_SprdSetDouble(*m_pSpread, row, col, value); }
char* Gridlink::GetString(long row, long col) { return Qlb_SprdGetString(*m_pSpread, row, col, 512); }
void Gridlink::SetString(long row, long col, char* text) { Qlb_SprdSetString(*m_pSpread, row, col, text); }
QLB_DATE* Gridlink::GetDate(long row, long col) { return Qlb_SprdGetDate(*m_pSpread, row, col); }
void Gridlink::SetDate(long row, long col, QLB_DATE* date) { Qlb_SprdSetDate(*m_pSpread, row, col, date); }
void Gridlink::SetCheck(long row, long col, int value) { Qlb_SprdSetCheck(*m_pSpread, row, col, value); }
