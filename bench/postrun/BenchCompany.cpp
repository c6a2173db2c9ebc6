/*
 * Fills a benchmark company's database in one transaction, from the fixed accounts and master data
 * to the unposted Primanota rows. The master data comes first because the booking loop picks from
 * its number ranges and from the revenue and expense lists built along with the ledger accounts.
 * What a row becomes follows from its booking number by remainders, while persons and amounts come
 * from a generator with a fixed seed, so the same shape gives the same rows. An exception on the
 * way skips the commit at the end.
 */
#include "BenchCompany.h"

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "Statements.h"

namespace {

constexpr int kCustomers = 400;
constexpr int kSuppliers = 200;
constexpr int kLedger = 400;  // general-ledger accounts, fixed accounts included

// The fixed accounts as a German chart in six-digit form.
constexpr long kFordInl = 314000, kFordAusl = 314100, kVerbInl = 331000, kVerbAusl = 331100;
constexpr long kSaldovortrag = 398000, kFehler = 399999;
constexpr long kMwSt19 = 377600, kMwSt7 = 377610, kVSt19 = 315760, kVSt7 = 315710;
constexpr long kSkontoAufw = 373600, kSkontoErtr = 387360, kBank = 312000;

}  // namespace

void fillBenchCompany(const std::string& databaseFile, const BenchCompanyShape& shape) {
  auto db = openSqlite(databaseFile);
  db->begin();

  auto konst = db->prepare(
      "INSERT INTO Konstanten (Nr, MwStKto, SkontoaufwandKto, VStKto, SkontoertragKto, Steuersatz, BeginnPeriode, "
      "BeginnJahr, ForderungInlandKto, ForderungAuslandKto, VerbindlInlandKto, VerbindlAuslandKto, SaldovortragKto, "
      "FehlerKto, Nummernkreis) VALUES (?, ?, ?, ?, ?, ?, 1, 2024, ?, ?, ?, ?, ?, ?, 0)");
  // Nr 1 is the 19 percent key and Nr 2 the 7 percent key; Nr 0 alone carries the collective,
  // carried-forward and error accounts. The other rows hold zeros, so a reader of Konstanten must
  // cope with unset accounts.
  for (int nr = 0; nr < 13; ++nr) {
    const bool key19 = nr == 1, key7 = nr == 2;
    konst->bind(1, static_cast<int64_t>(nr));
    konst->bind(2, static_cast<int64_t>(key19 ? kMwSt19 : key7 ? kMwSt7 : 0));
    konst->bind(3, static_cast<int64_t>(key19 || key7 ? kSkontoAufw : 0));
    konst->bind(4, static_cast<int64_t>(key19 ? kVSt19 : key7 ? kVSt7 : 0));
    konst->bind(5, static_cast<int64_t>(key19 || key7 ? kSkontoErtr : 0));
    konst->bind(6, key19 ? 19.0 : key7 ? 7.0 : 0.0);
    const bool zero = nr == 0;
    konst->bind(7, static_cast<int64_t>(zero ? kFordInl : 0));
    konst->bind(8, static_cast<int64_t>(zero ? kFordAusl : 0));
    konst->bind(9, static_cast<int64_t>(zero ? kVerbInl : 0));
    konst->bind(10, static_cast<int64_t>(zero ? kVerbAusl : 0));
    konst->bind(11, static_cast<int64_t>(zero ? kSaldovortrag : 0));
    konst->bind(12, static_cast<int64_t>(zero ? kFehler : 0));
    konst->execute();
  }
  // The DELETE runs before the INSERT, so the company ends up with one Firmendaten row, in country
  // 1, which is also the country with HauswaehrungJN set.
  for (const char* sql :
       {"INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungseinheit, Waehrungsparitaet, "
        "HauswaehrungJN) VALUES (1, 'Deutschland', 'D', 'EUR', 'Euro', 1, 1.0, 1)",
        "INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungseinheit, Waehrungsparitaet, "
        "HauswaehrungJN) VALUES (2, 'Schweiz', 'CH', 'CHF', 'Franken', 1, 1.0, 0)",
        "DELETE FROM Firmendaten", "INSERT INTO Firmendaten (Nr, Name1, LandNr) VALUES (1, 'Messfirma', 1)"})
    db->prepare(sql)->execute();

  // Every tenth customer and supplier is abroad; that decides the
  // collective account of a payment, whose VAT kind says nothing.
  for (const char* table : {"Kunden", "Lieferanten"}) {
    const bool customers = table[0] == 'K';
    auto person = db->prepare(std::string("INSERT INTO ") + table + " (Nr, Name1, LandNr) VALUES (?, ?, ?)");
    for (int i = 1; i <= (customers ? kCustomers : kSuppliers); ++i) {
      // Customers run from 100001 to 100400 and suppliers from 200001 to 200200; the bookings on
      // missing persons rely on the numbers just above staying free.
      person->bind(1, static_cast<int64_t>((customers ? 100000 : 200000) + i));
      person->bind(2, std::string(customers ? "Kunde " : "Lieferant ") + std::to_string(i));
      person->bind(3, static_cast<int64_t>(i % 10 == 0 ? 2 : 1));
      person->execute();
    }
  }
  const long fixed[] = {kFordInl, kFordAusl, kVerbInl, kVerbAusl, kSaldovortrag, kFehler,     kMwSt19,
                        kMwSt7,   kVSt19,    kVSt7,     kSkontoAufw, kSkontoErtr, kBank};
  auto sach = db->prepare("INSERT INTO Sachkonten (Nr, Bezeichnung, AktivPassivKonto) VALUES (?, ?, ?)");
  std::vector<long> revenue, expense;
  for (long nr : fixed) {
    sach->bind(1, static_cast<int64_t>(nr));
    sach->bind(2, "Festkonto " + std::to_string(nr));
    sach->bind(3, static_cast<int64_t>(1));
    sach->execute();
  }
  // The 13 fixed accounts leave 387 to create: even i as revenue from 380000 to 380386, odd i as
  // expense from 340001 to 340385. Both ranges stay clear of the fixed numbers and of 345000 to
  // 345003, which the bookings need to be missing.
  for (int i = 0; i < kLedger - static_cast<int>(std::size(fixed)); ++i) {
    const bool isRevenue = i % 2 == 0;
    const long nr = isRevenue ? 380000 + i : 340000 + i;
    (isRevenue ? revenue : expense).push_back(nr);
    sach->bind(1, static_cast<int64_t>(nr));
    sach->bind(2, (isRevenue ? "Erlöse " : "Aufwand ") + std::to_string(i));
    sach->bind(3, static_cast<int64_t>(i % 5 == 0));
    sach->execute();
  }

  auto journal = db->prepare(
      "INSERT INTO Journal (Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, "
      "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
      "VALUES (?, ?, 1, 'RA', 'Altbuchung', ?, 0, '2024-01-15', 100001, 10.0, 380000, 10.0, 'M', 1, 1)");
  // Three rows share a booking number: i = 4 gives booking 2 with Status 2.
  for (long i = 0; i < shape.oldJournalRows; ++i) {
    journal->bind(1, static_cast<int64_t>(i / 3 + 1));
    journal->bind(2, static_cast<int64_t>(i % 3 + 1));
    journal->bind(3, static_cast<int64_t>(i));
    journal->execute();
  }

  // Bookings of three rows each: the customer or supplier against revenue or
  // expense and the VAT account of the key, domestic and foreign mixed. Among
  // them, at fixed intervals, the rows the run treats apart: opening
  // balances (some of them 0) on customers, suppliers and ledger accounts
  // against the carried-forward account, payments without VAT kind, bookings
  // on customers and suppliers that do not exist (the error account) and on
  // general-ledger accounts that do not exist yet (created by the run). One
  // row in twenty more belongs to the next period and stays unposted.
  std::mt19937 random(4711);
  auto prima = db->prepare(
      "INSERT INTO Primanota (Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Belegnr, Bezugnr, Belegdatum, "
      "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
      "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, 1)");
  // Integer division: 10000 rows add 500, fewer than 20 add none. Booking numbers run on across
  // the border, so row 10000 is position 2 of booking 3334, whose first row is still in the posted
  // period.
  const long others = shape.rows / 20;
  for (long row = 0; row < shape.rows + others; ++row) {
    const bool later = row >= shape.rows;
    const int period = later ? shape.period + 1 : shape.period;
    const long booking = row / 3 + 1;
    const int position = static_cast<int>(row % 3) + 1;
    const bool sales = booking % 4 != 0;
    const bool domestic = booking % 7 != 0;
    const int key = booking % 5 == 0 ? 2 : 1;
    // Both draws happen for each row before its kind is decided, so changing an interval below
    // does not shift the persons and amounts of later rows.
    long person = sales ? 100001 + static_cast<long>(random() % kCustomers)
                        : 200001 + static_cast<long>(random() % kSuppliers);
    const double net = static_cast<double>(random() % 100000) / 100.0 + 1.0;
    // The VAT is cut to whole cents: net 100.55 at 19 percent gives 1910.45, then 1910, then
    // 19.10.
    const double vat = static_cast<double>(static_cast<long>(net * (key == 1 ? 19 : 7))) / 100.0;
    const long ledger = sales ? revenue[static_cast<size_t>(booking) % revenue.size()]
                              : expense[static_cast<size_t>(booking) % expense.size()];
    std::string bk = sales ? "RA" : "RE", ustart = sales ? (domestic ? "M" : "m") : (domestic ? "V" : "v");
    long soll, haben;
    double sollBetrag, habenBetrag;
    // The order of the tests matters: a booking divisible by both 101 and 43 is an opening
    // balance. In booking 101 the second row puts supplier 200102 on the credit side; the other
    // two rows debit their account.
    if (!later && booking % 101 == 0) {
      bk = "EB";
      ustart = "-";
      const double amount = booking % 303 == 0 ? 0.0 : net;
      const long account = position == 1 ? person : position == 2 ? 200001 + booking % kSuppliers : ledger;
      soll = position == 2 ? kSaldovortrag : account;
      haben = position == 2 ? account : kSaldovortrag;
      sollBetrag = habenBetrag = amount;
    } else if (!later && booking % 43 == 0) {
      bk = "ZA";
      ustart = "-";
      soll = sales ? kBank : person;
      haben = sales ? person : kBank;
      sollBetrag = habenBetrag = net;
    } else {
      // Picks a number just past those created: booking 53 is a sale and gets 100401 + 2 = 100403.
      if (!later && booking % 53 == 0 && position == 1) person = sales ? 100401 + booking % 3 : 200201 + booking % 2;
      // Purchase bookings are multiples of 4, so they are divided by 4 before the remainder
      // spreads them over four accounts: booking 236 gives 59, then 3, so 345003.
      const long account = !later && !sales && booking % 59 == 0 ? 345000 + booking / 4 % 4 : ledger;
      if (position == 3) {  // the VAT row; a sales one is booked on the VAT account's side only
        soll = sales ? person : (key == 1 ? kVSt19 : kVSt7);
        haben = sales ? (key == 1 ? kMwSt19 : kMwSt7) : person;
        // Booking 2 leaves the customer's side at 0; booking 1 carries the tax on both sides.
        sollBetrag = sales && booking % 2 == 0 ? 0.0 : vat;
        habenBetrag = vat;
      } else {
        soll = sales ? person : account;
        haben = sales ? account : person;
        sollBetrag = habenBetrag = position == 1 ? net + vat : net;
      }
    }
    prima->bind(1, static_cast<int64_t>(booking));
    prima->bind(2, static_cast<int64_t>(position));
    prima->bind(3, static_cast<int64_t>(period));
    prima->bind(4, bk);
    prima->bind(5, std::string(sales ? "Ausgangsrechnung " : "Eingangsrechnung ") + std::to_string(booking));
    prima->bind(6, static_cast<int64_t>(booking));
    // The month has two digits for periods 1 to 9; as the later rows use period + 1, shape.period
    // can be 8 at most.
    prima->bind(7, "2024-0" + std::to_string(period) + "-15");
    prima->bind(8, static_cast<int64_t>(soll));
    prima->bind(9, sollBetrag);
    prima->bind(10, static_cast<int64_t>(haben));
    prima->bind(11, habenBetrag);
    prima->bind(12, ustart);
    prima->bind(13, static_cast<int64_t>(key));
    prima->execute();
  }
  db->commit();
}
