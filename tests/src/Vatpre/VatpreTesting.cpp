/*
 * Builds a small company on disk and in its database, drives the VAT return module through
 * scripted dialog steps and turns the transcript into a map of printed fields. The constructor
 * writes the master data, ust.ini and four form files; a test then adds accounts or replaces
 * files, and run() has to come last, since the module reads what is there at that time. The step
 * builders describe the dialogs in the order they open: first the period, then printing and
 * closing. felder() reads the result of a run and needs no company.
 */
#include "VatpreTesting.h"

#include <fstream>
#include <sstream>

const char* const kUstIni = R"([Formular]
Formular1=Test
Formular2=Vordruck

[Test]
IniFile1=ust_t_1
IniFile2=ust_t_2
Steuersatz1=0.19
Steuersatz2=0.07
Steuersatz3=0.16
Year=2026
Euro=1

[Vordruck]
IniFile1=ust_t_v1
IniFile2=ust_t_v2
Steuersatz1=0.19
Steuersatz2=0.07
Steuersatz3=0.16
Year=2026
Euro=1
AusgabeInVordruck=1
Ausrichten=1
SeitenwechselMeldung=1
)";

namespace {

// Binary mode keeps the line breaks as written, and an existing file is replaced.
void schreiben(const std::string& pfad, const std::string& text) {
  std::ofstream out(pfad, std::ios::binary);
  out << text;
}

// Fields of the test forms: every section the return names, one line apart.
std::string formulardatei(int seite) {
  std::ostringstream out;
  out << "[_FORM]\nOffset=0,0\nRaster=100\n\n[_BILD]\nText1=1000,10,Testformular Seite " << seite
      << "\nRechteck1=1000,20,19000,280\n\n";
  int zeile = 30;
  auto feld = [&](const std::string& name) { out << "[" << name << "]\nPos=15000," << zeile++ << "\nAusrichtung=R\n\n"; };
  for (int k = 1; k <= 48; ++k) feld("SUM" + std::to_string(k));
  for (const char* n : {"UEBERTRAG", "ZWSUM1", "ZWSUM2", "ZWSUM3", "ZWSUM4", "BETRAG_IN_EURO", "STEUER_NR", "AMT_ANREDE",
                        "AMT_NAME1", "AMT_NAME2", "AMT_ORT", "FIRMA_NAME1", "FIRMA_ORT"})
    feld(n);
  out << "[PERIODE]\n";
  // Sixteen places, one per month and quarter, from 2000 to 9500; the tests of the period box
  // compute with the same formula.
  for (int i = 0; i < 16; ++i) out << "Pos" << i << "=" << 2000 + 500 * i << ",20\n";
  return out.str();
}

}  // namespace

// The pre-printed forms have no sections of their own but take the fields of ust_t_1 and ust_t_2
// through Felder, so a field added to formulardatei reaches both kinds.
UstFirma::UstFirma() {
  firma_.seed({"currencies"});
  firma_.sql(
      "INSERT INTO Konstanten (Nr, BeginnPeriode, BeginnJahr) VALUES (0, 1, 2026);"
      "INSERT INTO Firmendaten (Nr, Name1, Ort, Bundesland, UStId) VALUES (1, 'Muster GmbH', 'Kassel', 'Hessen', 'DE1');"
      "INSERT INTO Bundeslaender (Name, Ordnungsangaben) VALUES ('Hessen', '%s / %s');"
      "INSERT INTO Finanzamt (Nr, Behoerde1, Anrede, Ort, Steuernr) VALUES (1, 'Finanzamt Kassel', 'An das', "
      "'Kassel', '026 123 45678');");
  ustIni(kUstIni);
  schreiben(datei("ust_t_1.ini"), formulardatei(1));
  schreiben(datei("ust_t_2.ini"), formulardatei(2));
  schreiben(datei("ust_t_v1.ini"), "[_FORM]\nOffset=0,0\nRaster=100\nFelder=ust_t_1\n");
  schreiben(datei("ust_t_v2.ini"), "[_FORM]\nOffset=0,0\nRaster=100\nFelder=ust_t_2\n");
}

std::string UstFirma::datei(const std::string& name) const { return firma_.folder() + "/" + name; }

void UstFirma::ustIni(const std::string& text) { schreiben(datei("ust.ini"), text); }

void UstFirma::konten(const std::vector<Konto>& konten) {
  std::ostringstream sql;
  for (const Konto& k : konten) {
    // Amounts are written with the stream's default of six significant digits, enough for 1234.56;
    // keep test totals within that.
    sql << "INSERT INTO Sachkonten (Nr, Bezeichnung, UVA1) VALUES (" << k.nr << ", 'Konto " << k.nr << "', " << k.uva1
        << ");";
    // No periods means no Umsatz row at all, which differs from a row of zeros; tests of accounts
    // without totals depend on it.
    if (k.summen.empty()) continue;
    sql << "INSERT INTO Umsatz (Kto) VALUES (" << k.nr << ");";
    for (const auto& [p, sh] : k.summen)
      sql << "UPDATE Umsatz SET P" << p << "Soll = " << sh.first << ", P" << p << "Haben = " << sh.second
          << " WHERE Kto = " << k.nr << ";";
  }
  firma_.sql(sql.str());
}

kivtest::RunResult UstFirma::run(const kivtest::Script& script, const std::string& today) {
  return kivtest::ModuleRun(firma_, 10304).script(script).today(today).run();
}

kivtest::Fragment zeitraum(bool periode, int nummer, bool folgejahr, const std::string& formular,
                           const std::vector<std::string>& vorOk) {
  // zeitraum(false, 4) clicks 13 and 16 and sets 1000 to 4. The steps of `vorOk` must precede
  // "click 1", which closes this dialog.
  kivtest::Fragment f{"choose the period",
                      {"expect-window 13102", periode ? "click 14" : "click 13", folgejahr ? "click 17" : "click 16",
                       "set 1000 " + std::to_string(nummer), "select 1001 text=\"" + formular + "\""}};
  f.steps.insert(f.steps.end(), vorOk.begin(), vorOk.end());
  f.steps.push_back("click 1");
  return f;
}

// These are built at program start, so use them inside tests and not in the initialiser of another
// file's global.
const kivtest::Fragment drucken{"print both pages", {"expect-window 13101", "click 1"}};
const kivtest::Fragment schliessen{"close the main dialog", {"expect-window 13101", "click 2"}};

namespace {

// One value of a transcript line, quoted or plain.
std::string wert(const std::string& zeile, const std::string& schluessel) {
  // The leading blank keeps a key from matching the end of a longer one.
  size_t p = zeile.find(" " + schluessel + "=");
  if (p == std::string::npos) return {};
  p += schluessel.size() + 2;
  // A plain value ends at the next blank or, when find returns npos, at the end of the line.
  if (p >= zeile.size() || zeile[p] != '"') return zeile.substr(p, zeile.find(' ', p) - p);
  std::string text;
  for (++p; p < zeile.size() && zeile[p] != '"'; ++p) {
    // A backslash is dropped and the character behind it kept, so an escaped quote does not end
    // the value.
    if (zeile[p] == '\\' && p + 1 < zeile.size()) ++p;
    text += zeile[p];
  }
  return text;
}

}  // namespace

// A field drawn twice keeps its last text, and one that was not drawn has no entry.
std::map<std::string, std::string> felder(const kivtest::RunResult& lauf) {
  std::map<std::string, std::string> m;
  for (const std::string& z : lauf.lines)
    if (z.rfind("form-field ", 0) == 0) m[wert(z, "form") + "/" + wert(z, "field")] = wert(z, "text");
  return m;
}
