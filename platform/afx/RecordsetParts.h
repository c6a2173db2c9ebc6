#pragma once
// What the parts of CRecordset share (CRecordset.cpp: fields and status;
// CRecordsetStatements.cpp: SQL text and statements; CRecordsetFetch.cpp:
// fetching; CRecordsetMoves.cpp; CRecordsetChanges.cpp). Not for other code.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CRecordset.h"
#include "Utf8.h"

namespace kiv::afxdb {

// Texts wider than this are read piecewise instead of into a bound buffer.
inline constexpr int kLongText = 2048;
// Upper bound of the block-fetch buffer; the block holds at most kMaxBlockRows.
inline constexpr size_t kBlockBytes = 256 << 10;
inline constexpr SQLULEN kMaxBlockRows = 256;

inline bool zeroLike(CellKind kind, const CellValue& v) {
  switch (kind) {
    case CellKind::Integer: return v.i == 0;
    case CellKind::Real: return v.d == 0;
    default: return v.s.empty();
  }
}

inline CellKind kindOfSqlType(SQLSMALLINT type) {
  switch (type) {
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_TINYINT:
    case SQL_BIGINT:
    case SQL_BIT: return CellKind::Integer;
    case SQL_DOUBLE:
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_NUMERIC:
    case SQL_DECIMAL: return CellKind::Real;
    default: return CellKind::Text;
  }
}

inline SQLSMALLINT parameterTypeOfKind(CellKind kind) {
  switch (kind) {
    case CellKind::Integer: return SQL_BIGINT;
    case CellKind::Real: return SQL_DOUBLE;
    default: return SQL_VARCHAR;
  }
}

inline int textWidth(int maxLength) { return (maxLength > 0 ? std::min(maxLength, kLongText) * 4 : 64) + 1; }

// A raw (bulk) cell keeps the indicator behind the value bytes. A text the
// driver cut to its buffer ends on a whole character: the driver counts bytes.
inline std::string rawCell(const char* bytes, size_t size, SQLLEN indicator, SQLSMALLINT cType) {
  std::string cell(bytes, size);
  bool cut = indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(size);
  if (cType == SQL_C_CHAR && size > 0 && indicator != SQL_NULL_DATA && cut) {
    std::string text(bytes, strnlen(bytes, size - 1));
    text.resize(kiv::utf8CompleteLength(text));
    std::fill(cell.begin() + static_cast<std::ptrdiff_t>(text.size()), cell.end(), '\0');
  }
  cell.append(reinterpret_cast<const char*>(&indicator), sizeof indicator);
  return cell;
}

}  // namespace kiv::afxdb

// A modification statement, prepared once, with the parameter buffers it is
// bound to; a buffer is bound again only when its text outgrows it.
struct CRecordset::Prepared {
  SQLHSTMT h = SQL_NULL_HSTMT;
  std::vector<Param> params;
  std::vector<const void*> boundAt;
  std::vector<SQLULEN> boundSize;
  Prepared() = default;
  Prepared(const Prepared&) = delete;
  Prepared& operator=(const Prepared&) = delete;
  ~Prepared() {
    if (h) SQLFreeHandle(SQL_HANDLE_STMT, h);
  }
};
