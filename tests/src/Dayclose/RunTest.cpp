// The daily closing through kivhost as a user runs it, case by case: each
// case writes invoices, closes one side and checks the booking rows, the
// heads' booked marks and the messages of the run.
#include <gmock/gmock.h>

#include "DaycloseTesting.h"

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace daycloseTest;

namespace {

// Box 2 ends a run that booked without a locked invoice. When a locked one is left out, box 18
// comes in its place, even though the others were booked.
const kivtest::Fragment gebucht = antwort("ok", 2);

// One closing on a fresh company: the SQL that prepares it, the boxes answered on the way, and the
// complete state expected afterwards.
struct Fall {
  const char* name;
  int modul;
  std::string sql;
  // An empty list means that no box may appear, as with an invoice of text positions only. A
  // refused invoice shows its own box first, and box 2 follows only if another invoice was booked.
  std::vector<kivtest::Fragment> antworten;
  // Rows in the format of buchungen. The partner's side carries the gross once, in position 0, and
  // 0.00 in the rest, while the other side lists revenue, tax, packaging and shipping: 500.00 +
  // 99.75 + 10.00 + 15.00 = 624.75. A cancelled sale keeps these sides with negative amounts.
  std::vector<std::string> zeilen;
  // Unbooked heads are listed too, with mark 0. The last number stays 0.00 in this table, since
  // none of its cases turns on cash-basis VAT.
  std::vector<std::string> koepfe;
};

void PrintTo(const Fall& f, std::ostream* out) { *out << f.name; }

// Its number 41 is the highest one present, so the two invoices of that case must get 42 and 43,
// and the old row must come through unchanged.
const std::string kAlteBuchung =
    "INSERT INTO Primanota (Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Belegnr, Bezugnr, Belegdatum, "
    "Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr) "
    "VALUES (41, 0, 3, 'RA', 'alt', 1, 0, '2024-03-01', 100002, 10, 384000, 10, '-', 0, 1);\n";

// This makes March the first open period, so an invoice of 10 February raises question 32. "no"
// leaves it open; "yes" books it under period 3 instead of 2.
const std::string kErsteOffenePeriode3 = "UPDATE Konstanten SET Nummernkreis = 3 WHERE Nr = 12;\n";
// Without the VAT account the run asks question 20. After "yes" the tax goes to 399999 instead of
// 377600.
const std::string kOhneMwStKonto = "UPDATE Konstanten SET MwStKto = 0 WHERE Nr = 1;\n";

// The objects of one file are initialised from top to bottom, so gebucht and the SQL strings must
// stay above this table, which copies them. starten and schliessen belong to another source file
// and might not exist yet at this point, which is why the cases hold only the answers and the test
// adds the frame later. In the acquisition case 1000.00 at 7 % yields a second row of 70.00 that
// debits input tax and credits acquisition tax, so the supplier is still owed 1000.00.
const Fall kFaelle[] = {
    {"StornoEinerRechnung", AUF,
     rechnung(AUF, {.nr = 8, .relation = "ST", .op = -119.00, .bezug = 7}, {{100.00}}),
     {gebucht},
     {"1|0|3|ST|Partner 8|8|7|100001|-119.00|380010|-100.00|M|1|1",
      "1|1|3|ST|Partner 8|8|7|100001|0.00|377600|-19.00|M|1|1"},
     {"8 1 0.00"}},
    {"GutschriftMitZweiGruppen", AUF,
     rechnung(AUF, {.nr = 2, .relation = "GU", .brutto = 178.50, .steuer = {{1, 28.50}}}, {{100.00}, {50.00, 1, 1}}),
     {gebucht},
     {"1|0|3|GU|Partner 2|2|0|380010|100.00|100001|178.50|M|1|1",
      "1|1|3|GU|Partner 2|2|0|380110|50.00|100001|0.00|M|1|1",
      "1|2|3|GU|Partner 2|2|0|377600|28.50|100001|0.00|M|1|1"},
     {"2 1 0.00"}},
    {"VerpackungUndVersand", AUF,
     rechnung(AUF, {.nr = 3, .brutto = 624.75, .verpackung = 10.00, .versand = 15.00, .steuer = {{1, 99.75}}},
              {{500.00}}),
     {gebucht},
     {"1|0|3|RA|Partner 3|3|0|100001|624.75|380010|500.00|M|1|1",
      "1|1|3|RA|Partner 3|3|0|100001|0.00|377600|99.75|M|1|1",
      "1|2|3|RA|Partner 3|3|0|100001|0.00|387100|10.00|M|1|1",
      "1|3|3|RA|Partner 3|3|0|100001|0.00|387200|15.00|M|1|1"},
     {"3 1 0.00"}},
    {"SiebenUndNeunzehnProzentInFremdwaehrung", AUF,
     rechnung(AUF, {.nr = 4, .brutto = 464.00, .waehrung = "USD", .steuer = {{1, 57.00}, {2, 7.00}}},
              {{300.00}, {100.00, 2}}),
     {gebucht},
     {"1|0|3|RA|Partner 4|4|0|100001|464.00|380010|300.00|M|1|10",
      "1|1|3|RA|Partner 4|4|0|100001|0.00|380020|100.00|M|2|10",
      "1|2|3|RA|Partner 4|4|0|100001|0.00|377600|57.00|M|1|10",
      "1|3|3|RA|Partner 4|4|0|100001|0.00|377610|7.00|M|2|10"},
     {"4 1 0.00"}},
    {"LieferungInDieEUOhneSteuer", AUF,
     rechnung(AUF, {.nr = 5, .brutto = 800.00, .mwst = false, .eu = true, .land = "A", .steuer = {}}, {{800.00}}),
     {gebucht},
     {"1|0|3|RA|Partner 5|5|0|100001|800.00|380001|800.00|m|1|1"},
     {"5 1 0.00"}},
    {"ErwerbAusDenNiederlanden", BES,
     rechnung(BES, {.nr = 3, .relation = "RE", .brutto = 1000.00, .mwst = false, .eu = true, .land = "NL", .steuer = {}},
              {{1000.00, 2}}),
     {gebucht},
     {"1|0|3|RE|Partner 3|3|0|330021|1000.00|200001|1000.00|v|2|1",
      "1|1|3||Innergemeinschaftlicher Erwerb|3|0|315740|70.00|317720|70.00|v|2|1"},
     {"3 1 0.00"}},
    {"ErwerbOhneSteuerkontoDerZeile16", BES,
     rechnung(BES, {.nr = 3, .relation = "RE", .brutto = 1000.00, .mwst = false, .eu = true, .land = "NL", .steuer = {}},
              {{1000.00, 2}}) +
         "DELETE FROM Sachkonten WHERE UVA1 = 16;",
     {antwort("ok", 26)},
     {},
     {"3 0 0.00"}},
    {"StornoEinerEingangsrechnung", BES,
     rechnung(BES, {.nr = 6, .relation = "SE", .op = -119.00, .bezug = 5}, {{100.00}}),
     {gebucht},
     {"1|0|3|SE|Partner 6|6|5|330010|-100.00|200001|-119.00|V|1|1",
      "1|1|3|SE|Partner 6|6|5|315760|-19.00|200001|0.00|V|1|1"},
     {"6 1 0.00"}},
    {"BuchungsnummernNachDerHoechsten", AUF,
     kAlteBuchung + rechnung(AUF, {.nr = 1, .brutto = 11.90, .steuer = {{1, 1.90}}}, {{10.00}}) +
         rechnung(AUF, {.nr = 2, .brutto = 23.80, .steuer = {{1, 3.80}}}, {{20.00}}),
     {gebucht},
     {"41|0|3|RA|alt|1|0|100002|10.00|384000|10.00|-|0|1",
      "42|0|3|RA|Partner 1|1|0|100001|11.90|380010|10.00|M|1|1",
      "42|1|3|RA|Partner 1|1|0|100001|0.00|377600|1.90|M|1|1",
      "43|0|3|RA|Partner 2|2|0|100001|23.80|380010|20.00|M|1|1",
      "43|1|3|RA|Partner 2|2|0|100001|0.00|377600|3.80|M|1|1"},
     {"1 1 0.00", "2 1 0.00"}},
    {"GesperrteRechnung", AUF,
     rechnung(AUF, {.nr = 1, .gesperrt = true}, {{100.00}}) + rechnung(AUF, {.nr = 2}, {{100.00}}),
     {antwort("ok", 18)},
     {"1|0|3|RA|Partner 2|2|0|100001|119.00|380010|100.00|M|1|1",
      "1|1|3|RA|Partner 2|2|0|100001|0.00|377600|19.00|M|1|1"},
     {"1 0 0.00", "2 1 0.00"}},
    {"VorDerErstenOffenenPeriodeNein", AUF,
     kErsteOffenePeriode3 + rechnung(AUF, {.datum = "2024-02-10"}, {{100.00}}),
     {antwort("no", 32)},
     {},
     {"1 0 0.00"}},
    {"VorDerErstenOffenenPeriodeJa", AUF,
     kErsteOffenePeriode3 + rechnung(AUF, {.datum = "2024-02-10"}, {{100.00}}),
     {antwort("yes", 32), gebucht},
     {"1|0|3|RA|Partner 1|1|0|100001|119.00|380010|100.00|M|1|1",
      "1|1|3|RA|Partner 1|1|0|100001|0.00|377600|19.00|M|1|1"},
     {"1 1 0.00"}},
    {"MwStKontoFehltNein", AUF, kOhneMwStKonto + rechnung(AUF, {}, {{100.00}}), {antwort("no", 20)}, {}, {"1 0 0.00"}},
    {"MwStKontoFehltJa", AUF,
     kOhneMwStKonto + rechnung(AUF, {}, {{100.00}}),
     {antwort("yes", 20), gebucht},
     {"1|0|3|RA|Partner 1|1|0|100001|119.00|380010|100.00|M|1|1",
      "1|1|3|RA|Partner 1|1|0|100001|0.00|399999|19.00|M|1|1"},
     {"1 1 0.00"}},
    {"Steuerschluessel12", AUF,
     rechnung(AUF, {.nr = 1}, {{50.00}, {50.00, 12}}) + rechnung(AUF, {.nr = 2}, {{100.00}}),
     {antwort("ok", 34), gebucht},
     {"1|0|3|RA|Partner 2|2|0|100001|119.00|380010|100.00|M|1|1",
      "1|1|3|RA|Partner 2|2|0|100001|0.00|377600|19.00|M|1|1"},
     {"1 0 0.00", "2 1 0.00"}},
    {"OhneZelleMitBetrag", AUF, rechnung(AUF, {.brutto = 19.00}, {{0.00}}), {antwort("ok", 35)}, {}, {"1 0 0.00"}},
    {"RundungUeberDerGrenze", AUF,
     rechnung(AUF, {.brutto = 100.00, .steuer = {}}, {{33.30, 0}, {33.28, 0}, {33.28, 0}}),
     {antwort("ok", 1)},
     {},
     {"1 0 0.00"}},
    {"RundungInDerGrenze", AUF,
     rechnung(AUF, {.brutto = 100.00, .steuer = {}}, {{33.30, 0}, {33.29, 0}, {33.29, 0}}),
     {gebucht},
     {"1|0|3|RA|Partner 1|1|0|100001|100.00|380000|100.00|M|0|1"},
     {"1 1 0.00"}},
    {"UnbekannteWaehrung", AUF, rechnung(AUF, {.waehrung = "XYZ"}, {{100.00}}), {antwort("ok", 33)}, {}, {"1 0 0.00"}},
    {"NurTextpositionen", AUF, rechnung(AUF, {}, {{100.00, 1, 0, 4}}), {}, {}, {"1 0 0.00"}},
};

class Tagesabschluss : public ::testing::TestWithParam<Fall> {};

// Every case gets its own company, so booking numbers start at 1 unless the case brings an older
// booking, and no case depends on another.
TEST_P(Tagesabschluss, WritesTheBookingAndMarksTheHead) {
  const Fall& f = GetParam();
  Firma firma;
  firma.sql(f.sql);
  const auto lauf = firma.run(f.modul, abschluss(f.antworten));
  // The run has to end normally before its results mean anything, so a failure here stops the case
  // and prints the output.
  ASSERT_EQ(lauf.status, 0) << lauf;
  // The whole table is compared in order and number, so a surplus row fails the case just as a
  // missing one does.
  EXPECT_THAT(buchungen(firma), ElementsAreArray(f.zeilen));
  EXPECT_THAT(koepfe(firma, f.modul), ElementsAreArray(f.koepfe));
  // An internal error reported in the output fails the case even when rows and heads came out
  // right.
  EXPECT_THAT(lauf.out, Not(HasSubstr("internal-error"))) << lauf;
}

// The cases are listed under Tagesabschluss/Tagesabschluss with their own names, apart from the
// plain test of the same suite name below.
INSTANTIATE_TEST_SUITE_P(Tagesabschluss, Tagesabschluss, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The invoice exists but is already marked, so this checks that booked heads are passed over and
// not merely that an empty table is accepted. Result 0 of window 10202 is what counts as done.
TEST(Tagesabschluss, NothingToBookSaysSoAndCountsAsDone) {
  Firma firma;
  firma.sql(rechnung(AUF, {}, {{100.00}}) + "UPDATE Rechnung1 SET Gebucht = 1;");
  const auto lauf = firma.run(AUF, abschluss({antwort("ok", 16)}));
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("window-close id=10202 result=0"));
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "0");
}

// With cash-basis VAT the part paid since the last run is booked; the head
// keeps what is booked so far.
TEST(Istversteuerung, BooksThePaidShareAndTheRestOnceSettled) {
  Firma firma;
  // Half of 119.00 is still open, so the share is 0.5: 50.00 net and 9.50 tax are booked, and the
  // head keeps 59.50 as booked so far.
  firma.sql("UPDATE Konstanten SET Istversteuerung = 1 WHERE Nr = 0;" +
            rechnung(AUF, {.op = 59.50, .mahnkennz = 1}, {{100.00}}));
  auto lauf = firma.run(AUF, abschluss({gebucht}));
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(buchungen(firma), ElementsAreArray({"1|0|3|RA|Partner 1|1|0|100001|59.50|380010|50.00|M|1|1",
                                                  "1|1|3|RA|Partner 1|1|0|100001|0.00|377600|9.50|M|1|1"}));
  EXPECT_THAT(koepfe(firma, AUF), ElementsAreArray({"1 1 59.50"}));

  // Nothing was paid in between: 59.50 paid less 59.50 booked leaves a share of 0, so the run
  // reports that there is nothing to book and the head keeps its total.
  lauf = firma.run(AUF, abschluss({antwort("ok", 16)}));
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "2");
  EXPECT_THAT(koepfe(firma, AUF), ElementsAreArray({"1 1 59.50"}));

  // Mark 9 settles the invoice, so the remaining 59.50 is due although the head already carries
  // the booked mark. It becomes a booking of its own with number 2, and the total on the head
  // reaches the full 119.00.
  firma.sql("UPDATE Rechnung1 SET Mahnkennz = 9, OPBetrag = 0;");
  lauf = firma.run(AUF, abschluss({gebucht}));
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(firma.rows("SELECT printf('%d|%d|%.2f|%.2f', Buchungsnr, Position, Sollbetrag, Habenbetrag) "
                         "FROM Primanota WHERE Buchungsnr = 2 ORDER BY Position"),
              ElementsAreArray({"2|0|59.50|50.00", "2|1|0.00|9.50"}));
  EXPECT_THAT(koepfe(firma, AUF), ElementsAreArray({"1 1 119.00"}));
}

// A cancel while the second invoice is read keeps the first, booked whole.
TEST(Abbruch, KeepsTheInvoicesBookedBefore) {
  Firma firma;
  firma.sql(rechnung(AUF, {.nr = 1}, {{100.00}}) + rechnung(AUF, {.nr = 2}, {{100.00}}) +
            rechnung(AUF, {.nr = 3}, {{100.00}}));
  // The step on control 1005 ties the cancel to the moment when one invoice is done. Clicking
  // earlier or later would change how many invoices are booked, and the expected marks would no
  // longer fit.
  const auto lauf = firma.run(
      AUF, kivtest::Script{starten,
                           {"cancel after the first booking", {"expect-window 10202", "expect-text 1005 1", "click 2"}},
                           schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(koepfe(firma, AUF), ElementsAreArray({"1 1 0.00", "2 0 0.00", "3 0 0.00"}));
  // The two counts belong together: the first shows that invoice 1 has both its revenue and its
  // tax row, the second that no row of another invoice was left behind.
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota WHERE Belegnr = 1"), "2");
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "2");
  // Cancelling raises no message box, so the script can go straight on to closing the main dialog.
  EXPECT_THAT(lauf.out, Not(HasSubstr("msgbox"))) << lauf;
}

}  // namespace
