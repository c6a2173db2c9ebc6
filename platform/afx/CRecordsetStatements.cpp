/*
 * Turns the recordset's fields, filter and sort into a SELECT, then prepares and runs it. Open
 * goes through collectFields, resolveTable and the matching of keys to fields before
 * prepareSelect, because the column list depends on all three. Requery repeats only the preparing,
 * if the text has changed, and the execution. execute describes the result on its first run after
 * Open, reuses that layout on later runs and ends on the first row. Close takes everything back
 * and also cleans up when Open fails.
 */
#include "CRecordset.h"

#include <climits>
#include <cstring>

#include "RecordsetParts.h"
#include "SqlText.h"
#include "TextCase.h"

using namespace kiv::afxdb;

// An empty table_ marks a set that cannot write, which CanUpdate and CanAppend test. It stays
// empty for read-only and multi-row sets and for a source that is more than a single name.
void CRecordset::resolveTable(const std::string& source) {
  table_.clear();
  keyColumns_.clear();
  keyGenerated_.clear();
  keyDeclaredOnly_ = false;
  if ((options_ & (readOnly | useMultiRowFetch)) || !kiv::sqltext::isSingleName(source)) return;
  table_ = kiv::sqltext::bareName(source);
  const kiv::afxdb::TableKey& key = m_pDatabase->tableKey(table_);
  keyColumns_ = key.columns;
  keyGenerated_ = key.generated;
  keyDeclaredOnly_ = key.declaredOnly;
}

// A caller's own statement is edited in place; otherwise the column list is built from the fields.
// Hidden key columns must come last and in key order, since describeResult finds them by position.
std::string CRecordset::buildSelect(const std::string& source) const {
  std::string filter = m_strFilter.str();
  std::string sort = m_strSort.str();
  std::string sql;
  if (positional_) {
    sql = source;
    if (!filter.empty()) {
      size_t where = kiv::sqltext::findTopLevelKeyword(sql, "WHERE");
      size_t end = std::string::npos;
      for (const char* kw : {"GROUP", "HAVING", "ORDER", "UNION", "LIMIT"}) {
        size_t at = kiv::sqltext::findTopLevelKeyword(sql, kw, where == std::string::npos ? 0 : where);
        // npos is the largest size_t, so a missing keyword does not lower end, and the earliest
        // clause found wins.
        if (at < end) end = at;
      }
      if (end == std::string::npos) end = sql.size();
      if (where == std::string::npos) {
        sql = sql.substr(0, end) + " WHERE (" + filter + ") " + sql.substr(end);
      } else {
        // The 5 skips the word WHERE. A condition x=1 OR y=2 with the filter z=3 becomes (x=1 OR
        // y=2) AND (z=3); without the brackets AND would bind to y=2 alone.
        size_t body = where + 5;
        sql = sql.substr(0, body) + " (" + sql.substr(body, end - body) + ") AND (" + filter + ") " + sql.substr(end);
      }
    }
    if (!sort.empty())
      sql += kiv::sqltext::findTopLevelKeyword(sql, "ORDER") == std::string::npos ? " ORDER BY " + sort : ", " + sort;
    return sql;
  }
  std::string columns;
  auto add = [&columns](const std::string& name) {
    if (!columns.empty()) columns += ", ";
    columns += name;
  };
  for (const Field& f : fields_) add(f.name);
  for (const BulkField& b : bulk_) add(b.name);
  for (size_t k = 0; k < keyColumns_.size(); ++k)
    if (keyField_[k] < 0) add("[" + keyColumns_[k] + "]");
  if (columns.empty()) columns = "*";
  sql = "SELECT " + columns + " FROM " + source;
  if (!filter.empty()) sql += " WHERE (" + filter + ")";
  if (!sort.empty()) sql += " ORDER BY " + sort;
  if (maxRows_ > 0 && m_pDatabase && m_pDatabase->TakesLimit()) sql += " LIMIT " + std::to_string(maxRows_);
  return sql;
}

// Closes first, so an open set can be opened again with other arguments. Any failure once the
// set-up has begun runs Close before the exception goes on, so no half-open set remains.
BOOL CRecordset::Open(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions) {
  Close();
  if (!m_pDatabase) throw CDBException::Plain("Keine Verbindung zur Datenbank.", "08003");
  if (!m_pDatabase->IsOpen()) m_pDatabase->throwNotOpen();
  if (nOpenType == AFX_DB_USE_DEFAULT_TYPE) nOpenType = m_nDefaultType;
  options_ = dwOptions;
  forward_ = nOpenType == forwardOnly;
  // A forward-only set drops rows as it moves, so it is treated as read-only and gets no table to
  // write to.
  if (forward_) options_ |= readOnly;
  source_ = lpszSQL && *lpszSQL ? lpszSQL : GetDefaultSQL().str();
  if (source_.empty()) throw CDBException::Plain("Die Datensatzgruppe nennt keine Tabelle.", "42000");
  try {
    collectFields();
    positional_ = kiv::sqltext::startsWithKeyword(source_, "SELECT") || kiv::sqltext::startsWithKeyword(source_, "{CALL");
    // Only a set with fields of its own over one table writes back.
    resolveTable(positional_ || fields_.empty() ? std::string() : source_);
    // For each key column this holds the index of the field that carries it, or -1 if the select
    // must fetch it as a hidden column. If two fields name the same column, the later one is kept.
    keyField_.assign(keyColumns_.size(), -1);
    for (size_t k = 0; k < keyColumns_.size(); ++k)
      for (size_t i = 0; i < fields_.size(); ++i)
        if (kiv::equalNoCaseAscii(kiv::sqltext::bareName(fields_[i].name), keyColumns_[k])) keyField_[k] = static_cast<int>(i);
    if (SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &m_hstmt) != SQL_SUCCESS) {
      m_hstmt = SQL_NULL_HSTMT;
      m_pDatabase->throwError(SQL_ERROR);
    }
    // Comes before the prepare so that attributes set there apply to the statement from the start.
    OnSetOptions(m_hstmt);
    m_pDatabase->registerRecordset(this);
    open_ = true;
    prepareSelect();
    execute();
  } catch (...) {
    Close();
    throw;
  }
  return TRUE;
}

void CRecordset::prepareSelect() {
  std::string sql = m_pDatabase->toDriverSql(buildSelect(source_));
  if (sql == preparedSql_) return;
  SQLFreeStmt(m_hstmt, SQL_CLOSE);
  // The kept parameter bindings belong to the old text, so execute has to build new ones.
  selectParams_.reset();
  RETCODE rc = SQLPrepare(m_hstmt, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
  if (!SQL_SUCCEEDED(rc)) {
    // Forgetting the text makes the next call prepare again instead of taking the failed statement
    // as ready.
    preparedSql_.clear();
    throwStatement(m_hstmt, rc);
  }
  // Filter and sort change the rows, never the columns: the result keeps the
  // description and the bound buffers of the first statement.
  preparedSql_ = sql;
  m_strSQL = sql.c_str();
}

BOOL CRecordset::Requery() {
  requireOpen();
  mode_ = EditMode::none;
  prepareSelect();
  execute();
  return TRUE;
}

// Passes addresses, not values: the driver reads value and indicator only when the statement
// executes. Until then p must stay where it is, and its string must not reallocate.
void CRecordset::bindParameter(SQLHSTMT h, size_t index, Param& p, SQLULEN columnSize) {
  SQLSMALLINT cType;
  SQLPOINTER value;
  SQLLEN bufferLength = 0;
  switch (p.kind) {
    case CellKind::Integer:
      cType = SQL_C_SBIGINT;
      value = &p.value.i;
      break;
    case CellKind::Real:
      cType = SQL_C_DOUBLE;
      value = &p.value.d;
      break;
    default:
      cType = SQL_C_CHAR;
      value = p.value.s.data();
      bufferLength = static_cast<SQLLEN>(p.value.s.capacity() + 1);
      break;
  }
  // The sizes are character counts: yyyy-mm-dd has 10, and with a time of hh:mm:ss it has 19. For
  // a double, 15 is the number of decimal digits it holds reliably.
  if (p.sqlType == SQL_TYPE_DATE) columnSize = 10;
  if (p.sqlType == SQL_TYPE_TIMESTAMP) columnSize = 19;
  if (p.kind == CellKind::Real) columnSize = 15;
  RETCODE rc = SQLBindParameter(h, static_cast<SQLUSMALLINT>(index + 1), SQL_PARAM_INPUT, cType, p.sqlType, columnSize,
                                0, value, bufferLength, &p.indicator);
  if (!SQL_SUCCEEDED(rc)) throwStatement(h, rc);
}

void CRecordset::setIndicator(Param& p) {
  // Text and raw values give their length in bytes, so zero bytes inside them are sent too.
  // Numbers have a fixed size, and 0 just means not null.
  p.indicator = p.null ? SQL_NULL_DATA
                       : (p.kind == CellKind::Text || p.kind == CellKind::Raw ? static_cast<SQLLEN>(p.value.s.size()) : 0);
}

void CRecordset::execute() {
  SQLSMALLINT markers = 0;
  SQLNumParams(m_hstmt, &markers);
  std::vector<Param> params;
  // Parameters beyond the number of markers are left out, so a statement with fewer markers than
  // params_ still runs.
  for (size_t i = 0; i < params_.size() && i < static_cast<size_t>(markers); ++i) params.push_back(fieldParam(params_[i]));
  if (!selectParams_) selectParams_ = std::make_unique<Prepared>();
  bindKept(m_hstmt, *selectParams_, params);
  // A cursor still open from the last run would make SQLExecute fail. Its rows stay in store_
  // until the new run has succeeded.
  SQLFreeStmt(m_hstmt, SQL_CLOSE);
  RETCODE rc = SQLExecute(m_hstmt);
  if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) throwStatement(m_hstmt, rc);
  if (resultInfo_.empty())
    describeResult();
  else
    store_.clearRows();
  base_ = 0;
  cursorOpen_ = true;
  try {
    // A forward-only set reads just its first rowset here; other sets read to the end, which
    // closes the cursor.
    pullRows(forward_ ? static_cast<long>(rowsetSize_) : LONG_MAX);
  } catch (...) {
    cursorOpen_ = false;
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    store_.clearRows();
    store_.finishLoad();
    throw;
  }
  store_.finishLoad();
  unaddressable_.assign(static_cast<size_t>(store_.rows()), false);
  place(store_.firstLive(), 1);
}

// Works in any state, also on a set that was never opened. open_ is tested before it is cleared,
// because only a registered set may be taken off the database's list. Clearing resultInfo_ makes
// the next execute describe its result anew.
void CRecordset::Close() {
  freeStatements();
  if (m_hstmt) {
    SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
    m_hstmt = SQL_NULL_HSTMT;
  }
  if (open_ && m_pDatabase) m_pDatabase->unregisterRecordset(this);
  open_ = false;
  cursorOpen_ = false;
  base_ = 0;
  bof_ = eof_ = true;
  cur_ = -1;
  mode_ = EditMode::none;
  preparedSql_.clear();
  selectParams_.reset();
  resultInfo_.clear();
  store_.reset({});
  fetchBuffer_.clear();
  indicators_.clear();
  fetchColumns_.clear();
  freeBulkBuffers();
  fields_.clear();
  params_.clear();
  rowsFetched_ = 0;
}

void CRecordset::freeStatements() { modifications_.clear(); }
