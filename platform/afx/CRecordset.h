#pragma once
// A recordset: the rows of one statement, held client-side, with moves in
// every direction and keyed changes written back with parameterised
// statements. A forward-only set instead fetches its rows as it moves and
// keeps none behind the current rowset; it moves only on (MoveFirst runs
// the statement again once it has moved), and counts the rows seen so far. Columns are named by the derived class's field exchange,
// usually by bracketed name ("[Buchungsnr]"); m_strFilter, m_strSort and "?"
// parameters are taken at Open and Requery.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OdbcApi.h"

#include "CDBException.h"
#include "CDBVariant.h"
#include "CDatabase.h"
#include "CFieldExchange.h"
#include "CObject.h"
#include "CString.h"
#include "RecordStore.h"

#define AFX_DB_USE_DEFAULT_TYPE (0xFFFFFFFF)
#define AFX_CURRENT_RECORD_UNDEFINED (-2)
#define AFX_CURRENT_RECORD_BOF (-1)
#define AFX_MOVE_FIRST 0x80000000L
#define AFX_MOVE_PREVIOUS (-1L)
#define AFX_MOVE_NEXT (+1L)
#define AFX_MOVE_LAST 0x7fffffffL

struct CRecordsetStatus {
  long m_lCurrentRecord;      // 0-based among the live rows; AFX_CURRENT_RECORD_BOF or _UNDEFINED
  BOOL m_bRecordCountFinal;   // TRUE once every row is read (at Open, except for a forward-only set)
};

class CRecordset : public CObject {
  DECLARE_DYNAMIC(CRecordset)

 public:
  enum OpenType { dynaset = 0, snapshot = 1, dynamic = 2, forwardOnly = 3 };
  enum OpenOptions {
    none = 0x0,
    readOnly = 0x0004,
    appendOnly = 0x0008,
    skipDeletedRecords = 0x0010,
    noDirtyFieldCheck = 0x0020,
    useBookmarks = 0x0100,
    useMultiRowFetch = 0x0200,
    userAllocMultiRowBuffers = 0x0400,
    useExtendedFetch = 0x0800,
    executeDirect = 0x2000,
  };

  explicit CRecordset(CDatabase* pDatabase = nullptr);
  ~CRecordset() override;
  CRecordset(const CRecordset&) = delete;
  CRecordset& operator=(const CRecordset&) = delete;

  // Runs the statement and reads its rows. lpszSQL (or GetDefaultSQL) is a
  // table or view name, several names separated by commas, or a whole
  // SELECT. Throws CDBException on failure.
  virtual BOOL Open(UINT nOpenType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR lpszSQL = nullptr, DWORD dwOptions = none);
  virtual void Close();
  // Runs the statement again with the current filter, sort and parameters;
  // the prepared statement is reused while its text stays the same.
  virtual BOOL Requery();

  BOOL IsOpen() const { return open_; }
  BOOL IsBOF() const { return bof_; }
  BOOL IsEOF() const { return eof_; }
  BOOL IsDeleted() const;
  BOOL CanUpdate() const;
  BOOL CanAppend() const;

  void MoveFirst() { Move(AFX_MOVE_FIRST, SQL_FETCH_FIRST); }
  void MoveNext() { Move(AFX_MOVE_NEXT, SQL_FETCH_NEXT); }
  void MovePrev() { Move(AFX_MOVE_PREVIOUS, SQL_FETCH_PRIOR); }
  void MoveLast() { Move(AFX_MOVE_LAST, SQL_FETCH_LAST); }
  virtual void Move(long nRows, WORD wFetchType = SQL_FETCH_RELATIVE);
  // 1-based among the live rows; negative counts from the end.
  void SetAbsolutePosition(long nRows);
  // 1-based position of the current row among the live rows; -1 when there is none.
  long GetAbsolutePosition() const;
  void GetStatus(CRecordsetStatus& rStatus) const;
  long GetRecordCount() const;

  virtual void AddNew();
  virtual void Edit();
  // Writes the new or edited row; TRUE on success (also when nothing changed).
  virtual BOOL Update();
  virtual void Delete();
  void CancelUpdate();

  // Field status by the member's address; null means every field.
  BOOL IsFieldNull(const void* pv) const;
  void SetFieldNull(void* pv, BOOL bNull = TRUE);
  BOOL IsFieldDirty(const void* pv) const;
  void SetFieldDirty(void* pv, BOOL bDirty = TRUE);
  void SetParamNull(int nIndex, BOOL bNull = TRUE);

  // Values of the current row by result column, for sets without bound fields.
  void GetFieldValue(short nIndex, CDBVariant& varValue, short nFieldType = SQL_C_DEFAULT);
  void GetFieldValue(LPCTSTR lpszName, CDBVariant& varValue, short nFieldType = SQL_C_DEFAULT);
  void GetFieldValue(short nIndex, CString& strValue);
  void GetFieldValue(LPCTSTR lpszName, CString& strValue);
  short GetODBCFieldCount() const { return static_cast<short>(visibleColumns_); }
  void GetODBCFieldInfo(short nIndex, CODBCFieldInfo& fieldinfo) const;

  // Bulk fetching: how many rows each move hands to the bulk buffers.
  void SetRowsetSize(DWORD dwNewRowsetSize) { rowsetSize_ = dwNewRowsetSize ? dwNewRowsetSize : 1; }
  // At most this many rows per Open or Requery (0: all), so that a caller
  // can read a large table page by page with a filter that starts after the
  // last row read; neither the recordset nor the driver then holds more than
  // one page. Asked of the database in its SQL where it takes a LIMIT, else
  // as the statement's maximum row count (the SQLite driver counts that one
  // over every execution of the statement, so there it is never set).
  void SetMaxRows(long rows) { maxRows_ = rows > 0 ? rows : 0; }
  DWORD GetRowsetSize() const { return rowsetSize_; }
  DWORD GetRowsFetched() const { return rowsFetched_; }

  const CString& GetSQL() const { return m_strSQL; }
  CString GetTableName() const { return CString(table_); }

  virtual CString GetDefaultConnect();
  virtual CString GetDefaultSQL();
  virtual void DoFieldExchange(CFieldExchange* pFX);
  virtual void DoBulkFieldExchange(CFieldExchange* pFX);
  // Called with each new statement handle before it is prepared: the place
  // to set statement attributes.
  virtual void OnSetOptions(HSTMT hstmt);

  CString m_strFilter;
  CString m_strSort;
  CDatabase* m_pDatabase;
  HSTMT m_hstmt = SQL_NULL_HSTMT;
  UINT m_nFields = 0;
  UINT m_nParams = 0;
  UINT m_nDefaultType = snapshot;
  CString m_strSQL;

 private:
  friend class CFieldExchange;

  struct Field {
    std::string name;  // as given, brackets included
    void* member;
    const kiv::afxdb::FieldCodec* codec;
    int maxLength;
    bool null = false;
    bool dirty = false;
  };
  struct BulkField {
    std::string name;
    char* values;        // rowset-size elements of size bytes
    LONG* lengths;
    void** ownerValues;  // where the arrays were handed out, when this set allocated them
    LONG** ownerLengths;
    SQLSMALLINT cType;
    UINT size;
  };
  struct ResultColumn {
    std::string name;
    SQLSMALLINT sqlType;
    SQLULEN precision;
    SQLSMALLINT scale;
    SQLSMALLINT nullable;
  };
  struct Prepared;
  struct Param {
    kiv::afxdb::CellValue value;
    bool null = false;
    kiv::afxdb::CellKind kind = kiv::afxdb::CellKind::Integer;
    SQLSMALLINT sqlType = SQL_INTEGER;
    SQLLEN indicator = 0;
  };
  struct FetchColumn {
    size_t offset;
    SQLLEN width;
    SQLSMALLINT cType;
  };
  enum class EditMode { none, add, edit };

  void addField(const char* name, void* member, const kiv::afxdb::FieldCodec& codec, int maxLength, UINT fieldType);
  void addBulk(const char* name, void** values, LONG** lengths, void* direct, LONG* directLengths, int cType,
               UINT size);

  void requireOpen() const;
  void collectFields();
  void freeBulkBuffers();
  void resolveTable(const std::string& source);
  std::string buildSelect(const std::string& source) const;
  void prepareSelect();
  void execute();
  // Append up to limit rows (at least that many when there are) to the
  // store; true when the result has no more rows.
  bool fetchBound(long limit);
  bool fetchByColumn(long limit);
  void pullRows(long limit);
  void moveOn(long rows);
  void describeResult();
  void bindKept(SQLHSTMT h, Prepared& kept, const std::vector<Param>& params);
  void bindParameter(SQLHSTMT h, size_t index, Param& p, SQLULEN columnSize);
  static void setIndicator(Param& p);
  void loadField(size_t i);
  Param fieldParam(const Field& f) const;
  void place(long row, int direction);
  void loadCurrent();
  void loadBulk();
  bool memberValue(const Field& f, kiv::afxdb::CellValue& v) const;
  long currentLiveRow(const char* action) const;
  Prepared& modification(const std::string& key, const std::function<std::string()>& sqlText);
  void executeModification(Prepared& p, std::vector<Param>& params, bool expectRow);
  void appendKeyParameters(long row, std::vector<Param>& params) const;
  std::string keyCondition() const;
  void insertRow();
  void updateRow();
  void freeStatements();
  [[noreturn]] void throwStatement(SQLHSTMT h, RETCODE rc) const;

  bool open_ = false;
  bool forward_ = false;
  bool cursorOpen_ = false;  // a forward-only set's statement still has rows
  long base_ = 0;            // a forward-only set: rows of the result dropped before the store's first
  bool bof_ = true;
  bool eof_ = true;
  long cur_ = -1;
  DWORD options_ = none;
  EditMode mode_ = EditMode::none;

  std::vector<Field> fields_;
  std::vector<Field> params_;
  std::vector<BulkField> bulk_;
  std::vector<ResultColumn> resultInfo_;
  bool positional_ = false;  // a whole SELECT: result columns match fields by position

  std::string source_;        // what Open was given
  std::string table_;         // the one table changes go to; empty when read-only
  std::vector<std::string> keyColumns_;
  std::vector<bool> keyGenerated_;
  std::vector<int> keyStoreColumn_;  // store column of each key column
  std::vector<int> keyField_;        // field holding each key column, or -1
  bool keyDeclaredOnly_ = false;
  std::vector<bool> unaddressable_;  // rows added without their generated key

  kiv::afxdb::RecordStore store_;
  std::string preparedSql_;
  std::map<std::string, std::unique_ptr<Prepared>> modifications_;
  std::unique_ptr<Prepared> selectParams_;  // the parameter buffers of the select
  std::vector<char> fetchBuffer_;
  std::vector<FetchColumn> fetchColumns_;
  std::vector<SQLLEN> indicators_;
  SQLULEN blockRows_ = 1;
  SQLULEN fetched_ = 0;
  bool blockFetch_ = false;
  size_t visibleColumns_ = 0;
  DWORD rowsetSize_ = 1;
  long maxRows_ = 0;
  DWORD rowsFetched_ = 0;
};
