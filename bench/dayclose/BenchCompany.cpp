/*
 * Fills an existing company database with fixed master data and a chosen number of invoices, all
 * in one transaction through the sqlite3 connection. Heads and positions are generated inside
 * SQLite by recursive counters, so two statements write any number of rows. Their amounts have to
 * agree with each other, as the closing books both.
 */
#include "BenchCompany.h"

#include "Statements.h"

void fillBenchCompany(const std::string& databaseFile, long invoices) {
  auto db = openSqlite(databaseFile);
  db->begin();
  const char* const fest[] = {
      "INSERT INTO Konstanten (Nr, MwStKto, VStKto, Steuersatz, BeginnPeriode, BeginnJahr, KontenklasseRA, "
      "KontenklasseWE, FehlerKto, VersandkostenKto, VerpackungKto, VersicherungKto, VersandUStSchl, "
      "VerpackungUStSchl, VersicherungUStSchl) VALUES (0, 0, 0, 0, 1, 2026, 8, 3, 399999, 387200, 387100, 387300, 1, "
      "1, 1), (1, 377600, 315760, 19, 0, 0, 0, 0, 0, 387200, 387100, 387300, 0, 0, 0)",
      "INSERT INTO Konstanten (Nr) VALUES (2), (3), (4), (5), (6), (7), (8), (9), (10), (11), (12)",
      "INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet, HauswaehrungJN) "
      "VALUES (1, 'Deutschland', 'D', 'EUR', 'Euro', 1.0, 1), (2, 'Europäische Union', 'EU', 'EUR', 'Euro', 1.0, 0)",
      "INSERT INTO Firmendaten (Nr, Name1, LandNr, LandKurz) VALUES (1, 'Benchmark GmbH', 1, 'D')",
  };
  for (const char* sql : fest) db->prepare(sql)->execute();
  // The counter i is the invoice number. Days run from 01 to 20 and customers from 100001 to
  // 100500: invoice 20 gets day 01 and customer 100021. The counter's first row comes before the
  // limit is tested, so even a count of 0 writes one head.
  auto koepfe = db->prepare(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
      "INSERT INTO Rechnung1 (Nr, Jahr, Datum, GesamtBruttobetrag, OPBetrag, Relation, Waehrung, MwStJN, KundeNr, "
      "RechnungName1, RechnungLandKurz, GesamtMwStBetrag, MwStBetrag1) "
      "SELECT i, 2026, '2026-12-' || printf('%02d', 1 + i % 20), 595.00, 595.00, 'RA', 'EUR', 1, 100001 + i % 500, "
      "'Kunde ' || (100001 + i % 500), 'D', 95.00, 95.00 FROM n");
  koepfe->bind(1, static_cast<int64_t>(invoices));
  koepfe->execute();
  // Here i counts from 0 over all positions. i / 5 + 1 is the invoice, and i % 5 / 3 gives the
  // groups 0, 0, 0, 1, 1. Five times 100.00 plus 19 % is the 595.00 of the head.
  auto positionen = db->prepare(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? - 1) "
      "INSERT INTO Rechnung2 (Nr, Jahr, Position, Betrag, ErloesgruppeNr, Positionsart, MwStSchl, MwStProzent) "
      "SELECT i / 5 + 1, 2026, i % 5 + 1, 100.00, i % 5 / 3, 1, 1, 19.0 FROM n");
  positionen->bind(1, static_cast<int64_t>(invoices * 5));
  positionen->execute();
  db->commit();
}
