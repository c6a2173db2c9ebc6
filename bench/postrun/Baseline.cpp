/*
 * Moves one period's rows from Primanota to Journal in a single transaction and keeps the Umsatz
 * totals in step. postPeriod builds a Run, whose constructor prepares the statements, and post
 * drives the rest. While rows are posted, collect gathers sums per collective or VAT-key account
 * in sums_; generated turns them into journal rows and so has to run after the last row. A Run
 * serves one post, as sums_ and the key accounts are not cleared.
 */
#include "Baseline.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// The member order matters: readRows and generated fill a Row by position.
struct Row {
  int64_t nr, buchungsnr, position, belegnr, bezugnr, sollkonto, habenkonto, ustschl, landnr;
  std::string bk, text, belegdatum, ustart;
  double soll, haben;
};

// kind is 1 for a collective account and 2 for a VAT-key account; order ranks the accounts by
// first posting, from 1.
struct Sums {
  double soll = 0, haben = 0;
  int kind = 0;
  int order = 0;
};

struct Fixed {
  int64_t fordInl = 0, fordAusl = 0, verbInl = 0, verbAusl = 0;
  std::vector<int64_t> keyAccounts;
};

class Run {
 public:
  Run(Connection& db, int period) : db_(db), period_(period) {
    const std::string p = std::to_string(period);
    // Column names cannot be bound as parameters, so they go into the SQL text. Period 3 gives
    // P3Soll, P3Haben, P1_P13_SollSumme and P1_P13_HabenSumme.
    const std::string half = period <= 13 ? "P1_P13_" : "P14_P25_";
    const std::string cols[5] = {"Saldovortrag", "P" + p + "Soll", "P" + p + "Haben", half + "SollSumme",
                                 half + "HabenSumme"};
    lookup_[0] = db.prepare("SELECT Nr FROM Kunden WHERE Nr = ?");
    lookup_[1] = db.prepare("SELECT Nr FROM Lieferanten WHERE Nr = ?");
    lookup_[2] = db.prepare("SELECT Nr FROM Sachkonten WHERE Nr = ?");
    totals_ = db.prepare("SELECT Kto, " + cols[0] + ", " + cols[1] + ", " + cols[2] + ", " + cols[3] + ", " + cols[4] +
                         " FROM Umsatz WHERE Kto = ?");
    update_ = db.prepare("UPDATE Umsatz SET " + cols[0] + " = ?, " + cols[1] + " = ?, " + cols[2] + " = ?, " +
                         cols[3] + " = ?, " + cols[4] + " = ? WHERE Kto = ?");
    insert_ = db.prepare("INSERT INTO Umsatz (Kto, " + cols[0] + ", " + cols[1] + ", " + cols[2] + ", " + cols[3] +
                         ", " + cols[4] + ") VALUES (?, ?, ?, ?, ?, ?)");
    journal_ = db.prepare(
        "INSERT INTO Journal (Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, "
        "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    delete_ = db.prepare("DELETE FROM Primanota WHERE Nr = ?");
  }

  BaselineResult post() {
    BaselineResult result;
    db_.begin();
    readFixed();
    // readRows returns the whole period in memory, so its select is finished before the deletes
    // change Primanota.
    for (const Row& r : readRows()) {
      side(r.habenkonto, 0, r.haben, r.ustart);
      side(r.sollkonto, r.soll, 0, r.ustart);
      journal(r);
      delete_->bind(1, r.nr);
      delete_->execute();
      ++result.rows;
    }
    result.generated = generated();
    db_.commit();
    return result;
  }

 private:
  void readFixed() {
    auto s = db_.prepare(
        "SELECT Nr, MwStKto, SkontoaufwandKto, VStKto, SkontoertragKto, ForderungInlandKto, ForderungAuslandKto, "
        "VerbindlInlandKto, VerbindlAuslandKto FROM Konstanten WHERE Nr >= 0 ORDER BY Nr");
    s->execute();
    // At most ten rows count. Key accounts that are 0 do no harm, as collect compares them with
    // ledger numbers from 300001 on.
    for (int i = 0; i < 10 && s->next(); ++i) {
      if (s->integer(0) == 0) {
        fixed_.fordInl = s->integer(5);
        fixed_.fordAusl = s->integer(6);
        fixed_.verbInl = s->integer(7);
        fixed_.verbAusl = s->integer(8);
      }
      for (int c = 1; c <= 4; ++c) fixed_.keyAccounts.push_back(s->integer(c));
    }
  }

  std::vector<Row> readRows() {
    auto s = db_.prepare(
        "SELECT Nr, Buchungsnr, Position, BK, Buchungstext, Belegnr, Bezugnr, Belegdatum, Sollkonto, Sollbetrag, "
        "Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr FROM Primanota WHERE Buchungsperiode = ? "
        "ORDER BY Buchungsnr, Position");
    s->bind(1, static_cast<int64_t>(period_));
    s->execute();
    std::vector<Row> rows;
    while (s->next())
      rows.push_back({s->integer(0), s->integer(1), s->integer(2), s->integer(5), s->integer(6), s->integer(8),
                      s->integer(10), s->integer(13), s->integer(14), s->text(3), s->text(4), s->text(7), s->text(12),
                      s->number(9), s->number(11)});
    return rows;
  }

  // Posts one side of a row; the caller passes 0 for the other side. A zero amount touches neither
  // totals nor sums, though the row still reaches the journal.
  void side(int64_t account, double soll, double haben, const std::string& ustart) {
    if (std::fabs(soll + haben) < DBL_EPSILON) return;
    // The first digit picks the master table: 100001 gives 0 for Kunden, 312000 gives 2 for
    // Sachkonten. Account numbers must begin with 1, 2 or 3, as lookup_ has three entries.
    const int table = std::to_string(account)[0] - '1';
    Statement& lookup = *lookup_[table];
    lookup.bind(1, account);
    lookup.execute();
    if (!lookup.next()) throw DatabaseError{"account " + std::to_string(account) + " missing"};
    totals(account, soll, haben);
    collect(account, soll, haben, ustart == "M" || ustart == "V");
  }

  void totals(int64_t account, double soll, double haben) {
    totals_->bind(1, account);
    totals_->execute();
    if (totals_->next()) {
      // The opening balance is written back unchanged; a debit of 119 on a P3Soll of 100 stores
      // 219.
      update_->bind(1, totals_->number(1));
      update_->bind(2, totals_->number(2) + soll);
      update_->bind(3, totals_->number(3) + haben);
      update_->bind(4, totals_->number(4) + soll);
      update_->bind(5, totals_->number(5) + haben);
      update_->bind(6, account);
      update_->execute();
    } else {
      insert_->bind(1, account);
      insert_->bind(2, 0.0);
      insert_->bind(3, soll);
      insert_->bind(4, haben);
      insert_->bind(5, soll);
      insert_->bind(6, haben);
      insert_->execute();
    }
  }

  void collect(int64_t account, double soll, double haben, bool domestic) {
    int64_t key;
    int kind;
    if (account >= 300001 && account <= 399999) {
      bool isKey = false;
      for (int64_t k : fixed_.keyAccounts) isKey = isKey || k == account;
      if (!isKey) return;
      key = account;
      kind = 2;
    } else {
      kind = 1;
      if (account >= 100001 && account <= 199999)
        key = domestic ? fixed_.fordInl : fixed_.fordAusl;
      else if (account >= 200001 && account <= 299999)
        key = domestic ? fixed_.verbInl : fixed_.verbAusl;
      else
        key = 0;
    }
    // try_emplace leaves an existing entry alone, so kind and order are set once. size() already
    // counts the new entry, so the first gets 1.
    auto [it, added] = sums_.try_emplace(key);
    if (added) {
      it->second.kind = kind;
      it->second.order = static_cast<int>(sums_.size());
    }
    it->second.soll += soll;
    it->second.haben += haben;
  }

  void journal(const Row& r) {
    Statement& j = *journal_;
    j.bind(1, r.buchungsnr);
    // The position within the booking goes into the column Status.
    j.bind(2, r.position);
    j.bind(3, static_cast<int64_t>(period_));
    j.bind(4, r.bk);
    j.bind(5, r.text);
    j.bind(6, r.belegnr);
    j.bind(7, r.bezugnr);
    j.bind(8, r.belegdatum);
    j.bind(9, r.sollkonto);
    j.bind(10, r.soll);
    j.bind(11, r.habenkonto);
    j.bind(12, r.haben);
    j.bind(13, r.ustart);
    j.bind(14, r.ustschl);
    j.bind(15, r.landnr);
    j.execute();
  }

  long generated() {
    std::vector<std::pair<int64_t, Sums>> entries(sums_.begin(), sums_.end());
    // The map runs by account number; sorting by order restores the sequence of first postings.
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.second.order < b.second.order; });
    long count = 0;
    for (auto& [account, s] : entries) {
      int written = 0;
      for (int side = 0; side < 2; ++side) {
        const double amount = side == 0 ? s.soll : s.haben;
        if (std::fabs(amount) < DBL_EPSILON) continue;
        // The counter account 300000 takes the other side with amount 0. Sums of 500 debit and 200
        // credit on 314000 give two rows: 314000 against 300000 with 500 debit, then 300000
        // against 314000 with 200 credit.
        Row r{0, 0, 0, 0, 0, side == 0 ? account : 300000, side == 0 ? 300000 : account, 0, 1,
              s.kind == 2 ? "SB" : "AB", "Sammelbuchung", "2024-03-31", "-", side == 0 ? amount : 0,
              side == 0 ? 0 : amount};
        journal(r);
        ++written;
      }
      count += written;
      // A key account's totals were already written row by row in side; a collective account gets
      // its own here, both sides in one call.
      if (s.kind == 1 && written) {
        lookup_[2]->bind(1, account);
        lookup_[2]->execute();
        if (!lookup_[2]->next()) throw DatabaseError{"collective account " + std::to_string(account) + " missing"};
        totals(account, s.soll, s.haben);
      }
    }
    return count;
  }

  Connection& db_;
  int period_;
  Fixed fixed_;
  std::map<int64_t, Sums> sums_;
  std::unique_ptr<Statement> lookup_[3], totals_, update_, insert_, journal_, delete_;
};

}  // namespace

BaselineResult postPeriod(Connection& db, int period) { return Run(db, period).post(); }
