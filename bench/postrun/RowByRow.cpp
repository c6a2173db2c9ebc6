/*
 * Posts one period of Primanota row by row, with statements prepared once in the constructor. For
 * each row the credit and then the debit side add to Umsatz and to the in-memory entries_; then
 * the row is copied to Journal and deleted. When all rows are through, entries_ yields the
 * generated journal rows and the totals of the collective accounts, still in the same transaction.
 * The key figures follow in a second one.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Baselines.h"

namespace {

// Filled by position in readRows and generated, so the member order (integers, texts, amounts) has
// to match both initializer lists. It is not the column order of the query, and two swapped
// integers would still compile.
struct Row {
  int64_t nr, buchungsnr, position, belegnr, bezugnr, sollkonto, habenkonto, ustschl, landnr;
  std::string bk, text, belegdatum, ustart;
  double soll, haben;
};

// Running sums of one account. entries_ holds an account once, in the order of first use, which
// becomes the order of the generated journal rows.
struct Entry {
  int64_t account;
  int kind;  // 1 collective, 2 VAT-key account
  Sums sums;
};

class Run {
 public:
  Run(Connection& db, const PostingFacts& facts) : db_(db), f_(facts) {
    const std::string* c = f_.columns;
    lookup_[0] = db.prepare("SELECT Nr, LandNr FROM Kunden WHERE Nr = ?");
    lookup_[1] = db.prepare("SELECT Nr, LandNr FROM Lieferanten WHERE Nr = ?");
    lookup_[2] = db.prepare("SELECT Nr, 0 FROM Sachkonten WHERE Nr = ?");
    newAccount_ = db.prepare("INSERT INTO Sachkonten (Nr, Bezeichnung) VALUES (?, 'Automatisch angelegt')");
    // The five columns are opening, debit, credit, debit and credit: c[3] and c[4] take the same
    // amounts as c[1] and c[2]. update_ binds Kto last, insert_ binds it first.
    totals_ = db.prepare("SELECT Kto, " + c[0] + ", " + c[1] + ", " + c[2] + ", " + c[3] + ", " + c[4] +
                         " FROM Umsatz WHERE Kto = ?");
    update_ = db.prepare("UPDATE Umsatz SET " + c[0] + " = ?, " + c[1] + " = ?, " + c[2] + " = ?, " + c[3] +
                         " = ?, " + c[4] + " = ? WHERE Kto = ?");
    insert_ = db.prepare("INSERT INTO Umsatz (Kto, " + c[0] + ", " + c[1] + ", " + c[2] + ", " + c[3] + ", " + c[4] +
                         ") VALUES (?, ?, ?, ?, ?, ?)");
    journal_ = db.prepare(
        "INSERT INTO Journal (Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, "
        "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    delete_ = db.prepare("DELETE FROM Primanota WHERE Nr = ?");
  }

  void post() {
    db_.begin();
    for (Row& r : readRows()) {
      // Both sides come before the journal, because side may put the error account into the row
      // and the journal has to show the account really posted to.
      side(r, true);
      side(r, false);
      journal(r);
      delete_->bind(1, r.nr);
      delete_->execute();
    }
    generated();
    db_.commit();
    keyFigures();
  }

 private:
  // Reads the whole period into memory first, so no cursor is open on Primanota while post deletes
  // its rows.
  std::vector<Row> readRows() {
    auto s = db_.prepare(
        "SELECT Nr, Buchungsnr, Position, BK, Buchungstext, Belegnr, Bezugnr, Belegdatum, Sollkonto, Sollbetrag, "
        "Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr FROM Primanota WHERE Buchungsperiode = ? "
        "ORDER BY Buchungsnr, Position, Nr");
    s->bind(1, static_cast<int64_t>(f_.period));
    s->execute();
    std::vector<Row> rows;
    while (s->next())
      rows.push_back({s->integer(0), s->integer(1), s->integer(2), s->integer(5), s->integer(6), s->integer(8),
                      s->integer(10), s->integer(13), s->integer(14), s->text(3), s->text(4), s->text(7), s->text(12),
                      s->number(9), s->number(11)});
    return rows;
  }

  // The master table by the first character of the number; found tells the
  // country of the master row through `land`.
  bool exists(int64_t account, int64_t& land) {
    // Zero starts with '0' and a negative number with '-', so both fail the range test; 200123
    // goes to lookup_[1], Lieferanten.
    const char first = std::to_string(account)[0];
    if (first < '1' || first > '3') return false;
    Statement& s = *lookup_[first - '1'];
    s.bind(1, account);
    s.execute();
    if (!s.next()) return false;
    land = s.integer(1);
    return true;
  }

  void side(Row& r, bool credit) {
    int64_t& account = credit ? r.habenkonto : r.sollkonto;
    const double amount = credit ? r.haben : r.soll;
    Sums a;
    double& own = credit ? a.haben : a.soll;
    bool posted = true;
    // An opening row goes into eb, with credit negative: 100 on the credit side gives eb = -100.
    // On saldovortragKto the same 100 stays in haben. Opening rows count as posted even with
    // amount zero.
    if (r.bk == "EB") {
      if (account != f_.saldovortragKto)
        a.eb = credit ? -amount : amount;
      else
        own = amount;
    } else {
      posted = significant(amount);
      if (posted) own = amount;
    }
    int64_t land = 0;
    if (exists(account, land)) {
      // A side without a significant amount leaves Umsatz alone but still reaches collect with
      // zero sums, so that its account takes its place in entries_.
      if (posted) totals(account, a);
      collect(account, a, r.ustart, f_.country == 0 || land == 0 || land == f_.country);
    } else if (isLedger(account)) {
      newAccount_->bind(1, account);
      newAccount_->execute();
      // Not tied to posted: a newly created account gets its totals row even from a zero amount.
      totals(account, a);
      collect(account, a, r.ustart, true);
    } else {
      account = f_.fehlerKto;
      if (posted) toErrorAccount(a);
      collect(account, a, r.ustart, true);
    }
  }

  bool inLedger(int64_t account) {
    lookup_[2]->bind(1, account);
    lookup_[2]->execute();
    return lookup_[2]->next();
  }

  void toErrorAccount(const Sums& a) {
    // Checked before anything is written to the error account; the exception leaves post before
    // its commit.
    if (!inLedger(f_.fehlerKto)) throw DatabaseError{"the error account is missing"};
    totals(f_.fehlerKto, a);
  }

  // Reads the stored sums anew on each call, so when both sides of a row name the same account,
  // the second adds to what the first has written.
  void totals(int64_t account, const Sums& a) {
    totals_->bind(1, account);
    totals_->execute();
    if (totals_->next()) {
      update_->bind(1, totals_->number(1) + a.eb);
      update_->bind(2, totals_->number(2) + a.soll);
      update_->bind(3, totals_->number(3) + a.haben);
      update_->bind(4, totals_->number(4) + a.soll);
      update_->bind(5, totals_->number(5) + a.haben);
      update_->bind(6, account);
      update_->execute();
    } else {
      insert_->bind(1, account);
      insert_->bind(2, a.eb);
      insert_->bind(3, a.soll);
      insert_->bind(4, a.haben);
      insert_->bind(5, a.soll);
      insert_->bind(6, a.haben);
      insert_->execute();
    }
  }

  void collect(int64_t account, const Sums& a, const std::string& ustart, bool domesticByMaster) {
    int64_t key;
    int kind;
    if (isLedger(account)) {
      if (!f_.isKeyAccount(account)) return;
      key = account;
      kind = 2;
    } else {
      // The row's own UStArt wins over the master row: M and V mean domestic, m and v foreign, and
      // only other values fall back to domesticByMaster.
      const bool domestic =
          ustart == "M" || ustart == "V" || (ustart != "m" && ustart != "v" && domesticByMaster);
      key = f_.collectiveOf(account, domestic);
      kind = 1;
    }
    for (Entry& e : entries_)
      if (e.account == key) {
        e.sums.eb += a.eb;
        e.sums.soll += a.soll;
        e.sums.haben += a.haben;
        return;
      }
    entries_.push_back({key, kind, a});
  }

  void journal(const Row& r) {
    Statement& j = *journal_;
    j.bind(1, r.buchungsnr);
    // The position is stored in the Status column.
    j.bind(2, r.position);
    j.bind(3, static_cast<int64_t>(f_.period));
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

  void generated() {
    for (const Entry& e : entries_) {
      const Sums sums = withoutRest(e.sums);
      const std::vector<GeneratedRow> rows = f_.generatedRows(e.kind, sums);
      for (const GeneratedRow& g : rows)
        journal({0, 0, 0, 0, 0, g.credit ? kCounterAccount : e.account, g.credit ? e.account : kCounterAccount, 0,
                 f_.homeCurrency, g.bk, g.text, f_.date, "-", g.credit ? 0.0 : g.amount, g.credit ? g.amount : 0.0});
      // The sides have already added VAT-key accounts to Umsatz as ordinary ledger accounts, so
      // adding them here would count them twice. Collective accounts get their sums only here, and
      // only if rows were generated.
      if (e.kind == 2 || rows.empty()) continue;
      if (inLedger(e.account))
        totals(e.account, sums);
      else
        toErrorAccount(sums);
    }
  }

  void keyFigures() {
    db_.begin();
    auto s = db_.prepare(
        "SELECT Nr, AktivPassivSaldo, Saldovortrag, P1_P13_SollSumme, P1_P13_HabenSumme FROM Kiv_BWLKennzeichen "
        "WHERE AktivPassivKonto = 1");
    s->execute();
    // Changes are gathered first and written once the query is read to its end, so no UPDATE runs
    // on Sachkonten under an open cursor.
    std::vector<std::pair<int64_t, int64_t>> changed;
    while (s->next()) {
      const int64_t figure = keyFigure(s->number(2) + s->number(3) - s->number(4));
      if (figure != s->integer(1)) changed.emplace_back(s->integer(0), figure);
    }
    auto set = db_.prepare("UPDATE Sachkonten SET AktivPassivSaldo = ? WHERE Nr = ?");
    for (auto [nr, figure] : changed) {
      set->bind(1, figure);
      set->bind(2, nr);
      set->execute();
    }
    db_.commit();
  }

  Connection& db_;
  const PostingFacts& f_;
  std::vector<Entry> entries_;
  std::unique_ptr<Statement> lookup_[3], newAccount_, totals_, update_, insert_, journal_, delete_;
};

}  // namespace

void postRowByRow(Connection& db, const PostingFacts& facts) { Run(db, facts).post(); }
