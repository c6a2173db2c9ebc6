#pragma once
// The ODBC headers, on top of the Windows types of win_types.h: unixODBC
// brings its own BOOL, HWND and ULONG unless told that they exist, and then
// expects the remaining Windows names from us. Include this, never <sql.h>.
#include "win_types.h"

#define ALREADY_HAVE_WINDOWS_TYPE 1
#define FAR
#define CALLBACK
#define SQL_API
typedef char CHAR;
typedef unsigned short WCHAR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef DWORD* LPDWORD;
typedef unsigned char UCHAR;
typedef signed char SCHAR;
typedef SCHAR SQLSCHAR;
typedef int SDWORD;
typedef unsigned int UDWORD;
typedef signed short int SWORD;
typedef unsigned short int UWORD;
typedef signed long SLONG;
typedef signed short SSHORT;
typedef unsigned short USHORT;
typedef double SDOUBLE;
typedef double LDOUBLE;
typedef float SFLOAT;
typedef void* PTR;
typedef signed short RETCODE;
typedef void* SQLHWND;

#include <sql.h>
#include <sqlext.h>
