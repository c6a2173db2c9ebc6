// The posting run on a company of 1,000 accounts and n unposted rows in one
// period, through kivhost as a user runs it, against two floors measured in
// the same run on copies of the same database: the same statements in one
// transaction through raw ODBC on the same driver, and through the sqlite3
// C API. Each of the three runs in a process of its own, so that its peak
// memory is its own.
//
//   bench_postrun [ROWS...]        default 10000 100000
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Baseline.h"
#include "BenchCompany.h"
#include "Measure.h"
#include "Statements.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPeriod = 3;

std::string kivhost() { return std::string(KIV_PROGRAM_DIR) + "/kivhost"; }

// The user's steps: confirm the proposed period, start, close both dialogs
// when the run has finished.
std::string script() { return std::string(KIV_SOURCE_DIR) + "/bench/postrun/buchungslauf.script"; }

struct Round {
  long rows;
  long oldJournal;
  Measured host, odbc, sqlite;
};

// The machine is shared: each of the three is run kRepeats times on a fresh
// copy of the same database, and its best time counts.
constexpr int kRepeats = 5;

// The journal and the totals after a run, to see that all three did the same work.
std::string outcome(const std::string& databaseFile) {
  auto db = openSqlite(databaseFile);
  auto s = db->prepare(
      "SELECT (SELECT count(*) FROM Journal) || ' ' || (SELECT count(*) FROM Primanota) || ' ' || "
      "(SELECT printf('%.2f %.2f', sum(P3Soll), sum(P3Haben)) FROM Umsatz)");
  s->execute();
  return s->next() ? s->text(0) : std::string();
}

Round measure(long rows, long oldJournal) {
  const fs::path folder = fs::temp_directory_path() / ("kiv-bench-postrun-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string company = (folder / "firma").string();
  runProcess({kivhost(), "init", company}, true);
  const std::string db = company + "/kiv.db";
  fillBenchCompany(db, {rows, kPeriod, oldJournal});
  const std::string original = (folder / "original.db").string();
  fs::copy_file(db, original);
  const std::string copy = (folder / "kopie.db").string();

  Round r{rows, oldJournal, {1e9, 1e9, 0}, {1e9, 1e9, 0}, {1e9, 1e9, 0}};
  std::string results[3];
  for (int i = 0; i < kRepeats; ++i) {
    fs::copy_file(original, db, fs::copy_options::overwrite_existing);
    const std::vector<std::string> run{kivhost(), "run", company, "10058", "--script", script(), "--today", "2024-03-20"};
    r.host = best(r.host, runProcess(run, true));
    results[0] = outcome(db);
    fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
    r.odbc = best(r.odbc, runProcess({selfPath(), "--baseline", "odbc", copy}, false));
    results[1] = outcome(copy);
    fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
    r.sqlite = best(r.sqlite, runProcess({selfPath(), "--baseline", "sqlite", copy}, false));
    results[2] = outcome(copy);
  }
  if (results[0] != results[1] || results[1] != results[2]) {
    std::fprintf(stderr, "bench_postrun: the runs differ: host %s, odbc %s, sqlite3 %s\n", results[0].c_str(),
                 results[1].c_str(), results[2].c_str());
    std::exit(1);
  }
  fs::remove_all(folder);
  return r;
}

int baseline(const std::string& kind, const std::string& file) {
  try {
    auto db = kind == "odbc" ? openOdbc(file) : openSqlite(file);
    postPeriod(*db, kPeriod);
    return 0;
  } catch (const DatabaseError& e) {
    std::fprintf(stderr, "bench_postrun: %s baseline: %s\n", kind.c_str(), e.what.c_str());
    return 1;
  }
}

void print(const Round& r) {
  std::printf("%ld rows, journal of %ld old rows:\n", r.rows, r.oldJournal);
  const std::pair<const char*, const Measured*> runs[] = {{"host", &r.host}, {"odbc", &r.odbc}, {"sqlite3", &r.sqlite}};
  for (const auto& [name, m] : runs)
    std::printf("  %-8s %8.3f s wall %8.3f s cpu %9.0f rows/s %8ld KB peak\n", name, m->seconds, m->cpu,
                static_cast<double>(r.rows) / m->seconds, m->peakKb);
  std::printf("  host/odbc %.2f (cpu %.2f)  host/sqlite3 %.2f (cpu %.2f)\n", r.host.seconds / r.odbc.seconds,
              r.host.cpu / r.odbc.cpu, r.host.seconds / r.sqlite.seconds, r.host.cpu / r.sqlite.cpu);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--baseline") return baseline(argv[2], argv[3]);

  std::vector<long> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
  if (sizes.empty()) sizes = {10000, 100000};

  std::vector<Round> rounds;
  for (long n : sizes) {
    rounds.push_back(measure(n, 0));
    print(rounds.back());
  }
  if (rounds.size() >= 2) {
    const Round& a = rounds.front();
    const Round& b = rounds.back();
    const double factor = static_cast<double>(b.rows) / static_cast<double>(a.rows);
    std::printf("growth from %ld to %ld rows (x%.0f): host x%.2f, odbc x%.2f, sqlite3 x%.2f\n", a.rows, b.rows, factor,
                b.host.seconds / a.host.seconds, b.odbc.seconds / a.odbc.seconds,
                b.sqlite.seconds / a.sqlite.seconds);
  }
  // Peak memory must not follow the size of the journal the run appends to.
  const Round full = measure(sizes.front(), 10 * sizes.front());
  print(full);
  std::printf("peak memory of the host with a journal of %ld old rows: %ld KB, with an empty journal: %ld KB\n",
              full.oldJournal, full.host.peakKb, rounds.front().host.peakKb);
  return 0;
}
