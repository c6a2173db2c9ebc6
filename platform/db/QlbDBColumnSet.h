#pragma once
// The column catalogue of one table: per column its name, the library's type
// code (QLB_SQL_TYPE), its size in bytes (text: the declared width) and the
// driver's type name.
#include <vector>

#include "CDatabase.h"
#include "QlbDBInfo.h"

class QlbDBColumnSet : public CObject {
  DECLARE_DYNAMIC(QlbDBColumnSet)

 public:
  // On the given connection, or on the host's when null.
  explicit QlbDBColumnSet(CDatabase* pDatabase = nullptr);

  // Every column of the table, in table order, or only the named one; TRUE
  // when the catalogue could be read (also when nothing matched).
  BOOL Open(LPCSTR table, LPCSTR column = nullptr);
  void Close();
  BOOL IsOpen() const { return open_; }
  BOOL IsBOF() const { return !open_ || rows_.empty() || current_ < 0; }
  BOOL IsEOF() const { return !open_ || current_ >= static_cast<long>(rows_.size()); }
  void MoveFirst();
  void MoveNext();
  long GetRecordCount() const { return static_cast<long>(rows_.size()); }

  CString m_strTableName;
  CString m_strColumnName;
  QLB_SQL_TYPE m_nDataType = 0;  // the library's code; the driver's own when it has none
  short m_nDriverType = 0;       // the driver's data type
  CString m_strTypeName;
  long m_lLength = 0;     // bytes as bound; text: declared width
  long m_lPrecision = 0;  // the driver's column size
  short m_nScale = 0;
  short m_nNullable = 0;

  CDatabase* m_pDatabase;

 private:
  struct Row {
    CString table, column, typeName;
    short driverType, scale, nullable;
    long precision;
  };
  void load();

  bool open_ = false;
  std::vector<Row> rows_;
  long current_ = 0;
};
