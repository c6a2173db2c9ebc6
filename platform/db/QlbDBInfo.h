#pragma once
// Driver information and the library's own type codes.
#include "CDatabase.h"

// The types of this system: 4 integer, 5 small integer, 8 double, 9 date,
// 11 timestamp, 12 text, -1 long text, -7 bit; 0 for any other type.
typedef short QLB_SQL_TYPE;

// The type code of a column of the given ODBC data type and size.
QLB_SQL_TYPE Qlb_SQLType(short nDataType, long lSize);

// Bytes a value of the type takes when it is bound (text: its declared width).
long QlbDB_TypeSize(QLB_SQL_TYPE type, long declaredSize);

// A driver information text (info type 17 the name of the database system,
// 16 the database) into the buffer; the host's connection when hdbc is null.
BOOL QlbDB_SQLGetInfo(char* buffer, int size, UWORD infoType, HDBC hdbc, SWORD* length = nullptr);

// Lets the driver translate the ODBC escape clauses of the statement. A
// driver that cannot switch this (and translates anyway) is no failure.
BOOL QlbDB_EscapeScanOn(HSTMT hstmt);
