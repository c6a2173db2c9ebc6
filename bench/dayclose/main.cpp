// The daily closing of n sales invoices of five positions each, through
// kivhost as a user runs it, against a floor measured in the same run on a
// copy of the same database: the same statements in one transaction with
// raw ODBC calls on the same driver. Each runs in a process of its own, so
// that its peak memory is its own.
//
//   bench_dayclose [INVOICES...]        default 10000 50000
#include <unistd.h>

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

std::string kivhost() { return std::string(KIV_PROGRAM_DIR) + "/kivhost"; }

// The user's steps: start the run, confirm its closing message, close the dialog.
std::string script() { return std::string(KIV_SOURCE_DIR) + "/bench/dayclose/tagesabschluss.script"; }

// The machine is shared: each is run kRepeats times on a fresh copy of the
// same database, and its best time counts.
constexpr int kRepeats = 3;

struct Round {
  long invoices;
  Measured host, odbc;
};

// The booking rows and the marks after a run, to see that both did the same work.
std::string outcome(const std::string& databaseFile) {
  auto db = openSqlite(databaseFile);
  auto s = db->prepare(
      "SELECT (SELECT printf('%d %d %.2f %.2f %d', count(*), count(DISTINCT Buchungsnr), sum(Sollbetrag), "
      "sum(Habenbetrag), sum(Habenkonto)) FROM Primanota) || ' ' || (SELECT sum(Gebucht) FROM Rechnung1)");
  s->execute();
  return s->next() ? s->text(0) : std::string();
}

Round measure(long invoices) {
  const fs::path folder = fs::temp_directory_path() / ("kiv-bench-dayclose-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string company = (folder / "firma").string();
  runProcess({kivhost(), "init", company}, true);
  const std::string db = company + "/kiv.db";
  fillBenchCompany(db, invoices);
  const std::string original = (folder / "original.db").string();
  fs::copy_file(db, original);
  const std::string copy = (folder / "kopie.db").string();

  Round r{invoices, {1e9, 1e9, 0}, {1e9, 1e9, 0}};
  std::string results[2];
  for (int i = 0; i < kRepeats; ++i) {
    fs::copy_file(original, db, fs::copy_options::overwrite_existing);
    r.host = best(r.host, runProcess({kivhost(), "run", company, "10052", "--script", script(), "--today", kBenchToday},
                                     true));
    results[0] = outcome(db);
    fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
    r.odbc = best(r.odbc, runProcess({selfPath(), "--baseline", copy}, false));
    results[1] = outcome(copy);
  }
  if (results[0] != results[1]) {
    std::fprintf(stderr, "bench_dayclose: the runs differ: host %s, odbc %s\n", results[0].c_str(),
                 results[1].c_str());
    std::exit(1);
  }
  fs::remove_all(folder);
  return r;
}

int baseline(const std::string& file) {
  try {
    auto db = openOdbc(file);
    closeDay(*db);
    return 0;
  } catch (const DatabaseError& e) {
    std::fprintf(stderr, "bench_dayclose: odbc baseline: %s\n", e.what.c_str());
    return 1;
  }
}

void print(const Round& r) {
  std::printf("%ld invoices of 5 positions:\n", r.invoices);
  const std::pair<const char*, const Measured*> runs[] = {{"host", &r.host}, {"odbc", &r.odbc}};
  for (const auto& [name, m] : runs)
    std::printf("  %-5s %8.3f s wall %8.3f s cpu %9.0f invoices/s %8ld KB peak\n", name, m->seconds, m->cpu,
                static_cast<double>(r.invoices) / m->seconds, m->peakKb);
  std::printf("  host/odbc %.2f (cpu %.2f)\n", r.host.seconds / r.odbc.seconds, r.host.cpu / r.odbc.cpu);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--baseline") return baseline(argv[2]);

  std::vector<long> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
  if (sizes.empty()) sizes = {10000, 50000};

  std::vector<Round> rounds;
  for (long n : sizes) {
    rounds.push_back(measure(n));
    print(rounds.back());
  }
  if (rounds.size() >= 2) {
    const Round& a = rounds.front();
    const Round& b = rounds.back();
    std::printf("growth from %ld to %ld invoices (x%.0f): time host x%.2f, odbc x%.2f; peak memory host %+ld KB, "
                "odbc %+ld KB\n",
                a.invoices, b.invoices, static_cast<double>(b.invoices) / static_cast<double>(a.invoices),
                b.host.seconds / a.host.seconds, b.odbc.seconds / a.odbc.seconds, b.host.peakKb - a.host.peakKb,
                b.odbc.peakKb - a.odbc.peakKb);
  }
  return 0;
}
