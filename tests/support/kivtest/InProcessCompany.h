#pragma once
// A company for tests of library code that runs in the test process: the
// host's connection of this process is opened on the company's database, a
// FakeHost serves it, and an AnsweringDesktop answers every box with OK and
// keeps its text. The test's own statements (sql, rows, value) go over a
// connection of their own, as another program's would.
//
//   kivtest::InProcessCompany company;
//   company.seed({"plain-constants"});
//   EXPECT_EQ(Kiv_KonsGetSteuersatz(1), 16);      // library code on the host's connection
//   EXPECT_THAT(company.takeBoxes(), IsEmpty());
//   EXPECT_THAT(company.takeInternalErrors(), IsEmpty());
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDatabase.h"
#include "kivtest/Company.h"
#include "kivtest/FakeHost.h"

namespace kivtest {

class InProcessCompany : public Company {
 public:
  explicit InProcessCompany(Kind kind = empty);
  ~InProcessCompany();

  // The connection the code under test gets from the host.
  CDatabase& hostConnection() { return hostDb_; }
  // Opens the host's connection again with another wait for locks that
  // other connections hold; before anything is built on the connection.
  void reconnect(int lockTimeoutMs);

  // The texts of the boxes shown since the last call.
  std::vector<std::string> takeBoxes() { return desktop.takeTexts(); }
  // The internal-error lines of the transcript since the last call.
  std::vector<std::string> takeInternalErrors();

 private:
  CDatabase hostDb_;
  size_t transcriptSeen_ = 0;

 public:
  FakeHost host;
  AnsweringDesktop desktop;
};

// A fixture on a new InProcessCompany, for tests that work on the host's
// connection as the code under test does:
//
//   class CurrencyTable : public kivtest::InProcessTest {};
//   TEST_F(CurrencyTable, ...) { exec("INSERT INTO Laender ..."); CRecordset set(&db); ... }
class InProcessTest : public ::testing::Test {
 protected:
  // Runs one statement on the host's connection.
  void exec(const char* statement) { db.ExecuteSQL(statement); }

  InProcessCompany company;
  CDatabase& db = company.hostConnection();
};

// Another connection that has read the company's database inside a
// transaction of its own, so that no other connection can commit a write
// while it lives.
class ReadLock {
 public:
  explicit ReadLock(const Company& company);
  ~ReadLock();
  ReadLock(const ReadLock&) = delete;
  ReadLock& operator=(const ReadLock&) = delete;

 private:
  CDatabase db_;
};

}  // namespace kivtest
