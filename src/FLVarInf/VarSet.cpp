/*
 * Reads the rows of a join entry with one row of look-ahead. The buffer holds two row images: the
 * driver writes into the second, while the descriptors show the first. Opening builds the SELECT,
 * binds the columns to the second image and then turns the descriptors back to the first. Before a
 * further fetch, PrepareBuffersForFetch must move the waiting row to the front, or it is
 * overwritten.
 */
#include "VarSet.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "AppGetConnect.h"
#include "QlbDBInfo.h"
#include "QuelbRtl.h"

VarSet::VarSet(TableInfo* tables, CDatabase* db) : QlbDBRecSet(db), tables_(tables) {}

VarSet::~VarSet() {
  if (IsOpen()) CRecordset::Close();
  DeallocBuffers();
}

bool VarSet::AllocBuffers() {
  DeallocBuffers();
  if (count_ < 1) {
    Qlb__MsgErr("FLVarInf\\VarSet", 255, "#Interner Fehler: keine Spalten für die Daten.", nullptr, 0);
    return false;
  }
  rowSize_ = 0;
  for (int i = 0; i < count_; ++i) rowSize_ += static_cast<size_t>(vars_[i].size);
  lengths_ = static_cast<LONG*>(std::calloc(1, sizeof(LONG) * static_cast<size_t>(count_) + 40));
  // Two columns of 21 and 4 bytes give a row of 25. Of the 150 bytes allocated, the current row
  // fills 0 to 24 and the look-ahead row 75 to 99.
  rows_ = static_cast<char*>(std::calloc(1, rowSize_ * 2 + 100));
  if (!lengths_ || !rows_) {
    DeallocBuffers();
    return false;
  }
  return true;
}

void VarSet::DeallocBuffers() {
  std::free(lengths_);
  std::free(rows_);
  lengths_ = nullptr;
  rows_ = nullptr;
}

void VarSet::PositionPointers(char* buffer) {
  if (!buffer) return;
  size_t at = 0;
  for (int i = 0; i < count_; ++i) {
    vars_[i].data = buffer + at;
    at += static_cast<size_t>(vars_[i].size);
  }
}

bool VarSet::Open(VAR_INFO* vars, int count, SUM_INFO* sums, const char* from, const char* filter) {
  if (IsOpen()) Close();
  vars_ = vars;
  count_ = count;
  sums_ = sums;
  if (!AllocBuffers()) return false;
  m_nFields = static_cast<UINT>(count);
  SetRowsetSize(1);
  CString sql;
  BuildSelect(sql, from, false);
  m_strFilter = filter && *filter ? filter : "";
  return Open(forwardOnly, sql, useMultiRowFetch | userAllocMultiRowBuffers | noDirtyFieldCheck) != FALSE;
}

BOOL VarSet::Open(UINT type, LPCTSTR sql, DWORD options) {
  // The bind takes its addresses from the descriptors, and the driver keeps them. Pointing the
  // descriptors back afterwards therefore does not change where the rows arrive.
  PositionPointers(rows_ + rowSize_ + 50);
  BOOL ok = QlbDBRecSet::Open(type, sql, options);
  PositionPointers(rows_);
  return ok;
}

void VarSet::BuildSelect(CString& out, const char* from, bool count) {
  std::string sql = "SELECT ";
  sql.reserve(10240);
  if (count) {
    sql += "COUNT(*)";
  } else {
    // The descriptors end with an all-zero entry.
    for (int i = 0; vars_ && vars_[i].name[0]; ++i) {
      if (i) sql += ", ";
      if (sql.size() + 64 > sql.capacity()) sql.reserve(sql.capacity() + 10240);
      sql += tables_->MakeFieldName(&vars_[i]);
    }
  }
  sql += " FROM ";
  // Settled before the open, because OnSetOptions reads it then. A text such as '! {oj ...}' loses
  // its mark and blanks and turns the translation on.
  escapeScan_ = false;
  if (!from || !*from) {
    sql += tables_->MakeTableNames();
  } else if (from[0] == '!') {
    const char* rest = from + 1;
    while (*rest == ' ' || *rest == '\t') ++rest;
    sql += rest;
    escapeScan_ = true;
  } else {
    sql += from;
  }
  out = sql.c_str();
}

void VarSet::OnSetOptions(HSTMT hstmt) {
  QlbDBRecSet::OnSetOptions(hstmt);
  // The driver translates the escape clauses ({oj ...}) of a marked statement.
  if (escapeScan_ && !QlbDB_EscapeScanOn(hstmt))
    Qlb__MsgErr("FLVarInf\\VarSet", 157, "!Interner Fehler: Die Escape-Sequenzen können nicht eingeschaltet werden.",
                nullptr, 0);
}

void VarSet::PrepareBuffersForFetch() {
  if (!rows_) return;
  std::memcpy(rows_, rows_ + rowSize_ + 50, rowSize_);
  // The zeroed look-ahead row reads as empty if the next fetch delivers nothing.
  std::memset(rows_ + rowSize_ + 50, 0, rowSize_);
}

void VarSet::Close() { QlbDBRecSet::Close(); }

void VarSet::DoBulkFieldExchange(CFieldExchange* pFX) {
  for (int i = 0; i < count_; ++i) {
    VAR_INFO& v = vars_[i];
    bool text = v.type == SQL_VARCHAR || v.type == SQL_LONGVARCHAR;
    // Text lengths leave out the closing zero, whose byte is still part of the bound size.
    lengths_[i] = text ? v.size - 1 : v.size;
    pFX->Default(tables_->MakeFieldName(&v), v.data, &lengths_[i], text ? SQL_C_CHAR : v.type,
                 static_cast<UINT>(v.size), 0);
  }
}

const char* VarSet::LookAhead(const VAR_INFO& column) const {
  // Only a pointer into the current row can be shifted to the look-ahead row; others give null.
  if (!rows_ || !column.data || column.data < rows_ || column.data >= rows_ + rowSize_) return nullptr;
  return column.data + rowSize_ + 50;
}
