/*
 * Sets up a company with known account totals, runs module 10303 on it and turns the printed form
 * into a map the tests can compare. A test joins quartal or jahr with drucken, because the choice
 * of period comes before printing, and passes the transcript of GuvFirma::run to guvFelder. That
 * function reads the form-field lines with wert and files amounts by line and column.
 */
#include "GuvFirma.h"

namespace {

// Revenue account 380010 gives 1000, 2000 and 500 - 100 = 400 for the first three periods; its
// year sums give 3500 - 150 = 3350. Account 312000 has key 28, outside the keys 62 to 84 of the
// other accounts, and its 99999 would stand out in any total that took it in.
const char* const kKonten = R"(
INSERT INTO Konstanten (Nr, BeginnPeriode, BeginnJahr) VALUES (0, 1, 2026);
INSERT INTO Sachkonten (Nr, Bezeichnung, Auswertkennz1) VALUES
  (380010, 'Erlöse 19 %', 62), (330010, 'Wareneingang', 66), (326500, 'Zinserträge', 77),
  (321000, 'Zinsaufwand', 80), (343200, 'Kfz-Steuer', 84), (339800, 'Bestandsveränderung', 63),
  (312000, 'Bank', 28);
INSERT INTO Umsatz (Kto, P1Haben, P2Haben, P3Soll, P3Haben, P13Soll, P14Haben, P1_P13_SollSumme, P1_P13_HabenSumme,
    Vj1Saldo, Vj2Saldo, Vj3Saldo) VALUES (380010, 1000, 2000, 100, 500, 50, 300, 150, 3500, -30000, -25000, -20000);
INSERT INTO Umsatz (Kto, P1Soll, P2Soll, P3Soll, P1_P13_SollSumme, Vj1Saldo, Vj2Saldo, Vj3Saldo)
  VALUES (330010, 400, 800, 200, 1400, 12000, 10000, 8000);
INSERT INTO Umsatz (Kto, P2Haben, P1_P13_HabenSumme) VALUES (326500, 50, 50);
INSERT INTO Umsatz (Kto, P3Soll, P1_P13_SollSumme) VALUES (321000, 20, 20);
INSERT INTO Umsatz (Kto, P1Soll, P1_P13_SollSumme) VALUES (343200, 10, 10);
INSERT INTO Umsatz (Kto, Saldovortrag) VALUES (339800, 100);
INSERT INTO Umsatz (Kto, P1Soll) VALUES (312000, 99999);
)";

// The blank before the key keeps "text" from matching the end of a longer key; a missing key gives
// an empty string.
std::string wert(const std::string& zeile, const std::string& schluessel) {
  size_t p = zeile.find(" " + schluessel + "=");
  if (p == std::string::npos) return {};
  p += schluessel.size() + 2;
  // At the end of the line find returns npos, and substr then takes the rest.
  if (zeile[p] != '"') return zeile.substr(p, zeile.find(' ', p) - p);
  std::string text;
  for (++p; p < zeile.size() && zeile[p] != '"'; ++p) {
    // An escaped quote is taken as text and does not end the value.
    if (zeile[p] == '\\') ++p;
    text += zeile[p];
  }
  return text;
}

}  // namespace

GuvFirma::GuvFirma(bool konten) {
  if (konten)
    firma_.sql(kKonten);
  else
    firma_.sql("INSERT INTO Konstanten (Nr, BeginnPeriode, BeginnJahr) VALUES (0, 1, 2026);");
}

kivtest::RunResult GuvFirma::run(const kivtest::Script& script, const std::string& launch, const std::string& today) {
  return kivtest::ModuleRun(firma_, 10303).values(launch).script(script).today(today).run();
}

// The x position in the field name decides the column: "@8750,5" is filed as "5/0" and "@17750,5"
// as "5/3".
std::map<std::string, std::string> guvFelder(const kivtest::RunResult& lauf) {
  static const std::map<std::string, std::string> spalten = {{"8750", "0"}, {"11750", "1"}, {"14750", "2"}, {"17750", "3"}};
  std::map<std::string, std::string> m;
  for (const std::string& z : lauf.lines) {
    if (z.rfind("form-field ", 0) != 0) continue;
    std::string feld = wert(z, "field"), text = wert(z, "text");
    if (feld.empty() || feld[0] != '@') continue;
    size_t komma = feld.find(',');
    std::string x = feld.substr(1, komma - 1), zeile = feld.substr(komma + 1);
    auto s = spalten.find(x);
    // Other fields keep their full name and their blanks, so a test can also check the padded
    // length of a header.
    if (s == spalten.end()) {
      m[feld] = text;
      continue;
    }
    size_t b = text.find_first_not_of(' ');
    m[zeile + "/" + s->second] = b == std::string::npos ? "" : text.substr(b);
  }
  return m;
}

kivtest::Fragment quartal(int q, bool folgejahr) {
  return {"choose a quarter",
          {"expect-window 13002", "click 4", folgejahr ? "click 10" : "click 9", "set 1000 " + std::to_string(q),
           "click 1"}};
}

const kivtest::Fragment jahr{"choose the year", {"expect-window 13002", "click 3", "click 1"}};
const kivtest::Fragment drucken{"print and close", {"expect-window 13001", "click 1", "click 2"}};
