// The dialogs and entries as a user meets them: the journal's name and file
// from the settings, the sales side behind the common entry, the main dialog
// staying for a further run, and no window without the message set.
#include <gmock/gmock.h>

#include "DaycloseTesting.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace daycloseTest;

namespace {

// The show steps put the control texts into the run's output as "control id=..." lines, where the
// tests look for them. The dialog is closed without starting a closing.
const kivtest::Fragment listeZeigen{"show the journal", {"expect-window 10201", "show 1000", "show 1002", "click 2"}};

// Appends a section and keeps the settings already in the file. It has to be called before the run
// that should see it, and once per company, or the section would stand there twice.
void Einstellungen(kivtest::Company& firma) {
  const std::string ini = firma.folder() + "/app.ini";
  kivtest::writeFile(ini, kivtest::readFile(ini) +
                              "\n[DAYCLOSE]\nListFileAuftrag=Rechnungen.l21\nListFileBestell=Eingangsrechnungen.l22\n");
}

// One company serves both runs, so the title and the file can differ only through the module
// number: the sales side takes ListFileAuftrag, the purchase side ListFileBestell.
TEST(DlgAbschluss, ShowsTheJournalOfTheSideFromTheSettings) {
  Firma firma;
  Einstellungen(firma);
  auto lauf = firma.run(AUF, {listeZeigen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("control id=1000 text=\"Rechnungsausgangsbuch (Rechnungen.l21)\""));
  EXPECT_THAT(lauf.lines, Contains("control id=1002 text=Rechnungen.l21"));

  lauf = firma.run(BES, {listeZeigen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("control id=1000 text=\"Rechnungseingangsbuch (Eingangsrechnungen.l22)\""));
  EXPECT_THAT(lauf.lines, Contains("control id=1002 text=Eingangsrechnungen.l22"));
}

// The title keeps its brackets with nothing between them, and the dialog still opens and closes
// normally.
TEST(DlgAbschluss, WithoutSettingsTheFileIsEmpty) {
  Firma firma;
  const auto lauf = firma.run(AUF, {listeZeigen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("control id=1000 text=\"Rechnungsausgangsbuch ()\""));
  EXPECT_THAT(lauf.lines, Contains("control id=1002 text=\"\""));
}

// A layout chosen with "..." serves this dialog only: the next start shows
// the file of the settings again.
TEST(DlgAbschluss, AChosenLayoutServesThisDialogOnly) {
  Firma firma;
  Einstellungen(firma);
  const std::string listen = firma.folder() + "/Listen/";
  // The layout to choose must exist as a file, so an existing list is copied under the new name.
  kivtest::writeFile(listen + "Tagesrechnungen.l21", kivtest::readFile(listen + "Buchungsstapel.l14"));
  auto lauf = firma.run(AUF, {{"choose another layout",
                               {"expect-window 10201", "click 16", "file path=Tagesrechnungen.l21", "show 1002"}},
                              schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("control id=1002 text=Tagesrechnungen.l21"));
  // The settings file still names the old layout after the dialog has closed. The second start
  // below then confirms that the choice was not kept anywhere else.
  EXPECT_THAT(kivtest::readFile(firma.folder() + "/app.ini"), HasSubstr("ListFileAuftrag=Rechnungen.l21"));

  lauf = firma.run(AUF, {listeZeigen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("control id=1002 text=Rechnungen.l21"));
}

// The print button prints the side's journal list through the forms engine:
// here the list of the unposted rows, after a closing that wrote them.
TEST(DlgAbschluss, PrintsTheJournalListOfTheSettings) {
  // The settings name a list that exists in the company's folder, because this test really prints
  // it; the names written by Einstellungen are only displayed.
  Firma firma;
  const std::string ini = firma.folder() + "/app.ini";
  kivtest::writeFile(ini, kivtest::readFile(ini) + "\n[DAYCLOSE]\nListFileAuftrag=Buchungsstapel.l14\n");
  // The number 4711 becomes part of the partner's name, which gives the PDF check a text that is
  // easy to recognise. The closing has to come before the print step, since the list shows the
  // rows it writes.
  firma.sql(rechnung(AUF, {.nr = 4711}, {{100.00}}));
  // The program's own list worker, not a test's stand-in for it.
  const auto lauf =
      kivtest::ModuleRun(firma, AUF)
          .script({starten, antwort("ok", 2), {"print the journal", {"expect-window 10201", "click 17", "expect-window 64200", "click 1"}}, schliessen})
          .environment("KIV_EXTRA_MODULES", "")
          .run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("file-written path=" + firma.folder() + "/output/Buchungsstapel")));
  const std::string text = kivtest::pdfText(firma.folder() + "/output/Buchungsstapel-1.pdf");
  // Partner, gross amount in German notation and revenue account together show that the booking
  // itself reached the page, not just the list's headings.
  EXPECT_THAT(text, HasSubstr("Partner 4711"));
  EXPECT_THAT(text, HasSubstr("119,00"));
  EXPECT_THAT(text, HasSubstr("380010"));
}

TEST(DlgAbschluss, StaysOpenForAFurtherRun) {
  Firma firma;
  firma.sql(rechnung(AUF, {}, {{100.00}}));
  // The second start finds the only invoice already booked, so box 16 appears instead of box 2.
  // The row count of 2 below shows that nothing was booked twice.
  const auto lauf = firma.run(AUF, {starten, antwort("ok", 2), starten, antwort("ok", 16), schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "2");
  EXPECT_THAT(lauf.lines, Contains("module-end id=10052 result=0"));
}

// Neither 7 nor 9 is a module number used here. Both sides hold an open invoice with number 1, so
// the marks show which side ran: the sales head turns to 1 and the purchase head stays at 0.
TEST(Quelb_Kiv6_Invoke, RunsTheSalesSideWhateverItsArguments) {
  Firma firma;
  firma.sql(rechnung(AUF, {}, {{100.00}}) + rechnung(BES, {.relation = "RE"}, {{100.00}}));
  const auto lauf = kivtest::ModuleRun::entry(firma, "Dayclose", "Quelb_Kiv6_Invoke", {"7", "9"})
                        .script(abschluss({antwort("ok", 2)}))
                        .run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("entry-end library=Dayclose entry=Quelb_Kiv6_Invoke result=0"));
  EXPECT_THAT(koepfe(firma, AUF), Contains("1 1 0.00"));
  EXPECT_THAT(koepfe(firma, BES), Contains("1 0 0.00"));
}

// The open invoice matters: with it, an empty Primanota means that no closing took place, not that
// there was nothing to book. No script is given, because no window is expected to need an answer.
TEST(MessageSet, MissingGivesZeroWithoutAWindow) {
  Firma firma;
  firma.sql(rechnung(AUF, {}, {{100.00}}));
  kivtest::ProgramFolderWithout programm("data/messages/DAYCLOSE.msg");
  const auto lauf = kivtest::ModuleRun(firma, AUF).environment("KIV_PROGRAM_DIR", programm.path()).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.out, Not(HasSubstr("window-open")));
  EXPECT_THAT(lauf.lines, Contains("module-end id=10052 result=0"));
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "0");
}

}  // namespace
