/*
 * Turns ODBC diagnostics into an exception. FromHandle joins all records it reads into three
 * texts, while Plain fills the same fields for errors without a handle. HasState searches the list
 * of states that either one leaves.
 */
#include "CDBException.h"


#include <cstring>

IMPLEMENT_DYNAMIC(CDBException, CObject)

CDBException::CDBException(RETCODE nRetCode) : m_nRetCode(nRetCode) {}

CDBException CDBException::FromHandle(SQLSMALLINT handleType, SQLHANDLE handle, RETCODE rc) {
  CDBException e(rc);
  if (handle) {
    // Five characters of SQLSTATE and the closing null.
    SQLCHAR state[6];
    SQLCHAR message[1024];
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    for (SQLSMALLINT record = 1;
         SQLGetDiagRec(handleType, handle, record, state, &native, message, sizeof message, &length) == SQL_SUCCESS;
         ++record) {
      // Separators go in only from the second record on, so HasState can rely on single blanks
      // between states.
      if (!e.m_strError.IsEmpty()) {
        e.m_strError += "\n";
        e.m_strStateNativeOrigin += ";";
        e.m_strStates += " ";
      }
      e.m_strError += reinterpret_cast<const char*>(message);
      const char* text = reinterpret_cast<const char*>(message);
      // The origin is the bracketed driver name at the start of the text.
      const char* end = text[0] == '[' ? std::strchr(text, ']') : nullptr;
      CString origin = end ? CString(text, static_cast<int>(end - text + 1)) : CString();
      CString part;
      part.Format("State:%s,Native:%d,Origin:%s", reinterpret_cast<const char*>(state), static_cast<int>(native),
                  origin.c_str());
      e.m_strStateNativeOrigin += part;
      e.m_strStates += reinterpret_cast<const char*>(state);
    }
  }
  if (e.m_strError.IsEmpty()) e.m_strError = "Unbekannter Datenbankfehler";
  return e;
}

CDBException CDBException::Plain(const char* text, const char* state) {
  CDBException e(SQL_ERROR);
  e.m_strError = text;
  e.m_strStates = state;
  e.m_strStateNativeOrigin.Format("State:%s,Native:0,Origin:[kiv]", state);
  return e;
}

BOOL CDBException::HasState(const char* sqlState) const {
  const std::string& s = m_strStates.str();
  size_t n = std::strlen(sqlState);
  // Only whole states count: in "HY000 08003", "HY" is found at 0 but a "0" follows, so it does
  // not match.
  for (size_t pos = s.find(sqlState); pos != std::string::npos; pos = s.find(sqlState, pos + 1)) {
    bool startOk = pos == 0 || s[pos - 1] == ' ';
    bool endOk = pos + n == s.size() || s[pos + n] == ' ';
    if (startOk && endOk) return TRUE;
  }
  return FALSE;
}
