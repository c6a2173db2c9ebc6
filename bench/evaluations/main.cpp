// bench_evaluations: KivProfitcalc::GetData (ten readings of all profit-and-
// loss accounts) and BIL_DATA::bil_read (one aggregate of keys 1 to 84) on
// 1,000 and 5,000 general-ledger accounts, keys spread over 1 to 84, every
// period, the opening balance and the previous years filled; best of five,
// processor time. Baselines on the same ODBC driver: for GetData its ten
// statements with the rows summed by key (one aggregate of all 26 slots is
// printed as the floor); for bil_read its one aggregate query.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "BIL_DATA.h"
#include "CompanyDatabase.h"
#include "HostServices.h"
#include "KivProfitcalc.h"
#include "quelbdb.h"

namespace {

constexpr int kRuns = 5;

// Counts the processor time of the whole process, so waiting and other programs don't enter the
// figures.
double cpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Returns the smallest time of kRuns runs. The work is repeated in full, so it must leave the data
// as it found it.
double best(const std::function<void()>& work) {
  double fastest = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    double start = cpuSeconds();
    work();
    fastest = std::min(fastest, cpuSeconds() - start);
  }
  return fastest;
}

// The least a host must offer here: the open database. The other services answer with nothing or
// with false. The connection is only borrowed and has to outlive this object.
class BenchHost final : public kiv::HostServices {
 public:
  explicit BenchHost(CDatabase* db) : db_(db) {}
  CDatabase* connection() override { return db_; }
  std::string connectSaveClose() override { return {}; }
  bool connect(const char*) override { return false; }
  bool connectRestore(const char*) override { return false; }
  bool loadModule(int32_t, intptr_t, intptr_t, bool) override { return false; }
  void allowLoad() override {}
  std::string moduleName(int32_t) override { return {}; }
  std::string dataPath() override { return {}; }
  std::string programDir() override { return {}; }
  std::string userIniPath() override { return {}; }
  std::string appIniPath() override { return {}; }

 private:
  CDatabase* db_;
};

// Writes through its own sqlite3 connection, in one transaction, one row in Sachkonten and one in
// Umsatz per account, joined by the account number. It closes that connection before the ODBC one
// is opened.
void fill(const std::string& file, int accounts) {
  sqlite3* lite;
  sqlite3_open(file.c_str(), &lite);
  sqlite3_exec(lite, "BEGIN", nullptr, nullptr, nullptr);
  std::string columns = "Kto, Saldovortrag, Vj1Saldo, Vj2Saldo, Vj3Saldo, P1_P13_SollSumme, P1_P13_HabenSumme";
  std::string marks = "?, ?, ?, ?, ?, ?, ?";
  // Column names and placeholders grow in step: 7 fixed ones and 25 pairs make 57 of each.
  for (int p = 1; p <= 25; ++p) {
    columns += ", P" + std::to_string(p) + "Soll, P" + std::to_string(p) + "Haben";
    marks += ", ?, ?";
  }
  sqlite3_stmt *konto, *umsatz;
  sqlite3_prepare_v2(lite, "INSERT INTO Sachkonten (Nr, Bezeichnung, Auswertkennz1) VALUES (?, 'Konto', ?)", -1,
                     &konto, nullptr);
  sqlite3_prepare_v2(lite, ("INSERT INTO Umsatz (" + columns + ") VALUES (" + marks + ")").c_str(), -1, &umsatz,
                     nullptr);
  for (int i = 0; i < accounts; ++i) {
    int nr = 300000 + i;
    sqlite3_bind_int(konto, 1, nr);
    // Keys go round from 1 to 84: account 0 gets key 1, account 83 key 84, account 84 key 1 again.
    // With 1,000 accounts each key has 11 or 12 of them.
    sqlite3_bind_int(konto, 2, 1 + i % 84);
    sqlite3_step(konto);
    sqlite3_reset(konto);
    // The running index must follow the order of the column list above: the account, six balances,
    // then Soll and Haben of each period.
    int c = 1;
    sqlite3_bind_int(umsatz, c++, nr);
    // Account 8 gets 10, 11, 12, 13, 14 and 15 here.
    for (int k = 0; k < 6; ++k) sqlite3_bind_double(umsatz, c++, 10.0 * (i % 7) + k);
    for (int p = 1; p <= 25; ++p) {
      sqlite3_bind_double(umsatz, c++, (i + p) % 13 * 1.25);
      sqlite3_bind_double(umsatz, c++, (i * p) % 11 * 0.75);
    }
    sqlite3_step(umsatz);
    sqlite3_reset(umsatz);
  }
  sqlite3_finalize(konto);
  sqlite3_finalize(umsatz);
  sqlite3_exec(lite, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(lite);
}

// Runs a statement on raw ODBC and adds the doubles of each row into the
// bucket of its first column; returns the sum of all buckets.
double sumByKey(CDatabase& db, const std::string& sql, int doubles) {
  // Room for the keys 0 to 99 with 32 values each; the callers ask for at most 26.
  double buckets[100][32] = {};
  SQLHSTMT st;
  SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &st);
  SQLExecDirect(st, (SQLCHAR*)sql.c_str(), SQL_NTS);
  while (SQL_SUCCEEDED(SQLFetch(st))) {
    SQLINTEGER key = 0;
    SQLLEN ind;
    SQLGetData(st, 1, SQL_C_SLONG, &key, 0, &ind);
    for (int c = 0; c < doubles; ++c) {
      double v = 0;
      // Column 1 is the key, so value c is in column c + 2. Columns are read from left to right,
      // the order every ODBC driver supports.
      SQLGetData(st, static_cast<SQLUSMALLINT>(c + 2), SQL_C_DOUBLE, &v, 0, &ind);
      // A NULL adds nothing, and a key outside the table is left out.
      if (ind != SQL_NULL_DATA && key >= 0 && key < 100) buckets[key][c] += v;
    }
  }
  SQLFreeHandle(SQL_HANDLE_STMT, st);
  double total = 0;
  for (auto& row : buckets)
    for (double v : row) total += v;
  return total;
}

// Builds one reading: the key, six balances and three pairs of Soll and Haben, so 12 values follow
// the key. With a count of 1 the same period is selected three times, which keeps the width at 12.
std::string readingSql(int first, int count) {
  std::string cols = "Auswertkennz1, Saldovortrag, Vj1Saldo, Vj2Saldo, Vj3Saldo, P1_P13_HabenSumme, P1_P13_SollSumme";
  for (int i = 0; i < 3; ++i) {
    int p = count == 1 ? first : first + i;
    cols += ", P" + std::to_string(p) + "Soll, P" + std::to_string(p) + "Haben";
  }
  return "SELECT " + cols + " FROM Sachkonten, Umsatz WHERE Nr = Kto AND Auswertkennz1 >= 62 AND Auswertkennz1 <= 84 "
         "ORDER BY Nr";
}

// Ten statements: periods 1 to 12 by quarters, 14 to 25 by quarters, period 13 alone and periods 1
// to 3 once more. For q = 2 the two loops read periods 4 to 6 and 17 to 19.
void odbcTenReadings(CDatabase& db) {
  for (int q = 1; q <= 4; ++q) sumByKey(db, readingSql(3 * q - 2, 3), 12);
  for (int q = 1; q <= 4; ++q) sumByKey(db, readingSql(3 * q + 11, 3), 12);
  sumByKey(db, readingSql(13, 1), 12);
  sumByKey(db, readingSql(1, 3), 12);
}

// Lets the database do the adding: 25 period sums and one overall sum per key, the 26 values
// passed to sumByKey.
void odbcOneAggregate(CDatabase& db) {
  std::string cols = "Auswertkennz1";
  for (int p = 1; p <= 25; ++p) cols += ", SUM(P" + std::to_string(p) + "Haben - P" + std::to_string(p) + "Soll)";
  cols += ", SUM(P1_P13_HabenSumme - P1_P13_SollSumme - Saldovortrag)";
  sumByKey(db, "SELECT " + cols + " FROM Sachkonten, Umsatz WHERE Nr = Kto AND Auswertkennz1 >= 62 AND "
               "Auswertkennz1 <= 84 GROUP BY Auswertkennz1", 26);
}

// COALESCE matters in the first sum: one NULL operand would make the whole expression NULL, and
// SUM would skip that account's other amounts. Four values follow the key.
void odbcBalance(CDatabase& db) {
  sumByKey(db, "SELECT Auswertkennz1, SUM(COALESCE(Saldovortrag, 0) + COALESCE(P1_P13_SollSumme, 0) - "
               "COALESCE(P1_P13_HabenSumme, 0)), SUM(COALESCE(Vj1Saldo, 0)), SUM(COALESCE(Vj2Saldo, 0)), "
               "SUM(COALESCE(Vj3Saldo, 0)) FROM Sachkonten, Umsatz WHERE Nr = Kto AND Auswertkennz1 >= 1 AND "
               "Auswertkennz1 <= 84 GROUP BY Auswertkennz1", 4);
}

// Processor seconds, each the best of kRuns runs.
struct Times {
  double getData, tenReadings, aggregate, bilRead, balanceQuery;
};

// Builds a fresh database of the given size, times the two evaluations and their baselines on one
// connection and removes the folder. Returns false when the setup or an evaluation fails.
bool measure(int accounts, Times& t) {
  char folder[] = "/tmp/kiv-eval-bench-XXXXXX";
  if (!mkdtemp(folder)) return false;
  std::string file = std::string(folder) + "/kiv.db";
  std::string connect = kiv::db::companyConnectString(file), error;
  if (!kiv::db::createCompanyDatabase(connect, false, error, std::string(KIV_SOURCE_DIR) + "/data")) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  // The tables must exist by now, as fill() only inserts.
  fill(file, accounts);
  CDatabase db;
  if (!kiv::db::openDatabase(db, connect, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  BenchHost host(&db);
  // Has to come before the evaluations run. The host is a local object, so the pointer is taken
  // back below, before the object and the connection go.
  kiv::setHostServices(&host);
  bool ok = true;
  t.getData = best([&] {
    KivProfitcalc guv;
    // The call stands left of &&, so it runs even after an earlier failure and the timed work
    // stays the same. A new object per run keeps results of the previous one out.
    ok = guv.GetData() && ok;
  });
  t.tenReadings = best([&] { odbcTenReadings(db); });
  t.aggregate = best([&] { odbcOneAggregate(db); });
  t.bilRead = best([&] {
    BIL_DATA bil;
    ok = bil.bil_read() && ok;
  });
  t.balanceQuery = best([&] { odbcBalance(db); });
  kiv::setHostServices(nullptr);
  db.Close();
  std::filesystem::remove_all(folder);
  return ok;
}

}  // namespace

int main() {
  Times small{}, large{};
  // The first failure ends the program, as the ratios below need both sizes.
  if (!measure(1000, small) || !measure(5000, large)) return 1;
  for (auto [n, t] : {std::pair{1000, small}, std::pair{5000, large}}) {
    std::printf("%d accounts\n", n);
    std::printf("  GetData      %8.4f s   ten ODBC readings %8.4f s   ratio %.2f   (one aggregate %8.4f s)\n", t.getData,
                t.tenReadings, t.getData / t.tenReadings, t.aggregate);
    std::printf("  bil_read     %8.4f s   ODBC aggregate    %8.4f s   ratio %.2f\n", t.bilRead, t.balanceQuery,
                t.bilRead / t.balanceQuery);
  }
  std::printf("growth 1,000 -> 5,000: GetData %.2fx, bil_read %.2fx\n", large.getData / small.getData,
              large.bilRead / small.bilRead);
  // Five times the accounts may cost at most six times the time: 0.010 s at 1,000 allows 0.060 s
  // at 5,000. The twofold limit against the baselines is tested on the large size only.
  bool fast = large.getData <= 2 * large.tenReadings && large.bilRead <= 2 * large.balanceQuery &&
              large.getData <= 6 * small.getData && large.bilRead <= 6 * small.bilRead;
  std::printf("%s\n", fast ? "within the targets (2x baseline, 6x growth)" : "OUTSIDE the targets");
  // 2 stands for a missed target, which keeps it apart from the 1 of a failed measurement.
  return fast ? 0 : 2;
}
