// The demo company: a database the modules can work on, consistent with the
// rules they rely on.
#include "DbFixture.h"

namespace {

// Starts each test on a freshly created company with its demo rows, where the base fixture alone
// leaves the database without tables.
class DemoCompanyTest : public DbFixture {
 protected:
  // The base SetUp is still needed for the temporary file, the connect string and host.database.
  // The connection is closed before createCompanyDatabase works on the same file through its own
  // connect string, and then the same db object is opened again, so the pointer held by the host
  // stays valid.
  void SetUp() override {
    DbFixture::SetUp();
    db.Close();
    std::string error;
    ASSERT_TRUE(kiv::db::createCompanyDatabase(connect, true, error, std::string(KIV_SOURCE_DIR) + "/data")) << error;
    ASSERT_TRUE(kiv::db::openDatabase(db, connect, error)) << error;
  }
  // Takes a complete SELECT COUNT statement and returns its number. The set is a temporary, gone
  // when the call returns.
  long count(const char* sql) { return QlbDBCountSet(&db, sql).GetNumRecords(); }
};

// An account column holding 0 counts as not used and passes; any other value must be the Nr of a
// row in Sachkonten.
TEST_F(DemoCompanyTest, ConstantsRowsZeroToNineExistAndNameOnlyExistingAccounts) {
  EXPECT_EQ(count("SELECT COUNT(*) FROM Konstanten WHERE Nr BETWEEN 0 AND 9"), 10);
  const char* columns[] = {"MwStKto",           "VStKto",           "SkontoaufwandKto",   "SkontoertragKto",
                           "ForderungInlandKto", "ForderungAuslandKto", "VerbindlInlandKto", "VerbindlAuslandKto",
                           "SaldovortragKto",   "FehlerKto",        "VersandkostenKto",   "VerpackungKto",
                           "VersicherungKto"};
  for (const char* column : columns) {
    // A column name cannot be passed as a parameter, so it is built into the text, once as the
    // value to compare and once inside the subquery.
    std::string sql = std::string("SELECT COUNT(*) FROM Konstanten k WHERE k.Nr BETWEEN 0 AND 9 AND k.") + column +
                      " <> 0 AND NOT EXISTS (SELECT 1 FROM Sachkonten s WHERE s.Nr = k." + column + ")";
    EXPECT_EQ(count(sql.c_str()), 0) << column;
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM Konstanten WHERE Nr = 0 AND FehlerKto > 300000 AND SaldovortragKto > 300000 "
                  "AND BeginnPeriode BETWEEN 1 AND 12 AND BeginnJahr > 2000"),
            1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM Konstanten WHERE Steuersatz IN (19, 7) AND MwStKto > 300000 AND VStKto > 300000"),
            2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM Konstanten WHERE Nr = 12 AND Nummernkreis BETWEEN 1 AND 25"), 1);
}

TEST_F(DemoCompanyTest, BookingsAreBalancedInTwoPeriodsOnExistingAccounts) {
  struct Rule {
    const char* what;
    const char* sql;
    long expected;
  };
  // Apart from the first rule each query counts violations, so 0 is expected. Period example: with
  // a fiscal year beginning in month 4 of 2024, a document dated 2025-01 gives (2025 - 2024) * 12
  // + 1 - 4 + 1 = 10. Account example: class 8, group 12 and tax row 1 need account 300000 + 80000
  // + 1200 + 10 = 381210. A booking may be out of balance by less than half a cent, which leaves
  // room for rounding in the sums.
  const Rule rules[] = {
      {"periods", "SELECT COUNT(DISTINCT Buchungsperiode) FROM Primanota", 2},
      {"unbalanced bookings",
       "SELECT COUNT(*) FROM (SELECT Buchungsnr FROM Primanota GROUP BY Buchungsnr "
       "HAVING ABS(SUM(Sollbetrag) - SUM(Habenbetrag)) >= 0.005)",
       0},
      {"debit accounts without master row",
       "SELECT COUNT(*) FROM Primanota p WHERE NOT EXISTS (SELECT 1 FROM Sachkonten WHERE Nr = p.Sollkonto) "
       "AND NOT EXISTS (SELECT 1 FROM Kunden WHERE Nr = p.Sollkonto) "
       "AND NOT EXISTS (SELECT 1 FROM Lieferanten WHERE Nr = p.Sollkonto)",
       0},
      {"credit accounts without master row",
       "SELECT COUNT(*) FROM Primanota p WHERE NOT EXISTS (SELECT 1 FROM Sachkonten WHERE Nr = p.Habenkonto) "
       "AND NOT EXISTS (SELECT 1 FROM Kunden WHERE Nr = p.Habenkonto) "
       "AND NOT EXISTS (SELECT 1 FROM Lieferanten WHERE Nr = p.Habenkonto)",
       0},
      {"rows outside the fiscal years",
       "SELECT COUNT(*) FROM Primanota p, Konstanten k WHERE k.Nr = 0 AND "
       "(CAST(SUBSTR(p.Belegdatum, 1, 4) AS INTEGER) - k.BeginnJahr) * 12 + CAST(SUBSTR(p.Belegdatum, 6, 2) AS INTEGER) "
       "- k.BeginnPeriode + 1 <> p.Buchungsperiode",
       0},
      {"rows in another currency than the home currency",
       "SELECT COUNT(*) FROM Primanota p WHERE NOT EXISTS (SELECT 1 FROM Laender l WHERE l.Nr = p.LandNr AND "
       "l.HauswaehrungJN = 1)",
       0},
      {"accounts out of their range",
       "SELECT COUNT(*) FROM Sachkonten WHERE Nr NOT BETWEEN 300001 AND 399999 OR Auswertkennz1 NOT BETWEEN 0 AND 84 "
       "OR UVA1 NOT BETWEEN 0 AND 48",
       0},
      {"customers and suppliers out of their range",
       "SELECT COUNT(*) FROM (SELECT Nr FROM Kunden WHERE Nr NOT BETWEEN 100001 AND 199999 UNION ALL "
       "SELECT Nr FROM Lieferanten WHERE Nr NOT BETWEEN 200001 AND 299999)",
       0},
      {"balance-sheet accounts not marked", "SELECT COUNT(*) FROM Sachkonten WHERE Auswertkennz1 BETWEEN 1 AND 61 AND "
                                            "AktivPassivKonto <> 1",
       0},
      {"revenue groups without 19 % and 7 % revenue accounts",
       "SELECT COUNT(*) FROM Konstanten k, Konstanten r WHERE k.Nr BETWEEN 0 AND 99 AND k.Erloesgruppe <> '' AND "
       "r.Steuersatz > 0 AND r.Nr BETWEEN 1 AND 9 AND NOT EXISTS (SELECT 1 FROM Sachkonten s, Konstanten c "
       "WHERE c.Nr = 0 AND s.Nr = 300000 + c.KontenklasseRA * 10000 + k.Nr * 100 + r.Nr * 10)",
       0},
  };
  for (const Rule& r : rules) EXPECT_EQ(count(r.sql), r.expected) << r.what;
}

TEST_F(DemoCompanyTest, CurrenciesCompanyAndOpenPaymentsAreInPlace) {
  EXPECT_EQ(count("SELECT COUNT(*) FROM Laender WHERE HauswaehrungJN = 1 AND Waehrung = 'EUR'"), 1);
  // Needed beside the check above, which would still pass if a second country in another currency
  // were marked as home.
  EXPECT_EQ(count("SELECT COUNT(*) FROM Laender WHERE HauswaehrungJN = 1"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM Laender WHERE LandKurz = 'EU' AND Waehrung = 'EUR'"), 1);
  EXPECT_GE(count("SELECT COUNT(*) FROM Laender WHERE Waehrung <> 'EUR' AND Waehrungsparitaet > 0"), 3);
  EXPECT_EQ(count("SELECT COUNT(*) FROM Laender WHERE LandKurz = 'D'"), 1);
  // The join yields a row only if the company's LandNr exists in Laender, so 1 proves both a
  // single match and a valid country.
  EXPECT_EQ(count("SELECT COUNT(*) FROM Firmendaten f, Laender l WHERE f.LandNr = l.Nr"), 1);
  for (const char* table : {"Ueberweisung1", "Lastschrift1"}) {
    std::string sql = std::string("SELECT COUNT(*) FROM ") + table +
                      " WHERE DruckKopie = 0 AND Waehrung = 'EUR' AND GesamtZahlbetrag > 0 AND LENGTH(EmpfBLZ) = 8";
    EXPECT_GE(count(sql.c_str()), 2) << table;
  }
}

}  // namespace
