/*
 * Posts a whole period with set statements whose SQL is put together from the facts. The temp
 * table seiten holds the sides of all rows, summed by account and VAT kind, and konten maps each
 * of their accounts to itself or to the error account; totals and generated rows are computed from
 * these two, while the journal is copied from Primanota. All this is one transaction, and the key
 * figures follow in a second. The benchmark expects the same tables as from the row-by-row run, so
 * a change to a posting rule belongs in both.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Baselines.h"

namespace {

// 17 significant digits bring a double back unchanged when the SQL text is parsed; the longest
// such text has 24 characters.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

class Run {
 public:
  Run(Connection& db, const PostingFacts& facts) : db_(db), f_(facts) {
    p_ = std::to_string(f_.period);
    // The leading 0 keeps the IN list valid when there are no key accounts. It matches nothing, as
    // the list is tested only for accounts from 300001 on.
    keys_ = "0";
    for (int64_t k : f_.keyAccounts) keys_ += ", " + std::to_string(k);
  }

  void post() {
    db_.begin();
    // min(folge) keeps the place where an account was first met, and max(gebucht) marks a group as
    // posted when any of its sides is. The temp tables last until the connection closes, so post
    // expects one that does not have them yet.
    exec("CREATE TEMP TABLE seiten AS SELECT konto, klasse, min(folge) AS folge, total(eb) AS eb, total(soll) AS soll, "
         "total(haben) AS haben, max(gebucht) AS gebucht FROM (" + sides() + ") GROUP BY konto, klasse");
    // Kept in a table of its own because after the insert these accounts look like old ones, and
    // totals still has to know them.
    exec("CREATE TEMP TABLE neu AS SELECT DISTINCT konto AS Nr FROM seiten WHERE konto BETWEEN 300001 AND 399999 AND "
         "konto NOT IN (SELECT Nr FROM Sachkonten)");
    exec("INSERT INTO Sachkonten (Nr, Bezeichnung) SELECT Nr, 'Automatisch angelegt' FROM neu");
    // Runs after the insert, so that created accounts map to themselves and only those still
    // missing go to the error account.
    exec("CREATE TEMP TABLE konten AS SELECT DISTINCT konto, CASE WHEN " + exists("konto") + " THEN konto ELSE " +
         std::to_string(f_.fehlerKto) + " END AS ziel FROM seiten");
    const std::string missing = "(SELECT konto FROM konten WHERE ziel <> konto)";
    // Changes the rows before the journal copies them. seiten keeps the original numbers, which
    // the later joins with konten rely on.
    exec("UPDATE Primanota SET Sollkonto = CASE WHEN Sollkonto IN " + missing + " THEN " +
         std::to_string(f_.fehlerKto) + " ELSE Sollkonto END, Habenkonto = CASE WHEN Habenkonto IN " + missing +
         " THEN " + std::to_string(f_.fehlerKto) + " ELSE Habenkonto END WHERE " + period() + " AND (Sollkonto IN " +
         missing + " OR Habenkonto IN " + missing + ")");
    totals();
    exec("INSERT INTO Journal (Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, "
         "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
         "SELECT Buchungsnr, Position, " + p_ + ", BK, Buchungstext, Belegnr, Bezugnr, Belegdatum, Sollkonto, "
         "Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr FROM Primanota WHERE " + period() +
         " ORDER BY Buchungsnr, Position, Nr");
    generated();
    exec("DELETE FROM Primanota WHERE " + period());
    db_.commit();
    keyFigures();
  }

 private:
  std::string period() const { return "Buchungsperiode = " + p_; }

  // Whether the account in `column` has its master row, found by the first
  // character of its number.
  static std::string exists(const std::string& column) {
    return "CASE substr(" + column + ", 1, 1) WHEN '1' THEN " + column + " IN (SELECT Nr FROM Kunden) WHEN '2' THEN " +
           column + " IN (SELECT Nr FROM Lieferanten) WHEN '3' THEN " + column +
           " IN (SELECT Nr FROM Sachkonten) ELSE 0 END";
  }

  // Both sides of every row of the period, credit side first: the account,
  // the row's VAT kind (1 domestic, 2 foreign, 0 as the master row says),
  // the side's place in the run's order, the opening, debit and credit
  // amount and whether the side is posted. The place is the booking number
  // and position, which the benchmark company gives each row once and keeps
  // below 2^20.
  std::string sides() const {
    const std::string eps = number(DBL_EPSILON), s = std::to_string(f_.saldovortragKto);
    std::string sql;
    for (int credit = 1; credit >= 0; --credit) {
      const std::string k = credit ? "Habenkonto" : "Sollkonto", b = credit ? "Habenbetrag" : "Sollbetrag";
      // An opening amount goes to eb, negated on the credit side, except on saldovortragKto, where
      // it stays a debit or credit amount.
      const std::string opening = "(BK = 'EB' AND " + k + " <> " + s + ")";
      const std::string posted = "(BK = 'EB' OR abs(" + b + ") >= " + eps + ")";
      const std::string own = "CASE WHEN " + opening + " OR NOT " + posted + " THEN 0.0 ELSE " + b + " END";
      if (!sql.empty()) sql += " UNION ALL ";
      // The place is doubled and the debit side adds 1: booking 1, position 3 gives (1048576 + 3)
      // * 2 = 2097158 for credit and 2097159 for debit, so credit comes first, as in the
      // row-by-row run.
      sql += "SELECT " + k + " AS konto, CASE WHEN UStArt IN ('M', 'V') THEN 1 WHEN UStArt IN ('m', 'v') THEN 2 "
             "ELSE 0 END AS klasse, (Buchungsnr * 1048576 + Position) * 2 + " + (credit ? "0" : "1") +
             " AS folge, CASE WHEN " + opening + " THEN " + (credit ? "-" : "") + b + " ELSE 0.0 END AS eb, " +
             (credit ? "0.0" : own) + " AS soll, " + (credit ? own : "0.0") + " AS haben, " + posted +
             " AS gebucht FROM Primanota WHERE " + period();
    }
    return sql;
  }

  // The sides' sums on the accounts they are posted to, a missing account's
  // on the error account; a created account gets its row even from sides
  // without amount.
  void totals() {
    // Grouping by target leaves one line per account, with several missing accounts merged on the
    // error account. The UPDATE below needs that, since it applies just one matching line to a
    // row.
    exec("CREATE TEMP TABLE summen AS SELECT k.ziel AS konto, total(s.eb) AS eb, total(s.soll) AS soll, "
         "total(s.haben) AS haben FROM seiten AS s JOIN konten AS k ON k.konto = s.konto WHERE s.gebucht OR s.konto "
         "IN (SELECT Nr FROM neu) GROUP BY k.ziel");
    const std::string* c = f_.columns;
    exec("UPDATE Umsatz SET " + c[0] + " = COALESCE(" + c[0] + ", 0) + s.eb, " + c[1] + " = COALESCE(" + c[1] +
         ", 0) + s.soll, " + c[2] + " = COALESCE(" + c[2] + ", 0) + s.haben, " + c[3] + " = COALESCE(" + c[3] +
         ", 0) + s.soll, " + c[4] + " = COALESCE(" + c[4] + ", 0) + s.haben FROM summen AS s WHERE Umsatz.Kto = s.konto");
    // Has to follow the UPDATE: the other way round, the new rows would be matched as well and get
    // their sums twice.
    exec("INSERT INTO Umsatz (Kto, " + c[0] + ", " + c[1] + ", " + c[2] + ", " + c[3] + ", " + c[4] +
         ") SELECT konto, eb, soll, haben, soll, haben FROM summen WHERE konto NOT IN (SELECT Kto FROM Umsatz)");
  }

  struct Entry {
    int64_t account;
    int kind;
    Sums sums;
  };

  // The sums of the collective and VAT-key accounts, in the order in which
  // the run meets each of them first.
  std::vector<Entry> entries() {
    const std::string c = std::to_string(f_.country);
    const std::string land =
        "CASE substr(konto, 1, 1) WHEN '1' THEN (SELECT LandNr FROM Kunden WHERE Nr = konto) WHEN '2' THEN "
        "(SELECT LandNr FROM Lieferanten WHERE Nr = konto) END";
    // Kind 2 is never domestic. Kind 0 is domestic if the company's country is 0 or the master
    // row's is 0, NULL or the same: with company country 4, a customer of country 7 goes to the
    // foreign collective account.
    const std::string domestic =
        "(klasse = 1 OR (klasse = 0 AND (" + c + " = 0 OR COALESCE(" + land + ", 0) IN (0, " + c + "))))";
    auto collective = [&](int64_t inland, int64_t ausland) {
      return "CASE WHEN " + domestic + " THEN " + std::to_string(inland) + " ELSE " + std::to_string(ausland) + " END";
    };
    // Accounts are replaced by their targets first, so a missing customer counts as the error
    // account. Ledger accounts outside keys_ get a NULL key and drop out. Sorting by min(folge)
    // sets the order in which the generated rows enter the journal.
    auto s = db_.prepare(
        "SELECT schluessel, art, total(eb), total(soll), total(haben) FROM (SELECT CASE WHEN konto BETWEEN 300001 AND "
        "399999 THEN CASE WHEN konto IN (" + keys_ + ") THEN konto END WHEN konto BETWEEN 100001 AND 199999 THEN " +
        collective(f_.fordInl, f_.fordAusl) + " WHEN konto BETWEEN 200001 AND 299999 THEN " +
        collective(f_.verbInl, f_.verbAusl) + " ELSE 0 END AS schluessel, CASE WHEN konto BETWEEN 300001 AND 399999 "
        "THEN 2 ELSE 1 END AS art, eb, soll, haben, folge FROM (SELECT k.ziel AS konto, s.klasse, s.eb, s.soll, "
        "s.haben, s.folge FROM seiten AS s JOIN konten AS k ON k.konto = s.konto)) WHERE schluessel IS NOT NULL "
        "GROUP BY schluessel ORDER BY min(folge)");
    s->execute();
    std::vector<Entry> list;
    while (s->next()) list.push_back({s->integer(0), static_cast<int>(s->integer(1)), {s->number(2), s->number(3), s->number(4)}});
    return list;
  }

  void generated() {
    auto row = db_.prepare(
        "INSERT INTO Journal (Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, "
        "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
        "VALUES (0, 0, " + p_ + ", ?, ?, 0, 0, ?, ?, ?, ?, ?, '-', 0, ?)");
    for (const Entry& e : entries()) {
      const Sums sums = withoutRest(e.sums);
      const std::vector<GeneratedRow> rows = f_.generatedRows(e.kind, sums);
      for (const GeneratedRow& g : rows) {
        row->bind(1, g.bk);
        row->bind(2, g.text);
        row->bind(3, f_.date);
        row->bind(4, g.credit ? kCounterAccount : e.account);
        row->bind(5, g.credit ? 0.0 : g.amount);
        row->bind(6, g.credit ? e.account : kCounterAccount);
        row->bind(7, g.credit ? g.amount : 0.0);
        row->bind(8, f_.homeCurrency);
        row->execute();
      }
      // Accounts of kind 2 are already in Umsatz through totals(), so only collective accounts are
      // added; one without a row in Sachkonten passes its sums to the error account.
      if (e.kind == 1 && !rows.empty()) addTotals(inLedger(e.account) ? e.account : f_.fehlerKto, sums);
    }
  }

  bool inLedger(int64_t account) {
    auto s = db_.prepare("SELECT Nr FROM Sachkonten WHERE Nr = ?");
    s->bind(1, account);
    s->execute();
    return s->next();
  }

  void addTotals(int64_t account, const Sums& sums) {
    const std::string* c = f_.columns;
    // Creates the row with nothing but its Kto where it is missing, so that the UPDATE finds one;
    // COALESCE then reads NULL sums as 0.
    exec("INSERT INTO Umsatz (Kto) SELECT " + std::to_string(account) + " WHERE " + std::to_string(account) +
         " NOT IN (SELECT Kto FROM Umsatz)");
    auto s = db_.prepare("UPDATE Umsatz SET " + c[0] + " = COALESCE(" + c[0] + ", 0) + ?, " + c[1] + " = COALESCE(" +
                         c[1] + ", 0) + ?, " + c[2] + " = COALESCE(" + c[2] + ", 0) + ?, " + c[3] + " = COALESCE(" +
                         c[3] + ", 0) + ?, " + c[4] + " = COALESCE(" + c[4] + ", 0) + ? WHERE Kto = ?");
    const double add[5] = {sums.eb, sums.soll, sums.haben, sums.soll, sums.haben};
    for (int i = 0; i < 5; ++i) s->bind(i + 1, add[i]);
    s->bind(6, account);
    s->execute();
  }

  void keyFigures() {
    const std::string eps = number(DBL_EPSILON);
    db_.begin();
    // The balance, rounded to six places, gives 1 from 0.01 up, 2 from -0.01 down and 0 between:
    // 125.50 gives 1, -3 gives 2, 0.004 gives 0. The outer COALESCE gives 0 to an account without
    // a row in Umsatz.
    exec("UPDATE Sachkonten SET AktivPassivSaldo = COALESCE((SELECT CASE WHEN abs(b) < " + eps +
         " THEN 0 WHEN b >= 0.01 THEN 1 WHEN b <= -0.01 THEN 2 ELSE 0 END FROM (SELECT round((COALESCE(Saldovortrag, "
         "0) + COALESCE(P1_P13_SollSumme, 0) - COALESCE(P1_P13_HabenSumme, 0)) * 1000000.0) / 1000000.0 AS b FROM "
         "Umsatz WHERE Kto = Sachkonten.Nr)), 0) WHERE AktivPassivKonto = 1");
    db_.commit();
  }

  void exec(const std::string& sql) { db_.prepare(sql)->execute(); }

  Connection& db_;
  const PostingFacts& f_;
  std::string p_, keys_;
};

}  // namespace

void postInSets(Connection& db, const PostingFacts& facts) { Run(db, facts).post(); }
