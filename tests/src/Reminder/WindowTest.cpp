// The reminder window driven by scripts through kivhost on real databases
// with today fixed: which tab is in front, the rows of the grids, the
// timers' refill, "Details" and "Starten", two windows at once; and the
// grid mode of the checks on a grid that held rows before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivtest/kivtest.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

namespace {

// Due dates in the rows below are set around this day: 2001-03-20 lies five days ahead of it, and
// the birthday 1980-03-15 shares its day and month.
constexpr const char* heute = "2001-03-15";

// One item due of each kind, as statements for a company.
const char* const transfer = "INSERT INTO Buchungsstapel (Nr, Buchungsnr, Position, BK, Buchungstext, "
                             "Uebergeabemodus, Monat, Jahr, Sollbetrag) VALUES (1, 1, 0, 'SB', 'Miete', 5, 1, 2000, 100);";
// OPBetrag is what keeps this row due: Probe_Bezahlen sets it to 0, with Mahnkennz 9, and the next
// check no longer lists the invoice.
const char* const invoice = "INSERT INTO BeRechnung1 (Nr, Jahr, OPBetrag, Mahnkennz, RechnungFaellig, LieferantNr, "
                            "LieferantName1) VALUES (1, 2001, 119.0, 0, '2001-03-20', 200001, 'Nordpapier');";
// A stock of 5 lies below the minimum of 10, so the row counts as outside its limits.
const char* const stock = "INSERT INTO Lager (Artikelnr, Lagernr, Lagername, Istbestand, Mindestbestand, "
                          "Maximalbestand) VALUES (5, 1, 'Hauptlager', 5, 10, 40);";
// The next contact falls on the fixed day itself; the details then count one next contact, no
// resubmission and no birthday.
const char* const customer = "INSERT INTO KundenKontakt (Kundennr, Nr, Name1, NaechsterKontakt) VALUES "
                             "(100001, 1, 'Keller', '2001-03-15');";
// Only the day and month agree with the fixed day; the year of birth must play no part in the
// check.
const char* const prospectBirthday = "INSERT INTO InteressentKontakt (InteressentNr, Nr, Name1, Geburtstag) VALUES "
                                     "(300001, 1, 'Berger', '1980-03-15');";

// The steps run as one script after the module has started. Status, error text and transcript
// lines come back together, so a test checks the status first and then picks its lines. Another
// modul number drives the same kind of script around a different start, as 90073 does for two
// windows.
kivtest::RunResult fenster(kivtest::Company& firma, const std::string& schritte, int32_t modul = 11002) {
  return kivtest::ModuleRun(firma, modul)
      .values("0")
      .today(heute)
      .script({kivtest::fragment("the reminder window", schritte)})
      .run();
}

// Keeps the transcript's order, so ElementsAre on the result also checks the sequence. The prefix
// decides how much is caught: "grid" takes the size line and the rows, "grid-row id=1000 row=" the
// rows alone.
std::vector<std::string> zeilen(const kivtest::RunResult& lauf, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : lauf.lines)
    if (line.starts_with(prefix)) out.push_back(line);
  return out;
}

// The appointments page comes to the front only when it alone has something due. With both due, or
// nothing at all, the accounting page is in front.
TEST(ReminderWindow, TheTabOfTheDueGroupIsInFront) {
  struct Fall {
    const char* name;
    std::string daten;
    const char* vorne;
  };
  const Fall faelle[] = {
      {"only appointments due", customer, "Termine"},
      {"only accounting due", stock, "Buchhaltung"},
      {"both due", std::string(stock) + customer, "Buchhaltung"},
      {"nothing due", "", "Buchhaltung"},
  };
  for (const Fall& fall : faelle) {
    kivtest::Company firma;
    if (!fall.daten.empty()) firma.sql(fall.daten);
    auto lauf = fenster(firma, std::string("expect-window 13301 caption=Erinnerungen\nexpect-tab 1002 text=") +
                                   fall.vorne + "\nclose\n");
    ASSERT_EQ(lauf.status, 0) << fall.name << lauf;
    // The list is exact, so an additional module start or window would fail the case. The module
    // ends with result=window before the window opens, and the window goes on living after that.
    EXPECT_THAT(lauf.lines, ElementsAre("module-start id=11002 param=0 second=0", "module-end id=11002 result=window",
                                        "window-open id=13301 caption=Erinnerungen",
                                        "window-close id=13301 result=none"))
        << fall.name;
  }
}

// Only stock is due, so "Buchhaltung" is in front and the third step, which expects "Termine", has
// to fail. The first two name a tab by a text and by an index that the control does not have.
TEST(ReminderWindow, ATabStepThatDoesNotMatchStopsTheRunSayingWhy) {
  struct Fall {
    const char* schritt;
    const char* warum;
  };
  const Fall faelle[] = {
      {"tab 1002 text=Lager", "control 1002 has no tab \"Lager\""},
      {"tab 1002 index=2", "control 1002 has no tab 2"},
      {"expect-tab 1002 text=Termine", "tab \"Buchhaltung\" is selected, not \"Termine\""},
  };
  kivtest::Company firma;
  firma.sql(stock);
  for (const Fall& fall : faelle) {
    auto lauf = fenster(firma, std::string(fall.schritt) + "\n");
    // A failed step gives status 5, its reason goes to the error output, and the window is still
    // closed in the transcript.
    EXPECT_EQ(lauf.status, 5) << fall.schritt << lauf;
    EXPECT_THAT(lauf.err, HasSubstr(fall.warum)) << fall.schritt;
    EXPECT_THAT(lauf.lines, Contains("window-close id=13301 result=none")) << fall.schritt;
  }
}

TEST(ReminderWindow, EachPageListsItsDueKindsAndTheOtherPageIsReachedByItsTab) {
  kivtest::Company firma;
  firma.sql(std::string(transfer) + stock + customer + prospectBirthday);
  // Both pages answer to the grid number 1000; the step reaches the grid of the page in front, so
  // the same command before and after the tab change lists different rows.
  auto lauf = fenster(firma, "grid-show 1000\ntab 1002 text=Termine\ngrid-show 1000\nclose\n");
  ASSERT_EQ(lauf.status, 0) << lauf;
  // Row 0 is the heading and turns up once per grid-show. The due kinds follow from row 1 in the
  // order of the checks, without gaps for kinds that are not due. Column 4 holds the number of the
  // module that "Starten" opens.
  EXPECT_THAT(zeilen(lauf, "grid-row id=1000 row="),
              ElementsAre(HasSubstr("row=0"),
                          "grid-row id=1000 row=1 1=\"Daueraufträge sind zu übergeben\" 2=Details 3=Starten 4=10057",
                          "grid-row id=1000 row=2 1=\"Lagerbestände außerhalb der Grenzen\" 2=Details 3=Starten 4=10103",
                          HasSubstr("row=0"),
                          "grid-row id=1000 row=1 1=\"Termine mit Kunden\" 2=Details 3=Starten 4=10101",
                          "grid-row id=1000 row=2 1=\"Termine mit Interessenten\" 2=Details 3=Starten 4=10107"));
}

// The transfer takes row 1, which puts the invoice in row 2; on the other page the customer is in
// row 1. Column 2 is "Details". Each detail window is closed with click 1 before the next step
// goes back to the reminder window.
TEST(ReminderWindow, DetailsShowTheLinesOfTheRowsKind) {
  kivtest::Company firma;
  firma.sql(std::string(transfer) + invoice + customer);
  auto lauf = fenster(firma,
                      "cell-click 1000 row=2 col=2\n"
                      "expect-window 64101 caption=\"Eingangsrechnungen werden fällig\"\n"
                      "show 100\nclick 1\n"
                      "tab 1002 text=Termine\n"
                      "cell-click 1000 row=1 col=2\n"
                      "expect-window 64101\nshow 100\nclick 1\n"
                      "close\n");
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(zeilen(lauf, "control id="),
              ElementsAre("control id=100 text=\"In den nächsten zehn Tagen fällige Eingangsrechnungen: 1\"",
                          "control id=100 text=\"Kunden - nächster Kontakt: 1, Wiedervorlage: 0, Geburtstag: 0\""));
}

// The rows start as transfer, invoice, stock. After 9999 ms row 2 still names module 10063,
// although its invoice is already settled; the millisecond that makes it 10000 brings the refill.
// The stock then moves from row 3 to row 2 and the grid shrinks to two rows.
TEST(ReminderWindow, ATimerRunAfterAKindIsSettledMovesTheLaterRowsUp) {
  kivtest::Company firma;
  firma.sql(std::string(transfer) + invoice + stock);
  // "Starten" on the invoices' row opens the due payables (a stand-in here),
  // where the user settles them; ten seconds later the page has checked again.
  auto lauf = fenster(firma,
                      "expect-cell 1000 row=2 col=1 text=\"Eingangsrechnungen werden fällig\"\n"
                      "cell-click 1000 row=2 col=3\n"
                      "advance 9999\n"
                      "expect-cell 1000 row=2 col=4 text=10063\n"
                      "advance 1\n"
                      "grid-show 1000\n"
                      "close\n");
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, IsSupersetOf({"module-start id=10063 param=1 second=0", "probe payables=1"}));
  EXPECT_THAT(zeilen(lauf, "grid"),
              ElementsAre(HasSubstr("grid id=1000 rows=2 cols=4"), HasSubstr("row=0"),
                          HasSubstr("row=1 1=\"Daueraufträge sind zu übergeben\""),
                          HasSubstr("row=2 1=\"Lagerbestände außerhalb der Grenzen\" 2=Details 3=Starten 4=10103")));
}

// Column 3 starts module 10057, whose own window 101 comes to the front. Closing that one must
// bring the reminder window back, still open, which the second expect-window checks.
TEST(ReminderWindow, StartenOnTheTransfersOpensTheListOfUnpostedBookings) {
  kivtest::Company firma;
  firma.sql(transfer);
  auto lauf = fenster(firma,
                      "cell-click 1000 row=1 col=3\n"
                      "expect-window 101 caption=\"Ungebuchte Buchungen\"\n"
                      "close\n"
                      "expect-window 13301\n"
                      "close\n");
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, IsSupersetOf({"module-start id=10057 param=1 second=0", "module-end id=10057 result=window",
                                        "window-open id=101 caption=\"Ungebuchte Buchungen\""}));
}

// Module 90073 opens the reminder window twice. The first close leaves one window, and the 10000
// ms let its timer refill the grid. The row's text must still be found then, so closing one window
// may not take the texts away from the other.
TEST(ReminderWindow, TwoWindowsFromOneTemplateAndTheOneLeftKeepsTheReminderTexts) {
  kivtest::Company firma;
  firma.sql(transfer);
  auto lauf = fenster(firma,
                      "close\n"
                      "advance 10000\n"
                      "expect-cell 1000 row=1 col=1 text=\"Daueraufträge sind zu übergeben\"\n"
                      "close\n",
                      90073);
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(zeilen(lauf, "window-"), ElementsAre("window-open id=13301 caption=Erinnerungen",
                                                   "window-open id=13301 caption=Erinnerungen",
                                                   "window-close id=13301 result=none",
                                                   "window-close id=13301 result=none"));
  // The probe calls the library's entry twice and compares the two pointers; 1 means that both
  // calls gave the same template.
  EXPECT_THAT(lauf.lines, Contains("probe same-template=1"));
}

// Each case starts with five old rows filled with "alt" and module 1. One due kind must leave
// rows=1, overwritten from the top, and nothing due must leave rows=0. The resubmission of
// 2001-03-01 lies two weeks before the fixed day and still counts as due.
TEST(ReminderGrid, ARunFillsFromRowOneAndDropsTheRowsBeyondTheLastDueKind) {
  struct Fall {
    const char* name;
    std::string daten;
    std::vector<std::string> zeilen;
  };
  const Fall faelle[] = {
      {"only a prospect's birthday", prospectBirthday,
       {"probe due=1 rows=1", "probe row=1 text=\"Termine mit Interessenten\" module=10107"}},
      {"stock and a supplier's resubmission",
       std::string(stock) + "INSERT INTO LieferantenKontakt (LieferantNr, Nr, Wiedervorlage) VALUES (200001, 1, "
                            "'2001-03-01');",
       {"probe due=1 rows=2", "probe row=1 text=\"Lagerbestände außerhalb der Grenzen\" module=10103",
        "probe row=2 text=\"Termine mit Lieferanten\" module=10102"}},
      {"nothing", "", {"probe due=0 rows=0"}},
  };
  for (const Fall& fall : faelle) {
    kivtest::Company firma;
    if (!fall.daten.empty()) firma.sql(fall.daten);
    // The 5 is the launch parameter, which Probe_Raster takes as the number of rows to fill
    // beforehand.
    auto lauf = kivtest::ModuleRun(firma, 90072).values("5").today(heute).run();
    ASSERT_EQ(lauf.status, 0) << fall.name << lauf;
    EXPECT_EQ(zeilen(lauf, "probe "), fall.zeilen) << fall.name;
  }
}

}  // namespace
