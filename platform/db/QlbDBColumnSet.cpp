/*
 * Reads the column catalogue of a table through ODBC into memory and then walks over that copy.
 * Open fetches and filters the rows and frees the statement before it returns, so moving about
 * needs no connection. Each move copies the current row into the public members, which are what
 * callers read.
 */
#include "QlbDBColumnSet.h"

#include "AppGetConnect.h"
#include "SqlText.h"
#include "TextCase.h"

IMPLEMENT_DYNAMIC(QlbDBColumnSet, CObject)

namespace {

// A NULL or a failed read gives an empty text. A longer value is cut to 511 characters, since
// truncation counts as success in ODBC.
CString text(SQLHSTMT h, SQLUSMALLINT column) {
  char buffer[512];
  SQLLEN length = 0;
  if (!SQL_SUCCEEDED(SQLGetData(h, column, SQL_C_CHAR, buffer, sizeof buffer, &length)) || length == SQL_NULL_DATA)
    return CString();
  return CString(buffer);
}

long number(SQLHSTMT h, SQLUSMALLINT column) {
  SQLINTEGER value = 0;
  SQLLEN length = 0;
  if (!SQL_SUCCEEDED(SQLGetData(h, column, SQL_C_SLONG, &value, sizeof value, &length)) || length == SQL_NULL_DATA)
    return 0;
  return value;
}

}  // namespace

QlbDBColumnSet::QlbDBColumnSet(CDatabase* pDatabase) : m_pDatabase(pDatabase) {}

BOOL QlbDBColumnSet::Open(LPCSTR table, LPCSTR column) {
  // Rows of an earlier Open would otherwise stay in front of the new ones; it also leaves the set
  // closed when this Open fails.
  Close();
  if (!m_pDatabase) m_pDatabase = Qlb_AppGetConnect();
  if (!m_pDatabase || !m_pDatabase->IsOpen() || !table) return FALSE;
  SQLHSTMT h = SQL_NULL_HSTMT;
  if (SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &h) != SQL_SUCCESS) return FALSE;
  std::string wantedTable = kiv::sqltext::bareName(table);
  std::string wantedColumn = kiv::sqltext::bareName(column ? column : "");
  // Catalogue arguments are patterns in which '_' matches any character, so
  // the exact names are compared here.
  std::string pattern = wantedTable;
  RETCODE rc = SQLColumns(h, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(pattern.data()), SQL_NTS, nullptr, 0);
  if (SQL_SUCCEEDED(rc)) {
    while (SQL_SUCCEEDED(SQLFetch(h))) {
      Row row;
      // The result columns are read in rising order, because a driver need not support SQLGetData
      // going backwards.
      row.table = text(h, 3);
      row.column = text(h, 4);
      if (!kiv::equalNoCaseAscii(row.table.str(), wantedTable)) continue;
      if (!wantedColumn.empty() && !kiv::equalNoCaseAscii(row.column.str(), wantedColumn)) continue;
      row.driverType = static_cast<short>(number(h, 5));
      row.typeName = text(h, 6);
      row.precision = number(h, 7);
      row.scale = static_cast<short>(number(h, 9));
      row.nullable = static_cast<short>(number(h, 11));
      rows_.push_back(std::move(row));
    }
  }
  // Freed before the result is looked at, so the failing path gives the handle back too.
  SQLFreeHandle(SQL_HANDLE_STMT, h);
  if (!SQL_SUCCEEDED(rc)) return FALSE;
  open_ = true;
  MoveFirst();
  return TRUE;
}

void QlbDBColumnSet::Close() {
  open_ = false;
  rows_.clear();
  current_ = 0;
}

void QlbDBColumnSet::MoveFirst() {
  current_ = 0;
  load();
}

void QlbDBColumnSet::MoveNext() {
  // The position stops at the row count, one past the last row, which IsEOF takes as the end.
  if (current_ < static_cast<long>(rows_.size())) ++current_;
  load();
}

void QlbDBColumnSet::load() {
  // Outside the rows the members keep the values of the row last loaded, so callers test IsEOF
  // before reading them.
  if (current_ < 0 || current_ >= static_cast<long>(rows_.size())) return;
  const Row& row = rows_[static_cast<size_t>(current_)];
  m_strTableName = row.table;
  m_strColumnName = row.column;
  m_nDriverType = row.driverType;
  QLB_SQL_TYPE own = Qlb_SQLType(row.driverType, row.precision);
  m_nDataType = own ? own : row.driverType;
  m_strTypeName = row.typeName;
  m_lPrecision = row.precision;
  // An integer gives 4 whatever its precision; a type without a library code gives the driver's
  // column size.
  m_lLength = QlbDB_TypeSize(own, row.precision);
  m_nScale = row.scale;
  m_nNullable = row.nullable;
}
