#pragma once
// What the daily-closing tests share: a company to close (the seed sets of
// the posting run, account classes 8 and 3, packaging, shipping and
// insurance accounts, the accounts of the EU acquisition), invoices written
// with SQL, the script fragments of the dialogs 10201 and 10202, and the
// booking rows as the tests compare them.
#include <map>
#include <string>
#include <vector>

#include "kivtest/kivtest.h"

namespace daycloseTest {

constexpr int AUF = 10052;
constexpr int BES = 10055;

class Firma : public kivtest::Company {
 public:
  Firma();
  kivtest::RunResult run(int modul, const kivtest::Script& script, const std::string& today = kivtest::defaultToday);
};

// An invoice head; the VAT total is the sum of the amounts per key.
struct Kopf {
  long nr = 1;
  std::string relation = "RA";
  std::string datum = "2024-03-10";
  double brutto = 119.00;
  double op = 0;
  double schon = 0;
  int mahnkennz = 0;
  long bezug = 0;
  bool gesperrt = false;
  bool mwst = true;
  bool eu = false;
  std::string land = "D";
  std::string waehrung = "EUR";
  long partner = 0;  // 0: 100001 on the sales side, 200001 on the purchase side
  double verpackung = 0;
  double versand = 0;
  std::map<int, double> steuer = {{1, 19.00}};
};

struct Position {
  double betrag = 100.00;
  int schluessel = 1;
  int gruppe = 0;
  int art = 1;
};

// The INSERTs of the head and its positions on the side of the module.
std::string rechnung(int modul, const Kopf& kopf, const std::vector<Position>& positionen);

// n sales invoices of December 2026 (numbers from 900001), five positions of
// 100.00 at 19 % each, for the demo company's customers.
std::string vieleRechnungen(long n);

// Primanota, one row each: Buchungsnr|Position|Periode|BK|Buchungstext|Belegnr|Bezugnr|
// Sollkonto|Sollbetrag|Habenkonto|Habenbetrag|UStArt|UStSchl|LandNr.
std::vector<std::string> buchungen(kivtest::Company& firma);
// The heads of a side: Nr Gebucht SchonGebucht (two decimals).
std::vector<std::string> koepfe(kivtest::Company& firma, int modul);

// The main dialog opens and the run is started.
extern const kivtest::Fragment starten;
// The run has ended: the main dialog is back and is closed.
extern const kivtest::Fragment schliessen;
// The answer to a box of the set "DAYCLOSE".
kivtest::Fragment antwort(const std::string& button, int number);
// A whole run: start, the answers, close.
kivtest::Script abschluss(const std::vector<kivtest::Fragment>& antworten);

}  // namespace daycloseTest
