#include "CRecordset.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "SqlText.h"
#include "TextCase.h"
#include "Utf8.h"

IMPLEMENT_DYNAMIC(CRecordset, CObject)

using kiv::afxdb::CellKind;
using kiv::afxdb::CellValue;

namespace {

// Texts wider than this are read piecewise instead of into a bound buffer.
constexpr int kLongText = 2048;
// Upper bound of the block-fetch buffer; the block holds at most kMaxBlockRows.
constexpr size_t kBlockBytes = 256 << 10;
constexpr SQLULEN kMaxBlockRows = 256;

bool zeroLike(CellKind kind, const CellValue& v) {
  switch (kind) {
    case CellKind::Integer: return v.i == 0;
    case CellKind::Real: return v.d == 0;
    default: return v.s.empty();
  }
}

CellKind kindOfSqlType(SQLSMALLINT type) {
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

SQLSMALLINT parameterTypeOfKind(CellKind kind) {
  switch (kind) {
    case CellKind::Integer: return SQL_BIGINT;
    case CellKind::Real: return SQL_DOUBLE;
    default: return SQL_VARCHAR;
  }
}

int textWidth(int maxLength) { return (maxLength > 0 ? std::min(maxLength, kLongText) * 4 : 64) + 1; }

// A raw (bulk) cell keeps the indicator behind the value bytes. A text the
// driver cut to its buffer ends on a whole character: the driver counts bytes.
std::string rawCell(const char* bytes, size_t size, SQLLEN indicator, SQLSMALLINT cType) {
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

}  // namespace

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

CRecordset::CRecordset(CDatabase* pDatabase) : m_pDatabase(pDatabase) {}

CRecordset::~CRecordset() { Close(); }

CString CRecordset::GetDefaultConnect() { return CString(); }
CString CRecordset::GetDefaultSQL() { return CString(); }
void CRecordset::DoFieldExchange(CFieldExchange*) {}
void CRecordset::DoBulkFieldExchange(CFieldExchange*) {}

void CRecordset::OnSetOptions(HSTMT hstmt) {
  if (m_pDatabase)
    SQLSetStmtAttr(hstmt, SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(m_pDatabase->GetQueryTimeout())), 0);
}

void CRecordset::throwStatement(SQLHSTMT h, RETCODE rc) const {
  throw CDBException::FromHandle(SQL_HANDLE_STMT, h, rc);
}

void CRecordset::requireOpen() const {
  if (!open_) throw CDBException::Plain("Die Datensatzgruppe ist nicht geöffnet.", "HY010");
}

// ---------------------------------------------------------------- fields

void CRecordset::addField(const char* name, void* member, const kiv::afxdb::FieldCodec& codec, int maxLength,
                          UINT fieldType) {
  Field f{name ? name : "", member, &codec, maxLength};
  if (fieldType == CFieldExchange::outputColumn)
    fields_.push_back(std::move(f));
  else
    params_.push_back(std::move(f));
}

void CRecordset::addBulk(const char* name, void** values, LONG** lengths, void* direct, LONG* directLengths,
                         int cType, UINT size) {
  BulkField b{name ? name : "", static_cast<char*>(direct), directLengths, nullptr, nullptr,
              static_cast<SQLSMALLINT>(cType), size ? size : 1};
  if (values) {
    if (options_ & userAllocMultiRowBuffers) {
      b.values = static_cast<char*>(*values);
      b.lengths = *lengths;
    } else {
      b.values = new char[static_cast<size_t>(rowsetSize_) * b.size]();
      b.lengths = new LONG[rowsetSize_]();
      *values = b.values;
      *lengths = b.lengths;
      b.ownerValues = values;
      b.ownerLengths = lengths;
    }
  }
  bulk_.push_back(std::move(b));
}

void CRecordset::freeBulkBuffers() {
  for (BulkField& b : bulk_) {
    if (!b.ownerValues) continue;
    delete[] b.values;
    delete[] b.lengths;
    *b.ownerValues = nullptr;
    *b.ownerLengths = nullptr;
  }
  bulk_.clear();
}

void CRecordset::collectFields() {
  fields_.clear();
  params_.clear();
  freeBulkBuffers();
  CFieldExchange fx(this);
  if (options_ & useMultiRowFetch) {
    DoBulkFieldExchange(&fx);
    if (m_nFields > 0 && m_nFields < bulk_.size()) bulk_.resize(m_nFields);
  } else {
    DoFieldExchange(&fx);
    if (m_nFields > 0 && m_nFields < fields_.size()) fields_.resize(m_nFields);
  }
}

bool CRecordset::memberValue(const Field& f, CellValue& v) const {
  if (!f.codec->save(f.member, v, f.maxLength)) return false;
  if (f.null && zeroLike(f.codec->kind(), v)) return false;
  if (f.codec->kind() == CellKind::Text) f.codec->normalise(v.s, f.maxLength);
  return true;
}

CRecordset::Param CRecordset::fieldParam(const Field& f) const {
  Param p;
  p.kind = f.codec->kind();
  p.sqlType = f.codec->parameterType();
  p.null = !memberValue(f, p.value);
  return p;
}

// ---------------------------------------------------------------- open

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
        if (at < end) end = at;
      }
      if (end == std::string::npos) end = sql.size();
      if (where == std::string::npos) {
        sql = sql.substr(0, end) + " WHERE (" + filter + ") " + sql.substr(end);
      } else {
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
  return sql;
}

BOOL CRecordset::Open(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions) {
  Close();
  if (!m_pDatabase) throw CDBException::Plain("Keine Verbindung zur Datenbank.", "08003");
  if (!m_pDatabase->IsOpen()) m_pDatabase->throwNotOpen();
  if (nOpenType == AFX_DB_USE_DEFAULT_TYPE) nOpenType = m_nDefaultType;
  options_ = dwOptions;
  if (nOpenType == forwardOnly) options_ |= readOnly;
  source_ = lpszSQL && *lpszSQL ? lpszSQL : GetDefaultSQL().str();
  if (source_.empty()) throw CDBException::Plain("Die Datensatzgruppe nennt keine Tabelle.", "42000");
  try {
    collectFields();
    positional_ = kiv::sqltext::startsWithKeyword(source_, "SELECT") || kiv::sqltext::startsWithKeyword(source_, "{CALL");
    // Only a set with fields of its own over one table writes back.
    resolveTable(positional_ || fields_.empty() ? std::string() : source_);
    keyField_.assign(keyColumns_.size(), -1);
    for (size_t k = 0; k < keyColumns_.size(); ++k)
      for (size_t i = 0; i < fields_.size(); ++i)
        if (kiv::equalNoCaseAscii(kiv::sqltext::bareName(fields_[i].name), keyColumns_[k])) keyField_[k] = static_cast<int>(i);
    if (SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &m_hstmt) != SQL_SUCCESS) {
      m_hstmt = SQL_NULL_HSTMT;
      m_pDatabase->throwError(SQL_ERROR);
    }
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
  selectParams_.reset();
  RETCODE rc = SQLPrepare(m_hstmt, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
  if (!SQL_SUCCEEDED(rc)) {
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
  if (p.sqlType == SQL_TYPE_DATE) columnSize = 10;
  if (p.sqlType == SQL_TYPE_TIMESTAMP) columnSize = 19;
  if (p.kind == CellKind::Real) columnSize = 15;
  RETCODE rc = SQLBindParameter(h, static_cast<SQLUSMALLINT>(index + 1), SQL_PARAM_INPUT, cType, p.sqlType, columnSize,
                                0, value, bufferLength, &p.indicator);
  if (!SQL_SUCCEEDED(rc)) throwStatement(h, rc);
}

void CRecordset::setIndicator(Param& p) {
  p.indicator = p.null ? SQL_NULL_DATA
                       : (p.kind == CellKind::Text || p.kind == CellKind::Raw ? static_cast<SQLLEN>(p.value.s.size()) : 0);
}

void CRecordset::execute() {
  SQLSMALLINT markers = 0;
  SQLNumParams(m_hstmt, &markers);
  std::vector<Param> params;
  for (size_t i = 0; i < params_.size() && i < static_cast<size_t>(markers); ++i) params.push_back(fieldParam(params_[i]));
  if (!selectParams_) selectParams_ = std::make_unique<Prepared>();
  bindKept(m_hstmt, *selectParams_, params);
  SQLFreeStmt(m_hstmt, SQL_CLOSE);
  RETCODE rc = SQLExecute(m_hstmt);
  if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) throwStatement(m_hstmt, rc);
  if (resultInfo_.empty())
    describeResult();
  else
    store_.clearRows();
  try {
    if (blockFetch_)
      fetchBound();
    else
      fetchByColumn();
  } catch (...) {
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    store_.clearRows();
    store_.finishLoad();
    throw;
  }
  SQLFreeStmt(m_hstmt, SQL_CLOSE);
  store_.finishLoad();
  unaddressable_.assign(static_cast<size_t>(store_.rows()), false);
  place(store_.firstLive(), 1);
}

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
      widths.push_back(f.codec->kind() == CellKind::Text ? textWidth(f.maxLength) : 8);
      if (f.codec->kind() == CellKind::Text && f.maxLength > kLongText) longText = true;
    }
    for (size_t k = 0; k < keyColumns_.size(); ++k) {
      if (keyField_[k] >= 0) continue;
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
  if (resultInfo_.size() < kinds.size())
    throw CDBException::Plain("Die Abfrage liefert weniger Spalten, als die Datensatzgruppe bindet.", "07009");
  store_.reset(kinds);
  visibleColumns_ = bulk_.empty() ? (fields_.empty() ? kinds.size() : fields_.size()) : bulk_.size();
  resultInfo_.resize(std::max(kinds.size(), visibleColumns_));

  keyStoreColumn_.assign(keyColumns_.size(), -1);
  int hidden = static_cast<int>(fields_.size());
  for (size_t k = 0; k < keyColumns_.size(); ++k) keyStoreColumn_[k] = keyField_[k] >= 0 ? keyField_[k] : hidden++;

  SQLFreeStmt(m_hstmt, SQL_UNBIND);
  fetchColumns_.clear();
  blockFetch_ = !longText;
  if (!blockFetch_) {
    blockRows_ = 1;
    SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
    return;
  }
  size_t rowBytes = 0;
  for (size_t c = 0; c < kinds.size(); ++c) rowBytes += static_cast<size_t>(widths[c]) + sizeof(SQLLEN);
  blockRows_ = std::clamp<SQLULEN>(kBlockBytes / std::max<size_t>(rowBytes, 1), 1, kMaxBlockRows);
  size_t offset = 0;
  for (size_t c = 0; c < kinds.size(); ++c) {
    SQLSMALLINT cType = SQL_C_CHAR;
    if (kinds[c] == CellKind::Integer) cType = SQL_C_SBIGINT;
    if (kinds[c] == CellKind::Real) cType = SQL_C_DOUBLE;
    if (kinds[c] == CellKind::Raw) cType = bulk_[c].cType;
    fetchColumns_.push_back({offset, widths[c], cType});
    offset += static_cast<size_t>(widths[c]) * blockRows_;
    offset = (offset + 7) & ~size_t{7};
  }
  fetchBuffer_.assign(offset, 0);
  indicators_.assign(kinds.size() * blockRows_, 0);
  SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0);
  SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(blockRows_), 0);
  SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0);
  for (size_t c = 0; c < fetchColumns_.size(); ++c) {
    const FetchColumn& fc = fetchColumns_[c];
    RETCODE rc2 = SQLBindCol(m_hstmt, static_cast<SQLUSMALLINT>(c + 1), fc.cType, fetchBuffer_.data() + fc.offset,
                             fc.width, indicators_.data() + c * blockRows_);
    if (!SQL_SUCCEEDED(rc2)) throwStatement(m_hstmt, rc2);
  }
}

void CRecordset::fetchBound() {
  const size_t columns = fetchColumns_.size();
  std::string text;
  for (;;) {
    fetched_ = 0;
    RETCODE rc = SQLFetchScroll(m_hstmt, SQL_FETCH_NEXT, 0);
    if (rc == SQL_NO_DATA) break;
    if (!SQL_SUCCEEDED(rc)) throwStatement(m_hstmt, rc);
    for (SQLULEN r = 0; r < fetched_; ++r) {
      long row = store_.appendRow();
      for (size_t c = 0; c < columns; ++c) {
        const FetchColumn& fc = fetchColumns_[c];
        SQLLEN indicator = indicators_[c * blockRows_ + r];
        const char* p = fetchBuffer_.data() + fc.offset + static_cast<size_t>(fc.width) * r;
        CellKind kind = store_.kind(c);
        if (indicator == SQL_NULL_DATA) {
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
            size_t length = indicator >= 0 && indicator < fc.width ? static_cast<size_t>(indicator)
                                                                   : strnlen(p, static_cast<size_t>(fc.width - 1));
            text.assign(p, length);
            if (c < fields_.size()) fields_[c].codec->normalise(text, fields_[c].maxLength);
            store_.setText(row, c, text);
            break;
          }
          case CellKind::Raw: store_.setText(row, c, rawCell(p, static_cast<size_t>(fc.width), indicator, fc.cType)); break;
        }
      }
    }
  }
}

void CRecordset::fetchByColumn() {
  const size_t columns = store_.columns();
  std::vector<char> raw;
  for (;;) {
    RETCODE rc = SQLFetch(m_hstmt);
    if (rc == SQL_NO_DATA) break;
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
            size_t got = indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof piece)
                             ? sizeof piece - 1
                             : static_cast<size_t>(indicator);
            text.append(piece, got);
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
}

void CRecordset::Close() {
  freeStatements();
  if (m_hstmt) {
    SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
    m_hstmt = SQL_NULL_HSTMT;
  }
  if (open_ && m_pDatabase) m_pDatabase->unregisterRecordset(this);
  open_ = false;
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

// ---------------------------------------------------------------- moves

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

void CRecordset::loadBulk() {
  rowsFetched_ = 0;
  long row = cur_;
  for (DWORD r = 0; r < rowsetSize_ && row >= 0; ++r, row = store_.nextLive(row)) {
    for (size_t c = 0; c < bulk_.size(); ++c) {
      const BulkField& b = bulk_[c];
      std::string_view cell = store_.text(row, c);
      SQLLEN indicator = SQL_NULL_DATA;
      if (cell.size() >= b.size + sizeof indicator) {
        std::memcpy(b.values + static_cast<size_t>(r) * b.size, cell.data(), b.size);
        std::memcpy(&indicator, cell.data() + b.size, sizeof indicator);
      }
      if (b.lengths) b.lengths[r] = static_cast<LONG>(indicator);
    }
    ++rowsFetched_;
  }
}

void CRecordset::Move(long nRows, WORD wFetchType) {
  requireOpen();
  mode_ = EditMode::none;
  const long live = store_.liveRows();
  const long step = bulk_.empty() ? 1 : static_cast<long>(rowsetSize_);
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
      long index = nRows > 0 ? nRows - 1 : live + nRows;
      if (nRows == 0 || index < 0)
        place(-1, -1);
      else
        place(store_.liveAt(index), 1);
      return;
    }
    default: {  // relative
      if (nRows == 0) {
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

long CRecordset::GetAbsolutePosition() const {
  if (!open_ || bof_ || eof_ || cur_ < 0 || store_.isDeleted(cur_)) return -1;
  return store_.liveIndex(cur_) + 1;
}

void CRecordset::GetStatus(CRecordsetStatus& rStatus) const {
  rStatus.m_bRecordCountFinal = TRUE;
  if (!open_ || bof_)
    rStatus.m_lCurrentRecord = AFX_CURRENT_RECORD_BOF;
  else if (eof_ || cur_ < 0 || store_.isDeleted(cur_))
    rStatus.m_lCurrentRecord = AFX_CURRENT_RECORD_UNDEFINED;
  else
    rStatus.m_lCurrentRecord = store_.liveIndex(cur_);
}

long CRecordset::GetRecordCount() const { return open_ ? store_.liveRows() : 0; }

BOOL CRecordset::IsDeleted() const {
  return open_ && !bof_ && !eof_ && cur_ >= 0 && store_.isDeleted(cur_);
}

BOOL CRecordset::CanUpdate() const { return open_ && !table_.empty() && !(options_ & appendOnly) && !keyColumns_.empty(); }

BOOL CRecordset::CanAppend() const { return open_ && !table_.empty(); }

// ---------------------------------------------------------------- changes

long CRecordset::currentLiveRow(const char* action) const {
  requireOpen();
  if (bof_ || eof_ || cur_ < 0 || store_.isDeleted(cur_)) {
    std::string text = std::string("Kein aktueller Datensatz zum ") + action + ".";
    throw CDBException::Plain(text.c_str(), "24000");
  }
  return cur_;
}

void CRecordset::AddNew() {
  requireOpen();
  if (!CanAppend()) throw CDBException::Plain("Die Datensatzgruppe kann keine Datensätze hinzufügen.", "HY092");
  mode_ = EditMode::add;
  for (Field& f : fields_) {
    f.codec->clear(f.member, f.maxLength);
    f.null = false;
    f.dirty = false;
  }
}

void CRecordset::Edit() {
  currentLiveRow("Ändern");
  if (!CanUpdate()) throw CDBException::Plain("Die Datensatzgruppe kann nicht geändert werden.", "HY092");
  mode_ = EditMode::edit;
  for (Field& f : fields_) f.dirty = false;
}

// The fields show the current row again, so that nothing of the cancelled
// change is written by a later edit.
void CRecordset::CancelUpdate() {
  if (mode_ != EditMode::none && cur_ >= 0 && !eof_ && !bof_ && !store_.isDeleted(cur_)) loadCurrent();
  mode_ = EditMode::none;
}

CRecordset::Prepared& CRecordset::modification(const std::string& key, const std::function<std::string()>& sqlText) {
  auto found = modifications_.find(key);
  if (found != modifications_.end()) return *found->second;
  std::string sql = sqlText();
  auto p = std::make_unique<Prepared>();
  if (SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &p->h) != SQL_SUCCESS) {
    p->h = SQL_NULL_HSTMT;
    m_pDatabase->throwError(SQL_ERROR);
  }
  OnSetOptions(p->h);
  std::string text = m_pDatabase->toDriverSql(sql);
  RETCODE rc = SQLPrepare(p->h, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
  if (!SQL_SUCCEEDED(rc)) throwStatement(p->h, rc);
  return *modifications_.emplace(key, std::move(p)).first->second;
}

// The values go into the buffers the statement is bound to. A buffer keeps
// its place while its text fits, so the statement is bound again only when a
// text outgrows it or a value changes kind: a driver may prepare a statement
// anew whenever a parameter is bound.
void CRecordset::bindKept(SQLHSTMT h, Prepared& p, const std::vector<Param>& params) {
  if (p.params.size() != params.size()) {
    p.params.assign(params.size(), Param{});
    p.boundAt.assign(params.size(), nullptr);
    p.boundSize.assign(params.size(), 0);
  }
  for (size_t i = 0; i < params.size(); ++i) {
    Param& bound = p.params[i];
    const bool retyped = bound.kind != params[i].kind || bound.sqlType != params[i].sqlType;
    bound.null = params[i].null;
    bound.kind = params[i].kind;
    bound.sqlType = params[i].sqlType;
    switch (bound.kind) {
      case CellKind::Integer: bound.value.i = params[i].value.i; break;
      case CellKind::Real: bound.value.d = params[i].value.d; break;
      default: bound.value.s.assign(params[i].value.s); break;
    }
    setIndicator(bound);
    const void* at = bound.kind == CellKind::Integer ? static_cast<const void*>(&bound.value.i)
                     : bound.kind == CellKind::Real  ? static_cast<const void*>(&bound.value.d)
                                                     : static_cast<const void*>(bound.value.s.data());
    SQLULEN size = std::max<SQLULEN>(bound.value.s.size(), 255);
    if (retyped || at != p.boundAt[i] || size > p.boundSize[i]) {
      bindParameter(h, i, bound, size);
      p.boundAt[i] = at;
      p.boundSize[i] = size;
    }
  }
}

void CRecordset::executeModification(Prepared& p, std::vector<Param>& params, bool expectRow) {
  bindKept(p.h, p, params);
  RETCODE rc = SQLExecute(p.h);
  if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) throwStatement(p.h, rc);
  SQLLEN changed = 0;
  if (rc != SQL_NO_DATA) SQLRowCount(p.h, &changed);
  // Changes made through a view's triggers are not counted by every driver.
  if (expectRow && changed == 0 && !keyDeclaredOnly_)
    throw CDBException::Plain("Der Datensatz ist in der Datenbank nicht mehr vorhanden.", "01001");
}

std::string CRecordset::keyCondition() const {
  std::string where;
  for (const std::string& k : keyColumns_) {
    if (!where.empty()) where += " AND ";
    where += "[" + k + "] = ?";
  }
  return where;
}

void CRecordset::appendKeyParameters(long row, std::vector<Param>& params) const {
  if (keyColumns_.empty())
    throw CDBException::Plain(("Die Tabelle " + table_ + " hat keinen Schlüssel; der Datensatz kann nicht geändert werden.").c_str(),
                              "HY092");
  if (static_cast<size_t>(row) < unaddressable_.size() && unaddressable_[static_cast<size_t>(row)])
    throw CDBException::Plain("Der neue Datensatz ist erst nach erneutem Lesen änderbar.", "HY092");
  for (size_t k = 0; k < keyColumns_.size(); ++k) {
    size_t column = static_cast<size_t>(keyStoreColumn_[k]);
    if (store_.isNull(row, column))
      throw CDBException::Plain("Der Datensatz hat keinen Schlüsselwert.", "HY092");
    Param p;
    p.kind = store_.kind(column);
    p.sqlType = keyField_[k] >= 0 ? fields_[static_cast<size_t>(keyField_[k])].codec->parameterType()
                                  : parameterTypeOfKind(p.kind);
    switch (p.kind) {
      case CellKind::Integer: p.value.i = store_.integer(row, column); break;
      case CellKind::Real: p.value.d = store_.real(row, column); break;
      default: p.value.s.assign(store_.text(row, column)); break;
    }
    params.push_back(std::move(p));
  }
}

void CRecordset::insertRow() {
  std::vector<Param> params;
  std::string mask(fields_.size(), '0');
  std::string columns, marks;
  for (size_t i = 0; i < fields_.size(); ++i) {
    Param p = fieldParam(fields_[i]);
    bool generated = false;
    for (size_t k = 0; k < keyColumns_.size(); ++k)
      if (keyField_[k] == static_cast<int>(i) && keyGenerated_[k]) generated = true;
    // A key the database fills itself is left to it unless a value was given.
    if (generated && (p.null || zeroLike(p.kind, p.value))) continue;
    mask[i] = '1';
    if (!columns.empty()) {
      columns += ", ";
      marks += ", ";
    }
    columns += fields_[i].name;
    marks += "?";
    params.push_back(std::move(p));
  }
  executeModification(modification("I" + mask,
                                   [&] {
                                     return columns.empty() ? "INSERT INTO [" + table_ + "] DEFAULT VALUES"
                                                            : "INSERT INTO [" + table_ + "] (" + columns +
                                                                  ") VALUES (" + marks + ")";
                                   }),
                      params, false);
  // An append-only set only writes: a run that adds many rows keeps none of them.
  if (options_ & appendOnly) return;
  long row = store_.appendRow();
  size_t next = 0;
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (mask[i] != '1') continue;
    const Param& p = params[next++];
    if (!p.null) store_.setValue(row, i, p.value);
  }
  bool addressable = !keyColumns_.empty();
  for (size_t k = 0; k < keyColumns_.size(); ++k)
    if (store_.isNull(row, static_cast<size_t>(keyStoreColumn_[k]))) addressable = false;
  unaddressable_.push_back(!addressable);
}

void CRecordset::updateRow() {
  long row = currentLiveRow("Ändern");
  std::vector<Param> params;
  std::string mask(fields_.size() + 1, '0');
  mask[0] = 'U';
  bool anyChanged = false;
  for (size_t i = 0; i < fields_.size(); ++i) {
    const Field& f = fields_[i];
    if (!f.dirty && !f.null && !store_.isNull(row, i)) {
      CellKind kind = store_.kind(i);
      int64_t stored = kind == CellKind::Integer ? store_.integer(row, i) : 0;
      double real = kind == CellKind::Real ? store_.real(row, i) : 0;
      std::string_view text = kind == CellKind::Text ? store_.text(row, i) : std::string_view();
      if (f.codec->matches(f.member, stored, real, text, f.maxLength)) continue;
    }
    Param p = fieldParam(f);
    bool changed = f.dirty || (p.null ? !store_.isNull(row, i) : !store_.equals(row, i, p.value));
    if (!changed) continue;
    mask[i + 1] = '1';
    anyChanged = true;
    params.push_back(std::move(p));
  }
  if (!anyChanged) return;
  size_t valueCount = params.size();
  appendKeyParameters(row, params);
  // The statement text is built only the first time this set of columns changes.
  auto sqlText = [&] {
    std::string assignments;
    for (size_t i = 0; i < fields_.size(); ++i) {
      if (mask[i + 1] != '1') continue;
      if (!assignments.empty()) assignments += ", ";
      assignments += fields_[i].name + " = ?";
    }
    return "UPDATE [" + table_ + "] SET " + assignments + " WHERE " + keyCondition();
  };
  executeModification(modification(mask, sqlText), params, true);
  size_t next = 0;
  for (size_t i = 0; i < fields_.size() && next < valueCount; ++i) {
    if (mask[i + 1] != '1') continue;
    const Param& p = params[next++];
    if (p.null)
      store_.setNull(row, i);
    else
      store_.setValue(row, i, p.value);
    loadField(i);
  }
}

BOOL CRecordset::Update() {
  requireOpen();
  if (mode_ == EditMode::none) return FALSE;
  if (mode_ == EditMode::add) {
    insertRow();
    // The row that was current before AddNew is current again.
    if (cur_ >= 0 && !bof_ && !eof_ && !store_.isDeleted(cur_)) loadCurrent();
  } else {
    updateRow();
  }
  mode_ = EditMode::none;
  return TRUE;
}

void CRecordset::Delete() {
  long row = currentLiveRow("Löschen");
  if (!CanUpdate()) throw CDBException::Plain("Die Datensatzgruppe kann nicht geändert werden.", "HY092");
  mode_ = EditMode::none;
  std::vector<Param> params;
  appendKeyParameters(row, params);
  executeModification(modification("D", [&] { return "DELETE FROM [" + table_ + "] WHERE " + keyCondition(); }), params,
                      true);
  store_.erase(row);
}

// ---------------------------------------------------------------- status

BOOL CRecordset::IsFieldNull(const void* pv) const {
  if (!pv) {
    for (const Field& f : fields_)
      if (!f.null) return FALSE;
    return !fields_.empty();
  }
  for (const Field& f : fields_)
    if (f.member == pv) return f.null;
  for (const Field& f : params_)
    if (f.member == pv) return f.null;
  return FALSE;
}

void CRecordset::SetFieldNull(void* pv, BOOL bNull) {
  for (Field& f : fields_) {
    if (pv && f.member != pv) continue;
    f.null = bNull != FALSE;
    f.dirty = true;
    if (bNull) f.codec->clear(f.member, f.maxLength);
  }
}

BOOL CRecordset::IsFieldDirty(const void* pv) const {
  for (const Field& f : fields_)
    if ((!pv || f.member == pv) && f.dirty) return TRUE;
  return FALSE;
}

void CRecordset::SetFieldDirty(void* pv, BOOL bDirty) {
  for (Field& f : fields_)
    if (!pv || f.member == pv) f.dirty = bDirty != FALSE;
}

void CRecordset::SetParamNull(int nIndex, BOOL bNull) {
  if (nIndex >= 0 && static_cast<size_t>(nIndex) < params_.size()) params_[static_cast<size_t>(nIndex)].null = bNull != FALSE;
}

void CRecordset::GetFieldValue(short nIndex, CDBVariant& varValue, short nFieldType) {
  long row = currentLiveRow("Lesen");
  varValue.Clear();
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= visibleColumns_)
    throw CDBException::Plain("Diese Spalte gibt es in der Datensatzgruppe nicht.", "07009");
  size_t c = static_cast<size_t>(nIndex);
  if (store_.isNull(row, c)) return;
  CellKind kind = store_.kind(c);
  if (nFieldType == SQL_C_CHAR || kind == CellKind::Text || kind == CellKind::Raw) {
    CString text;
    GetFieldValue(nIndex, text);
    if (nFieldType == SQL_C_SLONG || nFieldType == SQL_C_LONG) {
      varValue.m_dwType = DBVT_LONG;
      varValue.m_lVal = static_cast<LONG>(std::strtol(text.c_str(), nullptr, 10));
    } else if (nFieldType == SQL_C_DOUBLE) {
      varValue.m_dwType = DBVT_DOUBLE;
      varValue.m_dblVal = std::strtod(text.c_str(), nullptr);
    } else {
      varValue.m_dwType = DBVT_STRING;
      varValue.m_pstring = new CString(text);
    }
    return;
  }
  bool asDouble = kind == CellKind::Real ? nFieldType != SQL_C_SLONG && nFieldType != SQL_C_LONG
                                         : nFieldType == SQL_C_DOUBLE;
  if (asDouble) {
    varValue.m_dwType = DBVT_DOUBLE;
    varValue.m_dblVal = kind == CellKind::Real ? store_.real(row, c) : static_cast<double>(store_.integer(row, c));
  } else {
    varValue.m_dwType = DBVT_LONG;
    varValue.m_lVal = kind == CellKind::Real ? static_cast<LONG>(store_.real(row, c))
                                             : static_cast<LONG>(store_.integer(row, c));
  }
}

void CRecordset::GetFieldValue(short nIndex, CString& strValue) {
  long row = currentLiveRow("Lesen");
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= visibleColumns_)
    throw CDBException::Plain("Diese Spalte gibt es in der Datensatzgruppe nicht.", "07009");
  size_t c = static_cast<size_t>(nIndex);
  strValue.Empty();
  if (store_.isNull(row, c)) return;
  switch (store_.kind(c)) {
    case CellKind::Integer: strValue.Format("%lld", static_cast<long long>(store_.integer(row, c))); break;
    case CellKind::Real: strValue.Format("%.15g", store_.real(row, c)); break;
    case CellKind::Text: strValue = CString(store_.text(row, c)); break;
    case CellKind::Raw: {
      std::string_view cell = store_.text(row, c);
      strValue = CString(std::string(cell).c_str());
      break;
    }
  }
}

void CRecordset::GetFieldValue(LPCTSTR lpszName, CDBVariant& varValue, short nFieldType) {
  std::string name = kiv::sqltext::bareName(lpszName ? lpszName : "");
  for (size_t c = 0; c < visibleColumns_ && c < resultInfo_.size(); ++c)
    if (kiv::equalNoCaseAscii(resultInfo_[c].name, name)) return GetFieldValue(static_cast<short>(c), varValue, nFieldType);
  throw CDBException::Plain(("Die Spalte " + name + " gibt es in der Datensatzgruppe nicht.").c_str(), "07009");
}

void CRecordset::GetFieldValue(LPCTSTR lpszName, CString& strValue) {
  std::string name = kiv::sqltext::bareName(lpszName ? lpszName : "");
  for (size_t c = 0; c < visibleColumns_ && c < resultInfo_.size(); ++c)
    if (kiv::equalNoCaseAscii(resultInfo_[c].name, name)) return GetFieldValue(static_cast<short>(c), strValue);
  throw CDBException::Plain(("Die Spalte " + name + " gibt es in der Datensatzgruppe nicht.").c_str(), "07009");
}

void CRecordset::GetODBCFieldInfo(short nIndex, CODBCFieldInfo& fieldinfo) const {
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= visibleColumns_ || static_cast<size_t>(nIndex) >= resultInfo_.size())
    throw CDBException::Plain("Diese Spalte gibt es in der Datensatzgruppe nicht.", "07009");
  const ResultColumn& col = resultInfo_[static_cast<size_t>(nIndex)];
  fieldinfo.m_strName = col.name.c_str();
  fieldinfo.m_nSQLType = col.sqlType;
  fieldinfo.m_nPrecision = col.precision;
  fieldinfo.m_nScale = col.scale;
  fieldinfo.m_nNullability = col.nullable;
}
