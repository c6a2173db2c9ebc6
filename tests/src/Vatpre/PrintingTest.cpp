// The printed pages: the tax number with its period code, the period box,
// the pre-printed form, a missing form file, and the demo company's quarter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>

#include "kivtest/Pdf.h"
#include "kivtest/PostingRun.h"
#include "kivtest/TempDir.h"
#include "VatpreTesting.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// One case of the tax number line. `jahr` goes into ust.ini as Year, an empty `muster` stands for
// a NULL pattern, and `nummer` is a quarter or a period counted from `beginn`, depending on
// `periode`.
struct Nummer {
  const char* name;
  std::string jahr, muster;
  bool periode;
  int nummer;
  int beginn;  // first month of the fiscal year
  std::string steuernr;
};

// GoogleTest finds this overload through the argument's namespace and names the case in its
// messages instead of dumping the bytes of the struct.
void PrintTo(const Nummer& n, std::ostream* out) { *out << n.name; }

// The code is the year in two places, padded with a blank, then the month in two digits or 40 plus
// the quarter: 1999 with quarter 2 gives 9942, 2004 with period 3 gives " 403". For a fiscal year
// from July, period 5 is month 7 + 5 - 1 = 11, hence 2611.
const Nummer kNummern[] = {
    {"Year1999Quarter2", "1999", "%s / %s", false, 2, 1, "026 123 45678 / 9942"},
    {"Year2004Period3", "2004", "%s / %s", true, 3, 1, "026 123 45678 /  403"},
    {"PercentSignsBeyondTheTwoPrintAsTheyStand", "2026", "%s-%s-%s %n", false, 4, 1, "026 123 45678-2644-%s %n"},
    {"NoPatternPrintsTheNumber", "2026", "", false, 4, 1, "026 123 45678"},
    {"PeriodOfAYearFromJuly", "2026", "%s/%s", true, 5, 7, "026 123 45678/2611"},
};

class TaxNumber : public ::testing::TestWithParam<Nummer> {};

TEST_P(TaxNumber, CarriesThePeriodCode) {
  const Nummer& n = GetParam();
  UstFirma firma;
  // The amount itself is not checked, but the account needs a totals row: without one the module
  // ends with message 16 before it prints.
  firma.konten({{380010, 8, {{n.nummer, {0, 100}}}}});
  std::string ini = kUstIni;
  // This changes the first Year entry, which is the one of [Test]; [Vordruck] keeps its own. If
  // kUstIni no longer held this text, find would return npos and replace would throw.
  ini.replace(ini.find("Year=2026"), 9, "Year=" + n.jahr);
  firma.ustIni(ini);
  firma.company().sql("UPDATE Bundeslaender SET Ordnungsangaben = " +
                      (n.muster.empty() ? std::string("NULL") : "'" + n.muster + "'") +
                      "; UPDATE Konstanten SET BeginnPeriode = " + std::to_string(n.beginn) + ";");
  auto lauf = firma.run({zeitraum(n.periode, n.nummer), drucken, schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(felder(lauf)["ust_t_1/STEUER_NR"], n.steuernr) << lauf;
}

// The generator's names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Vatpre, TaxNumber, ::testing::ValuesIn(kNummern),
                         [](const auto& info) { return std::string(info.param.name); });

// The left end of the first "X" on the front page, in 1/100 mm.
double kreuzX(const std::string& pdf) {
  // pdftotext -bbox writes each word with its box as markup. The pipe is closed by pclose as the
  // deleter on every return.
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -bbox '" + pdf + "' -").c_str(), "r"), pclose);
  std::string text;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p.get())) > 0;) text.append(buf, n);
  std::smatch m;
  // The delimiter `re` is needed because the pattern itself contains )" and would end a plain raw
  // string there. Without a match the result is -1, which lies far from any expected position.
  if (!std::regex_search(text, m, std::regex(R"re(<word xMin="([0-9.]+)"[^>]*>X</word>)re"))) return -1;
  // The boxes are in points, 72 to the inch, and an inch is 2540 hundredths of a millimetre.
  return std::stod(m[1]) / 72 * 2540;
}

struct Kreuz {
  const char* name;
  bool periode;
  int nummer;
  int beginn;
  int index;
};

void PrintTo(const Kreuz& k, std::ostream* out) { *out << k.name; }

// Months take the indexes 0 to 11 and quarters 12 to 15. Quarter 4 is 11 + 4 = 15, so its cross
// stands at 2000 + 500 x 15 = 9500; period 5 of a year from July is November, index 10.
const Kreuz kKreuze[] = {
    {"Quarter4", false, 4, 1, 15},
    {"Quarter1", false, 1, 1, 12},
    {"Period5OfAYearFromJuly", true, 5, 7, 10},
};

class PeriodBox : public ::testing::TestWithParam<Kreuz> {};

TEST_P(PeriodBox, IsMarked) {
  const Kreuz& k = GetParam();
  UstFirma firma;
  firma.konten({{380010, 8, {{k.nummer, {0, 100}}}}});
  firma.company().sql("UPDATE Konstanten SET BeginnPeriode = " + std::to_string(k.beginn) + ";");
  auto lauf = firma.run({zeitraum(k.periode, k.nummer), drucken, schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  // The test form's positions of [PERIODE] are 2000 + 500 x index.
  EXPECT_NEAR(kreuzX(firma.datei("output/Ust-Voranmeldung_Vorderseite-1.pdf")), 2000 + 500 * k.index, 5);
}

INSTANTIATE_TEST_SUITE_P(Vatpre, PeriodBox, ::testing::ValuesIn(kKreuze),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrePrinted, PrintsOnlyTheValuesAndAsksBeforeTheBackPage) {
  UstFirma firma;
  firma.konten({{380010, 8, {{10, {0, 100}}}}});
  // `drucken` would not do here: the pre-printed form asks between the pages, and the question has
  // to be answered before the script can go on.
  auto lauf = firma.run({zeitraum(false, 4, false, "Vordruck"),
                         {"print", {"expect-window 13101", "click 1", "answer ok set=VATPRE number=15"}},
                         schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto f = felder(lauf);
  EXPECT_EQ(f["ust_t_v1/SUM8"], "100");
  // The federal state's pattern is '%s / %s', yet the number stands alone on the pre-printed form,
  // without the period code.
  EXPECT_EQ(f["ust_t_v1/STEUER_NR"], "026 123 45678");
  // _BILD holds the form's own text and frame, which the paper already carries.
  EXPECT_FALSE(f.count("ust_t_v1/_BILD"));
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("title=\"Ust-Voranmeldung Rückseite\"")));
}

TEST(PrePrinted, TheOffsetShiftsTheValues) {
  UstFirma firma;
  firma.konten({{380010, 8, {{10, {0, 100}}}}});
  // This replaces the file the constructor wrote, so it has to come after `firma` is built and
  // before the run.
  kivtest::writeFile(firma.datei("ust_t_v1.ini"), "[_FORM]\nOffset=-100,200\nRaster=100\nFelder=ust_t_1\n");
  auto lauf = firma.run({zeitraum(false, 4, false, "Vordruck"),
                         {"print", {"expect-window 13101", "click 1", "answer ok set=VATPRE number=15"}},
                         schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  // Quarter 4 stands at 9500 without an offset and at 9400 with -100. The vertical 200 is not
  // measured, as kreuzX reads the left edge alone.
  EXPECT_NEAR(kreuzX(firma.datei("output/Ust-Voranmeldung_Vorderseite-1.pdf")), 2000 + 500 * 15 - 100, 5);
}

TEST(FormFiles, AMissingFrontPageIsToldAndTheBackPageNotPrinted) {
  UstFirma firma;
  firma.konten({{380010, 8, {{10, {0, 100}}}}});
  std::remove(firma.datei("ust_t_1.ini").c_str());
  // The main dialog survives the message, so the script still has to close it.
  auto lauf = firma.run({zeitraum(false, 4), drucken, {"told", {"answer ok number=46101"}}, schliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("ust_t_1")));
  EXPECT_THAT(lauf.lines, Not(Contains(HasSubstr("print printer="))));
}

TEST(Demo, QuarterFourAfterThePostingRuns) {
  kivtest::Company demo(kivtest::Company::demo);
  for (int periode : {11, 12}) {
    // The return reads posted totals, so both runs must succeed first; the assertion ends the test
    // at the first failure.
    auto buchung = kivtest::postPeriod(demo, periode, "2026-12-31");
    ASSERT_EQ(buchung.status, 0) << buchung;
  }
  // The figures of today's demo, which the posted totals give by line:
  // 8 and 6 the credit balances of 380010 and 380020 in whole euros, 13 and
  // 12 their tax at 19 and 7 %, 41 from 380001, 25 the debit balances of the
  // three input-tax accounts.
  EXPECT_EQ(demo.value("SELECT CAST(sum(P11Haben + P12Haben - P11Soll - P12Soll) AS INTEGER) FROM Umsatz "
                       "WHERE Kto = 380010"),
            "9344");
  // The documented script is run as it stands, so a change to it that no longer fits the dialogs
  // fails here.
  std::string skript = kivtest::readFile(std::string(KIV_SOURCE_DIR) + "/docs/ustva.kivs");
  std::vector<std::string> schritte;
  for (size_t p = 0, e; p < skript.size(); p = e + 1) {
    e = skript.find('\n', p);
    // A last line without a line break ends at the end of the text; p then moves past the size and
    // the loop stops.
    if (e == std::string::npos) e = skript.size();
    std::string z = skript.substr(p, e - p);
    // Blank lines, comments and the header line are not steps and are left out.
    if (!z.empty() && z[0] != '#' && z != "kiv-script 1") schritte.push_back(z);
  }
  auto lauf = kivtest::ModuleRun(demo, 10304).today("2026-12-31").script({{"docs/ustva.kivs", schritte}}).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto f = felder(lauf);
  // The derived fields follow from the whole amounts: 9344 x 0.19 = 1775.36 and 562 x 0.07 = 39.34
  // add up to 1814.70, and less 1371.04 that leaves 443.66.
  const std::map<std::string, std::string> erwartet = {
      {"ust_2026_1/SUM8", "9344"},         {"ust_2026_1/SUM13", "1775 36"},   {"ust_2026_1/SUM6", "562"},
      {"ust_2026_1/SUM12", "39 34"},       {"ust_2026_2/SUM41", "2780"},      {"ust_2026_2/SUM25", "1371 04"},
      {"ust_2026_1/UEBERTRAG", "1814 70"}, {"ust_2026_2/ZWSUM1", "443 66"},   {"ust_2026_2/ZWSUM2", "443 66"},
      {"ust_2026_2/ZWSUM3", "443 66"},     {"ust_2026_1/STEUER_NR", "026 123 45678 / 2644"},
      {"ust_2026_1/FIRMA_NAME1", "Lindner Bürotechnik GmbH"}, {"ust_2026_1/AMT_NAME1", "Finanzamt Kassel"},
  };
  for (const auto& [feld, text] : erwartet) EXPECT_EQ(f[feld], text) << feld;
  std::string vorne = kivtest::pdfText(demo.folder() + "/output/Ust-Voranmeldung_Vorderseite-1.pdf");
  EXPECT_THAT(vorne, HasSubstr("IV. Kalendervierteljahr"));
  EXPECT_THAT(vorne, HasSubstr("Steuerpflichtige Umsätze zum Steuersatz 1"));
  EXPECT_THAT(vorne, HasSubstr("9344"));
}

}  // namespace
