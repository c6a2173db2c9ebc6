// Records into grid rows and back: the bound load, the virtual fetch, and
// the transfer of one row between the grid and the bound fields.
#include <cstdlib>

#include "CRecordset.h"
#include "GridCells.h"
#include "Gridlink.h"
#include "QlbWindowHelpers.h"
#include "Window.h"

using namespace kiv::spread;

namespace {

// The text of a cell being filled; a longer text is cut to fit.
char g_CellText[256];

// The result points into the one shared buffer and lasts only until the next call, so pass it
// straight on to SetValue.
const char* cut(const std::string& text) {
  kiv::copyText(text, g_CellText, sizeof g_CellText);
  return g_CellText;
}

// These three casts are unchecked: the caller must have compared nType with the matching kind
// first, or the field's memory is read as the wrong type.
CString& textField(const GRIDLINK_DATAFLD& f) { return *static_cast<CString*>(f.pField); }
double& doubleField(const GRIDLINK_DATAFLD& f) { return *static_cast<double*>(f.pField); }
QLB_DATE& dateField(const GRIDLINK_DATAFLD& f) { return *static_cast<QLB_DATE*>(f.pField); }

// The integer kinds of field read as one number.
long integerField(const GRIDLINK_DATAFLD& f) {
  // The kinds differ in width, so each is read through its own pointer type. A picture index is
  // one byte, hence 0 to 255; texts, doubles and dates yield 0.
  switch (f.nType) {
    case GRIDLINK_PICTURE: return *static_cast<unsigned char*>(f.pField);
    case GRIDLINK_INT: return *static_cast<int*>(f.pField);
    case GRIDLINK_SHORT: return *static_cast<short*>(f.pField);
    case GRIDLINK_LONG: return *static_cast<LONG*>(f.pField);
    default: return 0;
  }
}

// GRIDLINK_INT is not among them, so an int field never selects a picture.
bool isPictureIndex(long type) { return type == GRIDLINK_PICTURE || type == GRIDLINK_SHORT || type == GRIDLINK_LONG; }

std::string decimal(long value) { return std::to_string(value); }

// The list ends with a null pointer and carries no length, so it is counted anew at each use;
// without the null the loop would run past its end.
long pictureCount(IPictureDisp** pictures) {
  long n = 0;
  while (pictures[n]) ++n;
  return n;
}

// The wait cursor for as long as a fetch runs.
struct BusyCursor {
  BusyCursor() { Qlb_Busy(); }
  ~BusyCursor() { Qlb_Unbusy(); }
  // A copy would call Qlb_Unbusy a second time for a single Qlb_Busy.
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The 0-based index of the current record.
long currentIndex(CRecordset& rs) {
  CRecordsetStatus status;
  rs.GetStatus(status);
  return status.m_lCurrentRecord;
}

// Makes the record at `index` current, stopping at the first or the last
// record; from wherever the recordset stands, forward or back.
void moveToIndex(CRecordset& rs, long index) {
  // At either end no record is current and the index would mean nothing, so a real record is made
  // current first. The set must not be empty; Fill checks that before calling.
  if (rs.IsEOF()) rs.MoveLast();
  if (rs.IsBOF()) rs.MoveFirst();
  // The steps are counted here instead of asking the status after each move: from index 1 to index
  // 4 takes three MoveNext calls.
  long i = currentIndex(rs);
  while (i < index) {
    rs.MoveNext();
    if (rs.IsEOF()) {
      // The step went past the last record; one step back makes that record current again.
      rs.MovePrev();
      return;
    }
    ++i;
  }
  while (i > index) {
    rs.MovePrev();
    if (rs.IsBOF()) {
      rs.MoveFirst();
      return;
    }
    --i;
  }
}

}  // namespace

// Loads from the first record on. With m_nMaxRows -1 the grid grows by a row per record until the
// set ends; otherwise m_nMaxRows caps the number of records taken.
int Gridlink::Fill() {
  if (!m_pSpread || !m_pSet) return 0;
  CSpreadSheet& g = *m_pSpread;
  CRecordset& rs = *m_pSet;
  // MoveFirst fails on an empty set, which is recognised by BOF and EOF both being true.
  if (!(rs.IsBOF() && rs.IsEOF())) rs.MoveFirst();
  if (m_nMaxRows >= 0) g.SetMaxRows(m_nMaxRows);
  long filled = 0;
  for (long row = 1; (m_nMaxRows == -1 || row <= m_nMaxRows) && !rs.IsEOF(); ++row) {
    // The row has to exist before SetFlds writes into it.
    if (m_nMaxRows == -1) g.SetMaxRows(row);
    SetFlds(row);
    filled = row;
    rs.MoveNext();
  }
  // Empty rows at the end are not counted, while an empty row between filled ones is, because the
  // count stops at the first filled row from below.
  m_nRows = filled;
  while (m_nRows > 0 && IsRowEmpty(m_nRows)) --m_nRows;
  m_nRowsLoaded = m_nRows;
  // Below the cap one blank row is kept after the data: 4 records with a cap of 10 give 5 grid
  // rows, row 5 cleared. At the cap, or without one, the grid ends with the last counted row.
  if (m_nRows < m_nMaxRows) {
    g.SetMaxRows(m_nRows + 1);
    RowClear(m_nRows + 1);
  } else {
    g.SetMaxRows(m_nRows);
  }
  return 1;
}

// Writes one field for the virtual fetch. A field kind that does not suit the cell type leaves the
// cell as it is and still counts as success; false comes back only for a picture index without a
// picture list, and it ends the whole fetch.
bool Gridlink::PutField(long row, long col, const GRIDLINK_DATAFLD& f) {
  CSpreadSheet& g = *m_pSpread;
  g.SetCol(col);
  g.SetRow(row);
  long type = f.nType;
  switch (g.GetCellType()) {
    case kDate:
      if (type == GRIDLINK_DATE) g.SetValue(gridlink::UsDateText(dateField(f)).c_str());
      break;
    case kEdit:
      if (type == GRIDLINK_CSTRING) g.SetValue(cut(textField(f).str()));
      break;
    case kFloat:
      if (type == GRIDLINK_DOUBLE) {
        std::string text = gridlink::FloatText(doubleField(f), static_cast<int>(g.GetTypeFloatDecimalPlaces()));
        // An empty result leaves the old cell value standing.
        if (!text.empty()) g.SetValue(cut(text));
      }
      break;
    case kInteger:
    case kComboBox:
    case kCheckBox:
      if (type == GRIDLINK_INT || type == GRIDLINK_SHORT || type == GRIDLINK_LONG) g.SetValue(decimal(integerField(f)).c_str());
      break;
    case kPicture:
      if (isPictureIndex(type)) {
        if (!m_ppPictures) return false;
        long n = integerField(f);
        // An index outside the list, for example 3 with three pictures, keeps the picture already
        // shown.
        if (n >= 0 && n < pictureCount(m_ppPictures)) g.SetTypePictPicture(m_ppPictures[n]);
      }
      break;
    default:
      break;
  }
  return true;
}

// Copies up to count records into the grid from `row` on. Row 21 with count 10 going forward
// starts at record index 20 and fills rows 21 to 30. A negative count takes everything from the
// current record to the end and makes the number read the row total.
int Gridlink::Fill(long row, long count, long* loaded, int direction) {
  if (!m_pSpread) return 0;
  CSpreadSheet& g = *m_pSpread;
  g.SetRow(row);
  g.SetCol(g.GetStartingColNumber());
  if (!m_pSet) return 0;
  // The destructor ends the wait cursor on every way out, including the early return from the row
  // loop.
  BusyCursor busy;
  CRecordset& rs = *m_pSet;
  // With a negative count or an empty set the recordset stays where it is.
  if (count >= 0 && !(rs.IsBOF() && rs.IsEOF())) {
    switch (direction) {
      case kForward:
      case kBackward:
        moveToIndex(rs, row - 1);
        break;
      case kTop:
        rs.MoveFirst();
        break;
      case kBottom:
        // The absolute position counts from 1. With 100 grid rows and count 10 this goes to record
        // 100, then nine steps back to record 91, so that the last page ends with the last record.
        rs.SetAbsolutePosition(g.GetMaxRows());
        for (long k = 1; k < count; ++k) {
          rs.MovePrev();
          if (rs.IsBOF()) {
            rs.MoveFirst();
            break;
          }
        }
        break;
      default:
        break;
    }
  }
  long start = g.GetStartingColNumber();
  long maxCols = g.GetMaxCols();
  long n = 0;
  for (long r = row; !rs.IsEOF() && (count < 0 || n < count); ++r) {
    // Fields that would fall beyond the grid's column total are left out, as are unbound ones.
    for (int j = 0; j < m_nFields && j < maxCols; ++j)
      if (Bound(static_cast<size_t>(j)) && !PutField(r, start + j, m_Fields[static_cast<size_t>(j)])) return 0;
    ++n;
    rs.MoveNext();
  }
  if (loaded) *loaded = n;
  if (count < 0) g.SetMaxRows(n);
  // After a jump to either end the active cell follows to the first column of that end; scrolling
  // leaves it alone.
  if (direction == kTop || direction == kBottom) {
    g.SetCol(1);
    g.SetRow(direction == kTop ? 1 : g.GetMaxRows());
    g.SetAction(kActionActiveCell);
  }
  return 1;
}

void Gridlink::OnQueryDataSpread(long row, long rowsNeeded, long* rowsLoaded, short direction, bool*, bool*) {
  // Fill replaces this preset with the real count when it gets through; on an early return, such
  // as without a recordset, the preset stands.
  if (rowsLoaded) *rowsLoaded = rowsNeeded;
  Fill(row, rowsNeeded, rowsLoaded, direction);
}

namespace {

// Calls transfer(j, descriptor) for each descriptor of a row, Row and Col on its cell.
template <class Transfer>
void eachField(CSpreadSheet& g, const std::vector<GRIDLINK_DATAFLD>& fields, int count, long row, Transfer transfer) {
  // Descriptor j belongs to column start + j: with a starting column of 2, descriptor 0 is column
  // 2.
  long start = g.GetStartingColNumber();
  // Row is set once for the whole loop, so a transfer must not change it.
  g.SetRow(row);
  for (int j = 0; j < count; ++j) {
    g.SetCol(start + j);
    transfer(j, fields[static_cast<size_t>(j)]);
  }
}

}  // namespace

// Collects the text for each cell first and writes it in one place at the end. Unlike PutField, a
// bound field whose kind does not suit the cell type blanks the cell, because its text stays
// empty.
void Gridlink::SetFlds(long row) {
  if (!m_pSpread) return;
  CSpreadSheet& g = *m_pSpread;
  eachField(g, m_Fields, m_nFields, row, [&](int j, const GRIDLINK_DATAFLD& f) {
    std::string text;
    long type = f.nType;
    long cellType = g.GetCellType();
    switch (cellType) {
      case kDate:
        if (type == GRIDLINK_CSTRING) text = textField(f).str();
        else if (type == GRIDLINK_DATE) text = gridlink::UsDateText(dateField(f));
        break;
      case kEdit:
      case kStaticText:
        if (type == GRIDLINK_CSTRING) text = textField(f).str();
        else if (type == GRIDLINK_LONG) text = decimal(integerField(f));
        else if (type == GRIDLINK_DOUBLE) text = gridlink::FloatText(doubleField(f), -1);
        break;
      case kFloat:
        if (type == GRIDLINK_DOUBLE) text = gridlink::FloatText(doubleField(f), 10);
        break;
      case kInteger:
        if (type == GRIDLINK_INT || type == GRIDLINK_LONG) text = decimal(integerField(f));
        break;
      case kComboBox:
        if (type == GRIDLINK_CSTRING) {
          // A combo box cell takes the index of its entry as value: with entries A, B, C the field
          // text B gives "1". Among equal entries the last one wins, and a text not in the list
          // empties the cell.
          long match = -1, items = g.GetTypeComboBoxCount();
          for (long i = 0; i < items; ++i) {
            g.SetTypeComboBoxIndex(i);
            if (g.GetTypeComboBoxString() == textField(f)) match = i;
          }
          if (match >= 0) text = decimal(match);
        } else if (type == GRIDLINK_INT) {
          text = decimal(integerField(f));
        }
        break;
      case kPicture:
        if (isPictureIndex(type) && m_ppPictures) {
          long n = integerField(f);
          if (n >= 0 && n < pictureCount(m_ppPictures)) g.SetTypePictPicture(m_ppPictures[n]);
        }
        break;
      case kCheckBox:
        // Only the exact text J sets the mark; any other text, the empty one included, clears it.
        if (type == GRIDLINK_CSTRING) text = textField(f) == "J" ? "1" : "0";
        else if (type == GRIDLINK_INT) text = decimal(integerField(f));
        break;
      default:
        break;
    }
    // Picture cells already got their content through SetTypePictPicture.
    if (Bound(static_cast<size_t>(j)) && cellType != kPicture) g.SetValue(cut(text));
  });
}

// The way back from SetFlds, with the same pairs of cell type and field kind. Other pairs, picture
// cells among them, leave the field unchanged.
void Gridlink::GetFlds(long row) {
  if (!m_pSpread) return;
  CSpreadSheet& g = *m_pSpread;
  eachField(g, m_Fields, m_nFields, row, [&](int, const GRIDLINK_DATAFLD& f) {
    CString text = g.GetValue();
    long type = f.nType;
    switch (g.GetCellType()) {
      case kDate:
        if (type == GRIDLINK_CSTRING) textField(f) = text;
        else if (type == GRIDLINK_DATE) dateField(f) = gridlink::DateFromUsText(text);
        break;
      case kEdit:
      case kStaticText:
        // Text that does not start with a number becomes 0.
        if (type == GRIDLINK_CSTRING) textField(f) = text;
        else if (type == GRIDLINK_LONG) *static_cast<LONG*>(f.pField) = static_cast<LONG>(std::atol(text));
        else if (type == GRIDLINK_DOUBLE) doubleField(f) = gridlink::FloatFromText(text);
        break;
      case kFloat:
        if (type == GRIDLINK_DOUBLE) doubleField(f) = gridlink::FloatFromValue(text);
        break;
      case kInteger:
        if (type == GRIDLINK_INT) *static_cast<int*>(f.pField) = std::atoi(text);
        else if (type == GRIDLINK_LONG) *static_cast<LONG*>(f.pField) = std::atoi(text);
        break;
      case kComboBox:
        if (type == GRIDLINK_CSTRING) {
          // GetTypeComboBoxString returns the entry at TypeComboBoxIndex, so the selected position
          // has to be put there first.
          g.SetTypeComboBoxIndex(g.GetTypeComboBoxCurSel());
          textField(f) = g.GetTypeComboBoxString();
        } else if (type == GRIDLINK_INT) {
          *static_cast<int*>(f.pField) = std::atoi(text);
        }
        break;
      case kCheckBox:
        // Any value other than zero reads as J, so "2" does as well as "1".
        if (type == GRIDLINK_CSTRING) textField(f) = std::atoi(text) != 0 ? "J" : "N";
        else if (type == GRIDLINK_INT) *static_cast<int*>(f.pField) = std::atoi(text);
        break;
      default:
        break;
    }
  });
}
