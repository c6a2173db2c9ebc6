#include "BenchCompany.h"

#include <iterator>
#include <random>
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
constexpr long kSkontoAufw = 373600, kSkontoErtr = 387360;

}  // namespace

void fillBenchCompany(const std::string& databaseFile, const BenchCompanyShape& shape) {
  auto db = openSqlite(databaseFile);
  db->begin();

  auto konst = db->prepare(
      "INSERT INTO Konstanten (Nr, MwStKto, SkontoaufwandKto, VStKto, SkontoertragKto, Steuersatz, BeginnPeriode, "
      "BeginnJahr, ForderungInlandKto, ForderungAuslandKto, VerbindlInlandKto, VerbindlAuslandKto, SaldovortragKto, "
      "FehlerKto, Nummernkreis) VALUES (?, ?, ?, ?, ?, ?, 1, 2024, ?, ?, ?, ?, ?, ?, 0)");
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
  auto land = db->prepare(
      "INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungseinheit, Waehrungsparitaet, "
      "HauswaehrungJN) VALUES (1, 'Deutschland', 'EU', 'EUR', 'Euro', 1, 1.0, 1)");
  land->execute();

  auto kunde = db->prepare("INSERT INTO Kunden (Nr, Name1) VALUES (?, ?)");
  for (int i = 1; i <= kCustomers; ++i) {
    kunde->bind(1, static_cast<int64_t>(100000 + i));
    kunde->bind(2, "Kunde " + std::to_string(i));
    kunde->execute();
  }
  auto lieferant = db->prepare("INSERT INTO Lieferanten (Nr, Name1) VALUES (?, ?)");
  for (int i = 1; i <= kSuppliers; ++i) {
    lieferant->bind(1, static_cast<int64_t>(200000 + i));
    lieferant->bind(2, "Lieferant " + std::to_string(i));
    lieferant->execute();
  }
  const long fixed[] = {kFordInl, kFordAusl, kVerbInl, kVerbAusl, kSaldovortrag, kFehler,
                        kMwSt19, kMwSt7, kVSt19, kVSt7, kSkontoAufw, kSkontoErtr};
  auto sach = db->prepare("INSERT INTO Sachkonten (Nr, Bezeichnung, AktivPassivKonto) VALUES (?, ?, ?)");
  std::vector<long> revenue, expense;
  for (long nr : fixed) {
    sach->bind(1, static_cast<int64_t>(nr));
    sach->bind(2, "Festkonto " + std::to_string(nr));
    sach->bind(3, static_cast<int64_t>(1));
    sach->execute();
  }
  for (int i = 0; i < kLedger - static_cast<int>(std::size(fixed)); ++i) {
    const bool isRevenue = i % 2 == 0;
    const long nr = isRevenue ? 380000 + i : 340000 + i;
    (isRevenue ? revenue : expense).push_back(nr);
    sach->bind(1, static_cast<int64_t>(nr));
    sach->bind(2, (isRevenue ? "Erlöse " : "Aufwand ") + std::to_string(i));
    sach->bind(3, static_cast<int64_t>(i % 5 == 0));
    sach->execute();
  }

  // Bookings of three rows each: the customer or supplier against revenue or
  // expense and the VAT account of the key, domestic and foreign mixed.
  std::mt19937 random(4711);
  auto prima = db->prepare(
      "INSERT INTO Primanota (Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Belegnr, Bezugnr, Belegdatum, "
      "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
      "VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, 1)");
  auto journal = db->prepare(
      "INSERT INTO Journal (Buchungsnr, Status, Buchungsperiode, BK, Buchungstext, Belegnr, Bezug, Belegdatum, "
      "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
      "VALUES (?, ?, 1, 'RA', 'Altbuchung', ?, 0, '2024-01-15', 100001, 10.0, 380000, 10.0, 'M', 1, 1)");
  for (long i = 0; i < shape.oldJournalRows; ++i) {
    journal->bind(1, static_cast<int64_t>(i / 3 + 1));
    journal->bind(2, static_cast<int64_t>(i % 3 + 1));
    journal->bind(3, static_cast<int64_t>(i));
    journal->execute();
  }
  const std::string date = "2024-0" + std::to_string(shape.period) + "-15";
  for (long row = 0; row < shape.rows; ++row) {
    const long booking = row / 3 + 1;
    const int position = static_cast<int>(row % 3) + 1;
    const bool sales = booking % 4 != 0;
    const bool domestic = booking % 7 != 0;
    const int key = booking % 5 == 0 ? 2 : 1;
    const long person = sales ? 100001 + static_cast<long>(random() % kCustomers)
                              : 200001 + static_cast<long>(random() % kSuppliers);
    const double net = static_cast<double>(random() % 100000) / 100.0 + 1.0;
    const double vat = static_cast<double>(static_cast<long>(net * (key == 1 ? 19 : 7))) / 100.0;
    long soll, haben;
    double amount;
    if (position == 1) {  // the person's side with the gross amount
      soll = sales ? person : expense[static_cast<size_t>(booking) % expense.size()];
      haben = sales ? revenue[static_cast<size_t>(booking) % revenue.size()] : person;
      amount = net + vat;
    } else if (position == 2) {
      soll = sales ? person : expense[static_cast<size_t>(booking) % expense.size()];
      haben = sales ? revenue[static_cast<size_t>(booking) % revenue.size()] : person;
      amount = net;
    } else {
      soll = sales ? person : (key == 1 ? kVSt19 : kVSt7);
      haben = sales ? (key == 1 ? kMwSt19 : kMwSt7) : person;
      amount = vat;
    }
    prima->bind(1, static_cast<int64_t>(booking));
    prima->bind(2, static_cast<int64_t>(position));
    prima->bind(3, static_cast<int64_t>(shape.period));
    prima->bind(4, std::string(sales ? "RA" : "RE"));
    prima->bind(5, std::string(sales ? "Ausgangsrechnung " : "Eingangsrechnung ") + std::to_string(booking));
    prima->bind(6, static_cast<int64_t>(booking));
    prima->bind(7, date);
    prima->bind(8, static_cast<int64_t>(soll));
    prima->bind(9, amount);
    prima->bind(10, static_cast<int64_t>(haben));
    prima->bind(11, amount);
    prima->bind(12, std::string(sales ? (domestic ? "M" : "m") : (domestic ? "V" : "v")));
    prima->bind(13, static_cast<int64_t>(key));
    prima->execute();
  }
  db->commit();
}
