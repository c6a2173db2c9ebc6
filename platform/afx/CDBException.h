#pragma once
// The error of a database operation: the driver's diagnostic text, its state
// and the return code. Thrown by value; callers catch `CDBException&`.
#include <exception>

#include "OdbcApi.h"

#include "CObject.h"
#include "CString.h"



class CDBException : public CObject, public std::exception {
  DECLARE_DYNAMIC(CDBException)

 public:
  explicit CDBException(RETCODE nRetCode = SQL_ERROR);
  CDBException(const CDBException&) = default;
  CDBException& operator=(const CDBException&) = default;

  // The diagnostics the driver left on the handle.
  static CDBException FromHandle(SQLSMALLINT handleType, SQLHANDLE handle, RETCODE rc);
  // An error of this layer itself (no connection, no current row, ...).
  static CDBException Plain(const char* text, const char* state = "HY000");

  // True when one of the diagnostic records carries this SQLSTATE.
  BOOL HasState(const char* sqlState) const;

  const char* what() const noexcept override { return m_strError.c_str(); }

  RETCODE m_nRetCode;
  CString m_strError;              // the driver's message text, one line per record
  CString m_strStateNativeOrigin;  // "State:HY000,Native:5,Origin:[SQLite]" per record
  CString m_strStates;             // the SQLSTATEs of all records, blank-separated
};
