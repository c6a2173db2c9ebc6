// The journal list (Journal.l13) of a company with n journal rows, printed
// into a PDF file through kivhost as a user prints it (module 11, output
// "Datei"), against a floor measured in the same run on the same database:
// the same SELECT through raw ODBC on the same driver, each row's texts
// measured and drawn at the same places on PDF pages through platform/gdi.
// Each runs in a process of its own; the times are the best of three runs,
// the memory the peak resident size of that process.
//
//   bench_lists [ROWS...]     default 10000 100000
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Baseline.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRepeats = 3;

void fail(const std::string& text) {
  std::fprintf(stderr, "bench_lists: %s\n", text.c_str());
  std::exit(1);
}

std::string kivhost() { return std::string(KIV_PROGRAM_DIR) + "/kivhost"; }

struct Measured {
  double seconds = 0;
  double peakMb = 0;
};

// Runs the program in a child process, its output into `out`: the wall time and its peak memory.
Measured runProcess(const std::vector<std::string>& words, const std::string& out) {
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(out.c_str(), "w", stdout)) _exit(126);
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    fail(words[0] + " failed (status " + std::to_string(status) + "), output in " + out);
  return {seconds, usage.ru_maxrss / 1024.0};
}

void exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) fail(std::string("SQL: ") + error);
}

// n posted rows over the twelve periods, in period order by number.
void fillJournal(const std::string& file, long rows) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) fail("cannot open " + file);
  exec(db, "BEGIN");
  sqlite3_stmt* journal = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, "
                     "Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
                     "VALUES (?, ?, 0, ?, 'RA', ?, ?, ?, ?, ?, 384000, ?, '-', 0, 1)",
                     -1, &journal, nullptr);
  for (long i = 1; i <= rows; ++i) {
    const int periode = static_cast<int>(1 + (i - 1) * 12 / rows);
    char datum[16];
    std::snprintf(datum, sizeof datum, "2024-%02d-%02ld", periode, 1 + i % 28);
    const std::string text = "Rechnung " + std::to_string(i) + " Kunde " + std::to_string(100001 + i % 500);
    const double betrag = 100.0 + static_cast<double>(i % 997) / 4;
    sqlite3_bind_int64(journal, 1, i);
    sqlite3_bind_int64(journal, 2, i);
    sqlite3_bind_int(journal, 3, periode);
    sqlite3_bind_text(journal, 4, text.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(journal, 5, i);
    sqlite3_bind_text(journal, 6, datum, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(journal, 7, 100001 + i % 500);
    sqlite3_bind_double(journal, 8, betrag);
    sqlite3_bind_double(journal, 9, betrag);
    sqlite3_step(journal);
    sqlite3_reset(journal);
  }
  sqlite3_finalize(journal);
  exec(db, "COMMIT");
  sqlite3_close(db);
}

// Pages of a PDF as cairo writes them: one page object each.
long pdfPages(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const std::regex page(R"(/Type\s*/Page[^s])");
  return std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator());
}

struct Round {
  long rows;
  Measured host{1e9, 0}, baseline{1e9, 0};
  long hostPages = 0, baselinePages = 0;
};

Round measure(long rows) {
  const fs::path folder = fs::temp_directory_path() / ("kiv-bench-lists-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string company = (folder / "firma").string();
  runProcess({kivhost(), "init", company}, (folder / "init.out").string());
  fillJournal(company + "/kiv.db", rows);

  const std::string script = (folder / "journal.kivs").string();
  std::ofstream(script) << "kiv-script 1\nexpect-window 30123\nselect 81 index=2\nselect 1000 text=Journal\n"
                           "click 1\nexpect-window 64200\nclick 1\nfile path=Journal.pdf\n"
                           "expect-window 30123\nclick 2\n";
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string hostPdf = company + "/output/Journal.pdf", basePdf = (folder / "baseline.pdf").string();

  Round r{rows};
  for (int i = 0; i < kRepeats; ++i) {
    fs::remove(hostPdf);
    Measured h = runProcess({kivhost(), "run", company, "11", "--script", script}, (folder / "host.out").string());
    if (h.seconds < r.host.seconds) r.host.seconds = h.seconds;
    r.host.peakMb = std::max(r.host.peakMb, h.peakMb);
    fs::remove(basePdf);
    Measured b = runProcess({self, "--baseline", company + "/kiv.db", basePdf}, (folder / "basis.out").string());
    if (b.seconds < r.baseline.seconds) r.baseline.seconds = b.seconds;
    r.baseline.peakMb = std::max(r.baseline.peakMb, b.peakMb);
  }
  r.hostPages = pdfPages(hostPdf);
  long drawnRows = 0;
  std::ifstream((folder / "basis.out").string()) >> drawnRows >> r.baselinePages;
  if (drawnRows != rows || r.hostPages == 0)
    fail("the runs differ: host " + std::to_string(r.hostPages) + " pages; baseline " + std::to_string(drawnRows) +
         " rows, " + std::to_string(r.baselinePages) + " pages (" + folder.string() + ")");
  fs::remove_all(folder);
  return r;
}

void print(const Round& r) {
  std::printf("%ld journal rows\n", r.rows);
  std::printf("  host     %8.3f s %6ld pages %8.1f pages/s   peak %7.1f MB\n", r.host.seconds, r.hostPages,
              r.hostPages / r.host.seconds, r.host.peakMb);
  std::printf("  baseline %8.3f s %6ld pages %8.1f pages/s   peak %7.1f MB\n", r.baseline.seconds, r.baselinePages,
              r.baselinePages / r.baseline.seconds, r.baseline.peakMb);
  std::printf("  host/baseline %.2f (target at most 1.5)\n", r.host.seconds / r.baseline.seconds);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--baseline") {
    try {
      const Drawn d = drawBaseline(argv[2], argv[3]);
      std::printf("%ld %ld\n", d.rows, d.pages);
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench_lists: baseline: %s\n", e.what());
      return 1;
    }
  }
  std::vector<long> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
  if (sizes.empty()) sizes = {10000, 100000};
  std::vector<Round> rounds;
  for (long n : sizes) {
    rounds.push_back(measure(n));
    print(rounds.back());
  }
  if (rounds.size() >= 2) {
    const Round& a = rounds.front();
    const Round& b = rounds.back();
    const double host = b.host.peakMb - a.host.peakMb, base = b.baseline.peakMb - a.baseline.peakMb;
    std::printf("memory growth from %ld to %ld rows: host %+.1f MB, baseline %+.1f MB (target: host at most "
                "baseline + 5 MB)\n",
                a.rows, b.rows, host, base);
  }
  return 0;
}
