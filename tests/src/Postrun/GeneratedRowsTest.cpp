// A few thousand generated rows of every kind go through the posting run,
// and every table is compared with what the rules give when worked out here,
// independently of the module: domestic and foreign rows, one-sided rows,
// opening balances on customers, suppliers and the carried-forward account,
// missing customers and general-ledger accounts, rows of another period.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "PostrunTesting.h"

namespace {

using postruntest::Firma;
using postruntest::Zeile;

constexpr int kPeriode = 3;
// The first takes the sides whose account does not exist and cannot be created; the second is the
// one account on which an opening entry counts as debit or credit.
constexpr long kFehlerKto = 399999, kSaldovortragKto = 398000;

// The opening balance is signed, debit positive and credit negative; debit and credit are kept
// apart without a sign.
struct Summen {
  double eb = 0, soll = 0, haben = 0;
};

// The rules of the run, worked out on the generated rows.
class Modell {
 public:
  // Sorted by account, as the query on Umsatz in the test is.
  std::map<long, Summen> umsatz;
  // A vector, because a map would sort by number and lose the order the generated rows must have.
  std::vector<std::pair<long, Summen>> sammel;  // collective and key accounts, in order of first appearance
  std::set<long> schluessel{377600, 373600, 315760, 387360, 377610, 373610, 315710, 387310};
  // Grows during the run: seite adds each general-ledger account it has to create, so the next row
  // finds it.
  std::set<long> sachkonten{312000, 314000, 314100, 331000, 331100, 315760, 315710, 377600, 377610, 373600,
                            373610, 387360, 387310, 384000, 383000, 354000, 398000, 399999};
  // Customers and suppliers that exist, with their country. 100999 and 200999 are left out on
  // purpose, so their sides go to the error account.
  std::map<long, int> land{{100001, 1}, {100002, 1}, {100003, 3}, {200001, 1}, {200002, 1}};
  // Counts sides that were booked, unlike ersetzt. A debit of 0.00 on 100999 in an RA row raises
  // ersetzt but not this.
  int fehlerkonto = 0;
  int ersetzt = 0;  // rows whose journal copy names the error account
  std::vector<std::string> kopien;  // the journal copies, in booking order

  // The credit side goes first, which decides the order in sammel: a row with debit 100001 and
  // credit 377600 enters 377600 before 314000. Both calls stand outside the condition because each
  // has effects that || could skip.
  void buche(const Zeile& z) {
    const bool haben = seite(z, true);
    const bool soll = seite(z, false);
    if (haben || soll) ++ersetzt;
    // Same fields and format as the journal query in the test. Only the account is replaced by the
    // error account; amounts, text and voucher number stay those of the row.
    char line[200];
    std::snprintf(line, sizeof line, "%d|%d|%d|%s|Buchung %d/%d|%d|%ld|%.2f|%ld|%.2f|%s|%d", z.buchungsnr,
                  z.position, kPeriode, z.bk.c_str(), z.buchungsnr, z.position, 4000 + z.buchungsnr,
                  soll ? kFehlerKto : z.soll, z.sollbetrag, haben ? kFehlerKto : z.haben, z.habenbetrag,
                  z.ustart.c_str(), z.ustschl);
    kopien.push_back(line);
  }

  // The generated rows: per VAT-key account one per side, per collective
  // account one per side and one for the opening sum, in the order in which
  // the run met the accounts first.
  std::vector<std::string> generiert() const {
    std::vector<std::string> zeilen;
    // The other side is account 300000 with 0.00. A debit of 119 on 314000 gives
    // "AB|Automatikbuchung Sammelkonto|314000|119.00|300000|0.00".
    auto zeile = [&](const char* bk, const char* text, long konto, bool haben, double betrag) {
      char line[200];
      std::snprintf(line, sizeof line, "%s|%s|%ld|%.2f|%ld|%.2f", bk, text, haben ? 300000 : konto,
                    haben ? 0.0 : betrag, haben ? konto : 300000, haben ? betrag : 0.0);
      zeilen.push_back(line);
    };
    for (const auto& [konto, s] : sammel) {
      const double eb = rund(s.eb), soll = rund(s.soll), haben = rund(s.haben);
      const bool steuer = schluessel.count(konto) != 0;
      const char* bk = steuer ? "SB" : "AB";
      const char* text = steuer ? "Sammelbuchung Steuer- und Skontokonto" : "Automatikbuchung Sammelkonto";
      if (sig(soll)) zeile(bk, text, konto, false, soll);
      if (sig(haben)) zeile(bk, text, konto, true, haben);
      // Key accounts get no opening row. The sign chooses the side: an opening sum of -40 becomes
      // a credit of 40.00, and less than a cent gives no row.
      if (!steuer && (eb >= 0.01 || eb <= -0.01)) zeile(bk, "Saldovortrag Sammelkonto", konto, eb < 0, std::fabs(eb));
    }
    return zeilen;
  }

  // Call once, after the last buche, since it adds the finished sums. Key accounts are skipped
  // because seite has booked them directly already; adding them here would double them.
  void sammelzeilen() {
    for (auto& [konto, s] : sammel) {
      if (schluessel.count(konto)) continue;
      const double eb = rund(s.eb), soll = rund(s.soll), haben = rund(s.haben);
      // Tested before umsatz[konto], which would otherwise create a totals row of zeros.
      if (!(sig(soll) || sig(haben) || eb >= 0.01 || eb <= -0.01)) continue;
      Summen& u = umsatz[konto];
      u.eb += eb;
      u.soll += soll;
      u.haben += haben;
    }
  }

 private:
  // The limit is far below a cent, so 0.01 counts as an amount and 0.00 does not.
  static bool sig(double x) { return std::fabs(x) >= 2.220446049250313e-16; }
  // Six decimals remove the residue of adding cents in binary: 0.1 + 0.2 becomes 0.3 again.
  static double rund(double x) { return std::round(x * 1e6) / 1e6; }

  // The first digit chooses the table: 1 and 2 for customers and suppliers, 3 for the general
  // ledger. Any other number does not exist.
  bool vorhanden(long konto) const {
    const char erste = std::to_string(konto)[0];
    if (erste == '1' || erste == '2') return land.count(konto) != 0;
    return erste == '3' && sachkonten.count(konto) != 0;
  }

  // True when the side went to the error account.
  bool seite(const Zeile& z, bool haben) {
    long konto = haben ? z.haben : z.soll;
    const double betrag = haben ? z.habenbetrag : z.sollbetrag;
    Summen dazu;
    bool buchen = true;
    // An opening entry is booked even when its amount is 0.00, any other side only with an amount.
    // On 398000 it counts as debit or credit instead of opening balance.
    if (z.bk == "EB") {
      if (konto != kSaldovortragKto) dazu.eb = haben ? -betrag : betrag;
      else (haben ? dazu.haben : dazu.soll) = betrag;
    } else {
      buchen = sig(betrag);
      if (buchen) (haben ? dazu.haben : dazu.soll) = betrag;
    }
    bool fehler = false;
    // Three outcomes: an existing account is booked, an unknown general-ledger number such as
    // 345002 is created and booked, and everything else goes to the error account.
    if (vorhanden(konto)) {
      if (buchen) addiere(konto, dazu);
    } else if (konto >= 300001 && konto <= 399999) {
      sachkonten.insert(konto);
      // Does not ask for buchen: a newly created account gets its totals row even when the side
      // has no amount.
      addiere(konto, dazu);
    } else {
      konto = kFehlerKto;
      fehler = true;
      if (buchen) {
        addiere(konto, dazu);
        ++fehlerkonto;
      }
    }
    // Gets the account after replacement. A missing customer therefore arrives as 399999, which is
    // no key account, and adds nothing to 314000 or 314100.
    sammle(konto, z, dazu);
    return fehler;
  }

  // Creates the row if there is none, so an opening entry of 0.00 still leaves an expected row of
  // zeros in Umsatz.
  void addiere(long konto, const Summen& dazu) {
    Summen& u = umsatz[konto];
    u.eb += dazu.eb;
    u.soll += dazu.soll;
    u.haben += dazu.haben;
  }

  void sammle(long konto, const Zeile& z, const Summen& dazu) {
    long unter;
    if (konto >= 300001 && konto <= 399999) {
      if (!schluessel.count(konto)) return;
      unter = konto;
    } else {
      // The letter decides before the country: M and V are domestic, m and v foreign. For "-" the
      // country is used, so a payment of 100003, country 3, goes to 314100, while its row with M
      // goes to 314000.
      const bool inland = z.ustart == "M" || z.ustart == "V" ||
                          (z.ustart != "m" && z.ustart != "v" && (land.count(konto) == 0 || land[konto] == 1));
      if (konto >= 100001 && konto <= 199999) unter = inland ? 314000 : 314100;
      else if (konto >= 200001 && konto <= 299999) unter = inland ? 331000 : 331100;
      else unter = 0;
    }
    for (auto& [k, s] : sammel)
      if (k == unter) {
        s.eb += dazu.eb;
        s.soll += dazu.soll;
        s.haben += dazu.haben;
        return;
      }
    // A side without an amount also takes its place here, so an account's position is fixed by the
    // first row that names it, not by the first that has a sum.
    sammel.push_back({unter, dazu});
  }
};

std::vector<Zeile> zeilen() {
  std::vector<Zeile> z;
  // A fixed start value gives the same rows in each run, so a failure can be repeated. Unsigned
  // arithmetic wraps in a defined way, and the result lies between 0 and n - 1.
  unsigned zufall = 12345;
  auto naechste = [&](unsigned n) {
    zufall = zufall * 1103515245u + 12345u;
    return (zufall >> 16) % n;
  };
  const long kunden[] = {100001, 100002, 100003, 100999};
  const long lieferanten[] = {200001, 200002, 200999};
  for (int i = 0; i < 3000; ++i) {
    // 100 to 99,999 cents, that is 1.00 to 999.99, never zero; the rows with 0.00 below write it
    // out.
    const double betrag = static_cast<double>(100 + naechste(99900)) / 100.0;
    const long kunde = kunden[naechste(4)], lieferant = lieferanten[naechste(3)];
    // Two rows in succession share a number, i = 0 and 1 both giving 1000. Often they share the
    // position too, which tests the order of equal pairs.
    const int nr = 1000 + i / 2;
    switch (naechste(9)) {
      case 0: z.push_back({nr, 1, kPeriode, "RA", kunde, betrag, 384000, betrag, kunde == 100003 ? "m" : "M"}); break;
      // One-sided: the customer's debit is 0.00, so only the key account is booked. Position 2 may
      // come before position 1 of the same number.
      case 1: z.push_back({nr, 2, kPeriode, "RA", kunde, 0.00, 377600, betrag, "M"}); break;
      case 2: z.push_back({nr, 1, kPeriode, "RE", 354000, betrag, lieferant, betrag, naechste(2) ? "V" : "v"}); break;
      case 3: z.push_back({nr, 1, kPeriode, "ZA", 312000, betrag, kunde, betrag, "-", 0}); break;
      case 4: z.push_back({nr, 1, kPeriode, "EB", kunde, betrag, kSaldovortragKto, betrag, "-", 0}); break;
      case 5: z.push_back({nr, 1, kPeriode, "EB", kSaldovortragKto, betrag, lieferant, betrag, "-", 0}); break;
      // None of the four accounts 345000 to 345003 exists at first, so the run has to create them.
      case 6: z.push_back({nr, 1, kPeriode, "RE", 345000 + static_cast<long>(naechste(4)), betrag, 312000, betrag, "-", 0}); break;
      case 7: z.push_back({nr, 1, kPeriode, "EB", lieferant, 0.00, kSaldovortragKto, 0.00, "-", 0}); break;
      default: z.push_back({nr, 1, kPeriode + 1, "RA", kunde, betrag, 384000, betrag}); break;
    }
  }
  return z;
}

// Debit and credit appear twice because only one period is posted: the sums over periods 1 to 13
// must equal the columns of period 3.
std::string text(long konto, const Summen& s) {
  char line[160];
  std::snprintf(line, sizeof line, "%ld %.2f %.2f %.2f %.2f %.2f", konto, s.eb, s.soll, s.haben, s.soll, s.haben);
  return line;
}

TEST(GeneratedRows, EveryTableIsWhatTheRulesGive) {
  const std::vector<Zeile> alle = zeilen();
  // The run takes the rows in the order of booking number and position,
  // rows of the same pair in the order they were entered.
  std::vector<Zeile> geordnet = alle;
  std::stable_sort(geordnet.begin(), geordnet.end(), [](const Zeile& a, const Zeile& b) {
    return std::pair(a.buchungsnr, a.position) < std::pair(b.buchungsnr, b.position);
  });
  Modell modell;
  int periodenzeilen = 0, andere = 0;
  for (const Zeile& z : geordnet) {
    if (z.periode != kPeriode) {
      ++andere;
      continue;
    }
    ++periodenzeilen;
    modell.buche(z);
  }
  modell.sammelzeilen();

  Firma firma;
  // Country 1 is the company's own, as the model assumes. The rows are inserted unsorted, so
  // putting them in order is left to the run.
  firma.sql("INSERT INTO Firmendaten (Nr, LandNr) VALUES (1, 1);" + postruntest::insertRows(alle));
  // Creating the accounts from 345000 on brings up the list of new accounts, which the added steps
  // expect and close.
  const auto lauf = firma.run(postruntest::periodeBuchen(
      kPeriode, {"defaults on", "expect-window 64101 caption=\"Neu angelegte Sachkonten\"", "click 1"}));
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, ::testing::Contains("control id=10 text=" + std::to_string(periodenzeilen)));
  EXPECT_THAT(lauf.lines, ::testing::Contains("control id=13 text=" + std::to_string(modell.fehlerkonto)));

  std::vector<std::string> erwartet;
  for (const auto& [konto, s] : modell.umsatz) erwartet.push_back(text(konto, s));
  EXPECT_EQ(firma.rows("SELECT printf('%d %.2f %.2f %.2f %.2f %.2f', Kto, Saldovortrag, P3Soll, P3Haben, "
                       "P1_P13_SollSumme, P1_P13_HabenSumme) FROM Umsatz ORDER BY Kto"),
            erwartet);
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), std::to_string(andere));
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota WHERE Buchungsperiode <> 4"), "0");
  EXPECT_EQ(firma.value("SELECT count(*) FROM Journal WHERE Buchungsnr > 0"), std::to_string(periodenzeilen));
  // A row counts once here, however many of its sides were replaced, and rows without an amount
  // count too, as in ersetzt.
  EXPECT_EQ(firma.value("SELECT count(*) FROM Journal WHERE Buchungsnr > 0 AND (Sollkonto = 399999 OR Habenkonto = 399999)"),
            std::to_string(modell.ersetzt));
  EXPECT_EQ(firma.value("SELECT count(*) FROM Sachkonten WHERE Nr BETWEEN 345000 AND 345003"), "4");
  // The journal's Status holds the position of the original row, which is why the model writes the
  // position second.
  EXPECT_EQ(firma.rows("SELECT printf('%d|%d|%d|%s|%s|%d|%d|%.2f|%d|%.2f|%s|%d', Buchungsnr, Status, "
                       "Buchungsperiode, BK, Buchungstext, Belegnr, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, "
                       "UStArt, UStSchl) FROM Journal WHERE Buchungsnr > 0 ORDER BY Nr"),
            modell.kopien);
  EXPECT_EQ(firma.rows("SELECT printf('%s|%s|%d|%.2f|%d|%.2f', BK, Buchungstext, Sollkonto, Sollbetrag, Habenkonto, "
                       "Habenbetrag) FROM Journal WHERE Buchungsnr = 0 ORDER BY Nr"),
            modell.generiert());
  EXPECT_EQ(firma.value("SELECT count(*) FROM Journal WHERE Buchungsnr = 0 AND (Belegdatum <> '" +
                        std::string(kivtest::defaultToday) + "' OR UStArt <> '-' OR Buchungsperiode <> 3)"),
            "0");

  std::vector<std::string> kennzahlen;
  for (const std::string& nr : firma.rows("SELECT Nr FROM Sachkonten WHERE AktivPassivKonto = 1 ORDER BY Nr")) {
    // An account without turnover is added with zeros and gets key figure 0. This changes umsatz,
    // so it has to come after the comparison of the totals.
    const Summen& s = modell.umsatz[std::stol(nr)];
    const double saldo = std::round((s.eb + s.soll - s.haben) * 1e6) / 1e6;
    // 1 is a debit balance of at least a cent, 2 a credit balance, 0 anything between: debit
    // 100.00 against credit 150.50 gives -50.50 and so 2.
    const int k = std::fabs(saldo) < 2.220446049250313e-16 ? 0 : saldo >= 0.01 ? 1 : saldo <= -0.01 ? 2 : 0;
    kennzahlen.push_back(nr + " " + std::to_string(k));
  }
  EXPECT_EQ(firma.rows("SELECT Nr, AktivPassivSaldo FROM Sachkonten WHERE AktivPassivKonto = 1 ORDER BY Nr"), kennzahlen);
}

}  // namespace
