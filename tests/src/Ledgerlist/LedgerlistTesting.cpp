/*
 * Turns short C++ calls into the three things a statement test needs: SQL rows to put into a
 * company, script steps for the dialog, and the PDFs read back from the output folder. A test
 * seeds the company first, adds its own rows, runs the module with the steps in the order open,
 * range, print, close, and then looks at the files. The SQL builders and steps just return text or
 * fragments, so they can be joined freely before anything runs. The readers depend on the PDF
 * names, which carry the account number.
 */
#include "LedgerlistTesting.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Doubles each quote inside the text, so that S' becomes 'S''' and stays one SQL value.
std::string literal(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

// `nr` fills Nr, Buchungsnr and Belegnr alike, so the numbers within one company should differ.
// Amounts go through the stream's default format of six significant digits; larger or finer ones
// would be rounded.
std::string insertJournal(const std::vector<Buchung>& buchungen) {
  std::ostringstream sql;
  for (const Buchung& b : buchungen)
    sql << "INSERT INTO Journal (Nr, Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, "
           "Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES ("
        << b.nr << ", " << b.nr << ", 0, " << b.periode << ", " << literal(b.bk) << ", " << literal(b.text) << ", " << b.nr
        << ", 0, '2024-03-10', " << b.soll << ", " << b.sollbetrag << ", " << b.haben << ", " << b.habenbetrag
        << ", '-', 0, 1);\n";
  return sql.str();
}

// Periods absent from the map are not named in the statement and keep the column's default. For
// account 100001 with {3, {50, 0}} the columns are Kto, Saldovortrag, P3Soll, P3Haben and the
// values 100001, 0, 50, 0.
std::string insertUmsatz(long konto, double saldovortrag, const std::map<int, std::pair<double, double>>& perioden) {
  std::ostringstream spalten, werte;
  spalten << "Kto, Saldovortrag";
  werte << konto << ", " << saldovortrag;
  for (const auto& [p, betraege] : perioden) {
    spalten << ", P" << p << "Soll, P" << p << "Haben";
    werte << ", " << betraege.first << ", " << betraege.second;
  }
  return "INSERT INTO Umsatz (" + spalten.str() + ") VALUES (" + werte.str() + ");\n";
}

void seedLedger(kivtest::Company& firma) { firma.seed({"currencies", "posting-constants", "small-ledger"}); }

kivtest::Fragment oeffnen() { return {"open the statements", {"expect-window 12801 caption=\"Drucken Kontoauszüge\""}}; }

// The numbers are passed on unchecked, so a test can also enter values outside a field's range.
kivtest::Fragment bereich(long kontoVon, long kontoBis, int periodeVon, int periodeBis) {
  return {"accounts " + std::to_string(kontoVon) + " to " + std::to_string(kontoBis) + ", periods " +
              std::to_string(periodeVon) + " to " + std::to_string(periodeBis),
          {"set 1001 " + std::to_string(kontoVon), "set 1002 " + std::to_string(kontoBis),
           "set 1003 " + std::to_string(periodeVon), "set 1004 " + std::to_string(periodeBis)}};
}

kivtest::Fragment drucken() { return {"print", {"click 10"}}; }

kivtest::Fragment schliessen() { return {"close", {"click 2"}}; }

kivtest::RunResult kontoauszuege(kivtest::Company& firma, const kivtest::Script& script, const std::string& today) {
  return kivtest::ModuleRun(firma, 10301).today(today).script(script).run();
}

std::string auszug(const kivtest::Company& firma, long konto) {
  const std::string pdf = firma.folder() + "/output/Kontoauszug_" + std::to_string(konto) + "-1.pdf";
  // A missing file gives "", so the caller's comparison fails with its own message.
  return fs::exists(pdf) ? kivtest::pdfText(pdf) : std::string();
}

std::vector<long> gedruckteKonten(const kivtest::Company& firma) {
  std::vector<long> konten;
  const std::regex name(R"(Kontoauszug_(\d+)-1\.pdf)");
  const fs::path output = firma.folder() + "/output";
  if (!fs::exists(output)) return konten;
  for (const fs::directory_entry& e : fs::directory_iterator(output)) {
    std::smatch m;
    const std::string file = e.path().filename().string();
    // The whole name must match, so other files in the folder are passed over;
    // Kontoauszug_100001-1.pdf gives 100001.
    if (std::regex_match(file, m, name)) konten.push_back(std::stol(m[1]));
  }
  // A directory is read in no fixed order, and the tests compare with ascending lists.
  std::sort(konten.begin(), konten.end());
  return konten;
}

// The key of a line is the text before its first tab. "29\t-\tok\tS'" therefore replaces message
// 29 as a whole line, and lines without a replacement are copied. A number the real set lacks is
// not added.
void setMitErsatz(const kivtest::ProgramFolderWithout& programm, const std::string& ersatz) {
  std::map<std::string, std::string> neu;
  std::istringstream zeilen(ersatz);
  for (std::string l; std::getline(zeilen, l);) neu[l.substr(0, l.find('\t'))] = l;
  std::istringstream alt(kivtest::readFile(kivtest::programFolder() + kSatz));
  std::string text;
  for (std::string l; std::getline(alt, l);) {
    const auto n = neu.find(l.substr(0, l.find('\t')));
    text += (n != neu.end() ? n->second : l) + "\n";
  }
  kivtest::writeFile(programm.path() + "/" + kSatz, text);
}
