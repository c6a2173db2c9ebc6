#pragma once
// A company folder as `kivhost init` makes it, in a temporary folder of its
// own, and its database over the ODBC connection the modules use. Module
// tests reach the database only through this class.
//
//   kivtest::Company firma;                        // a new, empty company
//   kivtest::Company demo(kivtest::Company::demo); // the demo company
//   firma.seed({"currencies", "posting-constants", "small-ledger"});
//   firma.sql("INSERT INTO Primanota (...) VALUES (...);");
//   EXPECT_EQ(firma.value("SELECT count(*) FROM Journal"), "2");
//   EXPECT_THAT(firma.rows("SELECT Nr, Bezeichnung FROM Sachkonten"), Contains("312000 Bank"));
//
// Seed sets are SQL files in tests/support/seeds/<name>.sql (see the head of
// each file for what it holds); a new set is a new file there. The folder
// is made once per test program and kind and copied for each Company, so a
// company costs a file copy, not a kivhost run.
#include <initializer_list>
#include <string>
#include <vector>

#include "CDatabase.h"
#include "kivtest/TempDir.h"

namespace kivtest {

class Company {
 public:
  enum Kind { empty, demo };
  explicit Company(Kind kind = empty);
  ~Company();
  Company(const Company&) = delete;
  Company& operator=(const Company&) = delete;

  // The company folder (for `kivhost run DIR`), without a trailing '/'.
  const std::string& folder() const { return folder_; }
  std::string database() const { return folder_ + "/kiv.db"; }
  std::string connectString() const;

  // Runs the statements (a script of statements ending in ';') in one
  // transaction; throws std::runtime_error with the driver's text when one fails.
  void sql(const std::string& statements);
  // The named seed sets, in the order given.
  void seed(std::initializer_list<std::string> names);
  // The rows of a query, each row's columns joined by one blank, NULL as "NULL".
  std::vector<std::string> rows(const std::string& query);
  // The first row of the query as rows gives it; "" when there is none.
  std::string value(const std::string& query);

  // This test's connection to the database, opened on first use; an
  // in-process test hands it to the code as the host's (FakeHost does).
  CDatabase& connection();
  // Closes this test's connection, for a test that needs the database free.
  void disconnect();

 private:
  TempDir temp_;
  std::string folder_;
  CDatabase db_;
};

}  // namespace kivtest
