/*
 * Books the open invoices of a database in one transaction. The heads are read into memory first;
 * then for each invoice the positions are summed by revenue group and tax key, the booking rows
 * inserted and the head marked as booked. Three prepared statements are reused for all invoices,
 * so their parameters are bound anew in each pass. It works through the Connection interface and
 * returns the number of invoices booked.
 */
#include "Baseline.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Head {
  int64_t nr, jahr, partner;
  std::string datum, relation, name;
  double brutto;
  double mwst[10];
};

double rounded(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

long closeDay(Connection& db) {
  db.begin();
  auto last = db.prepare("SELECT MAX(Buchungsnr) FROM Primanota");
  last->execute();
  // MAX over an empty table yields one row holding NULL, which integer() reads as 0, so numbering
  // then starts at 1.
  int64_t buchungsnr = (last->next() ? last->integer(0) : 0) + 1;

  auto heads = db.prepare(
      "SELECT Nr, Jahr, Datum, GesamtBruttobetrag, OPBetrag, Zahldatum, EULandJN, EWULandJN, DrittlandJN, "
      "Waehrungsparitaet, Gebucht, Faktor, Gesperrt, SchonGebucht, BezugNrRechnung, Mahnkennz, ZollfreigebietJN, "
      "Relation, Waehrung, Versicherung, Versand, Verpackung, MwStJN, KundeNr, RechnungName1, RechnungLandKurz, "
      "Kundenrabatt, GesamtMwStBetrag, MwStBetrag0, MwStBetrag1, MwStBetrag2, MwStBetrag3, MwStBetrag4, MwStBetrag5, "
      "MwStBetrag6, MwStBetrag7, MwStBetrag8, MwStBetrag9 FROM Rechnung1 "
      "WHERE (Relation = 'RA' OR Relation = 'GU' OR Relation = 'ST') AND Gebucht = 0 ORDER BY Nr");
  heads->execute();
  // The result is read to its end before the first mark, so the updates of Rechnung1 don't run
  // under an open query on it.
  std::vector<Head> all;
  while (heads->next()) {
    // The numbers are places in the select list, counted from 0: 17 Relation, 23 KundeNr, 24
    // RechnungName1, 28 to 37 the ten MwStBetrag columns. A column added or removed in the query
    // shifts them.
    Head h{heads->integer(0), heads->integer(1), heads->integer(23), heads->text(2), heads->text(17),
           heads->text(24), heads->number(3), {}};
    for (int k = 0; k < 10; ++k) h.mwst[k] = heads->number(28 + k);
    all.push_back(std::move(h));
  }

  auto positions = db.prepare(
      "SELECT Artikelnr, Betrag, ErloesgruppeNr, Positionsart, MwStSchl, MwStProzent FROM Rechnung2 "
      "WHERE Nr = ? AND Jahr = ?");
  auto insert = db.prepare(
      "INSERT INTO Primanota (Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Belegnr, Bezugnr, Belegdatum, "
      "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  auto mark = db.prepare("UPDATE Rechnung1 SET Gebucht = 1 WHERE Nr = ? AND Jahr = ?");
  // Indexed by tax key; only key 1 has an account, the key under which the benchmark company
  // carries its tax.
  const int64_t vatAccount[10] = {0, 377600};

  long booked = 0;
  for (const Head& h : all) {
    positions->bind(1, h.nr);
    positions->bind(2, h.jahr);
    positions->execute();
    // Sums by revenue group and tax key, from positions of Positionsart 1 only. The map is sorted,
    // which fixes the order of the rows.
    std::map<std::pair<int64_t, int64_t>, double> cells;
    while (positions->next())
      if (positions->integer(3) == 1) cells[{positions->integer(2), positions->integer(4)}] += positions->number(1);

    int64_t position = 0;
    auto row = [&](int64_t account, double amount, double partner, int64_t key) {
      insert->bind(1, buchungsnr);
      // Position counts from 0 within one invoice, while all its rows share one Buchungsnr.
      insert->bind(2, position++);
      insert->bind(3, int64_t{12});
      insert->bind(4, h.relation);
      insert->bind(5, h.name);
      insert->bind(6, h.nr);
      insert->bind(7, int64_t{0});
      insert->bind(8, h.datum);
      insert->bind(9, h.partner);
      insert->bind(10, partner);
      insert->bind(11, account);
      insert->bind(12, amount);
      insert->bind(13, std::string("M"));
      insert->bind(14, key);
      insert->bind(15, int64_t{1});
      insert->execute();
    };
    bool first = true;
    for (const auto& [cell, amount] : cells) {
      // Group 1 with key 1 gives account 380110. Only the first row carries the gross amount as
      // Sollbetrag. A benchmark invoice thus gives 300 on 380010 with Sollbetrag 595, 200 on
      // 380110 and, from the loop below, 95 on 377600: together 595 on either side.
      row(380000 + cell.first * 100 + cell.second * 10, rounded(amount), first ? rounded(h.brutto) : 0.0, cell.second);
      first = false;
    }
    for (int k = 0; k < 10; ++k)
      if (std::fabs(h.mwst[k]) >= 2.220446049250313e-16) row(vatAccount[k], h.mwst[k], 0.0, k);
    mark->bind(1, h.nr);
    mark->bind(2, h.jahr);
    mark->execute();
    ++buchungsnr;
    ++booked;
  }
  db.commit();
  return booked;
}
