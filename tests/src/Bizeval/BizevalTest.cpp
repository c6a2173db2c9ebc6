// The business evaluation: its formulas and their zero divisors, the line
// layout, and the module through the host (refusals, print failure, demo).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "BizevalReport.h"
#include "Utf8.h"
#include "kivtest/Company.h"
#include "kivtest/FakeHost.h"
#include "kivtest/ModuleRun.h"
#include "kivtest/Pdf.h"
#include "kivtest/PostingRun.h"
#include "kivtest/TempDir.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Line index of the value of message n in the evaluation's order.
int Zeile(long n) {
  // The report's lines include headings and blanks, so the index does not follow from the message
  // number. A number that is not listed throws from at() and fails the test.
  static const std::map<long, int> zeilen = {{21, 5},  {22, 6},  {23, 7},  {24, 8},  {25, 9},  {27, 14},
                                             {31, 18}, {46, 45}, {47, 46}, {48, 47}, {49, 48}, {50, 49},
                                             {51, 50}, {58, 63}, {59, 64}, {60, 65}};
  return zeilen.at(n);
}

// GoogleTest makes a new fixture for each test, so every test starts with a fresh company and only
// the accounts it adds.
class Formeln : public ::testing::Test {
 protected:
  void SetUp() override { firma.sql("INSERT INTO Konstanten (Nr, BeginnPeriode, BeginnJahr) VALUES (0, 1, 2026);"); }
  // One account per key with its year balance, debit minus credit.
  void konto(int kennz, double saldo) {
    // The account number follows from the key, 28 giving 300028, so a key should be used once in a
    // test: a second call would insert the same number again.
    long nr = 300000 + kennz;
    firma.sql("INSERT INTO Sachkonten (Nr, Auswertkennz1) VALUES (" + std::to_string(nr) + ", " +
              std::to_string(kennz) + "); INSERT INTO Umsatz (Kto, Saldovortrag) VALUES (" + std::to_string(nr) +
              ", " + std::to_string(saldo) + ");");
  }
  double wert(BizevalReport& r, long n) { return r.m_Zeilen[Zeile(n)].dWert; }
  kivtest::Company firma;
};

TEST_F(Formeln, ZeroDivisorsGiveZero) {
  konto(28, 1000);   // bank
  konto(66, 300);    // goods bought, but no revenues
  konto(30, -1000);  // capital: A is 1000 less the year's loss
  // Declared before the report, so that the host outlives it: locals are destroyed in reverse
  // order.
  kivtest::FakeHost host(firma);
  BizevalReport r;
  ASSERT_TRUE(r.Erstellen());
  for (long n : {25, 47, 48, 49}) EXPECT_EQ(wert(r, n), 0) << n;
  // No revenues less 300 of goods.
  EXPECT_DOUBLE_EQ(wert(r, 27), -300);
  EXPECT_DOUBLE_EQ(wert(r, 46), -100);  // -L over K66 + K67, both -300
}

TEST_F(Formeln, NoMaterialAndNoEquity) {
  konto(62, -500);  // revenues
  // No capital account exists, so the equity of 500 consists of the year's result alone.
  konto(28, 500);
  kivtest::FakeHost host(firma);
  BizevalReport r;
  ASSERT_TRUE(r.Erstellen());
  EXPECT_EQ(wert(r, 46), 0);                  // K66 + K67 = 0
  EXPECT_DOUBLE_EQ(wert(r, 21), 500);         // A: the year's result in key 36
  EXPECT_DOUBLE_EQ(wert(r, 47), 100);
  EXPECT_DOUBLE_EQ(wert(r, 60), -1);          // -K62 / T
}

TEST_F(Formeln, ANegativeEquityKeepsTheSignOfCOverAButNotOf50And51) {
  konto(28, 100);
  konto(62, -100);
  // Revenues of 100 less wages of 400 give the loss of 300, which outweighs the capital of 100 and
  // makes the equity negative.
  konto(68, 400);   // wages: a loss of 300
  konto(30, -100);  // A = 100 - 300 = -200
  kivtest::FakeHost host(firma);
  BizevalReport r;
  ASSERT_TRUE(r.Erstellen());
  EXPECT_DOUBLE_EQ(wert(r, 21), -200);
  // -300 * 100 / -200 = 150: two negative figures give a positive quotient. Dividing by the amount
  // of A without its sign would give -150.
  EXPECT_DOUBLE_EQ(wert(r, 24), 150);  // C = -300 over A = -200
  EXPECT_DOUBLE_EQ(wert(r, 50), 150);
  EXPECT_DOUBLE_EQ(wert(r, 51), 150);
  EXPECT_DOUBLE_EQ(wert(r, 59), (-300.0) * 100 / -200);
}

TEST_F(Formeln, WithoutEquityTheEquityQuotientsAreZero) {
  konto(28, 100);
  konto(43, -100);
  // Revenues and goods of 50 each cancel out and there is no capital account, so A is 0 and the
  // quotients over it have to give 0 instead of dividing.
  konto(62, -50);
  konto(66, 50);
  kivtest::FakeHost host(firma);
  BizevalReport r;
  ASSERT_TRUE(r.Erstellen());
  for (long n : {24, 50, 51}) EXPECT_EQ(wert(r, n), 0) << n;
}

TEST_F(Formeln, ValueLinesAre90CharactersAndALongLabelIsCutToOneSpace) {
  konto(62, -1234567.89);
  konto(28, 1234567.89);
  kivtest::FakeHost host(firma);
  BizevalReport r;
  ASSERT_TRUE(r.Erstellen());
  for (int n = 0; n < 67; ++n)
    if (r.m_Zeilen[n].nArt == BizevalReport::WERT) EXPECT_EQ(kiv::utf8Count(r.Text(n)), 90u) << n;
  r.m_Zeilen[5].strText = std::string(100, 'x').c_str();
  std::string text = r.Text(5);
  EXPECT_EQ(kiv::utf8Count(text), 90u);
  EXPECT_THAT(text, HasSubstr("x 1.234.567,89"));
  EXPECT_EQ(r.Text(0), "BWA - Betriebswirtschaftliche Auswertung des laufenden Geschäftsjahres");
  EXPECT_EQ(r.Text(1), "");
}

TEST_F(Formeln, WithoutProfitAndLossAccountsTheBuildFails) {
  // A balance account alone is not enough: without an account in the profit and loss keys
  // Erstellen returns false.
  konto(28, 100);
  kivtest::FakeHost host(firma);
  BizevalReport r;
  EXPECT_FALSE(r.Erstellen());
}

// Here the question comes after the click on the print button, not before the window opens.
const kivtest::Fragment kDrucken{"print", {"expect-window 13201", "click 1", "answer yes set=BIZEVAL number=10"}};
// Kept apart from the printing steps so that a test can put the answer to a message between the
// two.
const kivtest::Fragment kSchliessen{"close", {"click 2"}};

TEST(Bizeval, NoToTheQuestionPrintsNothing) {
  kivtest::Company demo(kivtest::Company::demo);
  // After the refusal the window is still open, so the script has to close it with click 2.
  auto lauf = kivtest::ModuleRun(demo, 10305)
                  .today("2026-12-31")
                  .script({{"no", {"expect-window 13201", "click 1", "answer no set=BIZEVAL number=10", "click 2"}}})
                  .run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Not(Contains(HasSubstr("print "))));
}

TEST(Bizeval, WithoutFiguresMessage13) {
  kivtest::Company firma;
  firma.sql("INSERT INTO Konstanten (Nr, BeginnPeriode, BeginnJahr) VALUES (0, 1, 2026);");
  // With no accounts, message 13 comes on the click in place of question 10.
  auto lauf = kivtest::ModuleRun(firma, 10305)
                  .today("2026-12-31")
                  .script({{"told", {"expect-window 13201", "click 1", "answer ok set=BIZEVAL number=13", "click 2"}}})
                  .run();
  ASSERT_EQ(lauf.status, 0) << lauf;
}

TEST(Bizeval, APageThatCannotBeWrittenIsMessage12) {
  kivtest::Company demo(kivtest::Company::demo);
  // The output folder is a file: the page cannot be written.
  std::filesystem::remove_all(demo.folder() + "/output");
  // Comes after the removal, since a file cannot be created under the name of an existing folder.
  kivtest::writeFile(demo.folder() + "/output", "");
  auto lauf = kivtest::ModuleRun(demo, 10305)
                  .today("2026-12-31")
                  .script({kDrucken, {"told", {"answer ok set=BIZEVAL number=12"}}, kSchliessen})
                  .run();
  ASSERT_EQ(lauf.status, 0) << lauf;
}

TEST(Bizeval, TheDemosEquityAfterThePostingRuns) {
  kivtest::Company demo(kivtest::Company::demo);
  // Both periods have to be posted before the SQL and the report are compared, as both read the
  // totals the postings change.
  for (int periode : {11, 12}) {
    auto buchung = kivtest::postPeriod(demo, periode, "2026-12-31");
    ASSERT_EQ(buchung.status, 0) << buchung;
  }
  // Equity A recomputed from the demo's totals by SQL: 51.982,40 as the demo
  // was made, less the 6.640,00 of expenses the reminders' demo rows added.
  EXPECT_EQ(demo.value("SELECT printf('%.2f', -sum(u.Saldovortrag + u.P1_P13_SollSumme - u.P1_P13_HabenSumme)) "
                       "FROM Umsatz u JOIN Sachkonten s ON s.Nr = u.Kto "
                       "WHERE s.Auswertkennz1 BETWEEN 30 AND 36 OR s.Auswertkennz1 BETWEEN 62 AND 84"),
            "45342.40");
  auto lauf = kivtest::ModuleRun(demo, 10305).today("2026-12-31").script({kDrucken, kSchliessen}).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  std::string text = kivtest::pdfText(demo.folder() + "/output/BWA-Auswertung-1.pdf");
  EXPECT_THAT(text, HasSubstr("Eigenkapital (A = K30 bis K36)"));
  // The same amount as the SQL's 45342.40, written with the German separators. The line break in
  // the pattern requires the amount to end its line, so a longer number or a trailing text would
  // not match.
  EXPECT_THAT(text, HasSubstr("45.342,40\n"));
}

}  // namespace
