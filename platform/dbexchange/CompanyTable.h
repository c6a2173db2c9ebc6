#pragma once
// A table of the company database as a run moves it: the columns a
// definitions file names, looked up in the catalogue, read and written
// through a recordset whose fields are those columns. Values are in the form
// of ForeignTable.h.
#include <memory>
#include <string>
#include <vector>

#include "CDatabase.h"
#include "ForeignTable.h"
#include "QlbDBInfo.h"

namespace kiv::dbexchange {

struct CompanyColumn {
  std::string name;  // as the catalogue spells it
  QLB_SQL_TYPE type = 0;
  long width = 0;  // text: the declared characters; 0 when unbounded
};

class CompanyTable {
 public:
  // The named columns of the table, in that order. Throws std::runtime_error
  // for a table or column the database does not have.
  CompanyTable(CDatabase& db, const std::string& table, const std::vector<std::string>& columns);
  ~CompanyTable();

  const std::string& name() const { return name_; }
  const std::vector<CompanyColumn>& columns() const { return columns_; }
  // The table's key columns, as indexes into columns(); -1 for a key column
  // that is not among them.
  std::vector<int> key() const;

  // Reads every row, in the order of the key.
  void open(bool readOnly);
  bool atEnd() const;
  void next();
  ForeignValue value(size_t column) const;
  // The row that is now the nth (from 1) of those read becomes current.
  void moveTo(long position);

  // Why the value cannot go into the column; empty when it can.
  std::string refusal(size_t column, const ForeignValue& value) const;
  // A new row, or the current one changed, with one value per column.
  void add(const ForeignRow& row);
  void replace(const ForeignRow& row);

 private:
  class Set;
  void write(const ForeignRow& row);

  std::string name_;
  std::vector<CompanyColumn> columns_;
  std::vector<std::string> keyNames_;
  std::unique_ptr<Set> set_;
  CDatabase& db_;
};

}  // namespace kiv::dbexchange
