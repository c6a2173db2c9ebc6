/*
 * Implements the database interface with raw ODBC calls on a SQLite driver. openOdbc hands out a
 * connection that owns the environment and connection handles, and the statements it prepares live
 * on that connection handle. Binding writes values into buffers the driver already knows, execute
 * makes the driver read them, and next fetches the row whose columns are then read one at a time.
 * Return codes passed to check become a DatabaseError carrying the driver's diagnostic, so
 * statements must be gone before their connection.
 */
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Statements.h"

namespace {

std::string diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
  SQLCHAR state[6] = {};
  SQLCHAR message[512] = {};
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  // Only the first diagnostic record is read. An SQLSTATE has five characters, hence the six bytes
  // with the terminator.
  SQLGetDiagRec(type, handle, 1, state, &native, message, sizeof message, &length);
  return std::string(reinterpret_cast<char*>(state)) + " " + reinterpret_cast<char*>(message);
}

void check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE handle) {
  // SQL_NO_DATA passes, because it marks the end of a result or an update that met no row; next()
  // tests for it itself.
  if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) throw DatabaseError{diagnostics(type, handle)};
}

// Parameters stay in buffers of the statement, bound once per index, as an
// ODBC program that re-executes a prepared statement keeps them: the driver
// prepares the statement again whenever a parameter is bound anew.
struct Parameter {
  int64_t integer = 0;
  double number = 0;
  char text[512] = {};
  SQLLEN length = 0;
  // The type bound last: -1 none yet, 0 integer, 1 double, 2 text. The bind overloads call the
  // driver only when it changes.
  int kind = -1;
};

class OdbcStatement : public Statement {
 public:
  OdbcStatement(SQLHDBC dbc, const std::string& sql) {
    check(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt_), SQL_HANDLE_DBC, dbc);
    check(SQLPrepare(stmt_, (SQLCHAR*)sql.c_str(), SQL_NTS), SQL_HANDLE_STMT, stmt_);
    SQLSMALLINT count = 0;
    SQLNumParams(stmt_, &count);
    // One slot more than there are parameters, since indexes count from 1 and slot 0 stays unused.
    // The vector must not grow after this: the driver keeps addresses inside its elements.
    params_.resize(static_cast<size_t>(count) + 1);
  }
  // Has to run before the connection's destructor, as SQLDisconnect itself frees the statements
  // left on the connection.
  ~OdbcStatement() override { SQLFreeHandle(SQL_HANDLE_STMT, stmt_); }

  void bind(int index, int64_t value) override {
    Parameter& p = params_.at(static_cast<size_t>(index));
    p.integer = value;
    if (p.kind != 0) {
      p.kind = 0;
      // The driver gets the address of the field and reads it at SQLExecute. Later binds of the
      // same type therefore need only the assignment above.
      check(SQLBindParameter(stmt_, index, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &p.integer, 0, nullptr),
            SQL_HANDLE_STMT, stmt_);
    }
  }
  void bind(int index, double value) override {
    Parameter& p = params_.at(static_cast<size_t>(index));
    p.number = value;
    if (p.kind != 1) {
      p.kind = 1;
      check(SQLBindParameter(stmt_, index, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &p.number, 0, nullptr),
            SQL_HANDLE_STMT, stmt_);
    }
  }
  void bind(int index, const std::string& value) override {
    Parameter& p = params_.at(static_cast<size_t>(index));
    // Text is cut to the 511 bytes that fit beside the terminator: 600 bytes come out as 511.
    const size_t n = std::min(value.size(), sizeof p.text - 1);
    std::memcpy(p.text, value.data(), n);
    p.text[n] = 0;
    p.length = static_cast<SQLLEN>(n);
    if (p.kind != 2) {
      p.kind = 2;
      check(SQLBindParameter(stmt_, index, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 255, 0, p.text, sizeof p.text,
                             &p.length),
            SQL_HANDLE_STMT, stmt_);
    }
  }
  void execute() override {
    // Closes the result of the previous run, without which the statement can't be executed again.
    // With no cursor open the call returns an error, which is harmless and so not checked.
    SQLCloseCursor(stmt_);
    check(SQLExecute(stmt_), SQL_HANDLE_STMT, stmt_);
  }
  bool next() override {
    SQLRETURN rc = SQLFetch(stmt_);
    check(rc, SQL_HANDLE_STMT, stmt_);
    return rc != SQL_NO_DATA;
  }
  int64_t integer(int column) override {
    int64_t v = 0;
    SQLLEN ind = 0;
    // ODBC counts columns from 1, this interface from 0. A NULL is reported through the indicator
    // and read as 0.
    check(SQLGetData(stmt_, static_cast<SQLUSMALLINT>(column + 1), SQL_C_SBIGINT, &v, 0, &ind), SQL_HANDLE_STMT,
          stmt_);
    return ind == SQL_NULL_DATA ? 0 : v;
  }
  double number(int column) override {
    double v = 0;
    SQLLEN ind = 0;
    check(SQLGetData(stmt_, static_cast<SQLUSMALLINT>(column + 1), SQL_C_DOUBLE, &v, 0, &ind), SQL_HANDLE_STMT,
          stmt_);
    return ind == SQL_NULL_DATA ? 0 : v;
  }
  std::string text(int column) override {
    char buffer[512];
    SQLLEN ind = 0;
    // Text longer than 511 bytes arrives cut and with SQL_SUCCESS_WITH_INFO, which check lets
    // through.
    check(SQLGetData(stmt_, static_cast<SQLUSMALLINT>(column + 1), SQL_C_CHAR, buffer, sizeof buffer, &ind),
          SQL_HANDLE_STMT, stmt_);
    return ind == SQL_NULL_DATA ? std::string() : std::string(buffer);
  }

 private:
  SQLHSTMT stmt_ = nullptr;
  std::vector<Parameter> params_;
};

class OdbcConnection : public Connection {
 public:
  explicit OdbcConnection(const std::string& file) {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
    // The version must be set before a connection handle can be allocated on the environment.
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, (SQLPOINTER)SQL_OV_ODBC3, 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
    const std::string connect = "DRIVER=SQLite3;Database=" + file + ";";
    check(SQLDriverConnect(dbc_, nullptr, (SQLCHAR*)connect.c_str(), SQL_NTS, nullptr, 0, nullptr,
                           SQL_DRIVER_NOPROMPT),
          SQL_HANDLE_DBC, dbc_);
  }
  ~OdbcConnection() override {
    SQLDisconnect(dbc_);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    SQLFreeHandle(SQL_HANDLE_ENV, env_);
  }
  std::unique_ptr<Statement> prepare(const std::string& sql) override {
    return std::make_unique<OdbcStatement>(dbc_, sql);
  }
  void begin() override {
    // ODBC has no call to begin: with autocommit off, the next statement opens the transaction.
    check(SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)SQL_AUTOCOMMIT_OFF, 0), SQL_HANDLE_DBC, dbc_);
  }
  void commit() override {
    check(SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_COMMIT), SQL_HANDLE_DBC, dbc_);
    // Back to autocommit, so that statements after the commit don't open another transaction.
    check(SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)SQL_AUTOCOMMIT_ON, 0), SQL_HANDLE_DBC, dbc_);
  }

 private:
  SQLHENV env_ = nullptr;
  SQLHDBC dbc_ = nullptr;
};

}  // namespace

std::unique_ptr<Connection> openOdbc(const std::string& databaseFile) {
  return std::make_unique<OdbcConnection>(databaseFile);
}
