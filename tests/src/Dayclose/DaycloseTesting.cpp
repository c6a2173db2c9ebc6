/*
 * Prepares the ground for the daily-closing tests: a seeded company with the accounts a closing
 * books to, SQL text for invoices, and scripts that drive the dialogs. A test turns Kopf and
 * Position values into INSERTs, executes them on a Firma, runs the module with a script and then
 * reads Primanota and the invoice heads back as formatted strings. The INSERT builders only return
 * text, so nothing reaches the database until it is passed to sql(). The same module number has to
 * go to rechnung, run and koepfe, because it selects the sales or the purchase tables.
 */
#include "DaycloseTesting.h"

#include <cstdio>

namespace daycloseTest {

namespace {

// The UPDATEs change nothing unless their rows exist, so this has to follow the seed sets. UVA1
// leads a closing to the tax accounts of an acquisition: without the row for 16, an EU purchase at
// 7 % ends in box 26 instead of a booking. Country 10 returns as LandNr in the rows of a USD
// invoice.
const char* const kAbschluss = R"SQL(
UPDATE Konstanten SET KontenklasseRA = 8, KontenklasseWE = 3, VersandkostenKto = 387200, VerpackungKto = 387100,
    VersicherungKto = 387300, VersandUStSchl = 1, VerpackungUStSchl = 1, VersicherungUStSchl = 1 WHERE Nr = 0;
UPDATE Konstanten SET VersandkostenKto = 387200, VerpackungKto = 387100, VersicherungKto = 387300 WHERE Nr IN (1, 2);
INSERT INTO Firmendaten (Nr, Name1, LandNr, LandKurz) VALUES (1, 'Testfirma GmbH', 1, 'D');
INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet, HauswaehrungJN)
  VALUES (10, 'Vereinigte Staaten', 'USA', 'USD', 'US-Dollar', 1.05, 0);
INSERT INTO Sachkonten (Nr, Bezeichnung, UVA1) VALUES (315740, 'Vorsteuer innergemeinschaftlicher Erwerb', 26),
  (317740, 'Umsatzsteuer innergemeinschaftlicher Erwerb 19 %', 15),
  (317720, 'Umsatzsteuer innergemeinschaftlicher Erwerb 7 %', 16),
  (317750, 'Umsatzsteuer innergemeinschaftlicher Erwerb, andere', 48);
)SQL";

std::string zahl(double betrag) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", betrag);
  return text;
}

}  // namespace

Firma::Firma() {
  seed({"currencies", "posting-constants", "small-ledger"});
  sql(kAbschluss);
}

// Each call starts a new run on the same database, so a second run sees the bookings and marks
// left by the first. Several tests rely on this.
kivtest::RunResult Firma::run(int modul, const kivtest::Script& script, const std::string& today) {
  return kivtest::ModuleRun(*this, modul).script(script).today(today).run();
}

// Text values go between quotes as they are, so they must not contain an apostrophe.
std::string rechnung(int modul, const Kopf& k, const std::vector<Position>& positionen) {
  const bool einkauf = modul == BES;
  const std::string kopf = einkauf ? "BeRechnung1" : "Rechnung1";
  const std::string mwst = einkauf ? "VSt" : "MwSt";
  double gesamt = 0;
  std::string betraege, spalten;
  // Column names and amounts grow in the same pass, which keeps them aligned. On the sales side
  // {1: 57.00, 2: 7.00} adds MwStBetrag1 and MwStBetrag2 with 57.00 and 7.00, and the total
  // becomes 64.00. An empty map adds no column and leaves the total at 0.00.
  for (auto [schluessel, betrag] : k.steuer) {
    gesamt += betrag;
    spalten += ", " + mwst + "Betrag" + std::to_string(schluessel);
    betraege += ", " + zahl(betrag);
  }
  const long partner = k.partner ? k.partner : einkauf ? 200001 : 100001;
  // Both sides keep the same order of partner, name, country and VAT total, so one list of values
  // fits either column list. The year is 2024 whatever k.datum says, and the positions repeat it
  // to match their head. Gebucht starts at 0, so the invoice is open for a closing.
  std::string s = "INSERT INTO " + kopf + " (Nr, Jahr, Datum, GesamtBruttobetrag, OPBetrag, SchonGebucht, Mahnkennz, " +
                  "BezugNrRechnung, Gesperrt, Gebucht, EULandJN, Relation, Waehrung, Verpackung, Versand, " +
                  (einkauf ? "VStJN, LieferantNr, LieferantName1, LieferantLandKurz, GesamtVStBetrag"
                           : "MwStJN, KundeNr, RechnungName1, RechnungLandKurz, GesamtMwStBetrag") +
                  spalten + ") VALUES (" + std::to_string(k.nr) + ", 2024, '" + k.datum + "', " + zahl(k.brutto) +
                  ", " + zahl(k.op) + ", " + zahl(k.schon) + ", " + std::to_string(k.mahnkennz) + ", " +
                  std::to_string(k.bezug) + ", " + (k.gesperrt ? "1" : "0") + ", 0, " + (k.eu ? "1" : "0") + ", '" +
                  k.relation + "', '" + k.waehrung + "', " + zahl(k.verpackung) + ", " + zahl(k.versand) + ", " +
                  (k.mwst ? "1" : "0") + ", " + std::to_string(partner) + ", 'Partner " + std::to_string(k.nr) +
                  "', '" + k.land + "', " + zahl(gesamt) + betraege + ");\n";
  int nummer = 0;
  for (const Position& p : positionen) {
    // The percentage follows from the key: 1 gives 19, 2 gives 7 and other keys, such as 12, give
    // 0.
    s += "INSERT INTO " + std::string(einkauf ? "BeRechnung2" : "Rechnung2") + " (Nr, Jahr, Position, Betrag, " +
         "ErloesgruppeNr, Positionsart, " + mwst + "Schl, " + mwst + "Prozent) VALUES (" + std::to_string(k.nr) +
         ", 2024, " + std::to_string(++nummer) + ", " + zahl(p.betrag) + ", " + std::to_string(p.gruppe) + ", " +
         std::to_string(p.art) + ", " + std::to_string(p.schluessel) + ", " +
         (p.schluessel == 1 ? "19" : p.schluessel == 2 ? "7" : "0") + ");\n";
  }
  return s;
}

std::string vieleRechnungen(long n) {
  const std::string anzahl = std::to_string(n);
  return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + anzahl +
         ") INSERT INTO Rechnung1 (Nr, Jahr, Datum, GesamtBruttobetrag, OPBetrag, Relation, Waehrung, MwStJN, KundeNr, "
         "RechnungName1, RechnungLandKurz, GesamtMwStBetrag, MwStBetrag1) SELECT 900000 + i, 2026, '2026-12-18', "
         "595.00, 595.00, 'RA', 'EUR', 1, 100001 + i % 8, 'Kunde', 'D', 95.00, 95.00 FROM n;\n"
         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 5 * " + anzahl +
         " - 1) INSERT INTO Rechnung2 (Nr, Jahr, Position, Betrag, ErloesgruppeNr, Positionsart, MwStSchl, MwStProzent) "
         "SELECT 900001 + i / 5, 2026, i % 5 + 1, 100.00, 0, 1, 1, 19.0 FROM n;\n";
}

std::vector<std::string> buchungen(kivtest::Company& firma) {
  return firma.rows(
      "SELECT printf('%d|%d|%d|%s|%s|%d|%d|%d|%.2f|%d|%.2f|%s|%d|%d', Buchungsnr, Position, Buchungsperiode, BK, "
      "Buchungstext, Belegnr, Bezugnr, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
      "FROM Primanota ORDER BY Buchungsnr, Position");
}

std::vector<std::string> koepfe(kivtest::Company& firma, int modul) {
  return firma.rows(std::string("SELECT printf('%d %d %.2f', Nr, Gebucht, SchonGebucht) FROM ") +
                    (modul == BES ? "BeRechnung1" : "Rechnung1") + " ORDER BY Nr");
}

const kivtest::Fragment starten{"start the daily closing",
                                {"expect-window 10201 caption=\"Tagesabschluß\"", "click 1001"}};
const kivtest::Fragment schliessen{"close the main dialog", {"expect-window 10201", "click 2"}};

kivtest::Fragment antwort(const std::string& button, int number) {
  return {"answer " + std::to_string(number), {"answer " + button + " set=DAYCLOSE number=" + std::to_string(number)}};
}

// The answers must stand in the order in which the boxes appear. An empty list closes the main
// dialog straight after the start, which fits a run that shows no box.
kivtest::Script abschluss(const std::vector<kivtest::Fragment>& antworten) {
  kivtest::Script script{starten};
  script.then(antworten);
  script.then(schliessen);
  return script;
}

}  // namespace daycloseTest
