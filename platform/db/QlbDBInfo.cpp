/*
 * Folds the many ODBC data types into the few codes of the library and wraps two driver calls. The
 * codes returned are themselves ODBC constants, so they can be compared with these. Column sets
 * use both the folding and the sizes to describe a column.
 */
#include "QlbDBInfo.h"

#include <cstring>

#include "AppGetConnect.h"

// The size plays no part in the choice. Decimal types become double, wide and narrow text share
// one code.
QLB_SQL_TYPE Qlb_SQLType(short nDataType, long) {
  switch (nDataType) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR: return SQL_VARCHAR;
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR: return SQL_LONGVARCHAR;
    case SQL_INTEGER:
    case SQL_BIGINT: return SQL_INTEGER;
    case SQL_SMALLINT:
    case SQL_TINYINT: return SQL_SMALLINT;
    case SQL_DOUBLE:
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_NUMERIC:
    case SQL_DECIMAL: return SQL_DOUBLE;
    case SQL_BIT: return SQL_BIT;
    case SQL_DATE:
    case SQL_TYPE_DATE: return SQL_DATE;
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIMESTAMP: return SQL_TIMESTAMP;
    default: return 0;
  }
}

long QlbDB_TypeSize(QLB_SQL_TYPE type, long declaredSize) {
  switch (type) {
    case SQL_INTEGER: return 4;
    case SQL_SMALLINT: return 2;
    case SQL_DOUBLE: return 8;
    case SQL_BIT: return 1;
    case SQL_DATE: return static_cast<long>(sizeof(DATE_STRUCT));
    case SQL_TIMESTAMP: return static_cast<long>(sizeof(TIMESTAMP_STRUCT));
    default: return declaredSize;
  }
}

BOOL QlbDB_SQLGetInfo(char* buffer, int size, UWORD infoType, HDBC hdbc, SWORD* length) {
  if (!buffer || size <= 0) return FALSE;
  // Emptied before anything can fail, so the caller finds a terminated text even after FALSE.
  buffer[0] = '\0';
  if (!hdbc) {
    CDatabase* db = Qlb_AppGetConnect();
    hdbc = db ? db->m_hdbc : SQL_NULL_HDBC;
  }
  if (!hdbc) return FALSE;
  SQLSMALLINT got = 0;
  RETCODE rc = SQLGetInfo(hdbc, infoType, buffer, static_cast<SQLSMALLINT>(size), &got);
  // ODBC reports the full length of the text, so for a cut text this can reach or exceed the
  // buffer size.
  if (length) *length = got;
  return SQL_SUCCEEDED(rc);
}

BOOL QlbDB_EscapeScanOn(HSTMT hstmt) {
  RETCODE rc = SQLSetStmtAttr(hstmt, SQL_ATTR_NOSCAN, reinterpret_cast<SQLPOINTER>(SQL_NOSCAN_OFF), 0);
  if (SQL_SUCCEEDED(rc)) return TRUE;
  // IM001 is the state for a function the driver does not support; any other error gives FALSE.
  return CDBException::FromHandle(SQL_HANDLE_STMT, hstmt, rc).HasState("IM001");
}
