// The posting run driven through kivhost as a user runs it, case by case:
// each case writes booking rows, posts one period and checks the period
// totals, the journal, what is left unposted, the counters and the balance
// key figures afterwards.
#include <gtest/gtest.h>

#include "PostrunTesting.h"

using ::testing::Contains;

namespace {

using postruntest::Firma;
using postruntest::insertRows;
using postruntest::periodeBuchen;
using postruntest::Zeile;

const char* const kErfolg = "control id=9 text=\"Die Verarbeitung wurde erfolgreich abgeschlossen.\"";

// Entries are written as positional initializers, so a new or moved member shifts the meaning of
// the values in kCases. The expected state is held as text and compared with the text that the
// queries below return.
struct PostingCase {
  const char* name;
  std::string sql;
  // Also picks the columns that umsatzQuery reads. Rows of another period have to stay in
  // Primanota: Periode14 posts 14 and leaves its one row of period 3, so unposted is 1.
  int periode;
  std::vector<std::string> answers;
  // The whole Umsatz table is compared, so an account that must not get a row is tested by its
  // absence: in EinseitigeZeile the debit amount on 312000 is 0.00 and only 384000 appears.
  std::vector<std::string> umsatz;    // Kto, Saldovortrag, the period's debit and credit, the four sums
  std::vector<std::string> journal;   // in the order written
  int unposted;                       // rows left in Primanota
  // The last figure follows changes, not accounts that end up non-zero: Kennzahlen expects 4
  // although three accounts have a key figure, because 312000 goes from 1 back to 0.
  std::vector<int> counters;          // rows, collective rows, key-account rows, error account, key figures
  // Each entry is the account and its figure: 1 for a debit surplus, 2 for a credit surplus. The
  // balance is the opening balance plus debit minus credit of periods 1 to 13. In OhneUStNachLand
  // 314000 has 50.00 - 119.00 = -69.00 and gets 2; in Periode14 the amounts lie in the second
  // half, so the list is empty.
  std::vector<std::string> kennzahl;  // balance accounts whose key figure is not 0
};

// The period number becomes part of the column names, so it has to be 1 to 25; 3 reads P3Soll and
// P3Haben. Formatting to two decimals inside SQL keeps binary rests out of the comparison, and it
// rounds: the opening balance 0.005 in Kennzahlen is expected as 0.01.
std::string umsatzQuery(int p) {
  return "SELECT printf('%d %.2f %.2f %.2f %.2f %.2f %.2f %.2f', Kto, Saldovortrag, P" + std::to_string(p) +
         "Soll, P" + std::to_string(p) +
         "Haben, P1_P13_SollSumme, P1_P13_HabenSumme, P14_P25_SollSumme, P14_P25_HabenSumme) FROM Umsatz ORDER BY Kto";
}

// Ordering by Nr gives the order of writing. For a posted row the second field, Status, is
// expected to hold the row's Position, so booking 1, position 2 starts with "1|2|3"; generated
// rows have 0 in both leading fields.
const char* const kJournal =
    "SELECT printf('%d|%d|%d|%s|%s|%d|%d|%d|%.2f|%d|%.2f|%s|%d|%d|%s', Buchungsnr, Status, Buchungsperiode, BK, "
    "Buchungstext, Belegnr, Bezug, Sollkonto, Sollbetrag, Habenkonto, Habenbetrag, UStArt, UStSchl, LandNr, "
    "Belegdatum) FROM Journal ORDER BY Nr";

// Every sum column equals the total of its period columns.
const char* const kSummenStimmen =
    "SELECT Kto FROM Umsatz WHERE "
    "abs(P1Soll+P2Soll+P3Soll+P4Soll+P5Soll+P6Soll+P7Soll+P8Soll+P9Soll+P10Soll+P11Soll+P12Soll+P13Soll"
    " - P1_P13_SollSumme) > 0.001 OR "
    "abs(P1Haben+P2Haben+P3Haben+P4Haben+P5Haben+P6Haben+P7Haben+P8Haben+P9Haben+P10Haben+P11Haben+P12Haben"
    "+P13Haben - P1_P13_HabenSumme) > 0.001 OR "
    "abs(P14Soll+P15Soll+P16Soll+P17Soll+P18Soll+P19Soll+P20Soll+P21Soll+P22Soll+P23Soll+P24Soll+P25Soll"
    " - P14_P25_SollSumme) > 0.001 OR "
    "abs(P14Haben+P15Haben+P16Haben+P17Haben+P18Haben+P19Haben+P20Haben+P21Haben+P22Haben+P23Haben+P24Haben"
    "+P25Haben - P14_P25_HabenSumme) > 0.001";

// These three pieces cover the fields from BK to Bezug of a generated row. They are std::string
// objects used while kCases is initialized, so they must stay above it: objects in one file are
// initialized in the order of their definition.
const std::string kAB = "AB|Automatikbuchung Sammelkonto|0|0|";
// An "EB" row on a customer or supplier goes into Saldovortrag instead of the period columns, and
// its collective sum gets a row of its own. In Eroeffnungsbilanz the 50.00 booked as "EB" gives
// such a row on 314000, while the 20.00 booked as lower-case "eb" is an ordinary posting and gives
// a kAB row.
const std::string kABEB = "AB|Saldovortrag Sammelkonto|0|0|";
const std::string kSB = "SB|Sammelbuchung Steuer- und Skontokonto|0|0|";

// The rest is debit account, debit amount, credit account and credit amount. Generated rows name
// 300000 with 0.00 on the side that has no sum, and carry the date 2024-03-15, while the rows from
// insertRows are dated 2024-03-10.
std::string generiert(int periode, const std::string& art, const std::string& rest) {
  return "0|0|" + std::to_string(periode) + "|" + art + rest + "|-|0|1|2024-03-15";
}

// In the first case the customer's 119.00 appears again on collective account 314000. The VAT row
// names the customer with 0.00, so nothing is counted twice, and its 19.00 is repeated in an SB
// row. Two posted rows, one AB row, one SB row, no error posting and two new key figures make the
// counters 2, 1, 1, 0, 2. Rows that leave out the last two values of a Zeile show up in the
// journal with "M" and key 1.
const PostingCase kCases[] = {
    {"VerkaufMitUmsatzsteuer",
     insertRows({{1, 1, 3, "RA", 100001, 119.00, 384000, 100.00}, {1, 2, 3, "RA", 100001, 0.00, 377600, 19.00}}),
     3,
     {},
     {"100001 0.00 119.00 0.00 119.00 0.00 0.00 0.00", "314000 0.00 119.00 0.00 119.00 0.00 0.00 0.00",
      "377600 0.00 0.00 19.00 0.00 19.00 0.00 0.00", "384000 0.00 0.00 100.00 0.00 100.00 0.00 0.00"},
     {"1|1|3|RA|Buchung 1/1|4001|0|100001|119.00|384000|100.00|M|1|1|2024-03-10",
      "1|2|3|RA|Buchung 1/2|4001|0|100001|0.00|377600|19.00|M|1|1|2024-03-10",
      generiert(3, kAB, "314000|119.00|300000|0.00"), generiert(3, kSB, "300000|0.00|377600|19.00")},
     0,
     {2, 1, 1, 0, 2},
     {"314000 1", "377600 2"}},
    {"EinseitigeZeile",
     insertRows({{2, 1, 3, "RA", 312000, 0.00, 384000, 100.00, "-", 0}}),
     3,
     {},
     {"384000 0.00 0.00 100.00 0.00 100.00 0.00 0.00"},
     {"2|1|3|RA|Buchung 2/1|4002|0|312000|0.00|384000|100.00|-|0|1|2024-03-10"},
     0,
     {1, 0, 0, 0, 0},
     {}},
    // Opening balances carry "-": the customers and the supplier are of the
    // company's country, so theirs go on the domestic collective accounts.
    {"Eroeffnungsbilanz",
     insertRows({{3, 1, 1, "EB", 100001, 50.00, 398000, 50.00, "-", 0},
                 {4, 1, 1, "EB", 398000, 30.00, 200001, 30.00, "-", 0},
                 {5, 1, 1, "eb", 100002, 20.00, 398000, 20.00, "-", 0}}),
     1,
     {},
     {"100001 50.00 0.00 0.00 0.00 0.00 0.00 0.00", "100002 0.00 20.00 0.00 20.00 0.00 0.00 0.00",
      "200001 -30.00 0.00 0.00 0.00 0.00 0.00 0.00", "314000 50.00 20.00 0.00 20.00 0.00 0.00 0.00",
      "331000 -30.00 0.00 0.00 0.00 0.00 0.00 0.00", "398000 0.00 30.00 70.00 30.00 70.00 0.00 0.00"},
     {"3|1|1|EB|Buchung 3/1|4003|0|100001|50.00|398000|50.00|-|0|1|2024-03-10",
      "4|1|1|EB|Buchung 4/1|4004|0|398000|30.00|200001|30.00|-|0|1|2024-03-10",
      "5|1|1|eb|Buchung 5/1|4005|0|100002|20.00|398000|20.00|-|0|1|2024-03-10",
      generiert(1, kAB, "314000|20.00|300000|0.00"), generiert(1, kABEB, "314000|50.00|300000|0.00"),
      generiert(1, kABEB, "300000|0.00|331000|30.00")},
     0,
     {3, 3, 0, 0, 2},
     {"314000 1", "331000 2"}},
    {"Periode14",
     insertRows({{6, 1, 14, "RA", 100001, 119.00, 384000, 100.00},
                 {6, 2, 14, "RA", 100001, 0.00, 377600, 19.00},
                 {7, 1, 3, "RA", 100002, 10.00, 384000, 10.00}}),
     14,
     {},
     {"100001 0.00 119.00 0.00 0.00 0.00 119.00 0.00", "314000 0.00 119.00 0.00 0.00 0.00 119.00 0.00",
      "377600 0.00 0.00 19.00 0.00 0.00 0.00 19.00", "384000 0.00 0.00 100.00 0.00 0.00 0.00 100.00"},
     {"6|1|14|RA|Buchung 6/1|4006|0|100001|119.00|384000|100.00|M|1|1|2024-03-10",
      "6|2|14|RA|Buchung 6/2|4006|0|100001|0.00|377600|19.00|M|1|1|2024-03-10",
      generiert(14, kAB, "314000|119.00|300000|0.00"), generiert(14, kSB, "300000|0.00|377600|19.00")},
     1,
     {2, 1, 1, 0, 0},
     {}},
    // The year-end period still belongs to the first half. Two invoices and a
    // credit note put the output-VAT account of key 1 on both sides: its totals
    // hold each row's amount once, and the journal gets one summed row per side
    // for it and for the collective account.
    {"Periode13MitGutschrift",
     insertRows({{20, 1, 13, "RA", 100001, 119.00, 384000, 100.00},
                 {20, 2, 13, "RA", 100001, 0.00, 377600, 19.00},
                 {21, 1, 13, "RA", 100002, 238.00, 384000, 200.00},
                 {21, 2, 13, "RA", 100002, 0.00, 377600, 38.00},
                 {22, 1, 13, "GU", 384000, 50.00, 100001, 59.50},
                 {22, 2, 13, "GU", 377600, 9.50, 100001, 0.00},
                 {23, 1, 12, "RA", 100002, 10.00, 384000, 10.00}}),
     13,
     {},
     {"100001 0.00 119.00 59.50 119.00 59.50 0.00 0.00", "100002 0.00 238.00 0.00 238.00 0.00 0.00 0.00",
      "314000 0.00 357.00 59.50 357.00 59.50 0.00 0.00", "377600 0.00 9.50 57.00 9.50 57.00 0.00 0.00",
      "384000 0.00 50.00 300.00 50.00 300.00 0.00 0.00"},
     {"20|1|13|RA|Buchung 20/1|4020|0|100001|119.00|384000|100.00|M|1|1|2024-03-10",
      "20|2|13|RA|Buchung 20/2|4020|0|100001|0.00|377600|19.00|M|1|1|2024-03-10",
      "21|1|13|RA|Buchung 21/1|4021|0|100002|238.00|384000|200.00|M|1|1|2024-03-10",
      "21|2|13|RA|Buchung 21/2|4021|0|100002|0.00|377600|38.00|M|1|1|2024-03-10",
      "22|1|13|GU|Buchung 22/1|4022|0|384000|50.00|100001|59.50|M|1|1|2024-03-10",
      "22|2|13|GU|Buchung 22/2|4022|0|377600|9.50|100001|0.00|M|1|1|2024-03-10",
      generiert(13, kAB, "314000|357.00|300000|0.00"), generiert(13, kAB, "300000|0.00|314000|59.50"),
      generiert(13, kSB, "377600|9.50|300000|0.00"), generiert(13, kSB, "300000|0.00|377600|57.00")},
     1,
     {6, 2, 2, 0, 2},
     {"314000 1", "377600 2"}},
    {"FehlenderKundeAufFehlerkonto",
     insertRows({{8, 1, 3, "RA", 100999, 50.00, 384000, 50.00}}),
     3,
     {"answer ok number=21"},
     {"384000 0.00 0.00 50.00 0.00 50.00 0.00 0.00", "399999 0.00 50.00 0.00 50.00 0.00 0.00 0.00"},
     {"8|1|3|RA|Buchung 8/1|4008|0|399999|50.00|384000|50.00|M|1|1|2024-03-10"},
     0,
     {1, 0, 0, 1, 0},
     {}},
    {"InlandUndAusland",
     insertRows({{10, 1, 3, "RA", 100001, 100.00, 384000, 100.00, "M", 1},
                 {11, 1, 3, "RA", 100003, 200.00, 384000, 200.00, "m", 1},
                 {12, 1, 3, "RE", 354000, 50.00, 200001, 50.00, "V", 1}}),
     3,
     {},
     {"100001 0.00 100.00 0.00 100.00 0.00 0.00 0.00", "100003 0.00 200.00 0.00 200.00 0.00 0.00 0.00",
      "200001 0.00 0.00 50.00 0.00 50.00 0.00 0.00", "314000 0.00 100.00 0.00 100.00 0.00 0.00 0.00",
      "314100 0.00 200.00 0.00 200.00 0.00 0.00 0.00", "331000 0.00 0.00 50.00 0.00 50.00 0.00 0.00",
      "354000 0.00 50.00 0.00 50.00 0.00 0.00 0.00", "384000 0.00 0.00 300.00 0.00 300.00 0.00 0.00"},
     {"10|1|3|RA|Buchung 10/1|4010|0|100001|100.00|384000|100.00|M|1|1|2024-03-10",
      "11|1|3|RA|Buchung 11/1|4011|0|100003|200.00|384000|200.00|m|1|1|2024-03-10",
      "12|1|3|RE|Buchung 12/1|4012|0|354000|50.00|200001|50.00|V|1|1|2024-03-10",
      generiert(3, kAB, "314000|100.00|300000|0.00"), generiert(3, kAB, "314100|200.00|300000|0.00"),
      generiert(3, kAB, "300000|0.00|331000|50.00")},
     0,
     {3, 3, 0, 0, 3},
     {"314000 1", "314100 1", "331000 2"}},
    // Payments and VAT-free invoices carry "-": the country of the customer or
    // supplier decides, against the company's own; "m" is foreign whoever the
    // customer is.
    {"OhneUStNachLand",
     "INSERT INTO Firmendaten (Nr, LandNr) VALUES (1, 1);" +
         insertRows({{30, 1, 3, "ZA", 312000, 119.00, 100001, 119.00, "-", 0},
                     {31, 1, 3, "RA", 100002, 50.00, 384000, 50.00, "-", 0},
                     {32, 1, 3, "ZA", 312000, 200.00, 100003, 200.00, "-", 0},
                     {33, 1, 3, "RA", 100001, 30.00, 384000, 30.00, "m", 1},
                     {34, 1, 3, "ZA", 200001, 40.00, 312000, 40.00, "-", 0}}),
     3,
     {},
     {"100001 0.00 30.00 119.00 30.00 119.00 0.00 0.00", "100002 0.00 50.00 0.00 50.00 0.00 0.00 0.00",
      "100003 0.00 0.00 200.00 0.00 200.00 0.00 0.00", "200001 0.00 40.00 0.00 40.00 0.00 0.00 0.00",
      "312000 0.00 319.00 40.00 319.00 40.00 0.00 0.00", "314000 0.00 50.00 119.00 50.00 119.00 0.00 0.00",
      "314100 0.00 30.00 200.00 30.00 200.00 0.00 0.00", "331000 0.00 40.00 0.00 40.00 0.00 0.00 0.00",
      "384000 0.00 0.00 80.00 0.00 80.00 0.00 0.00"},
     {"30|1|3|ZA|Buchung 30/1|4030|0|312000|119.00|100001|119.00|-|0|1|2024-03-10",
      "31|1|3|RA|Buchung 31/1|4031|0|100002|50.00|384000|50.00|-|0|1|2024-03-10",
      "32|1|3|ZA|Buchung 32/1|4032|0|312000|200.00|100003|200.00|-|0|1|2024-03-10",
      "33|1|3|RA|Buchung 33/1|4033|0|100001|30.00|384000|30.00|m|1|1|2024-03-10",
      "34|1|3|ZA|Buchung 34/1|4034|0|200001|40.00|312000|40.00|-|0|1|2024-03-10",
      generiert(3, kAB, "314000|50.00|300000|0.00"), generiert(3, kAB, "300000|0.00|314000|119.00"),
      generiert(3, kAB, "314100|30.00|300000|0.00"), generiert(3, kAB, "300000|0.00|314100|200.00"),
      generiert(3, kAB, "331000|40.00|300000|0.00")},
     0,
     {5, 5, 0, 0, 4},
     {"312000 1", "314000 2", "314100 2", "331000 1"}},
    // Balances s of 0.005, 0.01 (once as a sum that carries a binary rest),
    // and -0.02; the run itself moves one row between accounts outside the balance.
    {"Kennzahlen",
     "INSERT INTO Umsatz (Kto, Saldovortrag, P1Soll, P1Haben, P1_P13_SollSumme, P1_P13_HabenSumme) VALUES "
     "(312000, 0.005, 0, 0, 0, 0), (331000, 0, 10.01, 10.00, 10.01, 10.00), (315710, 0.01, 0, 0, 0, 0), "
     "(315760, -0.02, 0, 0, 0, 0);"
     "UPDATE Sachkonten SET AktivPassivSaldo = 1 WHERE Nr = 312000;" +
         insertRows({{13, 1, 3, "RE", 354000, 10.00, 384000, 10.00, "-", 0}}),
     3,
     {},
     {"312000 0.01 0.00 0.00 0.00 0.00 0.00 0.00", "315710 0.01 0.00 0.00 0.00 0.00 0.00 0.00",
      "315760 -0.02 0.00 0.00 0.00 0.00 0.00 0.00", "331000 0.00 0.00 0.00 10.01 10.00 0.00 0.00",
      "354000 0.00 10.00 0.00 10.00 0.00 0.00 0.00", "384000 0.00 0.00 10.00 0.00 10.00 0.00 0.00"},
     {"13|1|3|RE|Buchung 13/1|4013|0|354000|10.00|384000|10.00|-|0|1|2024-03-10"},
     0,
     {1, 0, 0, 0, 4},
     {"315710 1", "315760 2", "331000 1"}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PostingCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const PostingCase& c, std::ostream* out) { *out << c.name; }

class PostingCases : public ::testing::TestWithParam<PostingCase> {};

TEST_P(PostingCases, TotalsJournalAndCounters) {
  const PostingCase& c = GetParam();
  Firma firma;
  firma.sql(c.sql);
  const auto lauf = firma.run(periodeBuchen(c.periode, c.answers));
  // A failed run ends the case here, because the comparisons below would only add noise. They use
  // EXPECT so that one run reports each table that differs.
  ASSERT_EQ(lauf.status, 0) << lauf;

  EXPECT_EQ(firma.rows(umsatzQuery(c.periode)), c.umsatz);
  EXPECT_EQ(firma.rows(kJournal), c.journal);
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), std::to_string(c.unposted));
  // The query returns the accounts whose sums disagree, so an empty list is the good result.
  // Seeded rows are checked too, which is why Kennzahlen fills P1Soll and P1_P13_SollSumme of
  // 331000 with the same 10.01.
  EXPECT_EQ(firma.rows(kSummenStimmen), std::vector<std::string>{});
  // There is no filter on AktivPassivKonto, so a figure wrongly set on an account outside the
  // balance, such as 384000, fails the case as well.
  EXPECT_EQ(firma.rows("SELECT Nr, AktivPassivSaldo FROM Sachkonten WHERE AktivPassivSaldo <> 0 ORDER BY Nr"),
            c.kennzahl);

  // Paired by index with the case's counters, which must therefore have five entries; the ids are
  // not consecutive, 14 is left out. Whole lines are compared, so an expected "text=1" does not
  // match "text=10".
  const int ids[] = {10, 11, 12, 13, 15};
  for (int i = 0; i < 5; ++i)
    EXPECT_THAT(lauf.lines, Contains("control id=" + std::to_string(ids[i]) + " text=" + std::to_string(c.counters[i])))
        << "counter " << ids[i];
  EXPECT_THAT(lauf.lines, Contains(kErfolg));
}

// The names become part of the test names, so each must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Buchungslauf, PostingCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A general-ledger account missing from the chart is created in the run,
// listed when the run is done, and posted like any other.
TEST(MissingLedgerAccount, IsCreatedListedAndPosted) {
  Firma firma;
  // 345678 is not in the chart that PostrunCompany.cpp sets up, while 312000 is. Neither is a
  // customer, supplier or VAT account, so the journal below holds the posted row alone, without
  // generated sums.
  firma.sql(insertRows({{9, 1, 3, "RE", 345678, 80.00, 312000, 80.00, "-", 0}}));
  // The lines are played in this order: the window with the new accounts has to come up, its list
  // has to offer the entry, then control 1 is clicked.
  const auto lauf = firma.run(periodeBuchen(3, {"expect-window 64101 caption=\"Neu angelegte Sachkonten\"",
                                            "select 1000 text=\"345678 Automatisch angelegt\"", "click 1"}));
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(firma.value("SELECT Nr || ' ' || Bezeichnung FROM Sachkonten WHERE Nr = 345678"),
            "345678 Automatisch angelegt");
  EXPECT_EQ(firma.rows(umsatzQuery(3)), (std::vector<std::string>{"312000 0.00 0.00 80.00 0.00 80.00 0.00 0.00",
                                                                   "345678 0.00 80.00 0.00 80.00 0.00 0.00 0.00"}));
  EXPECT_EQ(firma.rows(kJournal),
            std::vector<std::string>{"9|1|3|RE|Buchung 9/1|4009|0|345678|80.00|312000|80.00|-|0|1|2024-03-10"});
  // A created account is no error posting. The missing customer 100999 in the table above, by
  // contrast, ends up on 399999 and is counted here.
  EXPECT_THAT(lauf.lines, Contains("control id=13 text=0"));
}

// Forty different accounts of the VAT keys, both collective accounts of
// receivables and of payables and a customer outside the customer range need
// 45 sums; none of them is dropped.
TEST(AccumulationTable, GrowsBeyondItsFirst44Entries) {
  Firma firma;
  std::string sql;
  std::vector<Zeile> zeilen;
  // Keys 0 to 9 get the accounts 370001 to 370004 up to 370091 to 370094, clear of the accounts in
  // the base chart. The update names only four columns, so the collective accounts and the error
  // account in row 0 of Konstanten stay as they are.
  for (int key = 0; key <= 9; ++key) {
    const int a = 370000 + 10 * key;
    sql += "UPDATE Konstanten SET MwStKto = " + std::to_string(a + 1) + ", SkontoaufwandKto = " +
           std::to_string(a + 2) + ", VStKto = " + std::to_string(a + 3) + ", SkontoertragKto = " +
           std::to_string(a + 4) + " WHERE Nr = " + std::to_string(key) + ";";
    for (int k = 1; k <= 4; ++k) {
      // The accounts must be in the chart beforehand; otherwise the run would create them and show
      // the window of new accounts, which this script does not answer.
      sql += "INSERT INTO Sachkonten (Nr, Bezeichnung) VALUES (" + std::to_string(a + k) + ", 'Steuerkonto');";
      // Booking numbers run from 1 to 94 here and so stay below the 101 to 105 used further down.
      // Each row credits another account with 1.00, which forces a separate sum for each.
      zeilen.push_back({10 * key + k, 1, 3, "RA", 384000, 1.00, a + k, 1.00, "-", key});
    }
  }
  sql += "INSERT INTO Kunden (Nr, Name1) VALUES (1, 'Barverkauf');";
  // "M" and "V" lead to the domestic collective accounts, "m" and "v" to the foreign ones, even
  // for supplier 200002 of country 1. The amounts 10.00 to 50.00 all differ, so each sum can be
  // told apart in the journal.
  zeilen.push_back({101, 1, 3, "RA", 100001, 10.00, 384000, 10.00, "M", 1});
  zeilen.push_back({102, 1, 3, "RA", 100003, 20.00, 384000, 20.00, "m", 1});
  zeilen.push_back({103, 1, 3, "RE", 354000, 30.00, 200001, 30.00, "V", 1});
  zeilen.push_back({104, 1, 3, "RE", 354000, 40.00, 200002, 40.00, "v", 1});
  zeilen.push_back({105, 1, 3, "RA", 1, 50.00, 384000, 50.00, "-", 0});
  firma.sql(sql + insertRows(zeilen));

  const auto lauf = firma.run(periodeBuchen(3, {"answer ok set=POSTRUN number=21"}));
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(firma.value("SELECT count(*) FROM Journal WHERE BK = 'SB'"), "40");
  // Receivables are expected on the debit side and payables on the credit side. Customer 1
  // produces the last row, with 0 as its debit account, while its posting itself goes to 399999.
  EXPECT_EQ(firma.rows("SELECT printf('%d %d %.2f %.2f', Sollkonto, Habenkonto, Sollbetrag, Habenbetrag) "
                       "FROM Journal WHERE BK = 'AB' ORDER BY Nr"),
            (std::vector<std::string>{"314000 300000 10.00 0.00", "314100 300000 20.00 0.00",
                                      "300000 331000 0.00 30.00", "300000 331100 0.00 40.00",
                                      "0 300000 50.00 0.00"}));
  // The sum of the accounts outside every range has no account of its own.
  EXPECT_EQ(firma.value("SELECT printf('%.2f', P3Soll) FROM Umsatz WHERE Kto = 399999"), "50.00");
  // The 5 collective rows here and the 40 VAT rows below make up the 45 sums, so a lost entry
  // shows in one of the two counters.
  EXPECT_THAT(lauf.lines, Contains("control id=11 text=5"));
  EXPECT_THAT(lauf.lines, Contains("control id=12 text=40"));
  EXPECT_THAT(lauf.lines, Contains("control id=13 text=1"));
}

}  // namespace
