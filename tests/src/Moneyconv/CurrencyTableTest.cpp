// The currency table read from Laender on a real company database, its
// lookups, conversions between table currencies, reloads and the prepared
// conversion from the home currency. The table is a process-wide static
// loaded once, so each test needs a process of its own, as CTest runs them.
#include <gtest/gtest.h>

#include <string>

#include "QlbCurrency.h"
#include "Transcript.h"
#include "kivtest/kivtest.h"

namespace {

constexpr double DEM = 1.95583;
constexpr double FRF = 6.55957;

class CurrencyTable : public kivtest::InProcessTest {
 protected:
  // The transcript is shared by the whole process, so it is emptied here and a test finds only the
  // reports it caused itself.
  void SetUp() override {
    kiv::Transcript::instance().clear();
  }
  // Inserts one row of Laender. The parity is written with five decimals, which is enough to bring
  // DEM and FRF back exactly as the constants state them.
  void country(long nr, const char* kurz, const char* code, double parity, bool home) {
    char sql[300];
    std::snprintf(sql, sizeof sql,
                  "INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet, "
                  "HauswaehrungJN) VALUES (%ld, 'Land %ld', '%s', '%s', 'Währung %s', %.5f, %d)",
                  nr, nr, kurz, code, code, parity, home ? 1 : 0);
    exec(sql);
  }
  // DEM as the home currency, FRF, and the Euro as the base.
  void threeCurrencies() {
    // The numbers 1, 2 and 3 given here are the ones the tests pass to Calc and GetWaehrung as
    // currency numbers.
    country(1, "D", "DEM", DEM, true);
    country(2, "F", "FRF", FRF, false);
    country(3, "EU", "EUR", 1.0, false);
  }
  // Joins the transcript lines into one text, so that a test can search it with find and print it
  // whole when a search fails.
  static std::string transcript() {
    std::string all;
    for (const auto& line : kiv::Transcript::instance().lines()) all += line + "\n";
    return all;
  }
};

// The rows are inserted as 3, 1, 2 and expected as 1, 2, 3, so the order comes from the number and
// not from the insertion.
TEST_F(CurrencyTable, LoadsOnFirstConstructionInNumberOrder) {
  country(3, "EU", "EUR", 1.0, false);
  country(1, "D", "DEM", DEM, true);
  country(2, "F", "FRF", FRF, false);
  // The constructor reads the table on its first use in the process, so the rows have to be
  // inserted before this line.
  QlbCurrency currency(nullptr);
  ASSERT_EQ(currency.GetNumWaehrungen(), 3);
  EXPECT_EQ(currency.GetHWNr(), 1);
  // The array is indexed by position, not by country number: number 1 stands at index 0 and number
  // 3 at index 2.
  const QLBCRR_WAEHRUNG* rows = currency.GetWaehrungen();
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows[0].Waehrung, "DEM");
  EXPECT_EQ(rows[2].Waehrung, "EUR");
  // country() passes no base marker. The Euro row with parity 1.0 counts as the base, the others
  // do not.
  EXPECT_EQ(rows[2].Basis, 1);
  EXPECT_EQ(rows[0].Basis, 0);
  EXPECT_EQ(rows[1].Waehrungstext, "Währung FRF");
  EXPECT_DOUBLE_EQ(rows[1].Waehrungsparitaet, FRF);
  EXPECT_EQ(currency.GetWaehrung(CString("FRF"))->Nr, 2);
  EXPECT_EQ(currency.GetWaehrung(CString("frf")), nullptr);  // codes compare exactly
  // The suffix L picks the lookup by number instead of the one by code. Both answer null for a
  // currency the table does not hold.
  EXPECT_EQ(currency.GetWaehrung(3L)->Waehrung, "EUR");
  EXPECT_EQ(currency.GetWaehrung(9L), nullptr);
}

// Here -1 stands for the home currency as source or target. When both sides are the same or one
// number is unknown, the amount comes back unchanged and the difference is set to 0.
TEST_F(CurrencyTable, CalcBetweenTableCurrencies) {
  threeCurrencies();
  QlbCurrency currency(nullptr);
  struct Case {
    const char* what;
    double amount;
    long source, target;
    bool rounded;
    double result, difference;
  } cases[] = {
      {"DEM to EUR", 100.00, 1, 3, true, 51.13, 0.00081188},
      {"home to EUR, exact", 100.00, -1, 3, false, 51.12918812, 0},
      {"EUR to DEM", 100.00, 3, 1, true, 195.58, -0.003},
      {"EUR to home", 100.00, 3, -1, true, 195.58, -0.003},
      {"DEM to FRF", 100.00, 1, 2, true, 335.38, -0.00548851},
      {"home to home", 12.345, -1, -1, true, 12.345, 0},
      {"same number", 12.345, 2, 2, true, 12.345, 0},
      {"unknown source", 100.00, 9, 3, true, 100.00, 0},
      {"unknown target", 100.00, 1, 8, true, 100.00, 0},
  };
  for (const Case& c : cases) {
    // Preset to a value no case expects, so a 0 in the table below means that Calc wrote it. The
    // core alone leaves the difference untouched for equal currencies.
    double difference = -99;
    // The pointer also chooses the rounding: with one, 100 DEM give 51.13 EUR and a difference,
    // with null they give 51.12918812 and there is no difference to compare.
    double result = currency.Calc(c.amount, c.source, c.target, c.rounded ? &difference : nullptr);
    EXPECT_NEAR(result, c.result, 5e-9) << c.what;
    if (c.rounded) {
      EXPECT_NEAR(difference, c.difference, 5e-9) << c.what;
    }
  }
}

// Rows 1, 2 and 3 are all marked and the highest marked number wins. The unmarked row 4 that
// follows does not take the choice back.
TEST_F(CurrencyTable, LastMarkedRowIsTheHomeCurrency) {
  country(1, "D", "DEM", DEM, true);
  country(2, "F", "FRF", FRF, true);
  country(3, "EU", "EUR", 1.0, true);
  country(4, "CH", "CHF", 1.6, false);
  QlbCurrency currency(nullptr);
  EXPECT_EQ(currency.GetHWNr(), 3);
}

// With no row marked the home number is -1, the same value that asks Calc for the home currency.
// It then finds no source, returns the 100 as they are and sets the difference to 0.
TEST_F(CurrencyTable, WithoutHomeCurrencyHomeConvertsNothing) {
  country(1, "D", "DEM", DEM, false);
  country(3, "EU", "EUR", 1.0, false);
  QlbCurrency currency(nullptr);
  EXPECT_EQ(currency.GetHWNr(), -1);
  double difference = -99;
  EXPECT_DOUBLE_EQ(currency.Calc(100, -1, 3, &difference), 100);
  EXPECT_EQ(difference, 0);
}

// Three outcomes of a reload are told apart here: success replaces the table, a missing connection
// keeps the old one, and a failed read leaves none.
TEST_F(CurrencyTable, ReloadWithAndWithoutConnection) {
  threeCurrencies();
  QlbCurrency currency(nullptr);
  country(4, "CH", "CHF", 1.6, false);
  EXPECT_EQ(currency.GetNumWaehrungen(), 3);  // loaded once, until the host asks
  EXPECT_EQ(Qlb_CrrReInit(), 0);
  EXPECT_EQ(currency.GetNumWaehrungen(), 4);

  // Without host services the reload ends before it touches the table, so the four rows and their
  // lookups go on working.
  kiv::setHostServices(nullptr);
  EXPECT_EQ(Qlb_CrrReInit(), -1);
  EXPECT_EQ(currency.GetNumWaehrungen(), 4);  // the table stays as it was
  EXPECT_EQ(currency.GetWaehrung(CString("CHF"))->Nr, 4);

  // The connection has to be back before the table is dropped, since exec needs the database and
  // the reload must get as far as reading.
  kiv::setHostServices(&company.host);
  exec("DROP TABLE Laender");
  EXPECT_EQ(Qlb_CrrReInit(), -1);
  // Unlike the case without a connection, a read that fails empties the table: the count is 0, the
  // array null and the home number -1.
  EXPECT_EQ(currency.GetNumWaehrungen(), 0);
  EXPECT_EQ(currency.GetWaehrungen(), nullptr);
  EXPECT_EQ(currency.GetHWNr(), -1);
}

// A table that was read but has no rows still gives an array pointer. Null is kept for a table
// that could not be loaded, so callers need the count to tell whether there are rows.
TEST_F(CurrencyTable, EmptyLaenderGivesAnEmptyTable) {
  QlbCurrency currency(nullptr);
  EXPECT_EQ(currency.GetNumWaehrungen(), 0);
  EXPECT_NE(currency.GetWaehrungen(), nullptr);
  EXPECT_EQ(currency.GetHWNr(), -1);
}

// This test uses no fixture and therefore has no database. The services are cleared before the
// constructor runs, so its first load finds no connection.
TEST(CurrencyTableNotLoaded, AnswersNothingAndConvertsNothing) {
  kiv::setHostServices(nullptr);
  QlbCurrency currency(nullptr);
  EXPECT_EQ(currency.GetWaehrung(CString("EUR")), nullptr);
  EXPECT_EQ(currency.GetWaehrung(1L), nullptr);
  EXPECT_EQ(currency.GetWaehrungen(), nullptr);
  double difference = -99;
  EXPECT_DOUBLE_EQ(currency.Calc(100, 1, 3, &difference), 100);
  EXPECT_EQ(difference, 0);
}

TEST_F(CurrencyTable, PreparedConversionSumsItsDifferences) {
  threeCurrencies();
  QLB_CRR_CALCINFO info{};
  // The source is the home currency, here DEM. A rate of 0 takes the target's parity from the
  // table, and the last argument turns rounding on.
  ASSERT_TRUE(Qlb_CrrCalcGetInfo(info, "FRF", 0, true));
  EXPECT_FALSE(info.SourceIsBase);
  EXPECT_FALSE(info.TargetIsBase);
  EXPECT_DOUBLE_EQ(info.SourceParity, DEM);
  EXPECT_DOUBLE_EQ(info.TargetParity, FRF);
  EXPECT_NEAR(Qlb_CrrCalc(info, 100.00), 335.38, 1e-9);
  EXPECT_NEAR(info.LastDifference, -0.00548851, 5e-9);
  EXPECT_NEAR(Qlb_CrrCalc(info, 100.00), 335.38, 1e-9);
  // Each call adds its LastDifference to the sum. The tolerance is twice that of a single
  // difference, as two of them are added.
  EXPECT_NEAR(info.SumDifference, 2 * -0.00548851, 1e-8);

  QLB_CRR_CALCINFO euro{};
  ASSERT_TRUE(Qlb_CrrCalcGetInfo(euro, "EUR", 0, true));
  EXPECT_TRUE(euro.TargetIsBase);
  double sum = 0;
  // The differences are added in the same order as inside the context, so both sums can be
  // compared as equal doubles.
  for (double amount : {100.00, 10.00, 0.01}) {
    Qlb_CrrCalc(euro, amount);
    sum += euro.LastDifference;
  }
  EXPECT_DOUBLE_EQ(euro.SumDifference, sum);

  QLB_CRR_CALCINFO rated{};
  // A rate other than 0 replaces the table's parity for FRF. The base amount is still held at
  // three decimals, so 100 DEM give 51.129 * 2.0 = 102.258.
  ASSERT_TRUE(Qlb_CrrCalcGetInfo(rated, "FRF", 2.0, false));
  EXPECT_DOUBLE_EQ(rated.TargetParity, 2.0);
  EXPECT_NEAR(Qlb_CrrCalc(rated, 100.00), 51.129 * 2.0, 1e-9);
  EXPECT_EQ(rated.LastDifference, 0);  // no rounding: no difference written
  EXPECT_EQ(rated.SumDifference, 0);
}

// With the Euro as home currency the source is the base, so the amount is only multiplied: 100 *
// 1.95583 = 195.583, rounded 195.58, difference -0.003.
TEST_F(CurrencyTable, PreparedConversionFromABaseHomeCurrency) {
  country(1, "D", "DEM", DEM, false);
  country(3, "EU", "EUR", 1.0, true);
  QLB_CRR_CALCINFO info{};
  ASSERT_TRUE(Qlb_CrrCalcGetInfo(info, "DEM", 0, true));
  EXPECT_TRUE(info.SourceIsBase);
  EXPECT_NEAR(Qlb_CrrCalc(info, 100.00), 195.58, 1e-9);
  EXPECT_NEAR(info.SumDifference, -0.003, 1e-9);
}

TEST_F(CurrencyTable, PreparationFailsWithAReport) {
  threeCurrencies();
  // Each number is different and none is 0, so a failing call that reset or filled the context
  // would show.
  QLB_CRR_CALCINFO info{true, true, true, 7.0, 8.0, 9.0, 10.0};
  EXPECT_FALSE(Qlb_CrrCalcGetInfo(info, "XYZ", 0, true));
  EXPECT_EQ(info.SourceParity, 7.0);  // the context stays as it was
  EXPECT_EQ(info.SumDifference, 10.0);
  EXPECT_NE(transcript().find("internal-error source=Calc line=22"), std::string::npos) << transcript();
  EXPECT_NE(transcript().find("XYZ"), std::string::npos) << transcript();

  // The mark is removed in the database only. The loaded table keeps its home currency until the
  // reload in the next line.
  exec("UPDATE Laender SET HauswaehrungJN = 0");
  Qlb_CrrReInit();
  // Empties the transcript of the first failure, so that the searches below can only match the
  // report about the missing home currency, which carries its number -1.
  kiv::Transcript::instance().clear();
  EXPECT_FALSE(Qlb_CrrCalcGetInfo(info, "FRF", 0, true));
  EXPECT_NE(transcript().find("internal-error source=Calc line=29"), std::string::npos) << transcript();
  EXPECT_NE(transcript().find("-1"), std::string::npos) << transcript();
}

}  // namespace
