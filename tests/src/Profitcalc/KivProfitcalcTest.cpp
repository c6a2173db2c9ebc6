// The figures class the business evaluation reads: all 26 slots in one call.
#include <gtest/gtest.h>

#include "GuvFirma.h"
#include "KivProfitcalc.h"
#include "kivtest/FakeHost.h"

namespace {

TEST(KivProfitcalc, ReadsEverySlot) {
  GuvFirma firma;
  firma.company().sql(
      "INSERT INTO Sachkonten (Nr, Bezeichnung, Auswertkennz1) VALUES (324000, 'Abschreibung Finanzanlagen', 79), "
      "(345000, 'Ertragsteuern', 83);"
      "INSERT INTO Umsatz (Kto, P2Soll, P1_P13_SollSumme) VALUES (324000, 7, 7);"
      "INSERT INTO Umsatz (Kto, P5Soll, P1_P13_SollSumme) VALUES (345000, 30, 30);");
  kivtest::FakeHost host(firma.company());
  KivProfitcalc guv;
  ASSERT_TRUE(guv.GetData());
  EXPECT_DOUBLE_EQ(guv.m_Kennz[0][0], 1000);
  EXPECT_DOUBLE_EQ(guv.m_Kennz[12][0], -50);
  EXPECT_DOUBLE_EQ(guv.m_Kennz[13][0], 300);
  EXPECT_DOUBLE_EQ(guv.m_Kennz[25][0], 3350);
  // Key 79: its bucket and the three sums, no group.
  EXPECT_DOUBLE_EQ(guv.m_Kennz[1][79 - 62], -7);
  EXPECT_DOUBLE_EQ(guv.m_Summe73_80[1], 50 - 7);
  EXPECT_DOUBLE_EQ(guv.m_Summe62_80[1], 2000 - 800 + 50 - 7);
  EXPECT_DOUBLE_EQ(guv.m_Summe62_84[1], 2000 - 800 + 50 - 7);
  for (int g = 0; g < 6; ++g) EXPECT_NE(guv.m_Gruppe[1][g], -7);
  // Key 83: among the subtotals only in 62 to 84.
  EXPECT_DOUBLE_EQ(guv.m_Summe62_84[4], -30);
  EXPECT_DOUBLE_EQ(guv.m_Summe62_80[4], 0);
  EXPECT_DOUBLE_EQ(guv.m_Gruppe[4][5], -30);
  // A second call reads again.
  EXPECT_TRUE(guv.GetData());
}

TEST(KivProfitcalc, WithoutProfitAndLossAccountsFailsAndStaysFailed) {
  GuvFirma firma(false);
  kivtest::FakeHost host(firma.company());
  KivProfitcalc guv;
  EXPECT_FALSE(guv.GetData());
  // Now with accounts: the latch holds, nothing is read.
  firma.company().sql("INSERT INTO Sachkonten (Nr, Auswertkennz1) VALUES (380010, 62);"
                      "INSERT INTO Umsatz (Kto, P1Haben) VALUES (380010, 5);");
  EXPECT_FALSE(guv.GetData());
  EXPECT_FALSE(guv.m_bGueltig);
}

}  // namespace
