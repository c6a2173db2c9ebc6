// The payroll import driven through kivhost as a bookkeeper runs it: the
// window tests the booking file when it opens, the import tool books the
// valid lines into Primanota and leaves the others in the file.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PayinTesting.h"
#include "kivtest/kivtest.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using payintest::Zeile;

namespace {

namespace fs = std::filesystem;

// Builds one booking line. Without a currency the line ends at column 62, as some of the tests
// need it.
Zeile zeile(const std::string& code, const std::string& text, long konto1, long konto2, const std::string& betrag,
            char seite = 'S', const std::string& datum = "31.01.24", const std::string& waehrung = "") {
  Zeile z;
  z.code = code;
  z.text = text;
  z.konto1 = konto1;
  z.konto2 = konto2;
  z.betrag = betrag;
  z.seite = seite;
  z.datum = datum;
  z.waehrung = waehrung;
  return z;
}

// Every line, the last one too, ends with CR LF. The same text is written as input and compared as
// the expected rest, so the comparisons hold byte for byte.
std::string inhalt(const std::vector<Zeile>& zeilen) {
  std::string text;
  for (const Zeile& z : zeilen) text += z.text850() + "\r\n";
  return text;
}

// A company of fiscal year 2024 with the payroll accounts and the US dollar
// (country 3) beside the Euro; its LOHN.INI names FIBU.ASC in its folder.
class Lohnfirma : public kivtest::Company {
 public:
  // Only the accounts known to the ledger make a line valid. 341999 and 123456, which tests use
  // further down, are in none of these inserts and stand for missing accounts.
  Lohnfirma() {
    seed({"currencies", "posting-constants", "small-ledger"});
    sql("INSERT INTO Sachkonten (Nr, Bezeichnung) VALUES (341000, 'Löhne'), (317400, 'Verbindlichkeiten Lohn'),"
        " (341300, 'Soziale Aufwendungen');"
        "INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet, HauswaehrungJN)"
        " VALUES (3, 'Vereinigte Staaten', 'USA', 'USD', 'US-Dollar', 1.05, 0);");
    lohnIni("FIBU.ASC");
  }
  // A relative name counts from the company folder, so a test can also point to a subfolder such
  // as lohn/FIBU.ASC.
  void lohnIni(const std::string& datei) { kivtest::writeFile(folder() + "/LOHN.INI", "[FIBU]\nDATEI=" + datei + "\n"); }
  std::string pfad(const std::string& name = "FIBU.ASC") const { return folder() + "/" + name; }
  void buchungsdatei(const std::vector<Zeile>& zeilen) { kivtest::writeFile(pfad(), inhalt(zeilen)); }
  std::string datei() const { return kivtest::readFile(pfad()); }
  // Each call starts the module anew on the same company, so what one run left in the file and the
  // database is there for the next.
  kivtest::RunResult run(const kivtest::Script& script, int32_t modul = 10098) {
    return kivtest::ModuleRun(*this, modul).script(script).run();
  }
  // Gives one text per booking, its columns in the order of the SELECT and parted by blanks.
  // Sorting by booking number lets the tests address the rows by index.
  std::vector<std::string> buchungen() {
    return rows("SELECT Buchungsnr, Position, Buchungsperiode, Buchungstext, Belegdatum, Sollkonto, Sollbetrag, "
                "Habenkonto, Habenbetrag, UStArt, LandNr FROM Primanota ORDER BY Buchungsnr");
  }
};

// Scripts put the answers to messages from the opening test before this step, because the booking
// file is tested before the window waits for input.
const kivtest::Fragment fensterOffen{"the window is open", {"expect-window 11101 caption=\"Lohnbuchungen übernehmen\""}};
const kivtest::Fragment importieren{"import", {"tool 29998 102"}};
// Once the window waits again: a close while the progress window is in front would cancel the work.
const kivtest::Fragment schliessen{"close the window", {"expect-window 11101", "close"}};
// Answers one message by its number and set. The answers must stand in the script in the order the
// messages come up: 6 or 2 after the test of the file, 7, 2 or 9 after the import.
kivtest::Fragment antwort(int nummer) { return {"message " + std::to_string(nummer), {"answer ok set=PAYIN number=" + std::to_string(nummer)}}; }

// The code starts with a blank, which the import reads as a zero: " 12" is booked as "012".
const Zeile kMueller = zeile(" 12", "Lohn Müller", 341000, 317400, "1234.50", 'S', "31.01.24", "EUR");
// Accounts are swapped against the line above and the side is "H", so both lines must book 341000
// against 317400. The amount has a decimal comma.
const Zeile kSchmidt = zeile("013", "Lohn Schmidt", 317400, 341000, "1234,50", 'H');
const Zeile kDollar = zeile("014", "Lohn Smith", 341000, 317400, "500.00", 'S', "15.02.24", "USD");
// 341999 is no ledger account, so this is the line the import leaves behind.
const Zeile kFehlt = zeile("  5", "Lohn Unbekannt", 341999, 317400, "10.00", 'S', "31.01.24", "EUR");
// Has no currency and so ends at column 62.
const Zeile kSozial = zeile("020", "Sozialabgaben", 341300, 317400, "300.10");

// The five lines cover both sides, both decimal signs, a foreign currency, a missing currency and
// a missing account. One run thus shows how each is tested, booked or kept.
TEST(PayinImport, ValidLinesAreBookedAndTheRejectedOneStaysInTheFile) {
  Lohnfirma firma;
  firma.sql("INSERT INTO Primanota (Nr, Buchungsnr, Position, Sollkonto, Habenkonto) VALUES (1, 7, 0, 312000, 384000);");
  firma.buchungsdatei({kMueller, kSchmidt, kDollar, kFehlt, kSozial});
  // Grid and counters are read before the import, so they show what the opening test found.
  // Message 6 belongs to that test and message 7 to the import.
  auto lauf = firma.run({antwort(6), fensterOffen, {"the test's grid", {"grid-show 1006", "show 1003", "show 1004"}},
                         importieren, antwort(7), {"tool 102 is off", {"expect-tool 29998 102 state=disabled"}},
                         schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  // The test numbers from the highest booking + 1 and marks the line with the missing account.
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("grid-row id=1006 row=1 1=8 2=1 3=\"012 Lohn Müller ")));
  // The test gives the rejected line number 11 as well. The import does not use it up: the line
  // after it, Sozialabgaben, is booked as 11 and the numbers stay without a gap.
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("grid-row id=1006 row=4 1=11 2=1 3=\"005 Lohn Unbekannt ")));
  // Column 10 carries the star for a line with a missing account. It is empty for a valid one, as
  // in the dollar line checked next.
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("5=341999 6=10,00 7=10,00 8=317400 9=EUR 10=* 11=S")));
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("9=USD 10=\"\" 11=S")));
  // Four of the five lines are valid and one is not.
  EXPECT_THAT(lauf.lines, Contains("control id=1003 text=4"));
  EXPECT_THAT(lauf.lines, Contains("control id=1004 text=1"));
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("text=\"Zeilen mit Konten, die nicht als Sachkonten angelegt sind: 1\\nSie wurden nicht übernommen")));
  EXPECT_THAT(firma.rows("SELECT Buchungsnr FROM Primanota WHERE Buchungsnr > 7 ORDER BY Buchungsnr"),
              ElementsAre("8", "9", "10", "11"));
  // The booking inserted above comes first in the list, so the imported ones start at index 1.
  auto gebucht = firma.buchungen();
  ASSERT_EQ(gebucht.size(), 5u);
  EXPECT_EQ(gebucht[1], "8 0 1 012 Lohn Müller           2024-01-31 341000 1234.5 317400 1234.5 - 1");
  // "H": the first account is the credit account; a decimal comma reads as the point does.
  EXPECT_EQ(gebucht[2], "9 0 1 013 Lohn Schmidt          2024-01-31 341000 1234.5 317400 1234.5 - 1");
  // The currency USD leads to country 3 and the February date to period 2. The amount stays 500,
  // as it is not converted into the home currency.
  EXPECT_EQ(gebucht[3], "10 0 2 014 Lohn Smith            2024-02-15 341000 500 317400 500 - 3");
  // A line ending at column 62 books in the home currency.
  EXPECT_EQ(gebucht[4], "11 0 1 020 Sozialabgaben         2024-01-31 341300 300.1 317400 300.1 - 1");
  // The rejected line alone is left, as it was read: its leading blanks are zeros.
  Zeile fehltGelesen = kFehlt;
  // kFehlt has the code "  5", but the import writes a kept line back with zeros, so the expected
  // text needs "005".
  fehltGelesen.code = "005";
  EXPECT_EQ(firma.datei(), inhalt({fehltGelesen}));
  // The temporary file must be gone as well, or the next import would find its name taken and
  // refuse to start.
  EXPECT_FALSE(fs::exists(firma.folder() + "/FIBU.$$$"));
}

// When no line is left, the booking file is removed instead of being kept empty. No line is
// rejected either, so the script has no message to answer, and the numbering starts at 1 in an
// empty Primanota.
TEST(PayinImport, AFileOfValidLinesOnlyIsDeleted) {
  Lohnfirma firma;
  firma.buchungsdatei({kMueller, kSozial});
  auto lauf = firma.run({fensterOffen, importieren, schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(firma.rows("SELECT Buchungsnr FROM Primanota ORDER BY Buchungsnr"), (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(fs::exists(firma.pfad()));
  EXPECT_FALSE(fs::exists(firma.folder() + "/FIBU.$$$"));
}

// A date before the fiscal year is treated differently from a missing account: it ends the import
// at that line instead of passing over it. What was booked before it stays booked, and valid lines
// after it wait in the file.
TEST(PayinImport, ALineBeforeTheFiscalYearsStopsTheImportAfterTheLinesBeforeIt) {
  Lohnfirma firma;
  const Zeile vorher = zeile("030", "Lohn Dezember", 341000, 317400, "99.00", 'S', "31.12.23");
  const Zeile neunzehnhundert = zeile("031", "Lohn alt", 341000, 317400, "98.00", 'S', "31.01.98");
  firma.buchungsdatei({kMueller, vorher, kSozial, neunzehnhundert});
  // Message 2 comes twice, first from the test at opening and then from the import, which stops at
  // the same line.
  auto lauf = firma.run({antwort(2), fensterOffen, importieren, antwort(2), schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("number=2 text=\"Das Buchungsdatum 31.12.2023 liegt vor dem laufenden")));
  // Only the line before the stop is booked. The text is padded with blanks to its 25 characters.
  EXPECT_THAT(firma.rows("SELECT Buchungstext FROM Primanota"), ElementsAre("012 Lohn Müller          "));
  // The stopping line and every line after it stay as they were.
  EXPECT_EQ(firma.datei(), inhalt({vorher, kSozial, neunzehnhundert}));

  // In the first company the line of 1998 lies behind the stop and is never reported. Alone in a
  // file it shows that "98" reads as 1998, since 2098 would not lie before the fiscal year.
  Lohnfirma alt;
  alt.buchungsdatei({neunzehnhundert});
  auto achtundneunzig = alt.run({antwort(2), fensterOffen, importieren, antwort(2), schliessen});
  ASSERT_EQ(achtundneunzig.status, 0) << achtundneunzig;
  EXPECT_THAT(achtundneunzig.lines, Contains(HasSubstr("Das Buchungsdatum 31.01.1998 liegt vor")));
}

// Both ways of breaking off must undo the bookings already made, yet keep the correction, which
// went into the file before the import began.
TEST(PayinImport, ACancelOrClosingTheWindowRollsBackAndKeepsEveryLineWithTheCorrections) {
  for (const char* wie : {"cancel", "close"}) {
    SCOPED_TRACE(wie);
    Lohnfirma firma;
    firma.buchungsdatei({kMueller, kFehlt, kSozial});
    // Cancelling presses button 2 of the progress window 64100. Closing names the main window by
    // its caption, because the progress window is in front of it.
    kivtest::Fragment unterbrechen = std::string(wie) == "cancel"
                                         ? kivtest::Fragment{"cancel the import", {"expect-window 64100", "click 2"}}
                                         : kivtest::Fragment{"close the window", {"close caption=\"Lohnbuchungen übernehmen\""}};
    // After a cancel the main window is still open and the script has to close it. After a close
    // it is already gone, so nothing follows.
    std::vector<kivtest::Fragment> danach;
    if (std::string(wie) == "cancel") danach = {fensterOffen, schliessen};
    kivtest::Script script{antwort(6), fensterOffen,
                           {"correct the account", {"cell-set 1006 row=2 col=5 text=341000"}}, importieren,
                           unterbrechen};
    script.then(danach);
    auto lauf = firma.run(script);
    ASSERT_EQ(lauf.status, 0) << lauf;
    EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "0");
    // The expected lines keep the blanks in " 12" and "  5", unlike the line a completed import
    // leaves behind with "005".
    Zeile berichtigt = kFehlt;
    berichtigt.konto1 = 341000;
    EXPECT_EQ(firma.datei(), inhalt({kMueller, berichtigt, kSozial}));
    EXPECT_THAT(lauf.lines, Contains("window-close id=11101 result=none"));
  }
}

// A folder the import cannot write in: the booking file and the database stay as they were.
TEST(PayinImport, AFileThatCannotBeReplacedLeavesFileAndDatabaseAsTheyWere) {
  // The booking file gets a folder of its own, so that blocking it leaves the company folder
  // writable for everything else.
  Lohnfirma firma;
  const std::string ordner = firma.folder() + "/lohn";
  fs::create_directory(ordner);
  bool gemountet = false;
  // Permission bits do not stop root, so for root a small file system is mounted and later made
  // read-only. Other users get by with chmod. Where mounting is not allowed the test is skipped.
  if (::geteuid() == 0) {
    if (::mount("tmpfs", ordner.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no file system can be mounted here";
    gemountet = true;
  }
  firma.lohnIni("lohn/FIBU.ASC");
  // This has to come after the mount, which would cover a file written earlier, and before the
  // folder is closed to writing.
  kivtest::writeFile(firma.pfad("lohn/FIBU.ASC"), inhalt({kMueller, kSozial}));
  if (gemountet) ::mount(nullptr, ordner.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
  else ::chmod(ordner.c_str(), 0500);
  // The import reports message 9 and then goes back to the window, where the counter can still be
  // read.
  auto lauf = firma.run({fensterOffen, importieren, antwort(9), {"the counter", {"show 1003"}}, schliessen});
  // The file is read before the unmount, because the content of a tmpfs goes with it.
  const std::string danach = kivtest::readFile(firma.pfad("lohn/FIBU.ASC"));
  // The folder is given back before the first assertion. A failing ASSERT leaves the test at once
  // and would otherwise keep the folder mounted or locked.
  if (gemountet) ::umount(ordner.c_str());
  else ::chmod(ordner.c_str(), 0700);
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(danach, inhalt({kMueller, kSozial}));
  // The bookings are tied to replacing the file. If they stayed while the lines did too, the next
  // import would book them a second time.
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "0");
  EXPECT_THAT(lauf.lines, Contains("control id=1003 text=0")) << "nothing counts as imported";
}

// A file already standing under the temporary name may belong to someone else. The import then
// stops with message 9, books nothing and leaves both files as they are.
TEST(PayinImport, AForeignFileOfTheTemporaryNameIsNeverOverwritten) {
  Lohnfirma firma;
  firma.buchungsdatei({kMueller});
  kivtest::writeFile(firma.pfad("FIBU.$$$"), "fremd\n");
  auto lauf = firma.run({fensterOffen, importieren, antwort(9), schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(kivtest::readFile(firma.pfad("FIBU.$$$")), "fremd\n");
  EXPECT_EQ(firma.datei(), inhalt({kMueller}));
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "0");
}

// Column 5 is the debit account and column 8 the credit account. The last right click goes to the
// text column and has no answer after it, as no message comes up there.
TEST(PayinWindow, ARightClickOnAnAccountShowsItsNameOrSaysItIsNoLedgerAccount) {
  Lohnfirma firma;
  firma.buchungsdatei({kMueller, zeile("040", "Lohn Fremd", 123456, 317400, "1.00")});
  auto lauf = firma.run({antwort(6), fensterOffen,
                         {"right clicks", {"cell-right-click 1006 row=1 col=5", "answer ok", "cell-right-click 1006 row=1 col=8",
                                           "answer ok", "cell-right-click 1006 row=2 col=5", "answer ok set=PAYIN number=5",
                                           "cell-right-click 1006 row=1 col=3"}},
                         schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("text=\"Sollkonto 341000:\\n\\\"Löhne\\\"\"")));
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("text=\"Habenkonto 317400:\\n\\\"Verbindlichkeiten Lohn\\\"\"")));
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("number=5 text=\"Das Konto 123456 ist kein Sachkonto")));
}

// Tool 102 is on while tested lines wait and off once the import has run. Testing again with tool
// 101 turns it back on, even though the only line left is the rejected one, which brings up
// message 6 again.
TEST(PayinWindow, AnEditIsWrittenIntoItsColumnsAtOnceAndTool102FollowsTheWork) {
  Lohnfirma firma;
  firma.buchungsdatei({kMueller, kSchmidt, kFehlt});
  auto lauf = firma.run({antwort(6), fensterOffen,
                         {"change the debit account of the H line", {"cell-set 1006 row=2 col=5 text=341300"}},
                         {"import is on", {"expect-tool 29998 102 state=enabled"}}, importieren, antwort(7),
                         {"import is off", {"expect-window 11101", "expect-tool 29998 102 state=disabled"}},
                         {"test again", {"tool 29998 101", "answer ok set=PAYIN number=6", "expect-window 11101",
                                         "expect-tool 29998 102 state=enabled"}},
                         schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  // Row 2 is the "H" line, and the edit reached its debit account: it is booked as 341300 with the
  // credit account 317400 unchanged.
  EXPECT_THAT(firma.rows("SELECT Sollkonto, Habenkonto FROM Primanota WHERE Buchungsnr = 2"), ElementsAre("341300 317400"));
}

TEST(PayinWindow, EditingTheDebitAccountOfAnHLineChangesOnlyColumns45To52) {
  Lohnfirma firma;
  Zeile umlaut = kMueller;
  // The code is given with its zero from the start, so a blank turned into a zero cannot show up
  // as a difference in the byte comparison.
  umlaut.code = "012";
  firma.buchungsdatei({umlaut, kSchmidt});
  const std::string vorher = firma.datei();
  auto lauf = firma.run({fensterOffen, {"change the debit account of the H line", {"cell-set 1006 row=2 col=5 text=341300"}},
                         schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  const std::string nachher = firma.datei();
  ASSERT_EQ(nachher.size(), vorher.size());
  // The second line starts behind the CR LF of the first. All columns below count from here.
  const size_t zweite = vorher.find("\r\n") + 2;
  for (size_t i = 0; i < vorher.size(); ++i)
    if (i < zweite + 45 || i > zweite + 52) EXPECT_EQ(nachher[i], vorher[i]) << "byte " << i;
  EXPECT_EQ(nachher.substr(zweite + 45, 8), "  341300");
  // The first line's umlaut went through the grid and came back as CP850.
  EXPECT_EQ(nachher.substr(0, zweite), umlaut.text850() + "\r\n");
}

// Without LOHN.INI the module asks for the booking file. Cancelling that dialog does not end it:
// the window opens with no rows and is closed normally.
TEST(PayinWindow, WithoutLOHNINITheFileIsChosenAndCancellingLeavesAnEmptyGrid) {
  Lohnfirma firma;
  fs::remove(firma.folder() + "/LOHN.INI");
  firma.buchungsdatei({kMueller});
  auto abgebrochen = firma.run({{"cancel the file dialog", {"file cancel=yes"}}, fensterOffen,
                                {"the grid", {"grid-show 1006"}}, schliessen});
  ASSERT_EQ(abgebrochen.status, 0) << abgebrochen;
  EXPECT_THAT(abgebrochen.lines, Contains(HasSubstr("file-dialog kind=open")));
  EXPECT_THAT(abgebrochen.lines, Contains(HasSubstr("grid id=1006 rows=0")));

  // The cancelled run left the file alone, so the same company can be used again. The relative
  // name is found in the company folder, and the import deletes the file since its only line is
  // valid.
  auto gewaehlt = firma.run({{"choose the file", {"file path=FIBU.ASC"}}, fensterOffen, importieren, schliessen});
  ASSERT_EQ(gewaehlt.status, 0) << gewaehlt;
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "1");
  EXPECT_FALSE(fs::exists(firma.pfad()));
}

// The Windows folder of app.ini holds LOHN.INI instead of the company folder.
TEST(PayinWindow, LOHNINIIsReadFromTheFolderAppIniNames) {
  Lohnfirma firma;
  // With no LOHN.INI left in the company folder, a booking can only come about if the one in the
  // other folder is read.
  fs::remove(firma.folder() + "/LOHN.INI");
  fs::create_directory(firma.folder() + "/windows");
  // The path is absolute, so the booking file is found whichever folder a relative name would
  // count from.
  kivtest::writeFile(firma.folder() + "/windows/LOHN.INI", "[FIBU]\nDATEI=" + firma.pfad() + "\n");
  std::string ini = kivtest::readFile(firma.folder() + "/app.ini");
  // The 11 characters replaced are the section line with its line break. It is put back with the
  // new key directly below it, which keeps the key inside the section.
  ini.replace(ini.find("[Programm]\n"), 11, "[Programm]\nWindows=windows\n");
  kivtest::writeFile(firma.folder() + "/app.ini", ini);
  firma.buchungsdatei({kMueller});
  auto lauf = firma.run({fensterOffen, importieren, schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "1");
}

// Module 90098 opens two windows on the same booking file, and each tests it, so message 6 has to
// be answered twice. After one is closed the other must still import, answer its messages and
// close by itself.
TEST(PayinWindow, TwoWindowsAtOnceEachWithItsOwnMessagesAndClosing) {
  Lohnfirma firma;
  firma.buchungsdatei({kMueller, kFehlt});
  auto lauf = firma.run({antwort(6), antwort(6), fensterOffen, {"close the second window", {"close"}},
                         fensterOffen, importieren, antwort(7), schliessen},
                        90098);
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(firma.rows("SELECT Buchungstext FROM Primanota"), ElementsAre("012 Lohn Müller          "));
  Zeile fehltGelesen = kFehlt;
  fehltGelesen.code = "005";
  EXPECT_EQ(firma.datei(), inhalt({fehltGelesen}));
  // An empty set name would mean that the remaining window lost its message texts when the other
  // one closed.
  EXPECT_THAT(lauf.lines, Not(Contains(HasSubstr("msgbox set=\"\""))));
}

// The run docs/lohnbuchungen.md shows on the demo company.
TEST(PayinDemo, TheDemoPayrollBooksFiveLinesAndKeepsTheOneWithoutAccount) {
  kivtest::Company demo(kivtest::Company::demo);
  const std::string vorher = demo.value("SELECT count(*) FROM Primanota");
  // The date is fixed so that the century of the two-digit years and the numbers shown do not
  // change with the day the test runs.
  auto lauf = kivtest::ModuleRun(demo, 10098)
                  .today("2026-02-15")
                  .script({antwort(6), fensterOffen, importieren, antwort(7),
                           {"the count", {"expect-window 11101", "show 1003"}}, schliessen})
                  .run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("control id=1003 text=5"));
  // The demo company already has bookings, so only the growth by five is compared.
  EXPECT_EQ(std::stoi(demo.value("SELECT count(*) FROM Primanota")), std::stoi(vorher) + 5);
  // The file is in CP850 and is converted before the search. The text follows the code 104 without
  // a blank, as the file's columns have it.
  EXPECT_THAT(payintest::utf8(kivtest::readFile(demo.folder() + "/Lohn/FIBU.ASC")),
              HasSubstr("104Aushilfslöhne Januar"));
  EXPECT_THAT(demo.rows("SELECT Sollkonto, Habenkonto, Sollbetrag FROM Primanota WHERE Buchungstext LIKE '105%'"),
              ElementsAre("317400 312000 14712.8"));
}

}  // namespace
