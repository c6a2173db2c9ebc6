#include "CDatabase.h"


#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

#include "CRecordset.h"
#include "SqlText.h"
#include "TextCase.h"

IMPLEMENT_DYNAMIC(CDatabase, CObject)

namespace {

// A statement handle that frees itself.
struct Statement {
  explicit Statement(HDBC dbc) {
    if (SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h) != SQL_SUCCESS) h = SQL_NULL_HSTMT;
  }
  ~Statement() {
    if (h) SQLFreeHandle(SQL_HANDLE_STMT, h);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  SQLHSTMT h = SQL_NULL_HSTMT;
};

// Whether the connect string sets the attribute (keys are not case-sensitive;
// a braced value may hold semicolons).
bool namesAttribute(const std::string& connect, const char* key) {
  size_t i = 0;
  while (i < connect.size()) {
    size_t end = i;
    while (end < connect.size() && connect[end] != ';' && connect[end] != '=') ++end;
    std::string name = connect.substr(i, end - i);
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    if (!name.empty() && kiv::lowerCase(name) == kiv::lowerCase(key)) return true;
    if (end < connect.size() && connect[end] == '=') {
      ++end;
      while (end < connect.size() && connect[end] == ' ') ++end;
      if (end < connect.size() && connect[end] == '{') end = std::min(connect.find('}', end), connect.size());
      while (end < connect.size() && connect[end] != ';') ++end;
    }
    i = end + 1;
  }
  return false;
}

// A driver left to its own wait for a database another process holds locked
// waits minutes (the SQLite driver twice 100 seconds) before it answers; a
// connect string that sets no wait of its own, and names no data source that
// could, gets the layer's.
std::string withLockWait(std::string connect, int milliseconds) {
  if (namesAttribute(connect, "Timeout") || namesAttribute(connect, "DSN") || namesAttribute(connect, "FILEDSN"))
    return connect;
  if (!connect.empty() && connect.back() != ';') connect += ';';
  return connect + "Timeout=" + std::to_string(milliseconds) + ";";
}

std::string columnText(SQLHSTMT h, SQLUSMALLINT column) {
  char buffer[512];
  SQLLEN length = 0;
  if (!SQL_SUCCEEDED(SQLGetData(h, column, SQL_C_CHAR, buffer, sizeof buffer, &length)) || length == SQL_NULL_DATA)
    return std::string();
  return std::string(buffer);
}

}  // namespace

SQLHENV CDatabase::environment() {
  static SQLHENV env = [] {
    SQLHENV h = SQL_NULL_HENV;
    if (SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h) == SQL_SUCCESS)
      SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return h;
  }();
  return env;
}

CDatabase::CDatabase() = default;

CDatabase::~CDatabase() { Close(); }

void CDatabase::throwError(RETCODE rc) const { throw CDBException::FromHandle(SQL_HANDLE_DBC, m_hdbc, rc); }

BOOL CDatabase::OpenEx(LPCTSTR lpszConnectString, DWORD dwOptions) {
  Close();
  SQLHENV env = environment();
  if (!env) throw CDBException::Plain("Die ODBC-Umgebung kann nicht angelegt werden.");
  SQLHDBC dbc = SQL_NULL_HDBC;
  if (SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc) != SQL_SUCCESS)
    throw CDBException::FromHandle(SQL_HANDLE_ENV, env, SQL_ERROR);
  SQLSetConnectAttr(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(loginTimeout_)), 0);
  if (dwOptions & openReadOnly)
    SQLSetConnectAttr(dbc, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
  std::string given = lpszConnectString ? lpszConnectString : "";
  std::string connect = withLockWait(given, lockWaitMs_);
  // The SQLite driver's own switch; other drivers never create a database on connect.
  if ((dwOptions & openExisting) && !namesAttribute(connect, "NoCreat")) connect += "NoCreat=1;";
  SQLCHAR out[1024];
  SQLSMALLINT outLength = 0;
  RETCODE rc = SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(connect.data()), SQL_NTS, out, sizeof out,
                                &outLength, SQL_DRIVER_NOPROMPT);
  if (!SQL_SUCCEEDED(rc)) {
    CDBException e = CDBException::FromHandle(SQL_HANDLE_DBC, dbc, rc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    throw e;
  }
  m_hdbc = dbc;
  closedReason_.clear();
  m_strConnect = given.c_str();
  readOnly_ = (dwOptions & openReadOnly) != 0;
  inTransaction_ = false;
  explicitTransaction_ = false;
  quote_ = 0;
  sqlite_ = -1;
  keys_.clear();
  declared_.clear();
  declaredLoaded_ = false;
  return TRUE;
}

BOOL CDatabase::Open(LPCTSTR lpszDSN, BOOL bExclusive, BOOL bReadonly, LPCTSTR lpszConnect, BOOL bUseCursorLib) {
  std::string connect = lpszConnect ? lpszConnect : "";
  if (connect.rfind("ODBC;", 0) == 0) connect.erase(0, 5);
  if (connect.empty() && lpszDSN && *lpszDSN) connect = std::string("DSN=") + lpszDSN + ";";
  return OpenEx(connect.c_str(), (bExclusive ? openExclusive : 0) | (bReadonly ? openReadOnly : 0));
}

void CDatabase::Close() {
  // Closing a recordset unregisters it, so work on a copy.
  std::vector<CRecordset*> open(recordsets_.begin(), recordsets_.end());
  for (CRecordset* rs : open) rs->Close();
  recordsets_.clear();
  if (!m_hdbc) return;
  if (inTransaction_) Rollback();
  SQLDisconnect(m_hdbc);
  SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
  m_hdbc = SQL_NULL_HDBC;
}

CString CDatabase::GetDatabaseName() const {
  if (!m_hdbc) return CString();
  char name[512] = "";
  SQLSMALLINT length = 0;
  if (!SQL_SUCCEEDED(SQLGetInfo(m_hdbc, SQL_DATABASE_NAME, name, sizeof name, &length))) return CString();
  return CString(name);
}

BOOL CDatabase::CanTransact() const {
  if (!m_hdbc) return FALSE;
  SQLUSMALLINT capable = SQL_TC_NONE;
  if (!SQL_SUCCEEDED(SQLGetInfo(m_hdbc, SQL_TXN_CAPABLE, &capable, sizeof capable, nullptr))) return FALSE;
  return capable != SQL_TC_NONE;
}

bool CDatabase::isSqlite() {
  if (sqlite_ < 0 && m_hdbc) {
    char dbms[64] = "";
    SQLSMALLINT length = 0;
    sqlite_ = SQL_SUCCEEDED(SQLGetInfo(m_hdbc, SQL_DBMS_NAME, dbms, sizeof dbms, &length)) && kiv::lowerCase(dbms) == "sqlite";
  }
  return sqlite_ > 0;
}

char CDatabase::identifierQuote() {
  if (quote_ == 0 && m_hdbc) {
    char q[8] = "";
    SQLSMALLINT length = 0;
    quote_ = SQL_SUCCEEDED(SQLGetInfo(m_hdbc, SQL_IDENTIFIER_QUOTE_CHAR, q, sizeof q, &length)) && q[0] ? q[0] : ' ';
    // SQLite reads a double-quoted name that matches no column as a text, so
    // a misspelt or missing column would read as its own name and filter as a
    // constant; its own brackets always name a column or table.
    if (quote_ == '"' && isSqlite()) quote_ = '[';
  }
  return quote_ ? quote_ : ' ';
}

void CDatabase::NoteError(const CDBException& e) {
  lastError_ = e.m_strError;
  const std::string text = kiv::lowerCase(e.m_strError.str());
  lastErrorIsLock_ = e.HasState("HYT00") || e.HasState("40001") || text.find("database is locked") != std::string::npos ||
                     text.find("database table is locked") != std::string::npos;
}

std::string CDatabase::kivTranslate(const std::string& sql) { return kiv::sqltext::translateBrackets(sql, identifierQuote()); }

void CDatabase::throwNotOpen() const {
  throw CDBException::Plain(closedReason_.empty() ? "Keine Verbindung zur Datenbank." : closedReason_.c_str(), "08003");
}

void CDatabase::ExecuteSQL(LPCTSTR lpszSQL) {
  if (!m_hdbc) throwNotOpen();
  Statement st(m_hdbc);
  if (!st.h) throwError(SQL_ERROR);
  SQLSetStmtAttr(st.h, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(queryTimeout_)), 0);
  std::string sql = kivTranslate(lpszSQL ? lpszSQL : "");
  RETCODE rc = SQLExecDirect(st.h, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
  if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
    CDBException e = CDBException::FromHandle(SQL_HANDLE_STMT, st.h, rc);
    NoteError(e);
    throw e;
  }
}

// The SQLite driver begins its own transactions deferred, at the first
// statement after autocommit is switched off, and has no setting for an
// immediate begin; so there the transaction is begun and ended by statement
// while the driver stays in autocommit and adds nothing of its own.
BOOL CDatabase::BeginTrans() {
  if (!m_hdbc || inTransaction_) return FALSE;
  if (isSqlite()) {
    try {
      ExecuteSQL("BEGIN IMMEDIATE");
    } catch (const CDBException&) {
      return FALSE;
    }
    explicitTransaction_ = true;
  } else {
    RETCODE rc = SQLSetConnectAttr(m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    if (!SQL_SUCCEEDED(rc)) {
      NoteError(CDBException::FromHandle(SQL_HANDLE_DBC, m_hdbc, rc));
      return FALSE;
    }
  }
  inTransaction_ = true;
  return TRUE;
}

bool CDatabase::endTransaction(bool commit) {
  bool ended;
  if (explicitTransaction_) {
    try {
      ExecuteSQL(commit ? "COMMIT" : "ROLLBACK");
      ended = true;
    } catch (const CDBException&) {
      ended = false;
    }
    // A commit that fails leaves nothing half done: what the transaction wrote is undone.
    if (!ended && commit) try {
        ExecuteSQL("ROLLBACK");
      } catch (const CDBException&) {
      }
  } else {
    RETCODE rc = SQLEndTran(SQL_HANDLE_DBC, m_hdbc, commit ? SQL_COMMIT : SQL_ROLLBACK);
    ended = SQL_SUCCEEDED(rc);
    if (!ended) NoteError(CDBException::FromHandle(SQL_HANDLE_DBC, m_hdbc, rc));
    if (!ended && commit) SQLEndTran(SQL_HANDLE_DBC, m_hdbc, SQL_ROLLBACK);
    SQLSetConnectAttr(m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
  }
  inTransaction_ = false;
  explicitTransaction_ = false;
  return ended;
}

BOOL CDatabase::CommitTrans() { return m_hdbc && inTransaction_ && endTransaction(true); }

BOOL CDatabase::Rollback() { return m_hdbc && inTransaction_ && endTransaction(false); }

void CDatabase::loadDeclaredKeys() {
  declaredLoaded_ = true;
  // Views have no key in the catalogue; the schema names theirs, and the keys
  // the database fills itself, in this table. A database without it simply
  // declares nothing.
  Statement st(m_hdbc);
  if (!st.h) return;
  std::string sql = "SELECT table_name, column_name, generated FROM kiv_keys ORDER BY table_name, position";
  if (!SQL_SUCCEEDED(SQLExecDirect(st.h, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS))) return;
  while (SQL_SUCCEEDED(SQLFetch(st.h))) {
    std::string table = kiv::lowerCase(columnText(st.h, 1));
    std::string column = columnText(st.h, 2);
    std::string generated = columnText(st.h, 3);
    kiv::afxdb::TableKey& key = declared_[table];
    key.columns.push_back(column);
    key.generated.push_back(!generated.empty() && generated != "0");
  }
}

const kiv::afxdb::TableKey& CDatabase::tableKey(const std::string& table) {
  std::string id = kiv::lowerCase(table);
  auto found = keys_.find(id);
  if (found != keys_.end()) return found->second;
  kiv::afxdb::TableKey key;
  if (m_hdbc) {
    Statement st(m_hdbc);
    if (st.h) {
      std::string name = table;
      if (SQL_SUCCEEDED(SQLPrimaryKeys(st.h, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(name.data()),
                                       SQL_NTS))) {
        std::vector<std::pair<int, std::string>> columns;
        while (SQL_SUCCEEDED(SQLFetch(st.h)))
          columns.emplace_back(std::atoi(columnText(st.h, 5).c_str()), columnText(st.h, 4));
        std::sort(columns.begin(), columns.end());
        for (auto& c : columns) {
          key.columns.push_back(c.second);
          key.generated.push_back(false);
        }
      }
    }
    if (!declaredLoaded_) loadDeclaredKeys();
    auto declared = declared_.find(id);
    if (declared != declared_.end()) {
      if (key.columns.empty()) {
        key = declared->second;
        key.declaredOnly = true;
      } else {
        for (size_t i = 0; i < key.columns.size(); ++i)
          for (size_t j = 0; j < declared->second.columns.size(); ++j)
            if (kiv::equalNoCaseAscii(key.columns[i], declared->second.columns[j]))
              key.generated[i] = declared->second.generated[j];
      }
    }
  }
  return keys_.emplace(id, std::move(key)).first->second;
}
