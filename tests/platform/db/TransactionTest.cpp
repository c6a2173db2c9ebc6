// Transactions: all or nothing, also when the process dies inside one, and a
// clear error instead of a hang when another process holds the database.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>

#include "DbFixture.h"

namespace {

// Stands in for a module's recordset over Konten. The inherited constructors let a test build it
// on a given connection or on none, which the rollback test relies on.
class AccountSet : public QlbDBRecSet {
 public:
  using QlbDBRecSet::QlbDBRecSet;
  CString GetDefaultSQL() override { return "[Konten]"; }
  void DoFieldExchange(CFieldExchange* pFX) override {
    RFX_Long(pFX, "[Nr]", m_Nr);
    RFX_Text(pFX, "[Name]", m_Name);
    RFX_Double(pFX, "[Saldo]", m_Saldo);
  }
  LONG m_Nr = 0;
  CString m_Name;
  double m_Saldo = 0;
};

class TransactionTest : public DbFixture {
 protected:
  void SetUp() override {
    DbFixture::SetUp();
    exec("CREATE TABLE Konten (Nr INTEGER NOT NULL PRIMARY KEY, Name VARCHAR(30), Saldo DOUBLE PRECISION)");
    exec("INSERT INTO Konten VALUES (1, 'Kasse', 100), (2, 'Bank', 250.5), (3, 'Forderungen', -3)");
    exec("CREATE TABLE Protokoll (Nr INTEGER NOT NULL PRIMARY KEY, Text VARCHAR(30))");
  }

  // Takes a snapshot by reading the table through a fresh recordset, so two snapshots can be
  // compared with ==. The map orders the rows by Nr itself, and the doubles must match exactly.
  // The check inside is an EXPECT because the ASSERT macros need a void function.
  std::map<LONG, std::pair<std::string, double>> contents(CDatabase& on) {
    AccountSet rs(&on);
    rs.m_strSort = "Nr";
    EXPECT_TRUE(rs.Open()) << rs.LastError();
    std::map<LONG, std::pair<std::string, double>> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) rows[rs.m_Nr] = {rs.m_Name.str(), rs.m_Saldo};
    return rows;
  }

  // Starts the child that changes Konten inside an open transaction; returns
  // once it reports that the changes are made.
  pid_t startChild() {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
      // The child's stdout becomes the write end of the pipe, so its "ready" arrives here.
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(KIV_DB_CHILD, KIV_DB_CHILD, file.c_str(), static_cast<char*>(nullptr));
      // Reached only if execl failed. _exit leaves without running the exit handlers or flushing
      // the buffers copied from the test process.
      _exit(127);
    }
    // The parent's copy of the write end has to go before the read. While it stays open, a child
    // that dies silently would never produce end of file and the read would hang.
    close(out[1]);
    char buffer[16] = "";
    // Blocks until the child reports, which makes its uncommitted changes certain. One byte is
    // held back so that the zero-filled buffer stays terminated.
    ssize_t got = read(out[0], buffer, sizeof buffer - 1);
    close(out[0]);
    EXPECT_GT(got, 0);
    EXPECT_STREQ(buffer, "ready\n");
    return pid;
  }

  // SIGKILL cannot be caught, so the child gets no chance to roll back. Waiting for it means the
  // process is really gone before the test goes on, and WIFSIGNALED tells a kill from a child that
  // had already left by itself.
  void kill9(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
  }
};

TEST_F(TransactionTest, RollbackUndoesTheWorkOfEveryRecordsetInTheTransaction) {
  auto before = contents(db);
  AccountSet accounts;
  class LogSet : public QlbDBRecSet {
   public:
    using QlbDBRecSet::QlbDBRecSet;
    CString GetDefaultSQL() override { return "[Protokoll]"; }
    void DoFieldExchange(CFieldExchange* pFX) override {
      RFX_Long(pFX, "[Nr]", nr);
      RFX_Text(pFX, "[Text]", text);
    }
    LONG nr = 0;
    CString text;
  } log;
  {
    QlbDBTrans trans;
    ASSERT_TRUE(trans.TransAdd(&accounts)) << "without a connection of its own the set takes the host's";
    ASSERT_TRUE(trans.TransAdd(&log));
    EXPECT_EQ(log.m_pDatabase, &db) << "an added recordset works on the transaction's connection";
    ASSERT_TRUE(trans.TransBegin());
    ASSERT_TRUE(accounts.Open());
    ASSERT_TRUE(log.Open());
    for (; !accounts.IsEOF(); accounts.MoveNext()) {
      accounts.Edit();
      accounts.m_Saldo += 1000;
      ASSERT_TRUE(accounts.Update());
      log.AddNew();
      log.nr = accounts.m_Nr;
      log.text = "gebucht";
      ASSERT_TRUE(log.Update());
    }
    // The loop left the set behind its last row, so it needs a current row again before Delete.
    accounts.MoveFirst();
    accounts.Delete();
    ASSERT_TRUE(accounts.Succeeded());
    // Goes past both recordsets straight to the connection. If only recordset work were undone,
    // row 3 would be missing from the final comparison.
    db.ExecuteSQL("DELETE FROM Konten WHERE Nr = 3");
    EXPECT_TRUE(trans.TransAbort());
  }
  EXPECT_EQ(contents(db), before);
  EXPECT_EQ(QlbDBCountSet(&db, "Protokoll").GetNumRecords(), 0);
}

// The inner block ends with neither TransEnd nor TransAbort. trn is declared after accounts and so
// is destroyed first, while the recordset added to it still exists.
TEST_F(TransactionTest, ATransactionDestroyedWithoutCommitRollsBack) {
  auto before = contents(db);
  {
    AccountSet accounts(&db);
    QlbDBTrn trn;
    ASSERT_TRUE(trn.TransAdd(&accounts));
    ASSERT_TRUE(trn.TransBegin(nullptr));
    ASSERT_TRUE(accounts.Open());
    accounts.Delete();
    ASSERT_TRUE(accounts.Succeeded());
  }
  EXPECT_EQ(contents(db), before);
  EXPECT_FALSE(db.InTransaction());
}

TEST_F(TransactionTest, CommitKeepsTheWork) {
  AccountSet accounts(&db);
  QlbDBTrans trans;
  ASSERT_TRUE(trans.TransAdd(&accounts));
  ASSERT_TRUE(trans.TransBegin());
  // The refused call must also leave the first transaction intact, as the delete and TransEnd that
  // follow still have to work: three rows less one gives two.
  EXPECT_FALSE(trans.TransBegin()) << "no second begin while one is open";
  ASSERT_TRUE(accounts.Open());
  accounts.Delete();
  ASSERT_TRUE(trans.TransEnd());
  EXPECT_EQ(contents(db).size(), 2u);
}

TEST_F(TransactionTest, AProcessKilledInsideATransactionLeavesTheDatabaseAsBefore) {
  auto before = contents(db);
  // Closing first makes the later openDatabase a fresh open over whatever the killed process left
  // on disk.
  db.Close();
  pid_t child = startChild();
  kill9(child);
  std::string error;
  ASSERT_TRUE(kiv::db::openDatabase(db, connect, error)) << error;
  EXPECT_EQ(contents(db), before);
  // The database is usable afterwards: the dead transaction holds nothing.
  db.ExecuteSQL("UPDATE Konten SET Saldo = 0 WHERE Nr = 1");
}

TEST_F(TransactionTest, ALockedDatabaseGivesAClearErrorAfterABoundedWait) {
  pid_t child = startChild();
  AccountSet accounts(&db);
  ASSERT_TRUE(accounts.Open()) << "readers are not kept out by a writer's open transaction";
  accounts.Edit();
  accounts.m_Saldo = 1;
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(accounts.Update());
  double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(accounts.Succeeded());
  EXPECT_NE(accounts.LastError().Find("locked"), -1) << accounts.LastError().c_str();
  // The connect string allows one second; the driver's default would be 100.
  EXPECT_LT(waited, 30.0);
  // Once the lock holder is dead the same recordset, still open, repeats the edit with success, so
  // a refused Update does not spoil it.
  kill9(child);
  accounts.Edit();
  accounts.m_Saldo = 1;
  EXPECT_TRUE(accounts.Update()) << accounts.LastError().c_str();
}

TEST_F(TransactionTest, AConnectStringWithoutAWaitOfItsOwnGetsABoundedOne) {
  pid_t child = startChild();
  CDatabase other;
  std::string error;
  ASSERT_TRUE(kiv::db::openDatabase(other, "DRIVER=SQLite3;Database=" + file + ";", error)) << error;
  auto start = std::chrono::steady_clock::now();
  try {
    other.ExecuteSQL("UPDATE Konten SET Saldo = 0");
    // Reached only if the statement got through. ExecuteSQL reports the lock by throwing, unlike a
    // recordset's Update, which returns false.
    ADD_FAILURE() << "the other process holds the database";
  } catch (const CDBException& e) {
    EXPECT_NE(e.m_strError.Find("locked"), -1) << e.m_strError.c_str();
  }
  // Left to itself the driver waits 200 seconds.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 30.0);
  kill9(child);
}

}  // namespace
