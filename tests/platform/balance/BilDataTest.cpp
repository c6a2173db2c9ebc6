// The balance figures by key, group and side for the four year columns.
#include <gtest/gtest.h>

#include "BIL_DATA.h"
#include "kivtest/Company.h"
#include "kivtest/FakeHost.h"

namespace {

// Books accounts into a test company, reads them through BIL_DATA and compares the totals.
// Accounts must be written before bil_read(), which fills arrays indexed first by year column: 0
// is the current year, 1 the year before. Assets keep their debit sign, credit balances of
// liabilities turn positive, and Differenz is assets less liabilities.
class BilData : public ::testing::Test {
 protected:
  // Debit balances are passed as positive, credit balances as negative.
  void konto(long nr, int kennz, double jahr, double vj1 = 0) {
    firma.sql("INSERT INTO Sachkonten (Nr, Auswertkennz1) VALUES (" + std::to_string(nr) + ", " +
              std::to_string(kennz) + "); INSERT INTO Umsatz (Kto, Saldovortrag, Vj1Saldo) VALUES (" +
              std::to_string(nr) + ", " + std::to_string(jahr) + ", " + std::to_string(vj1) + ");");
  }
  kivtest::Company firma;
};

TEST_F(BilData, AssetsDebitLiabilitiesCreditAndTheResultInKey36) {
  konto(312000, 28, 1000, 800);     // bank
  konto(303200, 6, 500);            // vehicles
  konto(308000, 30, -900, -600);    // capital
  konto(316000, 47, -300, -100);    // payables
  konto(380010, 62, -700, -300);    // revenues
  konto(341200, 68, 400, 200);      // wages
  firma.sql("UPDATE Umsatz SET P1_P13_SollSumme = 50, P1_P13_HabenSumme = 20 WHERE Kto = 312000;");
  kivtest::FakeHost host(firma);
  BIL_DATA bil;
  ASSERT_TRUE(bil.bil_read());
  // 1000 carried forward + 50 debit - 20 credit.
  EXPECT_DOUBLE_EQ(bil.Kennz[0][28], 1030);
  EXPECT_DOUBLE_EQ(bil.Kennz[1][28], 800);
  EXPECT_DOUBLE_EQ(bil.Kennz[0][30], 900);
  EXPECT_DOUBLE_EQ(bil.Kennz[0][36], 300);  // 700 revenues less 400 wages
  EXPECT_DOUBLE_EQ(bil.Kennz[1][36], 100);
  EXPECT_DOUBLE_EQ(bil.Gruppe[0][2], 500);
  EXPECT_DOUBLE_EQ(bil.Gruppe[0][9], 300);
  EXPECT_DOUBLE_EQ(bil.Gruppe[0][7], 900);
  EXPECT_DOUBLE_EQ(bil.Aktiva[0], 1530);
  // 900 capital + 300 payables + 300 result; the assets are 1030 bank + 500 vehicles.
  EXPECT_DOUBLE_EQ(bil.Passiva[0], 1500);
  EXPECT_DOUBLE_EQ(bil.Differenz[0], 30);  // the year's bank movement has no counter-booking here
  EXPECT_DOUBLE_EQ(bil.Aktiva[1], 800);
  EXPECT_DOUBLE_EQ(bil.Passiva[1], 800);
}

TEST_F(BilData, Key59IsReadButShowsAsADifference) {
  konto(312000, 28, 1000);
  konto(308000, 30, -600);
  konto(309000, 59, -400);
  kivtest::FakeHost host(firma);
  BIL_DATA bil;
  ASSERT_TRUE(bil.bil_read());
  EXPECT_DOUBLE_EQ(bil.Kennz[0][59], 400);
  // 1000 - 600: the 400 under key 59 is left out of the liabilities, so it remains as the
  // difference.
  EXPECT_DOUBLE_EQ(bil.Differenz[0], 400);
  for (int g = 1; g <= 10; ++g) EXPECT_NE(bil.Gruppe[0][g], 400);
}

TEST_F(BilData, NoAccountWithAKeyOrNoTableFails) {
  kivtest::FakeHost host(firma);
  BIL_DATA bil;
  EXPECT_FALSE(bil.bil_read());
  // The same object reads again, now with the table gone, and must report failure.
  firma.sql("DROP TABLE Umsatz;");
  EXPECT_FALSE(bil.bil_read());
}

}  // namespace
