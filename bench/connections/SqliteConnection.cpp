/*
 * Implements the same database interface directly on the sqlite3 C API. The connection owns the
 * database handle and each statement owns one prepared sqlite3 statement. Since sqlite3 runs a
 * statement by stepping it, execute takes the first step and parks its outcome, which the
 * following next hands out before stepping further. Binding and executing first reset a statement
 * that has been stepped.
 */
#include <sqlite3.h>

#include "Statements.h"

namespace {

class SqliteStatement : public Statement {
 public:
  SqliteStatement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) throw DatabaseError{sqlite3_errmsg(db)};
  }
  ~SqliteStatement() override { sqlite3_finalize(stmt_); }

  // sqlite3 rejects a bind on a statement that has been stepped and not reset, so each overload
  // resets first. The other parameters keep their values through a reset.
  void bind(int index, int64_t value) override { reset(); sqlite3_bind_int64(stmt_, index, value); }
  void bind(int index, double value) override { reset(); sqlite3_bind_double(stmt_, index, value); }
  void bind(int index, const std::string& value) override {
    reset();
    // SQLITE_TRANSIENT makes sqlite3 copy the text, so the caller's string may be a temporary.
    sqlite3_bind_text(stmt_, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  }
  void execute() override {
    reset();
    step();
  }
  bool next() override {
    // For a query of two rows, execute() steps to row 1 and the first next() returns it without
    // stepping; the second steps to row 2, and the third meets the end and returns false.
    if (pending_) {
      pending_ = false;
      return row_;
    }
    step();
    pending_ = false;
    return row_;
  }
  int64_t integer(int column) override { return sqlite3_column_int64(stmt_, column); }
  double number(int column) override { return sqlite3_column_double(stmt_, column); }
  std::string text(int column) override {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    // A NULL column gives a null pointer, returned as an empty string.
    return t ? reinterpret_cast<const char*>(t) : "";
  }

 private:
  // sqlite3 runs a statement by its first step; the row it yields is the
  // first one next() hands out.
  void step() {
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw DatabaseError{sqlite3_errmsg(db_)};
    row_ = rc == SQLITE_ROW;
    pending_ = true;
    stepped_ = true;
  }
  void reset() {
    // After an execute only the first of several binds resets; the flag spares the rest the call.
    if (stepped_) {
      sqlite3_reset(stmt_);
      stepped_ = false;
    }
  }

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  bool row_ = false;
  bool pending_ = false;
  bool stepped_ = false;
};

class SqliteConnection : public Connection {
 public:
  explicit SqliteConnection(const std::string& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw DatabaseError{sqlite3_errmsg(db_)};
  }
  // sqlite3_close refuses while statements are unfinalized, so they must be destroyed first.
  ~SqliteConnection() override { sqlite3_close(db_); }
  std::unique_ptr<Statement> prepare(const std::string& sql) override {
    return std::make_unique<SqliteStatement>(db_, sql);
  }
  void begin() override { exec("BEGIN"); }
  void commit() override { exec("COMMIT"); }

 private:
  void exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      // The message belongs to sqlite3 and is copied before it is freed.
      std::string text = error ? error : "";
      sqlite3_free(error);
      throw DatabaseError{text};
    }
  }
  sqlite3* db_ = nullptr;
};

}  // namespace

std::unique_ptr<Connection> openSqlite(const std::string& databaseFile) {
  return std::make_unique<SqliteConnection>(databaseFile);
}
