/*
 * Reads one table of an ODBC data source as rows of UTF-8 text. The constructor connects, runs a
 * SELECT over the table and describes the result columns; next() then fetches one row at a time
 * and pulls the readable columns as characters, so numbers and dates come in the driver's own text
 * form. code_ converts the bytes before they leave the reader. Driver errors go from failure()
 * through fault() to foreignError, which adds the source and the table to the message.
 */
#include "OdbcTable.h"

#include <optional>

#include "CDBException.h"
#include "OdbcApi.h"
#include "SqlText.h"
#include "TextCase.h"
#include "TextCode.h"

namespace kiv::dbexchange {

namespace {

// What the driver hands over is UTF-8 unless the definitions name the code
// page of an older driver.
constexpr const char* kDefaultCodePage = "UTF-8";

ForeignColumn columnOf(const std::string& name, SQLSMALLINT type, SQLULEN size, SQLSMALLINT decimals) {
  // Starts as readable text, so the text and time types below need no more than a break.
  ForeignColumn column{name, ForeignType::Text, static_cast<int>(size), 0, true};
  switch (type) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    // a point in time keeps its time of day: as text it reaches a company
    // column that takes it, or is refused there
    case SQL_TYPE_TIMESTAMP:
    case SQL_TYPE_TIME: break;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT: column.type = ForeignType::Integer; break;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
      column.type = ForeignType::Number;
      // Only this group takes over the driver's decimals; the other columns keep 0.
      column.decimals = decimals;
      break;
    case SQL_TYPE_DATE: column.type = ForeignType::Date; break;
    case SQL_BIT: column.type = ForeignType::Logical; break;
    // Other types stay in the list, so that positions still match the result set, but next()
    // leaves their values null.
    default: column.readable = false;
  }
  return column;
}

class OdbcReader : public TableReader {
 public:
  explicit OdbcReader(const ForeignRequest& request) : request_(request) {
    code_.emplace(request.codePage.empty() ? kDefaultCodePage : request.codePage, TextCode::toUtf8);
    connect(request.file);
    // With an empty text failure() uses the driver's message alone.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &stmt_))) throw failure(SQL_HANDLE_DBC, dbc_, "");
    // ODBC reports a blank when the driver has no quote character; if the call fails, the empty
    // string set here remains.
    char quote[4] = "";
    SQLSMALLINT length = 0;
    SQLGetInfo(dbc_, SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof quote, &length);
    std::string table = request.table;
    // without quotes of its own a driver reads only a plain name safely
    if ((!*quote || *quote == ' ') && table.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
      throw fault("der Tabellenname kann dieser Datenquelle nicht genannt werden");
    std::string sql = "SELECT * FROM " + kiv::sqltext::quoteIdentifier(table, *quote ? *quote : ' ');
    SQLRETURN rc = SQLExecDirect(stmt_, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
    if (!SQL_SUCCEEDED(rc)) throw failure(SQL_HANDLE_STMT, stmt_, "die Tabelle kann nicht gelesen werden");
    SQLSMALLINT count = 0;
    SQLNumResultCols(stmt_, &count);
    // ODBC counts result columns from 1, columns_ from 0.
    for (SQLUSMALLINT i = 1; i <= count; ++i) {
      SQLCHAR name[256] = "";
      SQLSMALLINT nameLength = 0, type = 0, decimals = 0, nullable = 0;
      SQLULEN size = 0;
      SQLDescribeCol(stmt_, i, name, sizeof name, &nameLength, &type, &size, &decimals, &nullable);
      columns_.push_back(columnOf(reinterpret_cast<const char*>(name), type, size, decimals));
    }
  }
  // Children go before parents: ODBC refuses to free a connection that is still connected, or an
  // environment that still has connections.
  ~OdbcReader() override {
    if (stmt_) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
    if (connected_) SQLDisconnect(dbc_);
    if (dbc_) SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    if (env_) SQLFreeHandle(SQL_HANDLE_ENV, env_);
  }

  const std::vector<ForeignColumn>& columns() const override { return columns_; }

  bool next(ForeignRow& row) override {
    SQLRETURN rc = SQLFetch(stmt_);
    if (rc == SQL_NO_DATA) return false;
    // Counted before the check, so that a failed fetch names the row it failed on.
    ++row_;
    if (!SQL_SUCCEEDED(rc)) throw failure(SQL_HANDLE_STMT, stmt_, "die Zeile kann nicht gelesen werden", row_);
    // The row starts as all nulls, so unreadable and null columns can simply be skipped.
    row.assign(columns_.size(), ForeignValue{});
    // The columns are asked for in rising order, which many drivers require of SQLGetData.
    for (size_t i = 0; i < columns_.size(); ++i) {
      if (!columns_[i].readable) continue;
      std::optional<std::string> raw = text(static_cast<SQLUSMALLINT>(i + 1));
      if (!raw) continue;
      std::string utf8;
      if (!code_->convert(*raw, utf8))
        throw fault("der Wert der Spalte " + columns_[i].name + " ist kein Text der Codepage " + code_->codePage(),
                    row_);
      row[i] = {false, utf8};
    }
    return true;
  }

  long rowNumber() const override { return row_; }

 private:
  // A name without '=' is a data source name, handed over as the data source
  // argument; anything else is the user's whole connect string.
  void connect(const std::string& source) {
    if (source.empty()) throw fault("es ist keine Datenquelle angegeben");
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_)))
      throw fault("die ODBC-Umgebung kann nicht angelegt werden");
    // The version has to be set before a connection is allocated; ODBC answers with a sequence
    // error otherwise.
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_))) throw failure(SQL_HANDLE_ENV, env_, "");
    // Tells the driver before connecting that this connection is for reading.
    SQLSetConnectAttr(dbc_, SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);
    // A copy, because the ODBC calls take a pointer to non-const characters.
    std::string given = source;
    SQLRETURN rc;
    if (given.find('=') == std::string::npos) {
      rc = SQLConnect(dbc_, reinterpret_cast<SQLCHAR*>(given.data()), SQL_NTS, nullptr, 0, nullptr, 0);
    } else {
      SQLCHAR out[1024];
      SQLSMALLINT outLength = 0;
      // Without prompting, an incomplete connect string fails instead of opening a dialog.
      rc = SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR*>(given.data()), SQL_NTS, out, sizeof out,
                            &outLength, SQL_DRIVER_NOPROMPT);
    }
    if (!SQL_SUCCEEDED(rc)) throw failure(SQL_HANDLE_DBC, dbc_, "die Datenquelle kann nicht verbunden werden");
    connected_ = true;
  }

  // The value of a column of the current row in the driver's characters;
  // none for a null.
  std::optional<std::string> text(SQLUSMALLINT column) {
    std::string value;
    char buffer[1024];
    // A long value comes in pieces. While more remains, a call fills the buffer with 1023 bytes
    // and a closing zero and returns SQL_SUCCESS_WITH_INFO. A value of 2500 bytes takes three
    // calls: 1023, 1023 and 454.
    for (;;) {
      SQLLEN length = 0;
      SQLRETURN rc = SQLGetData(stmt_, column, SQL_C_CHAR, buffer, sizeof buffer, &length);
      if (rc == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(rc))
        throw failure(SQL_HANDLE_STMT, stmt_, "der Wert der Spalte " + columns_[column - 1].name + " kann nicht gelesen werden",
                      row_);
      // SQL_NULL_DATA is negative, so it has to be caught before length is used as a size.
      if (length == SQL_NULL_DATA) return std::nullopt;
      bool whole = rc == SQL_SUCCESS;
      // For a cut piece, length tells what was left before the call, or that the driver does not
      // know; the piece itself is the buffer less its closing zero.
      value.append(buffer, whole ? static_cast<size_t>(length) : sizeof buffer - 1);
      if (whole) break;
    }
    return value;
  }

  ForeignError fault(const std::string& what, long row = 0) const { return foreignError(request_, what, row); }

  // The diagnostics of the driver manager or the driver, after our own words.
  ForeignError failure(SQLSMALLINT type, SQLHANDLE handle, const std::string& what, long row = 0) const {
    // FromHandle serves only to collect the diagnostic text. Nothing is thrown here; the callers
    // throw what this returns.
    std::string said = CDBException::FromHandle(type, handle, SQL_ERROR).m_strError.str();
    while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
    // If both texts exist, the driver's goes in brackets behind ours; if only one exists, it
    // stands alone. With neither, the general sentence below is used.
    std::string text = what.empty() ? said : said.empty() ? what : what + " (" + said + ")";
    return fault(text.empty() ? "die Datenquelle meldet einen Fehler" : text, row);
  }

  ForeignRequest request_;
  SQLHENV env_ = SQL_NULL_HENV;
  SQLHDBC dbc_ = SQL_NULL_HDBC;
  SQLHSTMT stmt_ = SQL_NULL_HSTMT;
  bool connected_ = false;
  long row_ = 0;
  std::vector<ForeignColumn> columns_;
  std::optional<TextCode> code_;
};

}  // namespace

std::unique_ptr<TableReader> readOdbc(const ForeignRequest& request) { return std::make_unique<OdbcReader>(request); }

std::string shownSource(const std::string& source) {
  // A plain data source name has no keys to look at and is shown as it is.
  if (source.find('=') == std::string::npos) return source;
  std::string shown;
  size_t at = 0;
  while (at < source.size()) {
    size_t end = source.find(';', at);
    if (end == std::string::npos) end = source.size();
    std::string pair = source.substr(at, end - at);
    size_t equals = pair.find('=');
    std::string key = kiv::trimmed(pair.substr(0, equals), " ");
    if (equals != std::string::npos && (kiv::equalNoCaseAscii(key, "PWD") || kiv::equalNoCaseAscii(key, "Password")))
      pair = pair.substr(0, equals + 1) + "***";
    shown += pair;
    // The last pair gets a semicolon only if the source had one there.
    if (end < source.size()) shown += ';';
    at = end + 1;
  }
  return shown;
}

}  // namespace kiv::dbexchange
