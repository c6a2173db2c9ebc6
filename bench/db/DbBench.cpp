// db_bench [ROWS]: the same reads and keyed updates three ways on one SQLite
// file, best of five runs each: through CRecordset, through raw ODBC calls on
// the same driver (the floor of the layer) and through the sqlite3 C API (the
// physical limit). Prints the processor times and the ratios of the recordset
// to both.
#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CompanyDatabase.h"
#include "quelbdb.h"

namespace {

// Set from the command line before fill() runs; the checks in main compare against it and divide
// by it.
long rowCount = 100000;
std::string file;

// Maps the five columns that the ODBC and sqlite3 readers select as well, so all three ways fetch
// the same data. A column added here must be added to their queries too, or the comparison is no
// longer even.
class RowSet : public CRecordset {
 public:
  using CRecordset::CRecordset;
  CString GetDefaultSQL() override { return "[Zeilen]"; }
  void DoFieldExchange(CFieldExchange* pFX) override {
    RFX_Long(pFX, "[Nr]", nr);
    RFX_Long(pFX, "[Konto]", konto);
    RFX_Double(pFX, "[Betrag]", betrag);
    RFX_Text(pFX, "[Text]", text, 40);
    RFX_Date(pFX, "[Datum]", datum);
  }
  LONG nr = 0, konto = 0;
  double betrag = 0;
  CString text;
  QlbDate datum;
};

struct Checksum {
  double sum = 0;
  long count = 0;
  long chars = 0;
};

// Also enters the final check in main: each way of updating raises every row once per run.
constexpr int kRuns = 5;

// Processor time of this process, so that other load on the machine counts less.
double cpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs the work kRuns times and keeps the smallest processor time. The runs are not undone, so
// work that changes the table adds up.
double best(const std::function<void()>& work) {
  double fastest = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    double start = cpuSeconds();
    work();
    fastest = std::min(fastest, cpuSeconds() - start);
  }
  return fastest;
}

void fill(sqlite3* db) {
  // The batch ends with BEGIN, so all the inserts below share one transaction instead of each
  // being committed by itself.
  sqlite3_exec(db,
               "DROP TABLE IF EXISTS Zeilen; CREATE TABLE Zeilen (Nr INTEGER NOT NULL PRIMARY KEY, Konto INTEGER, "
               "Betrag DOUBLE PRECISION, Text VARCHAR(40), Datum DATE); BEGIN",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st;
  sqlite3_prepare_v2(db, "INSERT INTO Zeilen VALUES (?, ?, ?, ?, ?)", -1, &st, nullptr);
  for (long i = 1; i <= rowCount; ++i) {
    char text[64], date[16];
    std::snprintf(text, sizeof text, "Buchung %ld Rechnung", i);
    // Always ten characters, since the readers take the day from offset 8. Days stop at 28 and so
    // exist in every month: row 12 gets 2024-01-13.
    std::snprintf(date, sizeof date, "2024-%02ld-%02ld", i % 12 + 1, i % 28 + 1);
    sqlite3_bind_int64(st, 1, i);
    sqlite3_bind_int64(st, 2, 300000 + i % 977);
    // Row 3 gets 3.75, row 1000 gets 0. The last query in main rebuilds this amount from Nr, so
    // the two formulas must stay alike.
    sqlite3_bind_double(st, 3, (i % 1000) * 1.25);
    sqlite3_bind_text(st, 4, text, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 5, date, -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    // Needed before the next row can be bound and stepped.
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// ---- through the recordset

Checksum readRecordset(CDatabase& db) {
  Checksum c;
  RowSet rs(&db);
  rs.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
  for (; !rs.IsEOF(); rs.MoveNext()) {
    // Adds the same three values as the other readers: amount, account and day of the date.
    c.sum += rs.betrag + rs.konto + rs.datum.day;
    c.chars += rs.text.GetLength();
    ++c.count;
  }
  return c;
}

// Runs the whole pass in one transaction, as the other two update functions do. Each row goes
// through Edit, the change of the member and Update, and the loop reads on while it writes.
void updateRecordset(CDatabase& db) {
  RowSet rs(&db);
  db.BeginTrans();
  rs.Open();
  for (; !rs.IsEOF(); rs.MoveNext()) {
    rs.Edit();
    rs.betrag += 1;
    rs.Update();
  }
  db.CommitTrans();
}

// ---- through raw ODBC

void check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE h) {
  if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) return;
  std::fprintf(stderr, "ODBC: %s\n", CDBException::FromHandle(type, h, rc).m_strError.c_str());
  std::exit(1);
}

// One row of the table in bound buffers, the statement executed and ready to fetch.
struct OdbcRow {
  // The driver writes each fetched row into the members of this object, so it must stay in place,
  // neither moved nor copied, as long as rows are fetched. Binding after the execution is allowed
  // because no row has been fetched yet.
  explicit OdbcRow(SQLHSTMT st) {
    check(SQLExecDirect(st, (SQLCHAR*)"SELECT Nr, Konto, Betrag, Text, Datum FROM Zeilen", SQL_NTS), SQL_HANDLE_STMT, st);
    SQLBindCol(st, 1, SQL_C_SLONG, &nr, 0, &lengths[0]);
    SQLBindCol(st, 2, SQL_C_SLONG, &konto, 0, &lengths[1]);
    SQLBindCol(st, 3, SQL_C_DOUBLE, &betrag, 0, &lengths[2]);
    SQLBindCol(st, 4, SQL_C_CHAR, text, sizeof text, &lengths[3]);
    SQLBindCol(st, 5, SQL_C_CHAR, date, sizeof date, &lengths[4]);
  }
  SQLINTEGER nr = 0, konto = 0;
  double betrag = 0;
  char text[161] = "", date[32] = "";
  SQLLEN lengths[5] = {};
};

Checksum readOdbc(CDatabase& db) {
  Checksum c;
  SQLHSTMT st;
  SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &st);
  OdbcRow row(st);
  while (SQL_SUCCEEDED(SQLFetch(st))) {
    // Offset 8 of 2024-03-15 is the day, 15. The text is plain ASCII, so its bytes equal its
    // characters and the counts match the recordset's.
    c.sum += row.betrag + row.konto + std::atoi(row.date + 8);
    c.chars += static_cast<long>(std::strlen(row.text));
    ++c.count;
  }
  SQLFreeHandle(SQL_HANDLE_STMT, st);
  return c;
}

// Reads the rows as the recordset does (all its columns), then updates each by key.
void updateOdbc(CDatabase& db) {
  // From here to SQLEndTran the read and all updates form one transaction.
  SQLSetConnectAttr(db.m_hdbc, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)SQL_AUTOCOMMIT_OFF, 0);
  SQLHSTMT sel, upd;
  SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &sel);
  SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &upd);
  struct Row {
    SQLINTEGER nr, konto;
    double betrag;
    std::string text, date;
  };
  // The rows are kept in memory, so that the query is finished and its statement freed before the
  // first update.
  std::vector<Row> rows;
  {
    OdbcRow row(sel);
    while (SQL_SUCCEEDED(SQLFetch(sel))) rows.push_back({row.nr, row.konto, row.betrag, row.text, row.date});
  }
  SQLFreeHandle(SQL_HANDLE_STMT, sel);
  SQLINTEGER nr = 0;
  double betrag = 0;
  check(SQLPrepare(upd, (SQLCHAR*)"UPDATE Zeilen SET Betrag = ? WHERE Nr = ?", SQL_NTS), SQL_HANDLE_STMT, upd);
  // Both parameters are bound once to the local variables; the driver reads them at each
  // SQLExecute, so the loop only assigns new values.
  SQLBindParameter(upd, 1, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &betrag, 0, nullptr);
  SQLBindParameter(upd, 2, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &nr, 0, nullptr);
  for (const Row& row : rows) {
    nr = row.nr;
    betrag = row.betrag + 1;
    check(SQLExecute(upd), SQL_HANDLE_STMT, upd);
  }
  SQLFreeHandle(SQL_HANDLE_STMT, upd);
  SQLEndTran(SQL_HANDLE_DBC, db.m_hdbc, SQL_COMMIT);
  // Only after the commit: the connection goes back to the state in which the other measurements
  // expect it.
  SQLSetConnectAttr(db.m_hdbc, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)SQL_AUTOCOMMIT_ON, 0);
}

// ---- through sqlite3

Checksum readSqlite(sqlite3* db) {
  // Steps through the rows and takes the values straight from sqlite3. The pointer to the date is
  // valid only until the next step, so the day is read at once.
  Checksum c;
  sqlite3_stmt* st;
  sqlite3_prepare_v2(db, "SELECT Nr, Konto, Betrag, Text, Datum FROM Zeilen", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    const char* date = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
    c.sum += sqlite3_column_double(st, 2) + sqlite3_column_int(st, 1) + std::atoi(date + 8);
    c.chars += sqlite3_column_bytes(st, 3);
    ++c.count;
  }
  sqlite3_finalize(st);
  return c;
}

// The same work as updateOdbc on the C API: one transaction, all columns of all rows read into
// memory, then one update per key with a prepared statement.
void updateSqlite(sqlite3* db) {
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt *sel, *upd;
  sqlite3_prepare_v2(db, "SELECT Nr, Konto, Betrag, Text, Datum FROM Zeilen", -1, &sel, nullptr);
  struct Row {
    long nr, konto;
    double betrag;
    std::string text, date;
  };
  std::vector<Row> rows;
  while (sqlite3_step(sel) == SQLITE_ROW)
    rows.push_back({static_cast<long>(sqlite3_column_int64(sel, 0)), static_cast<long>(sqlite3_column_int64(sel, 1)),
                    sqlite3_column_double(sel, 2), reinterpret_cast<const char*>(sqlite3_column_text(sel, 3)),
                    reinterpret_cast<const char*>(sqlite3_column_text(sel, 4))});
  sqlite3_finalize(sel);
  sqlite3_prepare_v2(db, "UPDATE Zeilen SET Betrag = ? WHERE Nr = ?", -1, &upd, nullptr);
  for (const Row& row : rows) {
    sqlite3_bind_double(upd, 1, row.betrag + 1);
    sqlite3_bind_int64(upd, 2, row.nr);
    sqlite3_step(upd);
    // Without the reset sqlite3 would reject the binds of the next row.
    sqlite3_reset(upd);
  }
  sqlite3_finalize(upd);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Ratios above 1 mean that the recordset needs more processor time than the way it is compared
// with.
void report(const char* what, double layer, double odbc, double direct) {
  std::printf("%-8s CRecordset %8.3f s   raw ODBC %8.3f s   sqlite3 %8.3f s   CRecordset/ODBC %5.2f   CRecordset/sqlite3 %5.2f\n",
              what, layer, odbc, direct, layer / odbc, layer / direct);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) rowCount = std::atol(argv[1]);
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char folder[] = "/tmp/kiv-db-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  file = std::string(folder) + "/bench.db";
  sqlite3* lite;
  // This connection stays open beside the ODBC one on the same file. Each function finishes its
  // statements and its transaction before it returns, or the other connection would meet a lock.
  sqlite3_open(file.c_str(), &lite);
  fill(lite);

  CDatabase db;
  std::string error;
  if (!kiv::db::openDatabase(db, kiv::db::companyConnectString(file), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // One untimed pass each shows that the three ways read the same data before their times are
  // compared.
  Checksum a = readRecordset(db), b = readOdbc(db), c = readSqlite(lite);
  if (a.count != rowCount || a.count != b.count || b.count != c.count || a.sum != b.sum || b.sum != c.sum ||
      a.chars != b.chars || b.chars != c.chars) {
    std::fprintf(stderr, "the three reads disagree: %ld/%ld/%ld rows\n", a.count, b.count, c.count);
    return 1;
  }
  std::printf("%ld rows\n", rowCount);
  // The language leaves open which argument is evaluated first, but one best() ends before another
  // starts, so the measurements don't overlap.
  report("read", best([&] { readRecordset(db); }), best([&] { readOdbc(db); }), best([&] { readSqlite(lite); }));
  report("update", best([&] { updateRecordset(db); }), best([&] { updateOdbc(db); }), best([&] { updateSqlite(lite); }));

  sqlite3_stmt* st;
  // The sum of all amounts less the sum fill() wrote is what the updates added. With 100,000 rows,
  // three ways and five runs that is 1,500,000, or 15 per row, which shows that no update was
  // lost.
  sqlite3_prepare_v2(lite, "SELECT SUM(Betrag) - (SELECT SUM(Nr % 1000) * 1.25 FROM Zeilen) FROM Zeilen", -1, &st, nullptr);
  sqlite3_step(st);
  double added = sqlite3_column_double(st, 0) / static_cast<double>(rowCount);
  sqlite3_finalize(st);
  std::printf("each row raised %.0f times (expected %d)\n", added, 3 * kRuns);
  db.Close();
  sqlite3_close(lite);
  std::filesystem::remove_all(folder);
  // The exit code tells a calling script whether every way updated as often as it should.
  return added == 3 * kRuns ? 0 : 1;
}
