/*
 * Moves the rows of an executed ODBC statement into store_. describeResult runs after the first
 * execute and settles how many columns are read, their kinds and the layout of the fetch buffer.
 * It also sets blockFetch_, by which pullRows later picks fetchBound (whole blocks through bound
 * buffers) or fetchByColumn (one row at a time, each value asked for). Both append to store_ and
 * return true at the end of the data, where pullRows closes the cursor.
 */
#include "CRecordset.h"

#include <algorithm>
#include <cstring>

#include "RecordsetParts.h"

using namespace kiv::afxdb;

// Relies on the column order buildSelect writes: bulk columns or fields first, then the key
// columns that have no field. It must run on an executed statement and before the first fetch,
// because the fetch methods read the layout it leaves in store_ and fetchColumns_.
void CRecordset::describeResult() {
  SQLSMALLINT count = 0;
  RETCODE rc = SQLNumResultCols(m_hstmt, &count);
  if (!SQL_SUCCEEDED(rc)) throwStatement(m_hstmt, rc);
  for (SQLSMALLINT c = 1; c <= count; ++c) {
    char name[256] = "";
    SQLSMALLINT nameLength = 0;
    ResultColumn col{};
    SQLDescribeCol(m_hstmt, static_cast<SQLUSMALLINT>(c), reinterpret_cast<SQLCHAR*>(name), sizeof name, &nameLength,
                   &col.sqlType, &col.precision, &col.scale, &col.nullable);
    col.name = name;
    resultInfo_.push_back(std::move(col));
  }
  std::vector<CellKind> kinds;
  std::vector<int> widths;
  bool longText = false;
  if (!bulk_.empty()) {
    for (const BulkField& b : bulk_) {
      kinds.push_back(CellKind::Raw);
      widths.push_back(static_cast<int>(b.size));
    }
  } else if (!fields_.empty()) {
    for (const Field& f : fields_) {
      kinds.push_back(f.codec->kind());
      // Integer and Real cells need 8 bytes, the size of the int64_t and double that fetchBound
      // copies out. Text beyond kLongText switches the whole set to reading by column, so no block
      // buffer has to hold it.
      widths.push_back(f.codec->kind() == CellKind::Text ? textWidth(f.maxLength) : 8);
      if (f.codec->kind() == CellKind::Text && f.maxLength > kLongText) longText = true;
    }
    for (size_t k = 0; k < keyColumns_.size(); ++k) {
      if (keyField_[k] >= 0) continue;
      // Hidden key columns follow the fields in the result, so the number of kinds so far is the
      // index of the next one. With three fields, the first hidden key is column 3, counted from
      // 0.
      size_t column = kinds.size();
      CellKind kind = column < resultInfo_.size() ? kindOfSqlType(resultInfo_[column].sqlType) : CellKind::Text;
      kinds.push_back(kind);
      widths.push_back(kind == CellKind::Text ? textWidth(255) : 8);
    }
  } else {
    for (const ResultColumn& col : resultInfo_) {
      kinds.push_back(kindOfSqlType(col.sqlType));
      widths.push_back(8);
    }
    longText = true;  // widths unknown: read each value whole
  }
  // More columns than are bound are accepted. Fewer would leave a bound column with nothing to
  // read, so that ends in an exception before any buffer is set up.
  if (resultInfo_.size() < kinds.size())
    throw CDBException::Plain("Die Abfrage liefert weniger Spalten, als die Datensatzgruppe bindet.", "07009");
  store_.reset(kinds);
  visibleColumns_ = bulk_.empty() ? (fields_.empty() ? kinds.size() : fields_.size()) : bulk_.size();
  // Cuts the description down to the columns store_ holds; columns the statement returns beyond
  // these are not read.
  resultInfo_.resize(std::max(kinds.size(), visibleColumns_));

  keyStoreColumn_.assign(keyColumns_.size(), -1);
  int hidden = static_cast<int>(fields_.size());
  // Numbers hidden keys in the same order in which their kinds were added above. With three fields
  // and two keys, the first held by field 1 and the second by none, this gives 1 and 3.
  for (size_t k = 0; k < keyColumns_.size(); ++k) keyStoreColumn_[k] = keyField_[k] >= 0 ? keyField_[k] : hidden++;

  SQLFreeStmt(m_hstmt, SQL_UNBIND);
  fetchColumns_.clear();
  blockFetch_ = !longText;
  if (!blockFetch_) {
    // SQLGetData works on a single current row here, so the row array goes back to one row.
    blockRows_ = 1;
    SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
    return;
  }
  size_t rowBytes = 0;
  for (size_t c = 0; c < kinds.size(); ++c) rowBytes += static_cast<size_t>(widths[c]) + sizeof(SQLLEN);
  // A row wider than kBlockBytes still gets a block of one row, and narrow rows stop at
  // kMaxBlockRows.
  blockRows_ = std::clamp<SQLULEN>(kBlockBytes / std::max<size_t>(rowBytes, 1), 1, kMaxBlockRows);
  size_t offset = 0;
  for (size_t c = 0; c < kinds.size(); ++c) {
    SQLSMALLINT cType = SQL_C_CHAR;
    if (kinds[c] == CellKind::Integer) cType = SQL_C_SBIGINT;
    if (kinds[c] == CellKind::Real) cType = SQL_C_DOUBLE;
    if (kinds[c] == CellKind::Raw) cType = bulk_[c].cType;
    fetchColumns_.push_back({offset, widths[c], cType});
    offset += static_cast<size_t>(widths[c]) * blockRows_;
    // Rounds up to a multiple of 8 so that the next column's 8-byte values start aligned: a text
    // column of width 5 with 3 rows ends at 15, and the next one starts at 16.
    offset = (offset + 7) & ~size_t{7};
  }
  fetchBuffer_.assign(offset, 0);
  // Indicators lie column by column: row r of column c is at c * blockRows_ + r, which fetchBound
  // uses as well.
  indicators_.assign(kinds.size() * blockRows_, 0);
  SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0);
  SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(blockRows_), 0);
  // The driver keeps this address and those of the two buffers and writes through them at each
  // fetch. Neither vector may be resized while the columns are bound, and the object must stay
  // where it is.
  SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0);
  for (size_t c = 0; c < fetchColumns_.size(); ++c) {
    const FetchColumn& fc = fetchColumns_[c];
    RETCODE rc2 = SQLBindCol(m_hstmt, static_cast<SQLUSMALLINT>(c + 1), fc.cType, fetchBuffer_.data() + fc.offset,
                             fc.width, indicators_.data() + c * blockRows_);
    if (!SQL_SUCCEEDED(rc2)) throwStatement(m_hstmt, rc2);
  }
}

// Appends whole blocks, so it can pass limit: a limit of 10 with blocks of 64 rows may add 64.
// Callers go by store_.rows(), not by what they asked for. False means that the limit was reached,
// not that more rows exist.
bool CRecordset::fetchBound(long limit) {
  const size_t columns = fetchColumns_.size();
  std::string text;
  for (long added = 0; added < limit; added += static_cast<long>(fetched_)) {
    fetched_ = 0;
    RETCODE rc = SQLFetchScroll(m_hstmt, SQL_FETCH_NEXT, 0);
    if (rc == SQL_NO_DATA) return true;
    if (!SQL_SUCCEEDED(rc)) throwStatement(m_hstmt, rc);
    for (SQLULEN r = 0; r < fetched_; ++r) {
      long row = store_.appendRow();
      for (size_t c = 0; c < columns; ++c) {
        const FetchColumn& fc = fetchColumns_[c];
        SQLLEN indicator = indicators_[c * blockRows_ + r];
        const char* p = fetchBuffer_.data() + fc.offset + static_cast<size_t>(fc.width) * r;
        CellKind kind = store_.kind(c);
        if (indicator == SQL_NULL_DATA) {
          // A raw cell is stored even when null, since loadBulk reads the indicator out of the
          // cell. Cells of other kinds are left as appendRow made them.
          if (kind == CellKind::Raw) store_.setText(row, c, rawCell(p, static_cast<size_t>(fc.width), indicator, fc.cType));
          continue;
        }
        switch (kind) {
          case CellKind::Integer: {
            int64_t v;
            std::memcpy(&v, p, sizeof v);
            store_.setInteger(row, c, v);
            break;
          }
          case CellKind::Real: {
            double v;
            std::memcpy(&v, p, sizeof v);
            store_.setReal(row, c, v);
            break;
          }
          case CellKind::Text: {
            // The indicator is the length only if the text fitted with its terminator. At width
            // 11, an indicator of 10 is used as it is; 25 or a negative SQL_NO_TOTAL means the
            // driver cut the text, and strnlen finds at most 10 bytes.
            size_t length = indicator >= 0 && indicator < fc.width ? static_cast<size_t>(indicator)
                                                                   : strnlen(p, static_cast<size_t>(fc.width - 1));
            text.assign(p, length);
            // Hidden key columns lie beyond the fields and have no codec, so their text is stored
            // as read.
            if (c < fields_.size()) fields_[c].codec->normalise(text, fields_[c].maxLength);
            store_.setText(row, c, text);
            break;
          }
          case CellKind::Raw: store_.setText(row, c, rawCell(p, static_cast<size_t>(fc.width), indicator, fc.cType)); break;
        }
      }
    }
  }
  return false;
}

// Serves sets with long or unknown text widths. Columns are read in ascending order, which many
// drivers demand of SQLGetData. Unlike fetchBound it stops exactly at limit.
bool CRecordset::fetchByColumn(long limit) {
  const size_t columns = store_.columns();
  std::vector<char> raw;
  for (long added = 0; added < limit; ++added) {
    RETCODE rc = SQLFetch(m_hstmt);
    if (rc == SQL_NO_DATA) return true;
    if (!SQL_SUCCEEDED(rc)) throwStatement(m_hstmt, rc);
    long row = store_.appendRow();
    for (size_t c = 0; c < columns; ++c) {
      SQLUSMALLINT column = static_cast<SQLUSMALLINT>(c + 1);
      SQLLEN indicator = 0;
      switch (store_.kind(c)) {
        case CellKind::Integer: {
          int64_t v = 0;
          rc = SQLGetData(m_hstmt, column, SQL_C_SBIGINT, &v, sizeof v, &indicator);
          if (!SQL_SUCCEEDED(rc)) throwStatement(m_hstmt, rc);
          if (indicator != SQL_NULL_DATA) store_.setInteger(row, c, v);
          break;
        }
        case CellKind::Real: {
          double v = 0;
          rc = SQLGetData(m_hstmt, column, SQL_C_DOUBLE, &v, sizeof v, &indicator);
          if (!SQL_SUCCEEDED(rc)) throwStatement(m_hstmt, rc);
          if (indicator != SQL_NULL_DATA) store_.setReal(row, c, v);
          break;
        }
        case CellKind::Text: {
          std::string text;
          char piece[4096];
          bool isNull = false;
          for (;;) {
            rc = SQLGetData(m_hstmt, column, SQL_C_CHAR, piece, sizeof piece, &indicator);
            if (rc == SQL_NO_DATA) break;
            if (!SQL_SUCCEEDED(rc)) throwStatement(m_hstmt, rc);
            if (indicator == SQL_NULL_DATA) {
              isNull = true;
              break;
            }
            // The indicator gives the bytes left before this call, and each piece loses one byte
            // to the terminator. A value of 10000 bytes arrives as 4095, 4095 and 1810, with
            // indicators of 10000, 5905 and 1810.
            size_t got = indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof piece)
                             ? sizeof piece - 1
                             : static_cast<size_t>(indicator);
            text.append(piece, got);
            // A cut piece returns SQL_SUCCESS_WITH_INFO and the loop goes on; plain SQL_SUCCESS
            // marks the last piece.
            if (rc == SQL_SUCCESS) break;
          }
          if (isNull) break;
          if (c < fields_.size()) fields_[c].codec->normalise(text, fields_[c].maxLength);
          store_.setText(row, c, text);
          break;
        }
        case CellKind::Raw: {
          const BulkField& b = bulk_[c];
          raw.assign(b.size, 0);
          rc = SQLGetData(m_hstmt, column, b.cType, raw.data(), static_cast<SQLLEN>(b.size), &indicator);
          if (!SQL_SUCCEEDED(rc)) throwStatement(m_hstmt, rc);
          store_.setText(row, c, rawCell(raw.data(), b.size, indicator, b.cType));
          break;
        }
      }
    }
  }
  return false;
}

// Does nothing without an open cursor or with a limit of zero or less, so callers may pass a
// computed difference unchecked. Once cursorOpen_ is false, no further rows will come from this
// execution. SQL_CLOSE keeps the prepared statement and its bindings, so execute can run it again.
void CRecordset::pullRows(long limit) {
  if (!cursorOpen_ || limit <= 0) return;
  bool end = blockFetch_ ? fetchBound(limit) : fetchByColumn(limit);
  if (!end) return;
  cursorOpen_ = false;
  SQLFreeStmt(m_hstmt, SQL_CLOSE);
}
