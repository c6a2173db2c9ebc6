// The balance sheet printed through the host: rows of both sides, the
// difference check and its section, the pages and repeated prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "kivtest/Company.h"
#include "kivtest/ModuleRun.h"
#include "kivtest/Pdf.h"
#include "kivtest/PostingRun.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Reads one value from a host output line of key=value pairs. The blank before and the equals sign
// after the key keep it from matching inside a longer key; the added 2 skips just these two
// characters. A missing key gives an empty string, the same as an empty value.
std::string wert(const std::string& zeile, const std::string& schluessel) {
  size_t p = zeile.find(" " + schluessel + "=");
  if (p == std::string::npos) return {};
  p += schluessel.size() + 2;
  // An unquoted value ends at the next blank. For the last value on the line find gives npos, and
  // substr then takes the rest.
  if (zeile[p] != '"') return zeile.substr(p, zeile.find(' ', p) - p);
  std::string text;
  for (++p; p < zeile.size() && zeile[p] != '"'; ++p) {
    // A backslash is dropped and the character after it taken as it is, so an escaped quote does
    // not end the text.
    if (zeile[p] == '\\') ++p;
    text += zeile[p];
  }
  return text;
}

// "form/line/column" -> amount text (trimmed); other fields by "form/field".
std::map<std::string, std::string> felder(const kivtest::RunResult& lauf) {
  // Horizontal positions of the four amount columns. A field named "@8400,61" on p_bil_1 becomes
  // "p_bil_1/61/0": the column comes from before the comma, the line from behind it. "@19000,3" is
  // not in the table and keeps its own name.
  static const std::map<std::string, std::string> spalten = {{"8400", "0"}, {"11400", "1"}, {"14400", "2"}, {"17400", "3"}};
  std::map<std::string, std::string> m;
  for (const std::string& z : lauf.lines) {
    if (z.rfind("form-field ", 0) != 0) continue;
    std::string form = wert(z, "form"), feld = wert(z, "field"), text = wert(z, "text");
    if (!feld.empty() && feld[0] == '@') {
      size_t komma = feld.find(',');
      auto s = spalten.find(feld.substr(1, komma - 1));
      if (s != spalten.end()) {
        // Amounts are padded on the left. A text of blanks alone has no first other character, and
        // erase then empties it.
        text.erase(0, text.find_first_not_of(' '));
        m[form + "/" + feld.substr(komma + 1) + "/" + s->second] = text;
        continue;
      }
    }
    // A field printed again overwrites the earlier text, so the map holds the last one.
    m[form + "/" + feld] = text;
  }
  return m;
}

// A company whose period 1 begins in 2026, without any accounts until a test adds them.
class Firma {
 public:
  Firma() { firma.sql("INSERT INTO Konstanten (Nr, BeginnPeriode, BeginnJahr) VALUES (0, 1, 2026);"); }
  // Adds an account with its evaluation key and its balances for this year and the year before.
  // Debit is positive and credit negative: a bank balance is 1000, capital is -900.
  void konto(long nr, int kennz, double jahr, double vj1 = 0) {
    firma.sql("INSERT INTO Sachkonten (Nr, Auswertkennz1) VALUES (" + std::to_string(nr) + ", " +
              std::to_string(kennz) + "); INSERT INTO Umsatz (Kto, Saldovortrag, Vj1Saldo) VALUES (" +
              std::to_string(nr) + ", " + std::to_string(jahr) + ", " + std::to_string(vj1) + ");");
  }
  kivtest::RunResult run(const std::vector<std::string>& schritte) {
    return kivtest::ModuleRun(firma, 10302).today("2026-12-31").script({{"the balance sheet", schritte}}).run();
  }
  kivtest::Company firma;
};

// Message 111 is the question before the reading and has to be answered before the window is
// expected. Click 1 prints, click 2 closes.
const std::vector<std::string> kDrucken = {"answer yes set=BILANZ number=111", "expect-window 12901", "click 1",
                                           "click 2"};

TEST(BalanceSheet, RowsOfBothSidesWithTheResultInKey36) {
  Firma f;
  // Assets are 1000 + 500 = 1500. Capital of 900 and the year's result of 700 - 100 = 600 make the
  // other side 1500 as well. The year before has 900 on both sides, so no difference message 112
  // may come.
  f.konto(312000, 28, 1000, 900);
  f.konto(303200, 6, 500);
  f.konto(308000, 30, -900, -900);
  f.konto(380010, 62, -700);
  f.konto(341200, 68, 100);
  auto lauf = f.run(kDrucken);
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto m = felder(lauf);
  EXPECT_EQ(m["p_bil_1/61/0"], "1000,00");  // key 28
  EXPECT_EQ(m["p_bil_1/61/1"], "900,00");
  EXPECT_EQ(m["p_bil_1/23/0"], "500,00");   // key 6
  EXPECT_EQ(m["p_bil_1/25/0"], "500,00");   // group 2
  EXPECT_EQ(m["p_bil_1/64/0"], "1500,00");  // Aktiva
  EXPECT_EQ(m["p_bil_2/7/0"], "900,00");    // key 30
  EXPECT_EQ(m["p_bil_2/16/0"], "600,00");   // key 36, the year's result
  EXPECT_EQ(m["p_bil_2/55/0"], "1500,00");  // Passiva
  EXPECT_EQ(m["p_bil_1/@19000,3"], "Seite 1");
  EXPECT_EQ(m["p_bil_2/@19000,3"], "Seite 2");
  EXPECT_EQ(m["p_bil_1/@10000,4"], "Jahr 2026                       Jahr 2025");
  EXPECT_THAT(lauf.lines, Not(Contains(HasSubstr("number=112"))));
  EXPECT_FALSE(m.count("p_bil_1/_DIFFMSG"));
}

struct Differenz {
  const char* name;
  double betrag;
  bool gemeldet;
};

// GoogleTest finds this by its name and shows the case's name in messages instead of the bytes of
// the struct.
void PrintTo(const Differenz& d, std::ostream* out) { *out << d.name; }

class Difference : public ::testing::TestWithParam<Differenz> {};

TEST_P(Difference, IsToldAndPrintedOnlyWhenItIsACent) {
  Firma f;
  // Capital stays at 1000, so the whole amount is the difference: 1000.004 against 1000 rounds to
  // none, 1000.01 is told.
  f.konto(312000, 28, 1000 + GetParam().betrag);
  f.konto(308000, 30, -1000);
  std::vector<std::string> schritte = {"answer yes set=BILANZ number=111"};
  // The message comes after the question and before the window, so its answer has to stand between
  // these steps.
  if (GetParam().gemeldet) schritte.push_back("answer ok set=BILANZ number=112");
  schritte.insert(schritte.end(), {"expect-window 12901", "click 1", "click 2"});
  auto lauf = f.run(schritte);
  ASSERT_EQ(lauf.status, 0) << lauf;
  auto m = felder(lauf);
  if (GetParam().gemeldet) {
    // Two lines are printed under the same field name and the map keeps the second. The first is
    // therefore looked for in the raw output below.
    EXPECT_EQ(m["p_bil_1/_DIFFMSG"], "Bitte prüfen Sie die Auswertungskennzeichen der Sachkonten.");
    EXPECT_THAT(lauf.lines,
                Contains("form-field form=p_bil_1 field=_DIFFMSG text=\"Achtung: Aktiva und Passiva weichen um 0,01 "
                         "EUR voneinander ab.\""));
  } else {
    EXPECT_FALSE(m.count("p_bil_1/_DIFFMSG"));
  }
}

const Differenz kDifferenzen[] = {{"RoundedAway", 0.004, false}, {"OneCent", 0.01, true}};

INSTANTIATE_TEST_SUITE_P(BalanceSheet, Difference, ::testing::ValuesIn(kDifferenzen),
                         [](const auto& info) { return std::string(info.param.name); });

// The accounts themselves balance, 1000 against 600 + 400. Key 59 has no place in the liabilities,
// so its 400 are missing there and message 112 has to come.
TEST(BalanceSheet, AKey59AccountShowsAsADifference) {
  Firma f;
  f.konto(312000, 28, 1000);
  f.konto(308000, 30, -600);
  f.konto(309000, 59, -400);
  auto lauf = f.run({"answer yes set=BILANZ number=111", "answer ok set=BILANZ number=112", "expect-window 12901",
                     "click 2"});
  ASSERT_EQ(lauf.status, 0) << lauf;
}

TEST(BalanceSheet, DruckenTwicePrintsFourPagesFromOneReading) {
  Firma f;
  f.konto(312000, 28, 1000);
  f.konto(308000, 30, -1000);
  // Question 111 is answered once while button 1 is clicked twice, so the second print has to use
  // the figures already read.
  auto lauf = f.run({"answer yes set=BILANZ number=111", "expect-window 12901", "click 1", "click 1", "click 2"});
  ASSERT_EQ(lauf.status, 0) << lauf;
  int pdfs = 0;
  // Each print writes assets and liabilities as a PDF of their own, so two prints make four files.
  for (const auto& e : std::filesystem::directory_iterator(f.firma.folder() + "/output"))
    pdfs += e.path().extension() == ".pdf";
  EXPECT_EQ(pdfs, 4);
}

TEST(BalanceSheet, NoToTheQuestionReadsNothing) {
  Firma f;
  // Without this table any reading of the balances would fail and bring message 113; that it stays
  // away shows nothing was read.
  f.firma.sql("DROP TABLE Umsatz;");
  auto lauf = f.run({"answer no set=BILANZ number=111"});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Not(Contains(HasSubstr("number=113"))));
  EXPECT_THAT(lauf.lines, Contains("window-close id=12901 result=2"));
}

TEST(BalanceSheet, UnreadableFiguresAreTold) {
  // There are no accounts at all, which counts as unreadable figures: after message 113 the window
  // closes with result 2.
  Firma f;
  auto lauf = f.run({"answer yes set=BILANZ number=111", "answer ok set=BILANZ number=113"});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("window-close id=12901 result=2"));
}

TEST(BalanceSheet, TheDemoAfterThePostingRunsBalancesInEveryYear) {
  kivtest::Company demo(kivtest::Company::demo);
  // The open periods are posted first, in order, because the SQL below and the report both work on
  // the posted totals.
  for (int periode : {11, 12}) {
    auto buchung = kivtest::postPeriod(demo, periode, "2026-12-31");
    ASSERT_EQ(buchung.status, 0) << buchung;
  }
  // The assets of 2026 recomputed from the demo's totals by SQL: 76884,18 as
  // the demo was made, less the advertising and insurance that the reminders'
  // demo rows added in periods 3, 5 and 6, paid from the bank.
  const std::string aktiva =
      demo.value("SELECT replace(printf('%.2f', sum(u.Saldovortrag + u.P1_P13_SollSumme - u.P1_P13_HabenSumme)), "
                 "'.', ',') FROM Umsatz u JOIN Sachkonten s ON s.Nr = u.Kto WHERE s.Auswertkennz1 BETWEEN 1 AND 29");
  // Fixes the demo's own figure, so a change in the demo data shows here before the report is
  // compared with it.
  EXPECT_EQ(aktiva, "70244,18");
  auto lauf = kivtest::ModuleRun(demo, 10302).today("2026-12-31").script({{"print", kDrucken}}).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Not(Contains(HasSubstr("number=112"))));
  auto m = felder(lauf);
  EXPECT_EQ(m["p_bil_1/64/0"], aktiva);
  EXPECT_EQ(m["p_bil_2/55/0"], aktiva);
  for (const char* c : {"1", "2", "3"}) EXPECT_EQ(m[std::string("p_bil_1/64/") + c], m[std::string("p_bil_2/55/") + c]);
  EXPECT_THAT(kivtest::pdfText(demo.folder() + "/output/Bilanzauswertung_Passiva-1.pdf"),
              HasSubstr("V. Jahresüberschuss/Jahresfehlbetrag"));
}

}  // namespace
