// The journal list (Journal.l13) of a company with n journal rows, printed
// into a PDF file through kivhost as a user prints it (module 11, output
// "Datei"), against a floor measured in the same run on the same database:
// the same SELECT through raw ODBC on the same driver, each row's texts
// measured and drawn at the same places on PDF pages through platform/gdi.
// Each runs in a process of its own; the times are the best of three runs,
// the memory the highest peak resident size of them.
//
//   bench_lists [ROWS...]     default 10000 100000
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Baseline.h"
#include "Measure.h"
#include "Statements.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRepeats = 3;

void fail(const std::string& text) {
  std::fprintf(stderr, "bench_lists: %s\n", text.c_str());
  std::exit(1);
}

std::string kivhost() { return std::string(KIV_PROGRAM_DIR) + "/kivhost"; }

// n posted rows over the twelve periods, in period order by number.
void fillJournal(const std::string& file, long rows) {
  std::unique_ptr<Connection> db = openSqlite(file);
  db->begin();
  std::unique_ptr<Statement> journal = db->prepare(
      "INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Belegdatum, "
      "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
      "VALUES (?, ?, 0, ?, 'RA', ?, ?, ?, ?, ?, 384000, ?, '-', 0, 1)");
  for (long i = 1; i <= rows; ++i) {
    const int64_t periode = 1 + (i - 1) * 12 / rows;
    char datum[16];
    std::snprintf(datum, sizeof datum, "2024-%02d-%02ld", static_cast<int>(periode), 1 + i % 28);
    const double betrag = 100.0 + static_cast<double>(i % 997) / 4;
    journal->bind(1, int64_t{i});
    journal->bind(2, int64_t{i});
    journal->bind(3, periode);
    journal->bind(4, "Rechnung " + std::to_string(i) + " Kunde " + std::to_string(100001 + i % 500));
    journal->bind(5, int64_t{i});
    journal->bind(6, std::string(datum));
    journal->bind(7, int64_t{100001 + i % 500});
    journal->bind(8, betrag);
    journal->bind(9, betrag);
    journal->execute();
  }
  db->commit();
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
  Measured host, baseline;
  long hostPages = 0, baselinePages = 0;
};

Round measure(long rows) {
  const fs::path folder = fs::temp_directory_path() / ("kiv-bench-lists-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string company = (folder / "firma").string();
  runProcess({kivhost(), "init", company}, true);
  fillJournal(company + "/kiv.db", rows);

  const std::string script = (folder / "journal.kivs").string();
  std::ofstream(script) << "kiv-script 1\nexpect-window 30123\nselect 81 index=2\nselect 1000 text=Journal\n"
                           "click 1\nexpect-window 64200\nclick 1\nfile path=Journal.pdf\n"
                           "expect-window 30123\nclick 2\n";
  const std::string hostPdf = company + "/output/Journal.pdf", basePdf = (folder / "baseline.pdf").string();
  const std::string counts = (folder / "baseline.txt").string();

  Round r;
  r.rows = rows;
  for (int i = 0; i < kRepeats; ++i) {
    fs::remove(hostPdf);
    Measured h = runProcess({kivhost(), "run", company, "11", "--script", script}, true);
    fs::remove(basePdf);
    Measured b = runProcess({selfPath(), "--baseline", company + "/kiv.db", basePdf, counts}, true);
    r.host = i ? best(r.host, h) : h;
    r.baseline = i ? best(r.baseline, b) : b;
  }
  r.hostPages = pdfPages(hostPdf);
  long drawnRows = 0;
  std::ifstream(counts) >> drawnRows >> r.baselinePages;
  if (drawnRows != rows || r.hostPages == 0)
    fail("the runs differ: host " + std::to_string(r.hostPages) + " pages; baseline " + std::to_string(drawnRows) +
         " rows, " + std::to_string(r.baselinePages) + " pages (" + folder.string() + ")");
  fs::remove_all(folder);
  return r;
}

void print(const Round& r) {
  std::printf("%ld journal rows\n", r.rows);
  std::printf("  host     %8.3f s %6ld pages %8.1f pages/s   peak %7.1f MB\n", r.host.seconds, r.hostPages,
              r.hostPages / r.host.seconds, r.host.peakKb / 1024.0);
  std::printf("  baseline %8.3f s %6ld pages %8.1f pages/s   peak %7.1f MB\n", r.baseline.seconds, r.baselinePages,
              r.baselinePages / r.baseline.seconds, r.baseline.peakKb / 1024.0);
  std::printf("  host/baseline %.2f (target at most 1.5)\n", r.host.seconds / r.baseline.seconds);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--baseline") {
    try {
      const Drawn d = drawBaseline(argv[2], argv[3]);
      std::ofstream(argv[4]) << d.rows << " " << d.pages << "\n";
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bench_lists: baseline: %s\n", e.what());
    } catch (const DatabaseError& e) {
      std::fprintf(stderr, "bench_lists: baseline: %s\n", e.what.c_str());
    }
    return 1;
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
    const double host = (b.host.peakKb - a.host.peakKb) / 1024.0;
    const double base = (b.baseline.peakKb - a.baseline.peakKb) / 1024.0;
    std::printf("memory growth from %ld to %ld rows: host %+.1f MB, baseline %+.1f MB (target: host at most "
                "baseline + 5 MB)\n",
                a.rows, b.rows, host, base);
  }
  return 0;
}
