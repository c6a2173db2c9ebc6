/*
 * Moves the current position through the rows in store_ and copies the row found into the bound
 * members or bulk buffers. Move works out a target and hands it to place, which sets cur_, bof_
 * and eof_ together and then loads. Sets that scroll have all their rows in store_ after execute
 * and count in live rows, passing over deleted ones. Forward-only sets go through moveOn, which
 * fetches more rows as needed and adds those it drops to base_, so that positions and counts stay
 * right.
 */
#include "CRecordset.h"

#include <cstring>

#include "RecordsetParts.h"

using namespace kiv::afxdb;

// A negative row means that the move found none; direction then tells which end was passed. cur_
// is left at rows() after the end and at -1 before the start, and an empty set raises both flags.
// The members keep their last values in these cases.
void CRecordset::place(long row, int direction) {
  if (row >= 0) {
    cur_ = row;
    bof_ = eof_ = false;
    if (bulk_.empty())
      loadCurrent();
    else
      loadBulk();
    return;
  }
  rowsFetched_ = 0;
  if (store_.liveRows() == 0) {
    bof_ = eof_ = true;
    cur_ = -1;
  } else if (direction > 0) {
    eof_ = true;
    bof_ = false;
    cur_ = store_.rows();
  } else {
    bof_ = true;
    eof_ = false;
    cur_ = -1;
  }
}

void CRecordset::loadField(size_t i) {
  Field& f = fields_[i];
  // Loading resets the mark, so a change made to the member on the previous row does not count for
  // this one.
  f.dirty = false;
  if (store_.isNull(cur_, i)) {
    f.null = true;
    f.codec->clear(f.member, f.maxLength);
    return;
  }
  f.null = false;
  switch (store_.kind(i)) {
    case CellKind::Integer: f.codec->load(f.member, store_.integer(cur_, i), 0, {}, f.maxLength); break;
    case CellKind::Real: f.codec->load(f.member, 0, store_.real(cur_, i), {}, f.maxLength); break;
    default: f.codec->load(f.member, 0, 0, store_.text(cur_, i), f.maxLength); break;
  }
}

void CRecordset::loadCurrent() {
  for (size_t i = 0; i < fields_.size(); ++i) loadField(i);
}

// Fills up to rowsetSize_ slots from the current row on, passing over deleted rows. Near the end
// fewer rows are left, so rowsFetched_, not rowsetSize_, says how many slots are valid.
void CRecordset::loadBulk() {
  rowsFetched_ = 0;
  long row = cur_;
  for (DWORD r = 0; r < rowsetSize_ && row >= 0; ++r, row = store_.nextLive(row)) {
    for (size_t c = 0; c < bulk_.size(); ++c) {
      const BulkField& b = bulk_[c];
      std::string_view cell = store_.text(row, c);
      SQLLEN indicator = SQL_NULL_DATA;
      // A cell holds the value bytes followed by its indicator. If it is shorter than both
      // together, the value slot is left alone and the length reads SQL_NULL_DATA.
      if (cell.size() >= b.size + sizeof indicator) {
        std::memcpy(b.values + static_cast<size_t>(r) * b.size, cell.data(), b.size);
        std::memcpy(&indicator, cell.data() + b.size, sizeof indicator);
      }
      if (b.lengths) b.lengths[r] = static_cast<LONG>(indicator);
    }
    ++rowsFetched_;
  }
}

// A forward-only set: rows live rows on from the current one. The store
// is emptied when the move leaves it, so it never holds more than one
// fetch block and the rowset being read.
void CRecordset::moveOn(long rows) {
  if (eof_) return;
  long target = bof_ ? 0 : cur_ + rows;
  const long need = bulk_.empty() ? 1 : static_cast<long>(rowsetSize_);
  try {
    // Drops the held rows and counts target from the next block. With 64 rows held and cur_ at 63,
    // a move by 1 has target 64; it becomes 0, base_ grows by 64 and one row is asked for. The
    // loop repeats for long moves and ends when the cursor runs out.
    while (target >= store_.rows() && cursorOpen_) {
      target -= store_.rows();
      base_ += store_.rows();
      store_.clearRows();
      pullRows(target + need);
      store_.finishLoad();
    }
    // The target is in store_, but its rowset may reach past the rows held: target 60 with a
    // rowset of 10 and 64 rows asks for 6 more. A result of zero or less makes pullRows return at
    // once.
    if (target < store_.rows()) pullRows(target + need - store_.rows());
  } catch (...) {
    // After a failed fetch the set stands empty at its end, so no position points at rows already
    // dropped.
    cursorOpen_ = false;
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    store_.clearRows();
    store_.finishLoad();
    rowsFetched_ = 0;
    bof_ = false;
    eof_ = true;
    cur_ = 0;
    throw;
  }
  if (target < store_.rows()) {
    place(target, 1);
    return;
  }
  rowsFetched_ = 0;
  bof_ = false;
  eof_ = true;
  cur_ = store_.rows();
}

void CRecordset::Move(long nRows, WORD wFetchType) {
  requireOpen();
  mode_ = EditMode::none;
  const long live = store_.liveRows();
  const long step = bulk_.empty() ? 1 : static_cast<long>(rowsetSize_);
  if (forward_) {
    if (wFetchType == SQL_FETCH_FIRST) {
      // Once the set has moved, its first rows are gone: the statement runs again.
      if (base_ > 0 || cur_ > 0)
        execute();
      else
        place(store_.firstLive(), 1);
    } else if (wFetchType == SQL_FETCH_NEXT) {
      moveOn(step);
    } else if (wFetchType == SQL_FETCH_RELATIVE && nRows >= 0) {
      // Relative moves count in rowsets: with a rowset of 10, nRows of 2 goes on by 20 rows.
      if (nRows > 0) moveOn(nRows * step);
      else if (!bof_ && !eof_) place(cur_, 1);
    } else {
      throw CDBException::Plain("Die Datensatzgruppe liest nur vorwärts.", "HY106");
    }
    return;
  }
  switch (wFetchType) {
    case SQL_FETCH_FIRST: place(store_.firstLive(), 1); return;
    case SQL_FETCH_LAST: place(store_.lastLive(), -1); return;
    case SQL_FETCH_NEXT:
      if (eof_) return;
      if (bof_)
        place(store_.firstLive(), 1);
      else if (step == 1)
        place(store_.nextLive(cur_), 1);
      else
        place(store_.liveAt(store_.liveIndex(cur_) + step), 1);
      return;
    case SQL_FETCH_PRIOR:
      if (bof_) return;
      if (eof_) {
        place(store_.lastLive(), -1);
      } else if (step == 1) {
        place(store_.prevLive(cur_), -1);
      } else {
        long index = store_.liveIndex(cur_) - step;
        place(index < 0 ? -1 : store_.liveAt(index), -1);
      }
      return;
    case SQL_FETCH_ABSOLUTE: {
      // Positions count from 1, negative ones from the end. With 10 live rows, 1 gives index 0, -1
      // gives 9, and -11 gives -1, which lands before the first row. Zero does the same.
      long index = nRows > 0 ? nRows - 1 : live + nRows;
      if (nRows == 0 || index < 0)
        place(-1, -1);
      else
        place(store_.liveAt(index), 1);
      return;
    }
    default: {  // relative
      if (nRows == 0) {
        // A move by 0 loads the current row again and so overwrites changed members.
        if (!bof_ && !eof_ && !store_.isDeleted(cur_)) place(cur_, 1);
        return;
      }
      // The live index of the current position; a deleted current row stands
      // between the live rows before and after it.
      long base;
      if (bof_)
        base = -1;
      else if (eof_)
        base = live;
      else if (store_.isDeleted(cur_))
        base = store_.liveIndex(cur_) - (nRows > 0 ? 1 : 0);
      else
        base = store_.liveIndex(cur_);
      long index = base + nRows * step;
      if (index < 0)
        place(-1, -1);
      else
        place(store_.liveAt(index), 1);
      return;
    }
  }
}

void CRecordset::SetAbsolutePosition(long nRows) { Move(nRows, SQL_FETCH_ABSOLUTE); }

// Counts from 1, whereas GetStatus counts from 0: with base_ at 64 and live index 3 this returns
// 68 and GetStatus reports 67.
long CRecordset::GetAbsolutePosition() const {
  if (!open_ || bof_ || eof_ || cur_ < 0 || store_.isDeleted(cur_)) return -1;
  return base_ + store_.liveIndex(cur_) + 1;
}

void CRecordset::GetStatus(CRecordsetStatus& rStatus) const {
  rStatus.m_bRecordCountFinal = !cursorOpen_;
  if (!open_ || bof_)
    rStatus.m_lCurrentRecord = AFX_CURRENT_RECORD_BOF;
  else if (eof_ || cur_ < 0 || store_.isDeleted(cur_))
    rStatus.m_lCurrentRecord = AFX_CURRENT_RECORD_UNDEFINED;
  else
    rStatus.m_lCurrentRecord = base_ + store_.liveIndex(cur_);
}

// For a forward-only set this is the number of rows read so far; it is final only once the cursor
// has closed.
long CRecordset::GetRecordCount() const { return open_ ? base_ + store_.liveRows() : 0; }

BOOL CRecordset::IsDeleted() const {
  return open_ && !bof_ && !eof_ && cur_ >= 0 && store_.isDeleted(cur_);
}

// Changing a row needs key columns to find it by, while appending needs only the table.
BOOL CRecordset::CanUpdate() const { return open_ && !table_.empty() && !(options_ & appendOnly) && !keyColumns_.empty(); }

BOOL CRecordset::CanAppend() const { return open_ && !table_.empty(); }
