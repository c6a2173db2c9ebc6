#pragma once
// One ODBC connection. The company database is reached through the connect
// string alone; nothing here knows which driver answers.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "OdbcApi.h"

#include "CDBException.h"
#include "CObject.h"
#include "CString.h"

class CRecordset;

namespace kiv::afxdb {

// What the catalogue (or the schema's own key declaration for views) says
// about the key of one table.
struct TableKey {
  std::vector<std::string> columns;
  std::vector<bool> generated;  // the database fills the column when it is left out
  bool declaredOnly = false;    // a view: changes go through its triggers
};

}  // namespace kiv::afxdb

class CDatabase : public CObject {
  DECLARE_DYNAMIC(CDatabase)

 public:
  // openExisting: a database file that is not there is an error instead of
  // being created empty (only a new company creates its database).
  enum DbOpenOptions {
    openExclusive = 0x0001,
    openReadOnly = 0x0002,
    useCursorLib = 0x0004,
    noOdbcDialog = 0x0008,
    openExisting = 0x0100
  };
  // How long a statement waits for a database another process holds locked
  // when the connect string does not say (its Timeout, in milliseconds),
  // unless SetLockWait sets another wait before the open.
  static constexpr int kDefaultLockWaitMs = 5000;

  CDatabase();
  ~CDatabase() override;
  CDatabase(const CDatabase&) = delete;
  CDatabase& operator=(const CDatabase&) = delete;

  // Connects with the connect string ("DRIVER=...;Database=...;"). Throws
  // CDBException when the driver refuses; returns TRUE otherwise.
  virtual BOOL OpenEx(LPCTSTR lpszConnectString, DWORD dwOptions = 0);
  // The older form: a data source name, or a full connect string after "ODBC;".
  virtual BOOL Open(LPCTSTR lpszDSN, BOOL bExclusive = FALSE, BOOL bReadonly = FALSE, LPCTSTR lpszConnect = "ODBC;",
                    BOOL bUseCursorLib = TRUE);
  // Closes every recordset still open on the connection, rolls back an open
  // transaction and disconnects.
  virtual void Close();

  BOOL IsOpen() const { return m_hdbc != SQL_NULL_HDBC; }
  // Why the connection is closed for good: every later statement and open
  // on it fails with this text instead of the plain "no connection".
  void SetClosedReason(const std::string& reason) { closedReason_ = reason; }
  // Throws the error of a statement on a closed connection.
  [[noreturn]] void throwNotOpen() const;
  const CString& GetConnect() const { return m_strConnect; }
  CString GetDatabaseName() const;
  BOOL CanUpdate() const { return IsOpen() && !readOnly_; }
  BOOL CanTransact() const;

  void SetLoginTimeout(DWORD seconds) { loginTimeout_ = seconds; }
  void SetLockWait(int milliseconds) { lockWaitMs_ = milliseconds; }
  void SetQueryTimeout(DWORD seconds) { queryTimeout_ = seconds; }
  DWORD GetQueryTimeout() const { return queryTimeout_; }

  // Runs one statement that returns no rows; throws CDBException on failure.
  void ExecuteSQL(LPCTSTR lpszSQL);

  // Transactions: autocommit is off from BeginTrans until CommitTrans or
  // Rollback. Every transaction here is one that writes, so it takes the
  // write lock when it begins: a second writer waits for the first at its
  // begin (at most the lock wait) instead of both reading and then failing
  // each other when they turn to writing. On SQLite that is BEGIN IMMEDIATE.
  BOOL BeginTrans();
  BOOL CommitTrans();
  BOOL Rollback();
  BOOL InTransaction() const { return inTransaction_; }

  // The text of the last database error on this connection, whichever
  // operation met it (a recordset, a statement, a transaction); empty after
  // ClearError. A failed run shows it so the user learns why.
  const CString& LastError() const { return lastError_; }
  void ClearError() { lastError_.Empty(); }
  // Whether that error was a lock another connection holds past the wait.
  bool LastErrorIsLock() const { return lastErrorIsLock_; }
  void NoteError(const CDBException& e);

  HDBC m_hdbc = SQL_NULL_HDBC;

  // For the recordsets of this layer.
  char identifierQuote();
  std::string toDriverSql(const std::string& sql) { return kivTranslate(sql); }
  const kiv::afxdb::TableKey& tableKey(const std::string& table);
  void registerRecordset(CRecordset* rs) { recordsets_.insert(rs); }
  void unregisterRecordset(CRecordset* rs) { recordsets_.erase(rs); }
  [[noreturn]] void throwError(RETCODE rc) const;

 private:
  std::string kivTranslate(const std::string& sql);
  bool isSqlite();
  bool endTransaction(bool commit);
  void loadDeclaredKeys();
  static SQLHENV environment();

  CString m_strConnect;
  std::string closedReason_;
  bool readOnly_ = false;
  bool inTransaction_ = false;
  bool explicitTransaction_ = false;  // begun by statement, autocommit left on
  int lockWaitMs_ = kDefaultLockWaitMs;
  CString lastError_;
  bool lastErrorIsLock_ = false;
  DWORD loginTimeout_ = 15;
  DWORD queryTimeout_ = 15;
  char quote_ = 0;
  int sqlite_ = -1;  // unknown until asked
  std::map<std::string, kiv::afxdb::TableKey> keys_;
  bool declaredLoaded_ = false;
  std::map<std::string, kiv::afxdb::TableKey> declared_;
  std::set<CRecordset*> recordsets_;
};
