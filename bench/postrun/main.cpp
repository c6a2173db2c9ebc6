// The posting run on a company of 1,000 accounts and n unposted rows of one
// period, through kivhost as a user runs it, against three floors measured
// in the same run on copies of the same database:
//   rows   the run's statements row by row through the sqlite3 C API,
//          prepared once (the row-by-row floor);
//   sets   the same posting in a handful of set statements through the
//          sqlite3 C API (the set floor);
//   odbc   the same set statements through raw ODBC on the host's driver.
// Each runs in a process of its own, so that its peak memory is its own.
// The tables all four leave behind are compared row by row; the benchmark
// fails when any two differ. A cancel at the first progress update of the
// largest size is timed against the host's start-up alone.
//
//   bench_postrun [--repeats N] [ROWS...]        default 5 repeats, 10000 100000
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Baselines.h"
#include "BenchCompany.h"
#include "Measure.h"
#include "Statements.h"
#include "Tables.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPeriod = 3;
// The main dialog proposes today as the date of the generated rows.
constexpr const char* kToday = "2024-03-20";

// Targets: the host within 1.5 times the set floor, its time per row at
// most twice as long at the largest size as at the smallest, and its peak
// memory at the largest size within twice that at the smallest.
constexpr double kSetFloorTarget = 1.5, kGrowthTarget = 2.0, kMemoryTarget = 2.0;

std::string kivhost() { return std::string(KIV_PROGRAM_DIR) + "/kivhost"; }
std::string script(const char* name) { return std::string(KIV_SOURCE_DIR) + "/bench/postrun/" + name; }

std::vector<std::string> hostRun(const std::string& company, const char* scriptName) {
  return {kivhost(), "run", company, "10058", "--script", script(scriptName), "--today", kToday};
}

const char* const kNames[4] = {"host", "rows", "sets", "odbc"};

struct Series {
  std::vector<Measured> runs;
  double median() const {
    std::vector<double> s;
    for (const Measured& m : runs) s.push_back(m.seconds);
    std::sort(s.begin(), s.end());
    return s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2;
  }
  double minimum() const {
    double best = 1e300;
    for (const Measured& m : runs) best = std::min(best, m.seconds);
    return best;
  }
  long peakKb() const {
    long peak = 0;
    for (const Measured& m : runs) peak = std::max(peak, m.peakKb);
    return peak;
  }
};

struct Round {
  long rows = 0;
  long oldJournal = 0;
  Series series[4];
};

std::string bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "bench_postrun: %s\n", what.c_str());
  std::exit(1);
}

// A company folder made by kivhost, filled, and kept as the original every
// run starts from.
struct Company {
  fs::path folder;
  std::string dir, db, original, copy;
  Company(long rows, long oldJournal) {
    folder = fs::temp_directory_path() / ("kiv-bench-postrun-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    dir = (folder / "firma").string();
    runProcess({kivhost(), "init", dir}, true);
    db = dir + "/kiv.db";
    fillBenchCompany(db, {rows, kPeriod, oldJournal});
    original = (folder / "original.db").string();
    fs::copy_file(db, original);
    copy = (folder / "kopie.db").string();
  }
  ~Company() { fs::remove_all(folder); }
  void reset(const std::string& file) const { fs::copy_file(original, file, fs::copy_options::overwrite_existing); }
};

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

void print(const Round& r) {
  std::printf("%ld rows of the period (and %ld of the next), journal of %ld old rows, %zu runs each:\n", r.rows,
              r.rows / 20, r.oldJournal, r.series[0].runs.size());
  std::printf("  %-5s %10s %10s %12s %10s\n", "", "median s", "min s", "rows/s", "peak KB");
  for (int v = 0; v < 4; ++v) {
    const Series& s = r.series[v];
    if (s.runs.empty()) continue;
    std::printf("  %-5s %10.3f %10.3f %12.0f %10ld\n", kNames[v], s.median(), s.minimum(),
                static_cast<double>(r.rows) / s.median(), s.peakKb());
  }
  if (r.series[2].runs.empty()) return;
  const Series &host = r.series[0], &sets = r.series[2], &odbc = r.series[3];
  std::printf("  host/sets %.2f (min %.2f), host/odbc %.2f (min %.2f), host/rows %.2f\n", host.median() / sets.median(),
              host.minimum() / sets.minimum(), host.median() / odbc.median(), host.minimum() / odbc.minimum(),
              host.median() / r.series[1].median());
}

// The four runs on fresh copies, `repeats` times. What each left behind
// in its first repeat is kept and compared by a child process, so that
// this process stays small: a child's peak memory starts from the size of
// the process that forked it.
Round measure(long rows, long oldJournal, int repeats, bool hostOnly) {
  const Company c(rows, oldJournal);
  Round r{rows, oldJournal, {}};
  std::vector<std::string> compare{selfPath(), "--compare", std::to_string(rows), std::to_string(oldJournal)};
  for (int i = 0; i < repeats; ++i) {
    for (int v = 0; v < (hostOnly ? 1 : 4); ++v) {
      const std::string& file = v == 0 ? c.db : c.copy;
      c.reset(file);
      r.series[v].runs.push_back(v == 0 ? runProcess(hostRun(c.dir, "buchungslauf.script"), true)
                                        : runProcess({selfPath(), "--baseline", kNames[v], file}, false));
      if (i > 0) continue;
      compare.push_back((c.folder / (std::string("nach-") + kNames[v] + ".db")).string());
      fs::copy_file(file, compare.back());
    }
  }
  print(r);
  runProcess(compare, false);
  return r;
}

// The tables the runs left behind, each pair of them compared; the files
// are those of host, rows, sets and odbc, in this order, and the host must
// have posted the period.
int compareResults(long rows, long oldJournal, const std::vector<std::string>& files) {
  std::vector<PostedTables> results;
  for (const std::string& f : files) results.push_back(readPostedTables(f));
  const PostedTables& host = results.front();
  if (static_cast<long>(host.primanota.size()) != rows / 20 ||
      static_cast<long>(host.journal.size()) <= rows + oldJournal) {
    std::fprintf(stderr, "bench_postrun: the host did not post the period: %zu unposted and %zu journal rows left\n",
                 host.primanota.size(), host.journal.size());
    return 1;
  }
  std::string differences;
  for (size_t a = 0; a < results.size(); ++a)
    for (size_t b = a + 1; b < results.size(); ++b) {
      const std::string d = firstDifference(results[a], results[b]);
      if (!d.empty()) differences += std::string("  ") + kNames[a] + " and " + kNames[b] + " differ in " + d + "\n";
    }
  if (!differences.empty()) {
    std::fprintf(stderr, "bench_postrun: the runs of %ld rows left different tables:\n%s", rows, differences.c_str());
    return 1;
  }
  if (results.size() > 1)
    std::printf("  tables equal in all %zu: Umsatz %zu rows, Journal %zu, Primanota %zu, Sachkonten %zu\n",
                results.size(), host.umsatz.size(), host.journal.size(), host.primanota.size(), host.sachkonten.size());
  return 0;
}

int baseline(const std::string& kind, const std::string& file) {
  try {
    auto db = kind == "odbc" ? openOdbc(file) : openSqlite(file);
    const PostingFacts facts = readFacts(*db, kPeriod, kToday);
    if (kind == "rows")
      postRowByRow(*db, facts);
    else
      postInSets(*db, facts);
    return 0;
  } catch (const DatabaseError& e) {
    std::fprintf(stderr, "bench_postrun: %s baseline: %s\n", kind.c_str(), e.what.c_str());
    return 1;
  }
}

// A run cancelled at its first progress update, against kivhost opening and
// closing the posting dialog without a run: what is left is the time from
// the start of the run to its end after the cancel, an upper bound of how
// long the cancel takes. The database must be as it was.
void measureCancel(long rows, int repeats) {
  const Company c(rows, 0);
  const std::string before = bytes(c.db);
  Series start, cancelled;
  for (int i = 0; i < repeats; ++i) {
    start.runs.push_back(runProcess(hostRun(c.dir, "ohnelauf.script"), true));
    cancelled.runs.push_back(runProcess(hostRun(c.dir, "abbruch.script"), true));
    if (bytes(c.db) != before) fail("the cancelled run changed the database");
  }
  const double beyond = cancelled.median() - start.median();
  std::printf("cancel at the first progress update of %ld rows: %.3f s wall (min %.3f), start-up alone %.3f s; "
              "the run until its end %.3f s (target 0.5 s: %s); nothing posted\n",
              rows, cancelled.median(), cancelled.minimum(), start.median(), beyond, verdict(beyond <= 0.5));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--baseline") return baseline(argv[2], argv[3]);
  if (argc >= 5 && std::string(argv[1]) == "--compare") {
    try {
      return compareResults(std::atol(argv[2]), std::atol(argv[3]), std::vector<std::string>(argv + 4, argv + argc));
    } catch (const DatabaseError& e) {
      fail(e.what);
    }
  }

  int repeats = 5;
  std::vector<long> sizes;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--repeats" && i + 1 < argc)
      repeats = std::max(1, std::atoi(argv[++i]));
    else
      sizes.push_back(std::atol(argv[i]));
  }
  if (sizes.empty()) sizes = {10000, 100000};

  try {
    std::vector<Round> rounds;
    for (long n : sizes) {
      rounds.push_back(measure(n, 0, repeats, false));
    }
    const Round& small = rounds.front();
    const Round& large = rounds.back();
    const double ratio = large.series[0].median() / large.series[2].median();
    std::printf("host/sets at %ld rows: %.2f (target %.1f: %s)\n", large.rows, ratio, kSetFloorTarget,
                verdict(ratio <= kSetFloorTarget));
    if (rounds.size() >= 2) {
      const double factor = static_cast<double>(large.rows) / static_cast<double>(small.rows);
      std::printf("growth from %ld to %ld rows (x%.0f):", small.rows, large.rows, factor);
      for (int v = 0; v < 4; ++v)
        std::printf(" %s x%.2f", kNames[v], large.series[v].median() / small.series[v].median());
      // Ten times the rows may take ten times as long; the target is on the
      // time per row, which may at most double.
      const double perRow = large.series[0].median() / small.series[0].median() / factor;
      std::printf("; host time per row x%.2f (target x%.1f: %s)\n", perRow, kGrowthTarget,
                  verdict(perRow <= kGrowthTarget));
      const double memory = static_cast<double>(large.series[0].peakKb()) / static_cast<double>(small.series[0].peakKb());
      std::printf("peak memory of the host: %ld KB at %ld rows, %ld KB at %ld rows, x%.2f (target x%.1f: %s)\n",
                  small.series[0].peakKb(), small.rows, large.series[0].peakKb(), large.rows, memory, kMemoryTarget,
                  verdict(memory <= kMemoryTarget));
    }
    // Peak memory must not follow the size of the journal the run appends to.
    const Round full = measure(small.rows, 10 * small.rows, std::min(repeats, 3), true);
    std::printf("peak memory of the host with a journal of %ld old rows: %ld KB, with an empty journal: %ld KB\n",
                full.oldJournal, full.series[0].peakKb(), small.series[0].peakKb());
    measureCancel(large.rows, repeats);
  } catch (const DatabaseError& e) {
    fail(e.what);
  }
  return 0;
}
