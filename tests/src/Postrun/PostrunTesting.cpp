/*
 * Prepares what a posting-run test needs: a test passes booking rows through insertRows to the
 * company's SQL, then gives the script of periodeBuchen to Firma::run, which starts module 10058
 * on that company. The script fragments follow the dialogs, main dialog, progress dialog, main
 * dialog again, so they have to be joined in that order.
 */
#include "PostrunTesting.h"

#include <cstdio>

namespace postruntest {

Firma::Firma() { seed({"currencies", "posting-constants", "small-ledger"}); }

kivtest::RunResult Firma::run(const kivtest::Script& script, const std::string& today) {
  return kivtest::ModuleRun(*this, 10058).script(script).today(today).run();
}

std::string insertRows(const std::vector<Zeile>& zeilen) {
  std::string sql;
  for (const Zeile& z : zeilen) {
    // A statement must fit into 511 characters, and bk and ustart must hold no single quote, since
    // they go into the SQL text as they are.
    char line[512];
    std::snprintf(line, sizeof line,
                  "INSERT INTO Primanota (Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Belegnr, Bezugnr, "
                  "Belegdatum, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) VALUES "
                  "(%d, %d, %d, '%s', 'Buchung %d/%d', %d, 0, '2024-03-10', %ld, %.2f, %ld, %.2f, '%s', %d, 1);\n",
                  z.buchungsnr, z.position, z.periode, z.bk.c_str(), z.buchungsnr, z.position, 4000 + z.buchungsnr,
                  z.soll, z.sollbetrag, z.haben, z.habenbetrag, z.ustart.c_str(), z.ustschl);
    sql += line;
  }
  return sql;
}

kivtest::Fragment periodeStarten(int periode) {
  return {"Periode " + std::to_string(periode) + " starten",
          {"expect-window 10601", "set 1001 " + std::to_string(periode), "click 14"}};
}

const kivtest::Fragment fortschrittOffen{"Fortschritt offen", {"expect-window 10602"}};
const kivtest::Fragment zaehlerZeigen{"Zähler zeigen", {"show 9", "show 10", "show 11", "show 12", "show 13", "show 15"}};
const kivtest::Fragment beideSchliessen{"beide Dialoge schließen", {"click 1", "expect-window 10601", "click 2"}};

kivtest::Script periodeBuchen(int periode, const std::vector<std::string>& answers) {
  // The answers stand between the opening of the progress dialog and the counters, so they suit
  // boxes that appear while that dialog is open.
  return kivtest::Script{periodeStarten(periode), fortschrittOffen, {"Meldungen des Laufs", answers}, zaehlerZeigen,
                         beideSchliessen};
}

}  // namespace postruntest
