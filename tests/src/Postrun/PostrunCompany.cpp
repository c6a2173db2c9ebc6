/*
 * Builds a throwaway company on disk, lets kivhost work on it and reads the results back as text.
 * The constructor has kivhost create the database and then loads the base data; after that a test
 * adds rows with sql, plays a script with run and looks at the outcome with rows or value. The
 * database file is the only link between these steps, and each call opens and closes its own
 * connection, so none is held while kivhost runs. The free functions produce the SQL and the
 * script text that go in.
 */
#include "PostrunCompany.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

// Row 0 of Konstanten carries the collective, carry-forward and error accounts, rows 1 and 2 the
// VAT keys. Expected values in the tests rest on these numbers. Customer 100003 has country 3 and
// serves as the foreign one; the other customers and both suppliers have country 1.
const char* const kStammdaten = R"SQL(
INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet, HauswaehrungJN)
  VALUES (1, 'Deutschland', 'D', 'EUR', 'Euro', 1.0, 1), (2, 'Europäische Union', 'EU', 'EUR', 'Euro', 1.0, 0);
INSERT INTO Konstanten (Nr, MwStKto, SkontoaufwandKto, VStKto, SkontoertragKto, Steuersatz, BeginnPeriode, BeginnJahr,
    ForderungInlandKto, ForderungAuslandKto, VerbindlInlandKto, VerbindlAuslandKto, SaldovortragKto, FehlerKto)
  VALUES (0, 0, 0, 0, 0, 0, 1, 2024, 314000, 314100, 331000, 331100, 398000, 399999);
INSERT INTO Konstanten (Nr, MwStKto, SkontoaufwandKto, VStKto, SkontoertragKto, Steuersatz)
  VALUES (1, 377600, 373600, 315760, 387360, 19), (2, 377610, 373610, 315710, 387310, 7);
INSERT INTO Konstanten (Nr) VALUES (3), (4), (5), (6), (7), (8), (9), (10), (11), (12);
INSERT INTO Sachkonten (Nr, Bezeichnung, AktivPassivKonto) VALUES
  (312000, 'Bank', 1), (314000, 'Forderungen Inland', 1), (314100, 'Forderungen Ausland', 1),
  (331000, 'Verbindlichkeiten Inland', 1), (331100, 'Verbindlichkeiten Ausland', 1),
  (315760, 'Vorsteuer 19 %', 1), (315710, 'Vorsteuer 7 %', 1),
  (377600, 'Umsatzsteuer 19 %', 1), (377610, 'Umsatzsteuer 7 %', 1),
  (373600, 'Gewährte Skonti 19 %', 0), (373610, 'Gewährte Skonti 7 %', 0),
  (387360, 'Erhaltene Skonti 19 %', 0), (387310, 'Erhaltene Skonti 7 %', 0),
  (384000, 'Erlöse 19 % USt', 0), (383000, 'Erlöse 7 % USt', 0), (354000, 'Wareneingang 19 % Vorsteuer', 0),
  (398000, 'Saldenvorträge', 0), (399999, 'Fehlerkonto', 0);
INSERT INTO Kunden (Nr, Name1, LandNr) VALUES (100001, 'Müller GmbH', 1), (100002, 'Schmidt KG', 1),
  (100003, 'Durand SARL', 3);
INSERT INTO Lieferanten (Nr, Name1, LandNr) VALUES (200001, 'Großhandel Nord', 1), (200002, 'Bürobedarf Süd', 1);
)SQL";

}  // namespace

// company_ is built from temp_, so temp_ has to be declared before it in the class. The base data
// can go in only after "init" has succeeded, because the inserts need existing tables.
PostrunCompany::PostrunCompany() : company_(temp_ / "firma") {
  auto init = kivtest::runKivhost({"init", company_});
  if (init.status != 0) throw std::runtime_error("kivhost init: " + init.err);
  sql(kStammdaten);
}

void PostrunCompany::sql(const std::string& statements) const {
  sqlite3* db = nullptr;
  if (sqlite3_open(database().c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + database());
  char* error = nullptr;
  const int rc = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error);
  std::string text = error ? error : "";
  // SQLite allocates the message, so it is copied into text first and then released; freeing a
  // null pointer is harmless when there was no error.
  sqlite3_free(error);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("SQL failed: " + text + "\n" + statements);
}

std::vector<std::string> PostrunCompany::rows(const std::string& query) const {
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_open_v2(database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, query.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    // The message belongs to the connection and has to be copied before the close.
    std::string text = sqlite3_errmsg(db);
    sqlite3_close(db);
    throw std::runtime_error("query failed: " + text + "\n" + query);
  }
  std::vector<std::string> result;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      if (c) row += ' ';
      // SQLite returns a null pointer for a NULL value, which is written out as "NULL". Columns
      // are joined by a blank, so account 314000 with figure 1 reads "314000 1".
      const unsigned char* text = sqlite3_column_text(stmt, c);
      row += text ? reinterpret_cast<const char*>(text) : "NULL";
    }
    result.push_back(row);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return result;
}

// Gives the first row with its columns joined; no row at all and a single empty text both come
// back as an empty string.
std::string PostrunCompany::value(const std::string& query) const {
  std::vector<std::string> r = rows(query);
  return r.empty() ? std::string() : r.front();
}

kivtest::KivhostResult PostrunCompany::run(const std::string& script, const std::string& today) const {
  const std::string file = temp_ / "lauf.kivs";
  kivtest::writeFile(file, script);
  return kivtest::runKivhost({"run", company_, "10058", "--script", file, "--today", today});
}

std::string insertRows(const std::vector<Zeile>& zeilen) {
  std::string sql;
  for (const Zeile& z : zeilen) {
    char line[512];
    // The document number is derived from the booking number, so booking 13 gets 4013, and the
    // text from number and position, "Buchung 13/1". Codes are pasted between quotes and must not
    // contain any themselves.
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

std::string runScript(int periode, const std::vector<std::string>& answers) {
  std::string s = "kiv-script 1\nexpect-window 10601\nset 1001 " + std::to_string(periode) +
                  "\nclick 14\nexpect-window 10602\n";
  // The answers come between the start of the run and the reading of the result controls, so they
  // must deal with each box in the order it appears.
  for (const std::string& a : answers) s += a + "\n";
  s += "show 9\nshow 10\nshow 11\nshow 12\nshow 13\nshow 15\nclick 1\nexpect-window 10601\nclick 2\n";
  return s;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
