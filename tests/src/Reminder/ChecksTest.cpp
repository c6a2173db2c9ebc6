// The due-item checks of the reminder as tables of cases on a real database
// with today fixed: which rows make a kind due, and the lines its detail
// list shows. The checks run one kind at a time in a test module built from
// the reminder's own sources (probe/).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivtest/kivtest.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The number of a kind is handed to the test modules as their launch value, so the order here must
// match theirs; a new kind inserted in between would shift the ones after it.
enum Art { stapel = 1, rechnung, lager, budget, kunden, lieferanten, interessenten, steuerberater };

// The test modules report their results as transcript lines with a fixed beginning; this picks
// them out and keeps their order.
std::vector<std::string> sonden(const kivtest::RunResult& lauf, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : lauf.lines)
    if (line.starts_with(prefix)) out.push_back(line);
  return out;
}

// Runs module 90070, which asks for one kind without showing a list. A failed run is reported
// here, but the caller still gets an answer, usually false, so look at the status failure first
// when both appear.
bool faellig(kivtest::Company& firma, Art art, const std::string& heute = "2001-03-15") {
  auto lauf = kivtest::ModuleRun(firma, 90070).values(std::to_string(art)).today(heute).run();
  EXPECT_EQ(lauf.status, 0) << lauf;
  return !sonden(lauf, "probe due=1").empty();
}

// The detail list of the kind: closed by the person when it is shown.
kivtest::RunResult details(kivtest::Company& firma, Art art, bool gezeigt, const std::string& heute = "2001-03-15") {
  // The closing steps go in only when a list is expected. Without them the script is empty, which
  // fits a kind that has no line to show.
  kivtest::Script script;
  if (gezeigt) script.then({"read and close the list", {"expect-window 64101", "show 100", "click 1"}});
  return kivtest::ModuleRun(firma, 90071).values(std::to_string(art)).today(heute).script(script).run();
}

// The 11 characters cut off are "probe line=". The quotes and the escaped tabs of the transcript
// stay, which is why the expected texts contain them too.
std::vector<std::string> zeilen(const kivtest::RunResult& lauf) {
  std::vector<std::string> out;
  for (const std::string& line : sonden(lauf, "probe line=")) out.push_back(line.substr(11));
  return out;
}

// The number serves as both Nr and Buchungsnr, so each number stands for a booking of its own. An
// empty bis is stored as NULL, meaning a transfer without an end.
std::string stapelZeile(int nr, int position, int modus, int monat, int jahr, const std::string& bis,
                        double soll = 100.0, double haben = 100.0) {
  return "INSERT INTO Buchungsstapel (Nr, Buchungsnr, Position, BK, Buchungstext, Uebergeabemodus, UebergabeBis, "
         "Monat, Jahr, Sollbetrag, Habenbetrag) VALUES (" +
         std::to_string(nr) + ", " + std::to_string(nr) + ", " + std::to_string(position) + ", 'SB', 'Miete', " +
         std::to_string(modus) + ", " + (bis.empty() ? "NULL" : "'" + bis + "'") + ", " + std::to_string(monat) +
         ", " + std::to_string(jahr) + ", " + std::to_string(soll) + ", " + std::to_string(haben) + ");";
}

// Today is 15 March 2001 in each case. A yearly transfer is due when its last handover was in 2000
// but not when it was in January 2001, and a quarterly one last handed over in January is due in
// March. The end date is exclusive: a transfer ending today is no longer due, one ending tomorrow
// still is.
TEST(ReminderChecks, StandingTransfersAreDueByTheirModeLastHandoverAndEnd) {
  struct Fall {
    const char* name;
    int modus, monat, jahr;
    std::string bis;
    bool due;
  };
  const Fall faelle[] = {
      {"yearly, last in 2000", 5, 1, 2000, "", true},
      {"yearly, last in 2001", 5, 1, 2001, "", false},
      {"monthly, last in February", 2, 2, 2001, "", true},
      {"monthly, last in March", 2, 3, 2001, "", false},
      {"monthly, last year", 2, 2, 2000, "", false},
      {"quarterly, last in January", 3, 1, 2001, "", true},
      {"mode 0", 0, 1, 1999, "", false},
      {"mode 1", 1, 1, 1999, "", false},
      {"ends today", 2, 2, 2001, "2001-03-15", false},
      {"ends tomorrow", 2, 2, 2001, "2001-03-16", true},
  };
  // Each case gets a new company, because a row left over from an earlier case could make a later
  // one due.
  for (const Fall& fall : faelle) {
    kivtest::Company firma;
    firma.sql(stapelZeile(1, 0, fall.modus, fall.monat, fall.jahr, fall.bis));
    EXPECT_EQ(faellig(firma, stapel), fall.due) << fall.name;
  }
}

// Booking 2 has only position 1 and therefore no line, so three rows give two lines. Booking 1
// with 100 and 0 shows 100.00, the larger amount; booking 3 with -5 and 0 shows -5.00, the smaller
// one, so that a negative amount is not hidden behind the zero.
TEST(ReminderChecks, TransferLinesShowTheFirstRowOfEachBookingWithItsLargerOrSmallerAmount) {
  kivtest::Company firma;
  firma.sql(stapelZeile(1, 0, 5, 1, 2000, "", 100.0, 0.0) + stapelZeile(2, 1, 5, 1, 2000, "", 0.0, 100.0) +
            stapelZeile(3, 0, 2, 2, 2001, "", -5.0, 0.0));
  auto lauf = details(firma, stapel, true);
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(sonden(lauf, "probe due="), ElementsAre("probe due=1 lines=2"));
  EXPECT_THAT(zeilen(lauf), ElementsAre("\"0  SB\\t    100.00\\t - jährliche Übergabe  \\t- Miete       \"",
                                        "\"0  SB\\t     -5.00\\t - monatliche Übergabe \\t- Miete       \""));
  EXPECT_THAT(lauf.lines, Contains("control id=100 text=\"Zu übergebende Daueraufträge: 2\""));

  // A booking whose first row is not in the batch makes the kind due without a line.
  kivtest::Company nurFolgezeile;
  nurFolgezeile.sql(stapelZeile(1, 1, 5, 1, 2000, ""));
  EXPECT_TRUE(faellig(nurFolgezeile, stapel));
  // No list window is expected here, so the script stays empty although the kind is due.
  auto ohne = details(nurFolgezeile, stapel, false);
  ASSERT_EQ(ohne.status, 0) << ohne;
  EXPECT_THAT(sonden(ohne, "probe due="), ElementsAre("probe due=1 lines=0"));
}

// Counted from 15 March, the 24th is nine days away and due, while the 25th is ten days away and
// not yet due. Invoice 3, with Mahnkennz 9, and the one with Nr -1 are left out although their
// dates have long passed, so only invoice 1 gives a line.
TEST(ReminderChecks, PurchaseInvoicesAreDueWhenTheyFallDueWithinTenDays) {
  kivtest::Company firma;
  firma.sql(
      "INSERT INTO BeRechnung1 (Nr, Jahr, OPBetrag, Mahnkennz, RechnungFaellig, LieferantNr, LieferantName1) VALUES "
      "(1, 2001, 119.0, 0, '2001-03-24', 200001, 'Möbelwerk Sauerland GmbH & Co. Kommanditgesellschaft'), "
      "(2, 2001, 50.0, 0, '2001-03-25', 200002, 'Nordpapier'), (3, 2001, 70.0, 9, '2001-03-01', 200003, 'Vogel'), "
      "(-1, 2001, 80.0, 0, '2001-03-01', 200004, 'Negativ');");
  auto lauf = details(firma, rechnung, true);
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(sonden(lauf, "probe due="), ElementsAre("probe due=1 lines=1"));
  // the name cut to 30 characters, not bytes
  EXPECT_THAT(zeilen(lauf), ElementsAre("\"1 von 200001 über     119.00 - Möbelwerk Sauerland GmbH & Co.     \""));
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("Eingangsrechnungen: 1\"")));

  // Holds just the invoice on the boundary, so the answer rests on the date alone and no other row
  // can cover for it.
  kivtest::Company keine;
  keine.sql("INSERT INTO BeRechnung1 (Nr, Jahr, Mahnkennz, RechnungFaellig) VALUES (2, 2001, 0, '2001-03-25');");
  EXPECT_FALSE(faellig(keine, rechnung));
}

// Article 7 is inserted before article 5, yet the list shows the shortage first: rows below the
// minimum come before rows above the maximum. Article 6 with 20 lies between 10 and 40 and appears
// in neither part.
TEST(ReminderChecks, StockBelowTheMinimumAndAboveTheMaximumShareOneList) {
  kivtest::Company firma;
  firma.sql("INSERT INTO Lager (Artikelnr, Lagernr, Lagername, Istbestand, Mindestbestand, Maximalbestand) VALUES "
            "(7, 1, 'Hauptlager', 50, 10, 40), (5, 1, 'Hauptlager', 5, 10, 40), (6, 2, 'Außenlager', 20, 10, 40);");
  auto lauf = details(firma, lager, true);
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(zeilen(lauf), ElementsAre("\"Mindestbestand unterschritten:\\t5: Hauptlager\"",
                                        "\"Höchstbestand überschritten   :\\t7: Hauptlager\""));
  // The same article in range, alone in a company, must not make the kind due.
  kivtest::Company imRahmen;
  imRahmen.sql("INSERT INTO Lager (Artikelnr, Lagernr, Istbestand, Mindestbestand, Maximalbestand) VALUES (6, 2, 20, 10, 40);");
  EXPECT_FALSE(faellig(imRahmen, lager));
}

// 5400 against a budget of 5000 is over, 1200 against 3000 is not. The account with budget 0 is
// not listed in spite of its 9000, so zero counts as no budget and not as a limit of nothing.
TEST(ReminderChecks, AnAccountOverItsBudgetIsDue) {
  kivtest::Company firma;
  firma.sql("INSERT INTO Sachkonten (Nr, Bezeichnung, Budget) VALUES (346000, 'Werbekosten', 5000), "
            "(343600, 'Versicherungen', 3000), (342100, 'Miete', 0);"
            "INSERT INTO Umsatz (Kto, P1_P13_SollSumme, P1_P13_HabenSumme) VALUES (346000, 5400, 0), "
            "(343600, 1200, 0), (342100, 9000, 0);");
  auto lauf = details(firma, budget, true);
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(zeilen(lauf), ElementsAre("\"346000                    Werbekosten\\t5000.000000\""));
}

// The three contact tables name the column of their owner differently, so the caller passes table
// and column together. An empty date becomes NULL, which lets a case set just the one date it is
// about.
std::string kontakt(const std::string& tabelle, const std::string& inhaber, int owner, int nr,
                    const std::string& naechster, const std::string& wiedervorlage, const std::string& geburtstag) {
  auto datum = [](const std::string& d) { return d.empty() ? std::string("NULL") : "'" + d + "'"; };
  return "INSERT INTO " + tabelle + " (" + inhaber + ", Nr, Name1, Name2, NaechsterKontakt, Wiedervorlage, Geburtstag) "
         "VALUES (" + std::to_string(owner) + ", " + std::to_string(nr) + ", 'Keller', 'Sabine', " + datum(naechster) +
         ", " + datum(wiedervorlage) + ", " + datum(geburtstag) + ");";
}

// Next contact and resubmission compare the full date, so a day that has passed still counts. A
// birthday compares only day and month: 1970-03-15 is due on 2001-03-15. Someone born on 29
// February is due on that day in a leap year and is not moved to 28 February in other years.
TEST(ReminderChecks, AContactIsDueByNextContactResubmissionOrBirthday) {
  struct Fall {
    const char* name;
    std::string naechster, wiedervorlage, geburtstag, heute;
    bool due;
  };
  const Fall faelle[] = {
      {"next contact today", "2001-03-15", "", "", "2001-03-15", true},
      {"next contact tomorrow", "2001-03-16", "", "", "2001-03-15", false},
      {"resubmission yesterday", "", "2001-03-14", "", "2001-03-15", true},
      {"birthday today", "", "", "1970-03-15", "2001-03-15", true},
      {"birthday tomorrow", "", "", "1970-03-16", "2001-03-15", false},
      {"29 February in a leap year", "", "", "1972-02-29", "2004-02-29", true},
      {"29 February otherwise", "", "", "1972-02-29", "2001-02-28", false},
  };
  // The three tables go through the same cases, so a rule that differs for customers, suppliers or
  // prospects shows up with the name of its table.
  for (const Fall& fall : faelle)
    for (auto [art, tabelle, spalte] : {std::tuple{kunden, "KundenKontakt", "Kundennr"},
                                        std::tuple{lieferanten, "LieferantenKontakt", "LieferantNr"},
                                        std::tuple{interessenten, "InteressentKontakt", "InteressentNr"}}) {
      kivtest::Company firma;
      firma.sql(kontakt(tabelle, spalte, 100001, 1, fall.naechster, fall.wiedervorlage, fall.geburtstag));
      EXPECT_EQ(faellig(firma, art, fall.heute), fall.due) << fall.name << " " << tabelle;
    }
}

// Contact 2 is due twice, by resubmission and by birthday, so two contacts give three lines and
// each step counts one. The lines are grouped by step, and each shows the date its step tested;
// the birthday line keeps the birth year 1966 and does not show this year's date.
TEST(ReminderChecks, ContactDetailsCountEachStepAndShowTheDateItTests) {
  kivtest::Company firma;
  firma.sql(kontakt("KundenKontakt", "Kundennr", 100001, 1, "2001-03-15", "", "") +
            kontakt("KundenKontakt", "Kundennr", 100002, 2, "", "2001-03-01", "1966-03-15"));
  auto lauf = details(firma, kunden, true);
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(zeilen(lauf), ElementsAre("\"nächster Kontakt\\t100001/1 \\tKeller              \\tSabine              \\t15.03.2001     \"",
                                        "\"Wiedervorlage\\t100002/2 \\tKeller              \\tSabine              \\t01.03.2001     \"",
                                        "\"Geburtstag\\t100002/2 \\tKeller              \\tSabine              \\t15.03.1966     \""));
  EXPECT_THAT(lauf.lines,
              Contains("control id=100 text=\"Kunden - nächster Kontakt: 1, Wiedervorlage: 1, Geburtstag: 1\""));

  // The birthday line of a prospect has blanks before the number that the customer's line lacks,
  // so its layout is checked separately.
  kivtest::Company interessent;
  interessent.sql(kontakt("InteressentKontakt", "InteressentNr", 300001, 1, "", "", "1988-03-15"));
  auto geburtstag = details(interessent, interessenten, true);
  ASSERT_EQ(geburtstag.status, 0) << geburtstag;
  EXPECT_THAT(zeilen(geburtstag),
              ElementsAre("\"Geburtstag\\t      300001/1 \\tKeller              \\tSabine              \\t15.03.1988     \""));
}

// A next contact on 10 March is still due on the 15th, and one on the 20th is not. The table has
// no owner number, so the line begins with the adviser's own Nr and adds the firm.
TEST(ReminderChecks, TheTaxAdviserCountsOnlyHisNextContact) {
  kivtest::Company firma;
  firma.sql("INSERT INTO Steuerberater (Nr, Nachname, Vorname, Firma1, NaechsterKontakt) VALUES "
            "(1, 'Wagner', 'Klaus', 'Steuerkanzlei Wagner', '2001-03-10');");
  auto lauf = details(firma, steuerberater, true);
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(zeilen(lauf), ElementsAre("\"nächster Kontakt\\t   1\\tWagner              \\tKlaus               "
                                        "\\tSteuerkanzlei Wagner\\t10.03.2001     \""));
  kivtest::Company spaeter;
  spaeter.sql("INSERT INTO Steuerberater (Nr, Nachname, NaechsterKontakt) VALUES (1, 'Wagner', '2001-03-20');");
  EXPECT_FALSE(faellig(spaeter, steuerberater));
}

// Two ways of asking must agree: the entry Init answers 0 or the module number 11002, and module
// 11002 started with the value 1 answers 0 or 1. Both are asked before and after the contact is
// added to the same company, so the change comes from that one row.
TEST(ReminderEntries, TheStartQuestionAnswersWhetherAnythingIsDue) {
  kivtest::Company leer;
  auto init = kivtest::ModuleRun::entry(leer, "Reminder", "Init").today("2001-03-15").run();
  ASSERT_EQ(init.status, 0) << init;
  EXPECT_THAT(init.lines, Contains("entry-end library=Reminder entry=Init result=0"));
  auto modus = kivtest::ModuleRun(leer, 11002).values("1").today("2001-03-15").run();
  EXPECT_THAT(modus.lines, Contains("module-end id=11002 result=0")) << modus;

  // Only a contact due: the accounting checks find nothing, the contacts are asked.
  leer.sql(kontakt("LieferantenKontakt", "LieferantNr", 200001, 1, "2001-03-15", "", ""));
  init = kivtest::ModuleRun::entry(leer, "Reminder", "Init").today("2001-03-15").run();
  EXPECT_THAT(init.lines, Contains("entry-end library=Reminder entry=Init result=11002")) << init;
  modus = kivtest::ModuleRun(leer, 11002).values("1").today("2001-03-15").run();
  EXPECT_THAT(modus.lines, Contains("module-end id=11002 result=1")) << modus;
}

}  // namespace

namespace {

// Goes through the kivhost program itself, where the tests above start a module or an entry
// directly. This shows that the number Init returns really leads the host to open the reminder.
TEST(ReminderEntries, TheHostsStartAsksTheReminderAndOpensItWhenSomethingIsDue) {
  kivtest::Company demo(kivtest::Company::demo);
  // The script of the user documentation: both pages, the stock's details.
  auto start = kivtest::runKivhost({"start", demo.folder(), "--today", "2026-12-15", "--script",
                                    std::string(KIV_SOURCE_DIR) + "/docs/erinnerungen.kivs"});
  ASSERT_EQ(start.status, 0) << start;
  std::vector<std::string> zeilen = start.lines();
  // The four lines are taken by position below, so a shorter transcript has to end the test here.
  ASSERT_GE(zeilen.size(), 4u) << start;
  EXPECT_THAT(std::vector<std::string>(zeilen.begin(), zeilen.begin() + 4),
              ElementsAre("entry-end library=Reminder entry=Init result=11002",
                          "module-start id=11002 param=0 second=0", "module-end id=11002 result=window",
                          "window-open id=13301 caption=Erinnerungen"));
  EXPECT_THAT(zeilen, Contains("control id=100 text=\"Artikel unter dem Mindest- oder über dem Höchstbestand: 2\""));
  // The window closes as the last act of the run, so the script has left no dialog open.
  EXPECT_EQ(zeilen.back(), "window-close id=13301 result=none");

  // An empty company must give exactly this one line: any module start or window after the answer
  // 0 would fail the comparison.
  kivtest::Company leer;
  auto nichts = kivtest::runKivhost({"start", leer.folder(), "--today", "2026-12-15"});
  ASSERT_EQ(nichts.status, 0) << nichts;
  EXPECT_THAT(nichts.lines(), ElementsAre("entry-end library=Reminder entry=Init result=0"));
}

}  // namespace

namespace {

// The demo data is tied to the date 2026-12-15, so new demo rows or another date can take a kind
// out of the due list. The kind's number is printed on failure because the loop would otherwise
// not tell which one it was.
TEST(ReminderChecks, TheDemoCompanyHasAnItemOfEveryKindDueOnItsDemoDate) {
  kivtest::Company demo(kivtest::Company::demo);
  for (Art art : {stapel, rechnung, lager, budget, kunden, lieferanten, interessenten, steuerberater})
    EXPECT_TRUE(faellig(demo, art, "2026-12-15")) << art;
  // One due row is enough for the loop above, so the number of lines is checked here as well; it
  // would catch a transfer that is wrongly taken as due.
  auto lauf = details(demo, stapel, true, "2026-12-15");
  EXPECT_EQ(zeilen(lauf).size(), 2u) << lauf << "the rent and the insurance, not the leasing nor the ended transfer";
}

}  // namespace
