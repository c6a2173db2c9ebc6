// The period dialog with the forms of ust.ini, the range of the number, the
// Euro box and the alignment dialog with the offset in the form files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivtest/TempDir.h"
#include "VatpreTesting.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

const kivtest::Fragment abbrechen{"cancel the period dialog", {"click 2"}};

// One run of the period dialog: the ini text to use, the script steps and the transcript lines
// that must appear. With heimChf set, the franc replaces the home currency before the run.
struct Fall {
  const char* name;
  std::string ustIni;             // "" keeps the fixture's
  std::vector<std::string> steps; // in the period dialog
  std::vector<std::string> zeilen; // the transcript has each
  bool heimChf = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fall.
// Failures then show the case's name instead of a dump of its bytes.
void PrintTo(const Fall& f, std::ostream* out) { *out << f.name; }

// Number 2 is left out on purpose: reading stops at the gap, so "Drei" never reaches the list.
const std::string kZweiDrei = "[Formular]\nFormular1=Eins\nFormular3=Drei\n[Eins]\nEuro=1\n[Drei]\nEuro=1\n";
// Default names a fifth form while the list has three, so the selection falls back to the first.
const std::string kDrei = "[Formular]\nFormular1=Eins\nFormular2=Zwei\nFormular3=Drei\nDefault=5\n"
                          "[Eins]\nEuro=1\n[Zwei]\nEuro=1\n[Drei]\nEuro=1\n";
// The first form lacks the Euro entry. With the Euro at home it is hidden and "Test" is shown
// first; with another home currency "Ohne" is.
const std::string kOhneEuro = "[Formular]\nFormular1=Ohne\nFormular2=Test\n[Ohne]\nIniFile1=ust_t_1\n"
                              "[Test]\nEuro=1\n";
// The file holds a backslash and an n, not a real line break; the dialog has to turn them into
// one.
const std::string kMeldung = "[Formular]\nFormular1=Alt\n[Alt]\nEuro=1\nMessage=Dieses Formular gilt nicht mehr.\\nBitte "
                             "nehmen Sie das neue.\n";
// Gives the fixture's ini text without the line of one key. The first match of the name with its
// equals sign is taken, and erasing runs through the line end so that no blank line stays. The key
// must exist, otherwise erase throws out_of_range.
std::string ohne(const std::string& schluessel) {
  std::string text = kUstIni;
  size_t p = text.find(schluessel + "=");
  text.erase(p, text.find('\n', p) - p + 1);
  return text;
}

// The missing-entry cases try OK, answer the message and then cancel, which shows that the dialog
// stays open after a refusal. The last two switch the kind of period and read the number back:
// quarter 3 becomes period 14, and period 7 becomes quarter 1.
const Fall kFaelle[] = {
    {"GapInTheListEndsIt", kZweiDrei, {"show 1001", "select 1001 index=1"}, {"control id=1001 text=Eins"}},
    {"DefaultBeyondTheListSelectsTheFirst", kDrei, {"show 1001", "click 2"}, {"control id=1001 text=Eins"}},
    {"EuroAtHomeHidesAFormWithoutEuro", kOhneEuro, {"show 1001", "click 2"}, {"control id=1001 text=Test"}},
    {"AnotherHomeCurrencyOffersEveryForm", kOhneEuro, {"show 1001", "click 2"}, {"control id=1001 text=Ohne"}, true},
    {"RefusedFormShowsItsMessageOnTwoLines", kMeldung,
     {"click 1", "answer ok text=\"Dieses Formular gilt nicht mehr.\\nBitte nehmen Sie das neue.\"", "click 2"},
     {"window-close id=13102 result=2"}},
    {"MissingSecondFormFile", ohne("IniFile2"), {"click 1", "answer ok set=VATPRE number=25", "click 2"},
     {"msgbox set=VATPRE number=25 text=\"Für das gewählte Formular fehlt in der Datei ust.ini die Formulardatei 2.\" "
      "buttons=ok answer=ok"}},
    {"MissingSecondRate", ohne("Steuersatz2"), {"click 1", "answer ok set=VATPRE number=24", "click 2"},
     {"msgbox set=VATPRE number=24 text=\"Für das gewählte Formular fehlt in der Datei ust.ini der Steuersatz 2.\" "
      "buttons=ok answer=ok"}},
    {"MissingYear", ohne("Year"), {"click 1", "answer ok set=VATPRE number=27", "click 2"},
     {"window-close id=13102 result=2"}},
    {"QuarterToPeriodOfTheFollowingYear", "", {"click 17", "set 1000 3", "click 14", "show 1000", "show 15", "click 2"},
     {"control id=1000 text=14", "control id=15 text=Periode:"}},
    {"PeriodToQuarterMovesSevenToOne", "", {"click 14", "set 1000 7", "click 13", "show 1000", "click 2"},
     {"control id=1000 text=1"}},
};

class PeriodDialog : public ::testing::TestWithParam<Fall> {};

TEST_P(PeriodDialog, Case) {
  // An empty ini text leaves the fixture's file alone. For the franc case the old home flag is
  // cleared before Switzerland is inserted, so that just one country carries it.
  const Fall& f = GetParam();
  UstFirma firma;
  firma.konten({{380010, 8, {{10, {0, 100}}}}});
  if (!f.ustIni.empty()) firma.ustIni(f.ustIni);
  if (f.heimChf)
    firma.company().sql(
        "UPDATE Laender SET HauswaehrungJN = 0; INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, "
        "Waehrungsparitaet, HauswaehrungJN) VALUES (8, 'Schweiz', 'CH', 'CHF', 0.9312, 1);");
  // The steps of a case start only once the period dialog, 13102, is open.
  kivtest::Fragment schritte{"the period dialog", {"expect-window 13102"}};
  schritte.steps.insert(schritte.steps.end(), f.steps.begin(), f.steps.end());
  auto lauf = firma.run({schritte});
  for (const std::string& z : f.zeilen) EXPECT_THAT(lauf.lines, Contains(z)) << lauf;
  // This case selects index 1 in a list that should hold one entry. The script's failure is the
  // proof that the gap ended the list, so the exit status is checked only for the other cases.
  if (std::string(f.name) == "GapInTheListEndsIt")
    EXPECT_THAT(lauf.lines, Contains(HasSubstr("script-error"))) << lauf;
  else
    EXPECT_EQ(lauf.status, 0) << lauf;
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Vatpre, PeriodDialog, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Alignment, ShowsTheOffsetInMillimetresAndWritesItToBothFormFiles) {
  UstFirma firma;
  firma.konten({{380010, 8, {{10, {0, 100}}}}});
  // Only the first form file is written here. The offset -150,200 appears as 1 and 2 in the
  // dialog: whole hundreds, with the half dropped.
  kivtest::writeFile(firma.datei("ust_t_v1.ini"), "[_FORM]\nOffset=-150,200\nRaster=100\nFelder=ust_t_1\n");
  auto lauf = firma.run({{"align the Vordruck",
                          {"expect-window 13102", "select 1001 text=Vordruck", "click 1003", "expect-window 13106",
                           "show 1006", "show 1012", "click 1"}},
                         zeitraum(false, 4, false, "Vordruck"),
                         {"print", {"expect-window 13101", "click 1", "answer ok set=VATPRE number=15"}},
                         schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("control id=1006 text=1"));
  EXPECT_THAT(lauf.lines, Contains("control id=1012 text=2"));
  // Confirming writes back what was shown, so -150 becomes -100. The minus sign survives although
  // the field shows a plain 1.
  EXPECT_THAT(kivtest::readFile(firma.datei("ust_t_v1.ini")), HasSubstr("Offset=-100,200"));
  // The second form file gets the same pair, which keeps both sheets of the form aligned alike.
  EXPECT_THAT(kivtest::readFile(firma.datei("ust_t_v2.ini")), HasSubstr("Offset=-100,200"));
}

TEST(Alignment, AFormFileWithoutFormSectionReadsNoOffset) {
  UstFirma firma;
  firma.konten({{380010, 8, {{10, {0, 100}}}}});
  // The file has a section but not [_FORM], so there is no offset to read and both fields must
  // show 0. Two clicks on 2 then leave the alignment dialog and the period dialog behind it.
  kivtest::writeFile(firma.datei("ust_t_v1.ini"), "[SUM8]\nPos=1000,10\n");
  auto lauf = firma.run({{"open the alignment",
                          {"expect-window 13102", "select 1001 text=Vordruck", "click 1003", "expect-window 13106",
                           "show 1006", "show 1012", "click 2", "click 2"}}});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("control id=1006 text=0"));
  EXPECT_THAT(lauf.lines, Contains("control id=1012 text=0"));
}

TEST(Database, AMissingTotalsTableIsToldWithTheDatabasesText) {
  UstFirma firma;
  // The table is dropped before the program starts, so the failure comes from its own query. The
  // message must carry the table's name from the database's text, and window 13101 must close with
  // 2 instead of staying open without figures.
  firma.company().sql("DROP TABLE Umsatz;");
  auto lauf = firma.run({zeitraum(false, 4), {"told", {"answer ok set=VATPRE number=28"}}});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("Umsatz")));
  EXPECT_THAT(lauf.lines, Contains("window-close id=13101 result=2"));
}

}  // namespace
