#pragma once
// One column value of unknown type, as GetFieldValue hands it out.
#include "OdbcApi.h"

#include "CString.h"
#include "win_types.h"

enum { DBVT_NULL = 0, DBVT_BOOL, DBVT_UCHAR, DBVT_SHORT, DBVT_LONG, DBVT_SINGLE, DBVT_DOUBLE, DBVT_DATE, DBVT_STRING };

class CDBVariant {
 public:
  CDBVariant() = default;
  ~CDBVariant() { Clear(); }
  CDBVariant(const CDBVariant&) = delete;
  CDBVariant& operator=(const CDBVariant&) = delete;

  void Clear();

  DWORD m_dwType = DBVT_NULL;
  union {
    BOOL m_boolVal = 0;
    unsigned char m_chVal;
    short m_iVal;
    LONG m_lVal;
    float m_fltVal;
    double m_dblVal;
    TIMESTAMP_STRUCT* m_pdate;
    CString* m_pstring;
  };
};

// What GetODBCFieldInfo tells about a result column.
struct CODBCFieldInfo {
  CString m_strName;
  SWORD m_nSQLType = 0;
  SQLULEN m_nPrecision = 0;
  SWORD m_nScale = 0;
  SWORD m_nNullability = 0;
};
