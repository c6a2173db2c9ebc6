/*
 * Gives each test its own company database and drive folder, with helpers to start a run and read
 * what it left. SetUp enters drive A and the currencies; a test then inserts payments with add,
 * passes the dialog steps to run, and checks the marks through rows. The transcript in the run's
 * output leads to the files: workFile and pdfFiles search it for the paths reported there.
 */
#pragma once
// A company with open payments and drive A, on which the payment-file run is
// started through the host with a script; then its rows, files and
// transcript are read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "kivtest/kivtest.h"

namespace disclear {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;
using kivtest::readFile;

// The defaults form a payment that qualifies, so a test names only what differs. Designated
// initializers must follow the order of declaration: {.nr = 2, .betrag = 10} compiles, the reverse
// does not.
struct Zahlung {
  int nr;
  const char* absBlz = "37050198";
  const char* absKonto = "1234567";
  const char* waehrung = "EUR";
  const char* empfBlz = "20041111";
  const char* empfKonto = "9876543210";
  double betrag = 123.45;
  const char* empfName = "Lieferant AG";
  int druckKopie = 0;
};

inline int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A work file of the run, where the transcript says it was written.
inline std::string workFile(const std::string& transcript, const std::string& name) {
  const std::string key = "file-written path=";
  for (size_t at = transcript.find(key); at != std::string::npos; at = transcript.find(key, at + 1)) {
    size_t from = at + key.size();
    std::string path = transcript.substr(from, transcript.find('\n', from) - from);
    // Comparing from the slash on makes the whole file name match, so a path ending in XDTAUS1 is
    // not taken for DTAUS1. The size test keeps the subtraction from wrapping below zero.
    if (path.size() > name.size() && path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0)
      return path;
  }
  return {};
}

inline std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

class DisclearRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(diskA);
    // Kept as first read, so that drives writes the original text plus one [Laufwerke] section
    // however often a test calls it.
    appIni = readFile(company + "/app.ini");
    drives(diskA, "");
    sql("INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungseinheit, Waehrungsparitaet, "
        "HauswaehrungJN) VALUES (1, 'Europäische Union', 'EU', 'EUR', 'Euro', 1, 1, 1), "
        "(2, 'Deutschland', 'D', 'DEM', 'Deutsche Mark', 1, 1.95583, 0), "
        "(3, 'Vereinigte Staaten', 'USA', 'USD', 'US-Dollar', 1, 1.1, 0)");
  }

  void drives(const std::string& a, const std::string& b) {
    kivtest::writeFile(company + "/app.ini", appIni + "\n[Laufwerke]\nA=" + a + "\nB=" + b + "\n");
  }

  void sql(const std::string& statement) { firma.sql(statement); }

  // Sends all rows as one batch of statements. BtxStatus 3 with druckKopie 0 makes a payment open;
  // to_string writes six decimals, so 0.001 goes in as 0.001000.
  void add(const std::vector<Zahlung>& rows, const char* table = "Ueberweisung1") {
    std::string s;
    for (const auto& z : rows)
      s += std::string("INSERT INTO ") + table +
           " (Nr, AbsBLZ, AbsBankKonto, AbsName, AbsBankverb, EmpfBLZ, EmpfBankKonto, EmpfName1, DruckKopie, "
           "GesamtZahlbetrag, Verwendungszweck1, Waehrung, BtxStatus) VALUES (" +
           std::to_string(z.nr) + ", " + quoted(z.absBlz) + ", " + quoted(z.absKonto) +
           ", 'Muster GmbH', 'Sparkasse Musterstadt', " + quoted(z.empfBlz) + ", " + quoted(z.empfKonto) + ", " +
           quoted(z.empfName) + ", " + std::to_string(z.druckKopie) + ", " + std::to_string(z.betrag) +
           ", 'Rechnung " + std::to_string(z.nr) + "', " + quoted(z.waehrung) + ", 3);\n";
    sql(s);
  }

  long rows(const std::string& filter, const std::string& table = "Ueberweisung1") {
    return std::stol(firma.value("SELECT COUNT(*) FROM " + table + " WHERE " + filter));
  }

  // The words of kivhost for a run with the steps, its script under that name
  // (for runs started side by side).
  std::vector<std::string> call(int kind, const std::string& steps, const std::string& name) {
    std::string script = temp.write(name, "kiv-script 1\n" + steps);
    return {"call", company, "Paytrans", "Disclear", "0", std::to_string(kind), "--script", script, "--today", kToday};
  }

  kivtest::RunResult run(int kind, const std::string& steps) {
    return kivtest::ModuleRun::entry(firma, "Paytrans", "Disclear", {"0", std::to_string(kind)})
        .script({kivtest::fragment("Zahlungslauf", steps)})
        .today(kToday)
        .run();
  }

  // The PDF files the default printer wrote, in the order of the transcript.
  static std::vector<std::string> pdfFiles(const std::string& transcript) {
    std::vector<std::string> files;
    for (size_t at = transcript.find("print printer=PDF-Datei"); at != std::string::npos;
         at = transcript.find("print printer=PDF-Datei", at + 1)) {
      size_t f = transcript.find(" file=", at) + 6;
      files.push_back(transcript.substr(f, transcript.find('\n', f) - f));
    }
    return files;
  }

  // The text of a print, runs of blanks as one.
  std::string pdfText(const std::string& transcript, int which) {
    std::vector<std::string> files = pdfFiles(transcript);
    // A print that does not exist gives empty text. That fails a HasSubstr but satisfies a Not, so
    // a Not needs a positive check beside it.
    if (which >= static_cast<int>(files.size())) return {};
    return kivtest::squeezeBlanks(kivtest::pdfText(files[which]));
  }

  static constexpr const char* kToday = "2001-03-07";
  kivtest::Company firma;
  std::string company = firma.folder();
  kivtest::TempDir temp;
  // Built from temp, as company is from firma, so each must stay declared after its source. The
  // closing slash lets tests append a file name directly.
  std::string diskA = temp / "diskette/";
  std::string appIni;
};

// Fits a run that writes one file to a drive without DTAUS1. A second file, or one already there,
// brings box 44422, which has no answer here.
inline const char* kChooseAndConfirm =
    "expect-window 30001 caption=Laufwerk-Auswahl\n"
    "click 1\n"
    "answer ok number=44423\n"
    "answer ok number=44421\n"
    "answer yes number=44428\n";

}  // namespace disclear
