// The arithmetic of the daily closing, rule by rule, as tables of cases.
#include <gmock/gmock.h>

#include <cstring>

#include "Rechnen.h"

using namespace Abschluss;

namespace {

// Groups 0 to 99 have their own cells. A number just outside, such as -1 or 100, falls back to
// group 0 rather than to the nearest group.
TEST(Zellengruppe, OutsideTheHundredGroupsIsGroupZero) {
  const std::pair<int, int> faelle[] = {{0, 0}, {1, 1}, {99, 99}, {100, 0}, {150, 0}, {-1, 0}};
  for (auto [gruppe, zelle] : faelle) EXPECT_EQ(Zellengruppe(gruppe), zelle) << gruppe;
}

// The loop runs past both ends of the booked kinds, so 0, 4, 6 and 7 are checked as not booked
// too.
TEST(Positionsart, OnlyKindsOneTwoThreeAndFiveAreBooked) {
  for (int art = -1; art <= 7; ++art)
    EXPECT_EQ(IstGebuchtePosition(art), art == 1 || art == 2 || art == 3 || art == 5) << art;
}

// One case of spreading a rounding gap. The cells should add up to brutto less nebenkosten less
// mwst1, and positionen sets how large the gap may be. danach needs one entry for each entry of
// zellen, as the test reads both by the same index.
struct Spreizung {
  const char* name;
  int positionen;
  double brutto;
  double nebenkosten;
  double mwst1;
  // Index 11 means group 1 with key 1, and index 2 means group 0 with key 2.
  std::vector<std::pair<int, double>> zellen;  // cell index group * 10 + key, amount
  bool ok;
  std::vector<double> danach;  // the cells in the same order
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the type. A failure
// then prints the case name instead of raw bytes.
void PrintTo(const Spreizung& s, std::ostream* out) { *out << s.name; }

const Spreizung kSpreizungen[] = {
    {"ZweiZellenBekommenDreiCent", 2, 100.00, 0, 0, {{0, 50.00}, {10, 49.97}}, true, {50.02, 49.98}},
    {"DreiPositionenKnappInDerGrenze", 3, 100.00, 0, 0, {{0, 33.30}, {1, 33.29}, {2, 33.29}}, true,
     {33.34, 33.33, 33.33}},
    {"DreiPositionenUeberDerGrenze", 3, 100.00, 0, 0, {{0, 33.30}, {1, 33.28}, {2, 33.28}}, false,
     {33.30, 33.28, 33.28}},
    {"UnterEinemCentBleibtAlles", 1, 100.00, 0, 0, {{0, 99.996}}, true, {99.996}},
    {"ZuVielWirdAbgezogen", 1, 100.00, 0, 0, {{11, 100.03}}, true, {100.00}},
    {"SteuerUndNebenkostenZaehlenMit", 1, 130.90, 10.00, 20.90, {{1, 99.99}}, true, {100.00}},
    {"OhneZelleNichtsZuVerteilen", 1, 0.05, 0, 0, {}, true, {}},
};

class RundungVerteilenFall : public ::testing::TestWithParam<Spreizung> {};

TEST_P(RundungVerteilenFall, SpreadsCentsOverTheCellsInCellOrder) {
  const Spreizung& s = GetParam();
  Zellen zellen;
  // A local array starts with undefined contents; clearing it leaves amounts only in the cells of
  // the case.
  std::memset(zellen, 0, sizeof zellen);
  for (auto [index, betrag] : s.zellen) zellen[index / 10][index % 10] = betrag;
  double mwst[SCHLUESSEL] = {};
  mwst[1] = s.mwst1;
  EXPECT_EQ(RundungVerteilen(zellen, s.positionen, s.brutto, s.nebenkosten, mwst), s.ok);
  // The cells are compared after a refusal as well, so a false result must also leave the amounts
  // as they were.
  for (size_t i = 0; i < s.zellen.size(); ++i) {
    const int index = s.zellen[i].first;
    EXPECT_NEAR(zellen[index / 10][index % 10], s.danach[i], 1e-9) << "cell " << index;
  }
}

// GoogleTest builds test names from these, so each case name must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Tagesabschluss, RundungVerteilenFall, ::testing::ValuesIn(kSpreizungen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rundungsgrenze, IsTenCentsAndOneCentPerPosition) {
  EXPECT_NEAR(Rundungsgrenze(0), 0.10, 1e-12);
  EXPECT_NEAR(Rundungsgrenze(3), 0.13, 1e-12);
}

// op is the amount still open and schon what earlier runs booked. faktor is the share to book now,
// bezahlt the new total booked so far.
struct AnteilFall {
  const char* relation;
  int mahnkennz;
  double brutto, op, schon;
  double faktor, bezahlt;
};

// For marks 0 to 3 the paid part is gross less open, and the share is what exceeds schon, divided
// by gross: (200.00 - 50.00 - 0) / 200.00 = 0.75. Mark 9 counts the whole gross as paid: (119.00 -
// 59.50) / 119.00 = 0.5. Credit notes and cancellations use the negative gross, so -59.50 /
// -119.00 is again 0.5. A gross of zero yields share 1 without a division.
TEST(AnteilBerechnen, ThePartPaidSinceTheLastRunByDunningMark) {
  const AnteilFall faelle[] = {
      {"RA", 0, 119.00, 119.00, 0, 0.0, 0.0},       // nothing paid
      {"RA", 1, 119.00, 59.50, 0, 0.5, 59.50},      // half paid
      {"RA", 3, 119.00, 59.50, 59.50, 0.0, 59.50},  // booked already
      {"RA", 9, 119.00, 59.50, 59.50, 0.5, 119.00}, // settled: the rest
      {"RE", 2, 200.00, 50.00, 0, 0.75, 150.00},
      {"RA", 4, 119.00, 0, 0, 0.0, 0.0},            // other marks book nothing
      {"RA", -1, 119.00, 0, 0, 0.0, 0.0},
      {"GU", 1, 119.00, -59.50, 0, 0.5, -59.50},    // negated gross
      {"ST", 9, 119.00, 0, 0, 1.0, -119.00},
      {"SE", 0, 100.00, -25.00, 0, 0.75, -75.00},
      {"GE", 9, 100.00, 0, -50.00, 0.5, -100.00},
      {"RA", 1, 0.00, 0, 0, 1.0, 0.0},              // no gross: the whole
  };
  for (const AnteilFall& f : faelle) {
    const Anteil a = AnteilBerechnen(f.relation, f.mahnkennz, f.brutto, f.op, f.schon);
    EXPECT_NEAR(a.faktor, f.faktor, 1e-12) << f.relation << " " << f.mahnkennz;
    EXPECT_NEAR(a.bezahlt, f.bezahlt, 1e-12) << f.relation << " " << f.mahnkennz;
  }
}

// Without cash basis a share of 0 does not stop the booking. With it the share must be more than a
// tiny remainder, 1e-11 being too small, and mark 10 is refused even with half paid.
TEST(IstBuchbar, WithCashBasisOnlyAPaidShare) {
  EXPECT_TRUE(IstBuchbar(false, 0.0, 0));
  EXPECT_FALSE(IstBuchbar(true, 0.0, 9));
  EXPECT_TRUE(IstBuchbar(true, 0.5, 9));
  EXPECT_FALSE(IstBuchbar(true, 0.5, 10));
  EXPECT_TRUE(IstBuchbar(true, 0.5, 1));
  EXPECT_FALSE(IstBuchbar(true, 1e-11, 1));
}

TEST(Belegart, FromRelation) {
  const std::pair<const char*, int> faelle[] = {{"ST", 1}, {"RA", 2}, {"GU", 3}, {"SE", 4}, {"RE", 5},
                                                {"GE", 6}, {"FI", 0}, {"ra", 0}, {"", 0},   {nullptr, 0}};
  // Lower case, unknown, empty and null relations all give 0. The message swaps null for a word,
  // because streaming a null character pointer is undefined.
  for (auto [relation, art] : faelle) EXPECT_EQ(Belegart(relation), art) << (relation ? relation : "null");
  // ST and SE keep the sides of the invoice they cancel and turn the amounts negative, while GU
  // and GE swap the sides and keep positive amounts.
  for (int art = 1; art <= 6; ++art) {
    EXPECT_EQ(PartnerImSoll(art), art == 1 || art == 2 || art == 6) << art;
    EXPECT_EQ(IstNegiert(art), art == 1 || art == 4) << art;
  }
}

struct KontoFall {
  const char* name;
  bool mwstJN, einkauf, eu;
  int klasse, gruppe, schluessel;
  long konto;
  bool erwerb;
};

// The account is built digit by digit: 3, the class, two digits of group, the key, the EU digit.
// Class 8, group 1 and key 2 give 380120. Without VAT the key becomes 0, except for an EU
// purchase, which keeps it: 330021. That case alone is marked as an acquisition.
TEST(ErloesKonto, KeyAndEUDigitByVATFlagSideAndCountry) {
  const KontoFall faelle[] = {
      {"VerkaufMitSteuer", true, false, false, 8, 0, 1, 380010, false},
      {"VerkaufMitSteuerEU", true, false, true, 8, 1, 2, 380120, false},
      {"VerkaufOhneSteuerInland", false, false, false, 8, 0, 1, 380000, false},
      {"VerkaufOhneSteuerEU", false, false, true, 8, 0, 1, 380001, false},
      {"EinkaufMitSteuer", true, true, true, 3, 0, 2, 330020, false},
      {"EinkaufOhneSteuerEU", false, true, true, 3, 0, 2, 330021, true},
      {"EinkaufOhneSteuerInland", false, true, false, 3, 12, 2, 331200, false},
      {"Gruppe99", true, false, false, 8, 99, 9, 389990, false},
  };
  for (const KontoFall& f : faelle) {
    const Kontowahl wahl = ErloesKontoWahl(f.mwstJN, f.einkauf, f.eu, f.schluessel);
    EXPECT_EQ(ErloesKonto(f.klasse, f.gruppe, wahl.schluessel, wahl.euZiffer), f.konto) << f.name;
    EXPECT_EQ(wahl.erwerb, f.erwerb) << f.name;
  }
}

// The last two digits are replaced, not added to: 387123 becomes 387101. Customer accounts, 0 and
// 300000 itself stay unchanged.
TEST(EUVariante, EndsInZeroOneForGeneralLedgerAccountsOnly) {
  const std::pair<long, long> faelle[] = {{387100, 387101}, {387123, 387101}, {337200, 337201},
                                          {300000, 300000}, {100001, 100001}, {0, 0}, {399999, 399901}};
  for (auto [konto, eu] : faelle) EXPECT_EQ(EUVariante(konto), eu) << konto;
}

// A class outside 0 to 9 leaves the account as it is, and so does an account like 200001, which
// belongs to a supplier.
TEST(InKontenklasse, ReplacesTheSecondDigitOfGeneralLedgerAccounts) {
  EXPECT_EQ(InKontenklasse(387100, 3), 337100);
  EXPECT_EQ(InKontenklasse(300001, 9), 390001);
  EXPECT_EQ(InKontenklasse(200001, 3), 200001);
  EXPECT_EQ(InKontenklasse(387100, 10), 387100);
  EXPECT_EQ(InKontenklasse(387100, -1), 387100);
}

// The letter tells sales from purchase, and lower case marks an EU country with or without VAT.
// Only a domestic invoice without VAT gets the dash.
TEST(UStArt, ByKindCountryAndVATFlag) {
  for (int art = 1; art <= 6; ++art) {
    const bool einkauf = art >= 4;
    EXPECT_EQ(UStArt(art, false, true), einkauf ? "V" : "M") << art;
    EXPECT_EQ(UStArt(art, true, true), einkauf ? "v" : "m") << art;
    EXPECT_EQ(UStArt(art, true, false), einkauf ? "v" : "m") << art;
    EXPECT_EQ(UStArt(art, false, false), "-") << art;
  }
}

// InZelle adds to both the cell and the running sum, so each rule starts by resetting what it
// checks.
TEST(InZelle, GrossInvoicingCashBasisAndDiscount) {
  double zelle = 0, summe = 0;
  Zellenregel brutto;
  brutto.bruttoVerkauf = true;
  brutto.mwstJN = true;
  InZelle(zelle, summe, 119.00, 19.0, brutto);
  EXPECT_NEAR(zelle, 100.00, 1e-9);

  // Without VAT flag the gross amount is the net amount.
  zelle = summe = 0;
  brutto.mwstJN = false;
  InZelle(zelle, summe, 119.00, 19.0, brutto);
  EXPECT_NEAR(zelle, 119.00, 1e-9);

  // With cash-basis VAT the unrounded sum is taken by the share, then rounded.
  zelle = summe = 0;
  brutto.mwstJN = true;
  brutto.istVersteuerung = true;
  brutto.faktor = 0.5;
  InZelle(zelle, summe, 10.00, 19.0, brutto);
  // The sum reaches 20.00 / 1.19 = 16.8067; half of it is 8.4034, and the cell is set to 8.40.
  InZelle(zelle, summe, 10.00, 19.0, brutto);
  EXPECT_NEAR(summe, 20.00 / 1.19, 1e-9);
  EXPECT_NEAR(zelle, 8.40, 1e-9);

  // Net invoicing adds unrounded; with cash-basis VAT each share is rounded.
  Zellenregel netto;
  zelle = summe = 0;
  // Rounding each amount first would give 20.00 or 20.02, so 20.01 shows that the cell adds them
  // unrounded.
  InZelle(zelle, summe, 10.005, 19.0, netto);
  InZelle(zelle, summe, 10.005, 19.0, netto);
  EXPECT_NEAR(zelle, 20.01, 1e-9);
  netto.istVersteuerung = true;
  netto.faktor = 0.5;
  zelle = 0;
  // Half of 10.01 is 5.005, which is rounded up to 5.01.
  InZelle(zelle, summe, 10.01, 19.0, netto);
  EXPECT_NEAR(zelle, 5.01, 1e-9);

  EXPECT_NEAR(NachRabatt(100.00, 10.0), 90.00, 1e-9);
  EXPECT_NEAR(NachRabatt(33.33, 3.0), 32.33, 1e-9);
  // No discount means no rounding either: the third decimal survives, hence the exact comparison.
  EXPECT_EQ(NachRabatt(33.333, 0.0), 33.333);
}

}  // namespace
