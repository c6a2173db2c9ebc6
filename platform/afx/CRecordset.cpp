/*
 * Ties the members of a derived class to result columns and reads single values out of the
 * client-side store. collectFields empties the lists and runs the field exchange, which fills them
 * again through addField and addBulk; the null and dirty flags live in those entries, so
 * collecting anew resets them. For saving, memberValue turns a member and its null flag into a
 * value, and fieldParam makes that a statement parameter. GetFieldValue bypasses the members and
 * reads the store at the current row.
 */
#include "CRecordset.h"

#include <cstring>

#include "RecordsetParts.h"
#include "SqlText.h"
#include "TextCase.h"

IMPLEMENT_DYNAMIC(CRecordset, CObject)

using namespace kiv::afxdb;

CRecordset::CRecordset(CDatabase* pDatabase) : m_pDatabase(pDatabase) {}

CRecordset::~CRecordset() { Close(); }

CString CRecordset::GetDefaultConnect() { return CString(); }
CString CRecordset::GetDefaultSQL() { return CString(); }
void CRecordset::DoFieldExchange(CFieldExchange*) {}
void CRecordset::DoBulkFieldExchange(CFieldExchange*) {}

// The timeout travels as an integer inside the pointer argument. An override that does not call
// this one leaves its statements without the database's query timeout.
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
    // With userAllocMultiRowBuffers the caller's arrays are used as they stand, and ownerValues
    // stays null so that freeBulkBuffers does not delete them.
    if (options_ & userAllocMultiRowBuffers) {
      b.values = static_cast<char*>(*values);
      b.lengths = *lengths;
    } else {
      b.values = new char[static_cast<size_t>(rowsetSize_) * b.size]();
      b.lengths = new LONG[rowsetSize_]();
      *values = b.values;
      *lengths = b.lengths;
      // These mark the arrays as owned by the set and let freeBulkBuffers null the caller's
      // pointers, so that none is left pointing at freed memory.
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
    // With five fields bound and m_nFields at 3 the last two are dropped; 0 keeps them all.
    if (m_nFields > 0 && m_nFields < fields_.size()) fields_.resize(m_nFields);
  }
}

// Returns false for NULL. The null flag counts only while the member is still zero-like, so plain
// assignment is enough to end a NULL: a flagged number set to 5 is saved as 5, while one set to 0
// stays NULL until SetFieldNull clears the flag.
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
    // The member is emptied with the flag because memberValue ignores the flag once the member
    // holds something not zero-like.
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
  // Text and raw cells, and a request for SQL_C_CHAR, go through the string overload. Numbers are
  // then parsed from its result, so the text "12abc" read as a long gives 12 and "abc" gives 0.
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
  // A number keeps its own kind unless the other one is asked for: 2.9 in a real column comes back
  // as a double by default and as 2 for SQL_C_SLONG.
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
    // Fifteen digits keep a decimal such as 0.1 readable; seventeen would print
    // 0.10000000000000001.
    case CellKind::Real: strValue.Format("%.15g", store_.real(row, c)); break;
    case CellKind::Text: strValue = CString(store_.text(row, c)); break;
    case CellKind::Raw: {
      // Raw bytes are taken as a C string, so the result ends at the first zero byte; the copy
      // supplies the terminator that a view need not have.
      std::string_view cell = store_.text(row, c);
      strValue = CString(std::string(cell).c_str());
      break;
    }
  }
}

// Searches the result columns, not the bound fields, without regard to ASCII case; of two columns
// whose names are equal that way the leftmost is taken. Columns from visibleColumns_ on are out of
// reach by name as well as by index.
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

// Needs no current row, so the columns can be described even when the result is empty.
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
