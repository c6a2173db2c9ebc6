// After the demo company's posting runs, each collective account of
// receivables and payables holds exactly what its customers or suppliers
// hold: the domestic ones those of the company's country (or of none), the
// foreign ones all others.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PostrunTesting.h"

namespace {

// Opening balance plus debits minus credits over periods 1 to 25, so a debit balance is positive.
// Both queries below share the expression, which gives the two sides of a comparison the same
// sign.
const char* const kSaldo = "Saldovortrag + P1_P13_SollSumme - P1_P13_HabenSumme + P14_P25_SollSumme - P14_P25_HabenSumme";

// The column name festkonto goes into the SQL as it is and yields the account number from row 0 of
// Konstanten. An account without a row in Umsatz gives "0.00", and rounding to cents lets the
// results be compared as text.
std::string kontoSaldo(const std::string& festkonto) {
  return std::string("SELECT printf('%.2f', coalesce(sum(") + kSaldo + "), 0)) FROM Umsatz WHERE Kto = (SELECT " +
         festkonto + " FROM Konstanten WHERE Nr = 0)";
}

// A country of NULL counts as 0 and so as domestic. Without the inner coalesce the condition and
// its NOT would both be NULL, and such an account would be missing from both sums.
std::string stammSaldo(const std::string& tabelle, bool inland) {
  const std::string land = "(SELECT LandNr FROM Firmendaten ORDER BY Nr LIMIT 1)";
  return std::string("SELECT printf('%.2f', coalesce(sum(") + kSaldo + "), 0)) FROM Umsatz JOIN " + tabelle +
         " ON " + tabelle + ".Nr = Umsatz.Kto WHERE " + (inland ? "" : "NOT ") + "(coalesce(" + tabelle +
         ".LandNr, 0) = 0 OR " + tabelle + ".LandNr = " + land + ")";
}

TEST(DemoCompany, CollectiveAccountsEqualTheirCustomersAndSuppliersByCountry) {
  kivtest::Company demo(kivtest::Company::demo);
  for (const std::string& periode : demo.rows("SELECT DISTINCT Buchungsperiode FROM Primanota ORDER BY 1")) {
    const auto lauf = kivtest::ModuleRun(demo, 10058)
                          .script(postruntest::periodeBuchen(std::stoi(periode), {"defaults on"}))
                          .today("2026-12-31")
                          .run();
    ASSERT_EQ(lauf.status, 0) << lauf;
    ASSERT_THAT(lauf.lines, ::testing::Contains("control id=9 text=\"Die Verarbeitung wurde erfolgreich abgeschlossen.\""))
        << lauf;
  }
  EXPECT_EQ(demo.value("SELECT count(*) FROM Primanota"), "0");
  EXPECT_EQ(demo.value(kontoSaldo("ForderungInlandKto")), demo.value(stammSaldo("Kunden", true)));
  EXPECT_EQ(demo.value(kontoSaldo("ForderungAuslandKto")), demo.value(stammSaldo("Kunden", false)));
  EXPECT_EQ(demo.value(kontoSaldo("VerbindlInlandKto")), demo.value(stammSaldo("Lieferanten", true)));
  EXPECT_EQ(demo.value(kontoSaldo("VerbindlAuslandKto")), demo.value(stammSaldo("Lieferanten", false)));
  // Keeps the equalities above from passing merely because both sides are 0.00.
  EXPECT_NE(demo.value(kontoSaldo("ForderungInlandKto")), "0.00");
}

}  // namespace
