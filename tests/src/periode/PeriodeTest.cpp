// The period change driven through kivhost as a user runs it: which
// documents each kind purges, the article reset with its two checks, a
// cancel and a failing deletion, each checked in the database afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivtest/kivtest.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The combo boxes of the kinds in the dialog, and their date fields.
struct Reihe {
  // Control id that loeschen() puts into the "select" step; choosing "löschen" there marks the
  // kind for purging.
  int auswahl;
  // Control id that loeschen() puts into the "set" step, the last date that is still purged.
  int datum;
};
// Every pair is combo box first, date field second. The ids do not run in parallel: the orders are
// 1020 with 1016, but the delivery notes are 1019 with 1017, so a row must be copied as a pair.
const Reihe auftraege{1020, 1016}, lieferscheine{1019, 1017}, rechnungen{1021, 1018}, bestellungen{1003, 1013},
    beLieferscheine{1004, 1014}, beRechnungen{1005, 1015};

// For auftraege and "01.04.2000" this yields "select 1020 text=löschen" and "set 1016 01.04.2000".
// The date is written day first, as the dialog takes it, while the rows the tests insert carry ISO
// dates such as 2000-03-01.
kivtest::Fragment loeschen(const Reihe& reihe, const std::string& bis) {
  return {"purge up to " + bis,
          {"select " + std::to_string(reihe.auswahl) + " text=löschen", "set " + std::to_string(reihe.datum) + " " + bis}};
}

// Belongs at the head of a script: the steps that follow name controls of this window.
const kivtest::Fragment dialog{"the period change dialog", {"expect-window 10302 caption=Periodenwechsel"}};
// The tests that look at documents alone use this, because the period's article reset is on unless
// it is unchecked, as the "period only" case below shows with no step of its own.
const kivtest::Fragment ohneArtikel{"without the article reset", {"uncheck 1022"}};
// Has to come before ohneArtikel when both are used, since unchecking 1022 disables 1026 and a
// check of a disabled box ends the run with status 5.
const kivtest::Fragment mitJahr{"with the year's statistics", {"check 1026"}};
const kivtest::Fragment start{"start", {"click 57671"}};
// Goes between start and schliessen. The tests of a cancel and of a failure leave it out and
// instead require that no transcript line contains "number=7".
const kivtest::Fragment erfolg{"the success message", {"answer ok set=PERIODE number=7"}};
// The dialog is expected a second time because it is still there after a run, whether that run
// succeeded, failed or was cancelled.
const kivtest::Fragment schliessen{"close", {"expect-window 10302", "click 2"}};

// Runs module 10053 in a kivhost process of its own. ModuleRun closes the company's connection
// first, and the next firma.rows() or firma.value() opens it again, so the checks read what the
// finished process left in the database.
kivtest::RunResult lauf(kivtest::Company& firma, kivtest::Script script) {
  return kivtest::ModuleRun(firma, 10053).script(script).run();
}

// A head of a kind with two positions, and one position of the same number
// in another year that belongs to another head.
std::string beleg(const std::string& art, int nr, int jahr, const std::string& datum, const std::string& spalten,
                  const std::string& werte) {
  // Three inserts come out: one head in the table with suffix 1 and positions 1 and 2 in the table
  // with suffix 2. The values in werte are spliced in as they are, so text among them needs its
  // own quotes, whereas datum is quoted here.
  std::string n = std::to_string(nr), j = std::to_string(jahr);
  return "INSERT INTO " + art + "1 (Nr, Jahr, Datum, " + spalten + ") VALUES (" + n + ", " + j + ", '" + datum +
         "', " + werte + ");" + "INSERT INTO " + art + "2 (Nr, Jahr, Position, Menge) VALUES (" + n + ", " + j +
         ", 1, 1);" + "INSERT INTO " + art + "2 (Nr, Jahr, Position, Menge) VALUES (" + n + ", " + j + ", 2, 2);";
}

// A head with Abgeschlossen = 1 can be purged once its date is reached; passing 0 gives an open
// document that has to survive whatever its date.
std::string erledigt(const std::string& art, int nr, int jahr, const std::string& datum, int abgeschlossen = 1) {
  return beleg(art, nr, jahr, datum, "Abgeschlossen", std::to_string(abgeschlossen));
}

// Year 2000 is fixed. rechnung(1, "RA", 1, 9, ...) ends in the values 'RA', 1, 9; in these tests a
// Mahnkennz of 9 counts as settled, while 0 and 1 do not.
std::string rechnung(int nr, const std::string& relation, int gebucht, int mahnkennz, const std::string& datum) {
  return beleg("Rechnung", nr, 2000, datum, "Relation, Gebucht, Mahnkennz",
               "'" + relation + "', " + std::to_string(gebucht) + ", " + std::to_string(mahnkennz));
}

// All the numbers are nonzero and differ between the articles, so a missed or misplaced reset
// shows. There are three rows because the cancel test waits for the progress text "2 von 3".
const std::string artikel =
    "INSERT INTO Artikel (Nr, AnzahlPeriode, UmsatzPeriode, AnzahlJahr, UmsatzJahr) VALUES (1, 3, 30, 10, 100);"
    "INSERT INTO Artikel (Nr, AnzahlPeriode, UmsatzPeriode, AnzahlJahr, UmsatzJahr) VALUES (2, 4, 40, 20, 200);"
    "INSERT INTO Artikel (Nr, AnzahlPeriode, UmsatzPeriode, AnzahlJahr, UmsatzJahr) VALUES (3, 5, 50, 30, 300);";
// One formatted column per article keeps the expectations short: article 1 reads "1 3 30 10 100"
// before a reset. %g drops the decimals of whole amounts, so the text does not depend on how the
// column stores them.
const char* const artikelWerte =
    "SELECT printf('%d %g %g %g %g', Nr, AnzahlPeriode, UmsatzPeriode, AnzahlJahr, UmsatzJahr) FROM Artikel "
    "ORDER BY Nr";

// Two conditions and the key of the positions are tested at once: the head must be done, its date
// must not be later than the limit, and positions go by number and year together.
TEST(Periodenwechsel, PurgesOnlyTheDoneHeadsUpToTheDateWithTheirOwnPositions) {
  kivtest::Company firma;
  // Order 1 is done and dated before 1 April, so it goes. Order 2 is done but dated 1 May, and
  // order 3 is early enough but open, so both stay. The extra position 1/1999 shares its number
  // with order 1 and would vanish if the deletion matched the number alone.
  firma.sql(erledigt("Auftrag", 1, 2000, "2000-03-01") + erledigt("Auftrag", 2, 2000, "2000-05-01") +
            erledigt("Auftrag", 3, 2000, "2000-02-01", 0) +
            "INSERT INTO Auftrag2 (Nr, Jahr, Position) VALUES (1, 1999, 1);");
  auto result = lauf(firma, {dialog, ohneArtikel, loeschen(auftraege, "01.04.2000"), start, erfolg, schliessen});
  ASSERT_EQ(result.status, 0) << result;
  EXPECT_THAT(firma.rows("SELECT Nr, Jahr FROM Auftrag1 ORDER BY Nr"), ElementsAre("2 2000", "3 2000"));
  // Five positions are left: the one of 1999 and two each of orders 2 and 3.
  EXPECT_THAT(firma.rows("SELECT Nr, Jahr, Position FROM Auftrag2 ORDER BY Nr, Jahr, Position"),
              ElementsAre("1 1999 1", "2 2000 1", "2 2000 2", "3 2000 1", "3 2000 2"));
}

TEST(Periodenwechsel, TheInvoiceRowPurgesSettledBookedInvoicesAndSettledFiDocuments) {
  kivtest::Company firma;
  // Invoices 1, 3 and 5 have to go. RA 1 and GU 5 are booked and settled; FI 3 is settled and goes
  // although it is not booked. Each of the others misses just one condition, so a wrong result
  // points to the condition that broke.
  firma.sql(rechnung(1, "RA", 1, 9, "2000-01-10") + rechnung(2, "RA", 0, 9, "2000-01-11") +
            rechnung(3, "FI", 0, 9, "2000-01-12") + rechnung(4, "FI", 0, 1, "2000-01-13") +
            rechnung(5, "GU", 1, 9, "2000-01-14") + rechnung(6, "ST", 1, 9, "2000-03-01") +
            rechnung(7, "RA", 1, 1, "2000-01-15"));
  auto result = lauf(firma, {dialog, ohneArtikel, loeschen(rechnungen, "31.01.2000"), start, erfolg, schliessen});
  ASSERT_EQ(result.status, 0) << result;
  // kept: unbooked RA, FI not settled, ST after the date, RA not settled
  EXPECT_THAT(firma.rows("SELECT Nr, Relation FROM Rechnung1 ORDER BY Nr"), ElementsAre("2 RA", "4 FI", "6 ST", "7 RA"));
  // DISTINCT folds the two positions of an invoice into one row; the numbers must match the heads
  // that were kept.
  EXPECT_THAT(firma.rows("SELECT DISTINCT Nr FROM Rechnung2 ORDER BY Nr"), ElementsAre("2", "4", "6", "7"));
}

TEST(Periodenwechsel, EveryKindPurgesItsOwnTablesAndAKindWithoutMatchesChangesNothing) {
  kivtest::Company firma;
  // The order is dated 2001-01-01, one day after the limit, so its kind is selected but finds
  // nothing. The second purchase invoice is booked with Mahnkennz 0 and has to stay beside the
  // settled one that goes.
  firma.sql(erledigt("Lieferschein", 1, 2000, "2000-01-01") + erledigt("Bestellung", 1, 2000, "2000-01-01") +
            erledigt("BeLieferschein", 1, 2000, "2000-01-01") +
            beleg("BeRechnung", 1, 2000, "2000-01-01", "Relation, Gebucht, Mahnkennz", "'RE', 1, 9") +
            beleg("BeRechnung", 2, 2000, "2000-01-01", "Relation, Gebucht, Mahnkennz", "'RE', 1, 0") +
            erledigt("Auftrag", 1, 2000, "2001-01-01"));
  auto result = lauf(firma, {dialog, ohneArtikel, loeschen(auftraege, "31.12.2000"), loeschen(lieferscheine, "31.12.2000"),
                             loeschen(bestellungen, "31.12.2000"), loeschen(beLieferscheine, "31.12.2000"),
                             loeschen(beRechnungen, "31.12.2000"), start, erfolg, schliessen});
  ASSERT_EQ(result.status, 0) << result;
  // Heads and positions are counted separately, so positions left behind without their head would
  // be noticed.
  for (const char* tabelle : {"Lieferschein1", "Lieferschein2", "Bestellung1", "Bestellung2", "BeLieferschein1",
                              "BeLieferschein2"})
    EXPECT_EQ(firma.value(std::string("SELECT count(*) FROM ") + tabelle), "0") << tabelle;
  EXPECT_THAT(firma.rows("SELECT Nr FROM BeRechnung1"), ElementsAre("2"));
  // Both positions of the order that lies after the limit.
  EXPECT_EQ(firma.value("SELECT count(*) FROM Auftrag2"), "2");
  // Four kinds had documents to purge: four progress windows, none for the orders.
  EXPECT_EQ(std::count(result.lines.begin(), result.lines.end(), "window-open id=64100 caption=\"Kiv Buchhaltung\""), 4)
      << result;
}

// A table of cases: the steps of a case run between opening the dialog and start, and the article
// rows are compared as a whole afterwards.
TEST(Periodenwechsel, TheChecksChooseWhichStatisticsAreReset) {
  struct Fall {
    const char* name;
    std::vector<kivtest::Fragment> schritte;
    std::vector<std::string> artikel;
  };
  // With no steps the period's numbers become zero and the year's stay: article 1 goes from "1 3
  // 30 10 100" to "1 0 0 10 100". With mitJahr all four become zero. In the last case the year is
  // checked first and the period unchecked after it, and nothing changes.
  const Fall faelle[] = {
      {"period only", {}, {"1 0 0 10 100", "2 0 0 20 200", "3 0 0 30 300"}},
      {"period and year", {mitJahr}, {"1 0 0 0 0", "2 0 0 0 0", "3 0 0 0 0"}},
      // the year's check counts only with the period's
      {"neither", {mitJahr, ohneArtikel}, {"1 3 30 10 100", "2 4 40 20 200", "3 5 50 30 300"}},
  };
  for (const Fall& fall : faelle) {
    // A new company for each case, because a reset changes the articles the next case starts from.
    kivtest::Company firma;
    firma.sql(artikel);
    kivtest::Script script{dialog};
    script.then(fall.schritte).then(std::vector<kivtest::Fragment>{start, erfolg, schliessen});
    auto result = lauf(firma, script);
    // A failed ASSERT leaves the whole test, so the cases after it do not run; the EXPECT below
    // lets them go on.
    ASSERT_EQ(result.status, 0) << fall.name << result;
    EXPECT_EQ(firma.rows(artikelWerte), fall.artikel) << fall.name;
  }
}

TEST(Periodenwechsel, UncheckingThePeriodDisablesTheYear) {
  kivtest::Company firma;
  // The step that must fail is the last one: kivhost ends with status 5 there, so neither start
  // nor close follows.
  auto result = lauf(firma, {dialog, ohneArtikel, {"the year", {"check 1026"}}});
  EXPECT_EQ(result.status, 5) << result;
  EXPECT_THAT(result.err, ::testing::HasSubstr("disabled")) << result;
}

TEST(Periodenwechsel, ACancelKeepsTheKindsBeforeAndRollsTheCurrentKindBackWhole) {
  kivtest::Company firma;
  // The kinds hold one, two, three and one document, in the order in which they are purged, which
  // makes "1 von 3" appear in the purchase orders and nowhere earlier.
  firma.sql(erledigt("Auftrag", 1, 2000, "2000-01-01") + erledigt("Lieferschein", 1, 2000, "2000-01-01") +
            erledigt("Lieferschein", 2, 2000, "2000-01-01") + erledigt("Bestellung", 1, 2000, "2000-01-01") +
            erledigt("Bestellung", 2, 2000, "2000-01-01") + erledigt("Bestellung", 3, 2000, "2000-01-01") +
            erledigt("BeLieferschein", 1, 2000, "2000-01-01"));
  // The purchase orders are the only kind with three documents: the cancel
  // comes after the first of them.
  const kivtest::Fragment abbrechen{"cancel in the purchase orders",
                                    {"expect-text 101 \"1 von 3\"", "click 2"}};
  // After abbrechen comes schliessen without a success message: the cancel leads back to the
  // dialog and the run still ends with status 0.
  auto result = lauf(firma, {dialog, ohneArtikel, loeschen(auftraege, "31.12.2000"), loeschen(lieferscheine, "31.12.2000"),
                             loeschen(bestellungen, "31.12.2000"), loeschen(beLieferscheine, "31.12.2000"), start,
                             abbrechen, schliessen});
  ASSERT_EQ(result.status, 0) << result;
  // value() returns text, so the two counts are joined and not added: "0" and "0" make "00".
  EXPECT_EQ(firma.value("SELECT count(*) FROM Auftrag1") + firma.value("SELECT count(*) FROM Lieferschein2"), "00");
  // One purchase order was already handled when the cancel came. All three heads and their 3 × 2 =
  // 6 positions must be back.
  EXPECT_EQ(firma.value("SELECT count(*) FROM Bestellung1"), "3");
  EXPECT_EQ(firma.value("SELECT count(*) FROM Bestellung2"), "6");
  EXPECT_EQ(firma.value("SELECT count(*) FROM BeLieferschein1"), "1") << "no kind after a cancel";
  EXPECT_THAT(result.lines, Not(Contains(::testing::HasSubstr("number=7")))) << result;
}

// The articles are handled before the documents, so a cancel during the reset has to stop the
// purge as well.
TEST(Periodenwechsel, ACancelledArticleResetLeavesEveryArticleAndPurgesNothing) {
  kivtest::Company firma;
  firma.sql(artikel + erledigt("Auftrag", 1, 2000, "2000-01-01"));
  const kivtest::Fragment abbrechen{"cancel after two articles", {"expect-text 101 \"2 von 3\"", "click 2"}};
  // ohneArtikel is missing on purpose, since the article reset has to run to be cancelled. At "2
  // von 3" articles have been worked on, and their old numbers must return.
  auto result = lauf(firma, {dialog, loeschen(auftraege, "31.12.2000"), start, abbrechen, schliessen});
  ASSERT_EQ(result.status, 0) << result;
  EXPECT_THAT(firma.rows(artikelWerte), ElementsAre("1 3 30 10 100", "2 4 40 20 200", "3 5 50 30 300"));
  EXPECT_EQ(firma.value("SELECT count(*) FROM Auftrag1"), "1");
}

TEST(Periodenwechsel, AFailingDeletionRollsItsKindBackAndTheRunDoesNotReportSuccess) {
  kivtest::Company firma;
  // The trigger lets the positions of order 1 go and aborts on those of order 2. The failure thus
  // comes after a deletion that worked, which is what makes the rollback of the kind visible.
  firma.sql(erledigt("Auftrag", 1, 2000, "2000-01-01") + erledigt("Auftrag", 2, 2000, "2000-01-02") +
            erledigt("Lieferschein", 1, 2000, "2000-01-01") +
            "CREATE TRIGGER Auftrag2_gesperrt BEFORE DELETE ON Auftrag2 WHEN OLD.Nr = 2 "
            "BEGIN SELECT RAISE(ABORT, 'Auftrag2 ist gesperrt'); END;");
  auto result = lauf(firma, {dialog, ohneArtikel, loeschen(auftraege, "31.12.2000"),
                             loeschen(lieferscheine, "31.12.2000"), start, schliessen});
  ASSERT_EQ(result.status, 0) << result;
  // The transcript doubles the backslash of the source name and the C++ literal doubles it again,
  // hence four. The source and the number 633 are part of the expected text, so a change of either
  // in the report has to be repeated here.
  EXPECT_THAT(result.lines, Contains(::testing::AllOf(::testing::StartsWith("internal-error source=\"periode\\\\DlgPer\" line=633"),
                                                      ::testing::HasSubstr("Auftrag2 ist gesperrt"))))
      << result;
  EXPECT_THAT(result.lines, Not(Contains(::testing::HasSubstr("number=7")))) << result;
  EXPECT_EQ(firma.value("SELECT count(*) FROM Auftrag1"), "2") << "the first order comes back";
  // Two orders with two positions each, including those of order 1 that had already been deleted.
  EXPECT_EQ(firma.value("SELECT count(*) FROM Auftrag2"), "4");
  EXPECT_EQ(firma.value("SELECT count(*) FROM Lieferschein1"), "0") << "the next kind is its own transaction";
}

TEST(Periodenwechsel, TheVariantWithoutPurchaseInvoicesHidesTheirRow) {
  kivtest::Company firma;
  firma.sql(beleg("BeRechnung", 1, 2000, "2000-01-01", "Relation, Gebucht, Mahnkennz", "'RE', 1, 9"));
  std::string ini = kivtest::readFile(firma.folder() + "/app.ini");
  // Overwrites the ten characters of "Variante=1" in place. If the setting is not found, find()
  // returns npos and replace() throws, so the test cannot go on with an unchanged variant.
  ini.replace(ini.find("Variante=1"), 10, "Variante=0");
  kivtest::writeFile(firma.folder() + "/app.ini", ini);
  // The select step on the hidden combo box is where the run has to end with status 5; the start
  // step is left out because it would not be reached.
  auto result = lauf(firma, {dialog, ohneArtikel, loeschen(beRechnungen, "31.12.2000")});
  EXPECT_EQ(result.status, 5) << result;
  EXPECT_THAT(result.err, ::testing::HasSubstr("hidden")) << result;
  EXPECT_EQ(firma.value("SELECT count(*) FROM BeRechnung1"), "1");
}

}  // namespace

namespace {

// Runs the documented shell script itself, so a change to its arguments, to the dialog or to the
// demo data can break this test. KIVHOST points the script to the kivhost of this build, and
// --today fixes the date of the run.
TEST(Periodenwechsel, TheBatchScriptOfTheDocumentationPurgesTheDemoCompany) {
  kivtest::Company demo(kivtest::Company::demo);
  auto result = kivtest::runProgram(
      "bash", {KIV_SOURCE_DIR "/docs/periodenwechsel.sh", demo.folder(), "31.12.2024", "--year", "--today", "2026-12-31"},
      {{"KIVHOST", kivtest::programFolder() + "kivhost"}});
  ASSERT_EQ(result.status, 0) << result;
  // what stays: the open documents and those of 2026, the invoices not settled
  EXPECT_THAT(demo.rows("SELECT Nr || '/' || Jahr FROM Auftrag1 ORDER BY Jahr, Nr"), ElementsAre("2/2024", "1/2026"));
  // Restricted to the years before 2026 because the later invoices are counted on their own below.
  EXPECT_THAT(demo.rows("SELECT Nr || '/' || Jahr || ' ' || Relation FROM Rechnung1 WHERE Jahr < 2026 ORDER BY Jahr, Nr"),
              ElementsAre("3/2024 RA", "4/2024 FI"));
  EXPECT_THAT(demo.rows("SELECT Nr || '/' || Jahr FROM BeRechnung1 WHERE Jahr < 2026"), ElementsAre("3/2024"));
  // the invoices of 2026: those the daily closing books and those of October to print as forms
  EXPECT_EQ(demo.value("SELECT count(*) FROM Rechnung1 WHERE Jahr = 2026"), "15");
  // and the open purchase invoice the reminder reports
  EXPECT_EQ(demo.value("SELECT count(*) FROM BeRechnung1 WHERE Jahr = 2026"), "7");
  // --year has the year's numbers cleared together with the period's, so the count covers all four
  // columns.
  EXPECT_EQ(demo.value("SELECT count(*) FROM Artikel WHERE AnzahlPeriode + UmsatzPeriode + AnzahlJahr + UmsatzJahr <> 0"),
            "0");
}

}  // namespace
