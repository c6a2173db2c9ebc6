#pragma once
// The least a baseline needs of a database: prepared statements with
// parameters, rows read column by column, one transaction. Implemented once
// over raw ODBC and once over the sqlite3 C API.
#include <cstdint>
#include <memory>
#include <string>

class Statement {
 public:
  virtual ~Statement() = default;
  // Parameters count from 1, columns from 0.
  virtual void bind(int index, int64_t value) = 0;
  virtual void bind(int index, double value) = 0;
  virtual void bind(int index, const std::string& value) = 0;
  // Runs the statement; a query is then read with next().
  virtual void execute() = 0;
  virtual bool next() = 0;
  virtual int64_t integer(int column) = 0;
  virtual double number(int column) = 0;
  virtual std::string text(int column) = 0;
};

class Connection {
 public:
  virtual ~Connection() = default;
  virtual std::unique_ptr<Statement> prepare(const std::string& sql) = 0;
  virtual void begin() = 0;
  virtual void commit() = 0;
};

// Either back end throws this on any failure: a baseline that fails is void.
struct DatabaseError {
  std::string what;
};

std::unique_ptr<Connection> openOdbc(const std::string& databaseFile);
std::unique_ptr<Connection> openSqlite(const std::string& databaseFile);
