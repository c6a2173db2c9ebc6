// The account statements of n customers with 20 journal rows each over
// periods 1 to 12, printed through kivhost as a user prints them (module
// 10301, periods 1 to 13, the default printer writing one PDF per account),
// against a floor measured in the same run on the same database: the same
// documents, pages and lines drawn through the print library from one
// raw-ODBC query of the same rows in account order. Each runs in a process
// of its own.
//
//   bench_ledgerlist [CUSTOMERS...]     default 200 1000
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "Baseline.h"

namespace fs = std::filesystem;

namespace {

// fillCompany derives the day of the month from the row index; up to 31 rows keep its dates valid.
constexpr int kRowsPerCustomer = 20;
constexpr int kRepeats = 3;

// Ends the process, so callers need no return after it. The folder of measure() then stays, and
// the output named in a message can still be read.
void fail(const std::string& text) {
  std::fprintf(stderr, "bench_ledgerlist: %s\n", text.c_str());
  std::exit(1);
}

std::string kivhost() { return std::string(KIV_PROGRAM_DIR) + "/kivhost"; }

// Runs the program in a child process, its output into `out`; the wall time.
double runProcess(const std::vector<std::string>& words, const std::string& out) {
  // Text still buffered here would be copied into the child and written a second time by its
  // freopen.
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  // The child leaves by _exit, so it does not run the exit handlers it shares with the parent.
  // Status 126 means that the output file could not be opened, 127 that the program could not be
  // started.
  if (pid == 0) {
    if (!std::freopen(out.c_str(), "w", stdout)) _exit(126);
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    fail(words[0] + " failed (status " + std::to_string(status) + "), output in " + out);
  return seconds;
}

void exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) fail(std::string("SQL: ") + error);
}

// Customers 100001 on, each with invoices (customer to revenue) and payments
// (bank to customer) spread over periods 1 to 12, and totals that match.
void fillCompany(const std::string& file, int customers) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) fail("cannot open " + file);
  // One transaction for the whole fill; otherwise SQLite would commit each insert by itself, which
  // is far slower.
  exec(db, "BEGIN");
  exec(db,
       "INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungseinheit, Waehrungsparitaet, "
       "HauswaehrungJN) VALUES (1, 'Deutschland', 'D', 'EUR', 'Euro', 1, 1.0, 1);"
       "INSERT INTO Konstanten (Nr, BeginnPeriode, BeginnJahr, SaldovortragKto, FehlerKto, Kontenrahmen) "
       "VALUES (0, 1, 2024, 398000, 399999, 'SKR 03');"
       "INSERT INTO Sachkonten (Nr, Bezeichnung) VALUES (312000, 'Bank'), (384000, 'Erlöse'), "
       "(398000, 'Saldenvorträge'), (399999, 'Fehlerkonto');");
  for (int n = 1; n <= 12; ++n) exec(db, "INSERT INTO Konstanten (Nr) VALUES (" + std::to_string(n) + ")");
  sqlite3_stmt* kunde = nullptr;
  sqlite3_stmt* journal = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO Kunden (Nr, Name1) VALUES (?, ?)", -1, &kunde, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO Journal (Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, "
                     "Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
                     "VALUES (?, 0, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, '-', 0, 1)",
                     -1, &journal, nullptr);
  int buchung = 0;
  for (int c = 1; c <= customers; ++c) {
    const int konto = 100000 + c;
    const std::string name = "Kunde " + std::to_string(c);
    sqlite3_bind_int(kunde, 1, konto);
    sqlite3_bind_text(kunde, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(kunde);
    sqlite3_reset(kunde);
    double soll[13] = {}, haben[13] = {};
    for (int k = 0; k < kRowsPerCustomer; ++k) {
      // k from 0 to 19 gives periods 1 to 12 and then 1 to 8 again. Twelve is even, so a period
      // keeps its kind: odd periods hold invoices, even ones payments.
      const int periode = 1 + k % 12;
      const bool rechnung = k % 2 == 0;
      // Whole amounts from 100 up: none is zero, which the baseline's query would drop, and their
      // sums stay exact as doubles.
      const double betrag = 100.0 + c % 97 + k;
      char datum[16];
      std::snprintf(datum, sizeof datum, "2024-%02d-%02d", periode, 1 + k);
      const std::string text = (rechnung ? "Rechnung " : "Zahlung ") + std::to_string(c * 100 + k);
      sqlite3_bind_int(journal, 1, ++buchung);
      sqlite3_bind_int(journal, 2, periode);
      // A literal outlives the statement and can be SQLITE_STATIC. The other texts are gone or
      // overwritten in the next round, so SQLITE_TRANSIENT makes SQLite copy them.
      sqlite3_bind_text(journal, 3, rechnung ? "RA" : "  ", -1, SQLITE_STATIC);
      sqlite3_bind_text(journal, 4, text.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(journal, 5, c * 100 + k);
      sqlite3_bind_text(journal, 6, datum, -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(journal, 7, rechnung ? konto : 312000);
      sqlite3_bind_double(journal, 8, betrag);
      sqlite3_bind_int(journal, 9, rechnung ? 384000 : konto);
      sqlite3_bind_double(journal, 10, betrag);
      sqlite3_step(journal);
      sqlite3_reset(journal);
      (rechnung ? soll : haben)[periode] += betrag;
    }
    std::string columns = "Kto, P1_P13_SollSumme, P1_P13_HabenSumme", values = std::to_string(konto);
    double sSum = 0, hSum = 0;
    for (int p = 1; p <= 12; ++p) {
      columns += ", P" + std::to_string(p) + "Soll, P" + std::to_string(p) + "Haben";
      values += ", " + std::to_string(soll[p]) + ", " + std::to_string(haben[p]);
      sSum += soll[p];
      hSum += haben[p];
    }
    // The totals are known only now and go between the account and the period figures, which are
    // `values` from its first comma on. Customer 1 gives 100001, 1100 and 1110, then 214 (101 +
    // 113) and 0 for period 1.
    exec(db, "INSERT INTO Umsatz (" + columns + ") VALUES (" + std::to_string(konto) + ", " + std::to_string(sSum) +
                 ", " + std::to_string(hSum) + values.substr(values.find(',')) + ")");
  }
  // A statement not yet finalized would keep sqlite3_close from closing the database.
  sqlite3_finalize(kunde);
  sqlite3_finalize(journal);
  exec(db, "COMMIT");
  sqlite3_close(db);
}

struct Round {
  int customers;
  double host = 1e9, baseline = 1e9;
  long documents = 0, pages = 0;
};

// Documents and pages the host's transcript reports.
void countPrints(const std::string& transcript, long& documents, long& pages) {
  std::ifstream in(transcript);
  // One match is one printed document and adds its page count. Other lines are passed over, and a
  // missing transcript leaves both counts at zero.
  const std::regex line(R"(^print printer=\S+ title="[^"]*" pages=(\d+) file=)");
  documents = pages = 0;
  std::smatch m;
  for (std::string l; std::getline(in, l);)
    if (std::regex_search(l, m, line)) {
      ++documents;
      pages += std::stol(m[1]);
    }
}

Round measure(int customers) {
  // The process number keeps simultaneous runs apart; what an earlier size or run left under this
  // name is removed first.
  const fs::path folder = fs::temp_directory_path() / ("kiv-bench-ledgerlist-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string company = (folder / "firma").string();
  // This has to come first, because fillCompany only inserts and needs the tables to exist.
  runProcess({kivhost(), "init", company}, (folder / "init.out").string());
  fillCompany(company + "/kiv.db", customers);
  const std::string basis = (folder / "basis").string();
  fs::create_directories(basis + "/output");
  // Copied after the fill, so both sides read the same rows but write to output folders of their
  // own.
  fs::copy_file(company + "/kiv.db", basis + "/kiv.db");

  const long last = 100000 + customers;
  const std::string script = (folder / "kontoauszuege.kivs").string();
  // The temporary stream is closed at the end of this statement, so the script is complete before
  // the host is started on it.
  std::ofstream(script) << "kiv-script 1\nexpect-window 12801\nset 1001 100001\nset 1002 " << last
                        << "\nset 1003 1\nset 1004 13\nclick 10\nclick 2\n";
  const std::string transcript = (folder / "host.out").string();
  // execv does not search PATH, so a bare name in argv[0] would not do; this link gives the full
  // path.
  const std::string self = fs::read_symlink("/proc/self/exe").string();

  Round r{customers};
  // The sides take turns, so a slow spell of the machine is less likely to hit only one of them,
  // and the fastest run of each is kept. Emptying the output folders stays outside the timed part.
  for (int i = 0; i < kRepeats; ++i) {
    fs::remove_all(company + "/output");
    fs::create_directories(company + "/output");
    r.host = std::min(r.host, runProcess({kivhost(), "run", company, "10301", "--script", script, "--today",
                                          "2024-06-15"},
                                         transcript));
    fs::remove_all(basis + "/output");
    fs::create_directories(basis + "/output");
    r.baseline = std::min(r.baseline, runProcess({self, "--baseline", basis, std::to_string(last)},
                                                 (folder / "basis.out").string()));
  }
  countPrints(transcript, r.documents, r.pages);
  long documents = 0, pages = 0;
  // The child prints documents, pages and rows; the first two are read. Each run overwrites its
  // output file, so the counts on both sides are those of the last repeat.
  std::ifstream((folder / "basis.out").string()) >> documents >> pages;
  const long expected = customers;
  if (r.documents != expected || documents != expected || pages != r.pages)
    fail("the runs differ: host " + std::to_string(r.documents) + " documents, " + std::to_string(r.pages) +
         " pages; baseline " + std::to_string(documents) + " documents, " + std::to_string(pages) + " pages");
  fs::remove_all(folder);
  return r;
}

// Both rates use the host's counts, which measure() has found equal to the baseline's.
void print(const Round& r) {
  std::printf("%d customers, %d journal rows each: %ld documents, %ld pages\n", r.customers, kRowsPerCustomer,
              r.documents, r.pages);
  std::printf("  host     %8.3f s %9.1f documents/s %9.1f pages/s\n", r.host, r.documents / r.host, r.pages / r.host);
  std::printf("  baseline %8.3f s %9.1f documents/s %9.1f pages/s\n", r.baseline, r.documents / r.baseline,
              r.pages / r.baseline);
  std::printf("  host/baseline %.2f\n", r.host / r.baseline);
}

}  // namespace

int main(int argc, char** argv) {
  // The mode in which measure() starts this program again. The counts go to stdout, and the exit
  // code tells runProcess whether the drawing worked.
  if (argc == 4 && std::string(argv[1]) == "--baseline") {
    try {
      const Drawn d = drawBaseline(argv[2], 100001, std::atol(argv[3]), 1, 13);
      std::printf("%ld %ld %ld\n", d.documents, d.pages, d.rows);
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench_ledgerlist: baseline: %s\n", e.what());
      return 1;
    }
  }
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {200, 1000};
  std::vector<Round> rounds;
  for (int n : sizes) {
    rounds.push_back(measure(n));
    print(rounds.back());
  }
  // Compares the first size with the last. From 200 to 1000 customers is x5, so a time factor near
  // 5 is linear growth and a larger one means that the cost per customer rises.
  if (rounds.size() >= 2) {
    const Round& a = rounds.front();
    const Round& b = rounds.back();
    std::printf("growth from %d to %d customers (x%.0f): host x%.2f, baseline x%.2f\n", a.customers, b.customers,
                static_cast<double>(b.customers) / a.customers, b.host / a.host, b.baseline / a.baseline);
  }
  return 0;
}
