// Countries, the company's country, payment terms and dunning texts.
#include <gtest/gtest.h>

#include "Chartbase.h"
#include "kivtest/kivtest.h"

using kivtest::InProcessCompany;

namespace {

// Both tables are emptied after seeding, so each test knows every country in the database and
// starts without a company row. No country has the short name "D" at first; only CompanyCountry
// adds one.
class LandZahlung : public ::testing::Test {
 protected:
  void SetUp() override {
    company.seed({"plain-constants"});
    company.sql("DELETE FROM Laender");
    company.sql("DELETE FROM Firmendaten");
    company.sql("INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, EULandJN, EWULandJN) "
                 "VALUES (3, 'Österreich', 'A', 'EUR', 'Euro', 1, 1), (4, 'Deutschland', 'DE', 'EUR', 'Euro', 1, 1), "
                 "(9, 'Schweiz', 'CH', 'CHF', 'Schweizer Franken', 0, 0)");
  }
  void TearDown() override { Kiv_Kons1Init(); }
  InProcessCompany company;
};

TEST_F(LandZahlung, CountryByNumberAndByCurrency) {
  Chartbase constants;
  // The L suffix picks the lookup by number; a string argument looks up by currency instead.
  CHARTBASE_LAND* land = constants.LandGet(9L);
  ASSERT_NE(land, nullptr);
  EXPECT_STREQ(land->Land, "Schweiz");
  EXPECT_STREQ(land->Waehrung, "CHF");
  EXPECT_EQ(land->EULandJN, 0);
  EXPECT_EQ(constants.LandGet(5L), nullptr);
  EXPECT_STREQ(land->Land, "Schweiz") << "a failed lookup leaves the record as it was";
  // Countries 3 and 4 both use EUR; the one with the lower number is expected.
  land = constants.LandGet("EUR");
  ASSERT_NE(land, nullptr);
  EXPECT_EQ(land->Nr, 3);
  // The quotes must be treated as part of the currency text. If they ended the string in the SQL,
  // the condition would be true for other rows and a country would come back.
  EXPECT_EQ(constants.LandGet("' OR ''='"), nullptr);
  EXPECT_EQ(constants.LandGet(static_cast<const char*>(nullptr)), nullptr);
}

// A stored LandNr wins, even 7, which no country has. When it is NULL the number of country "D" is
// used, such as 6, and 1 if there is none. Without a company row the result is -1.
TEST_F(LandZahlung, CompanyCountry) {
  struct {
    const char* companyRow;  // null: no company row
    const char* germany;     // null: no country "D"
    long result;
  } cases[] = {
      {"(1, 'Muster GmbH', NULL)", "(1, 'Deutschland', 'D')", 1},
      {"(1, 'Muster GmbH', NULL)", "(6, 'Deutschland', 'D')", 6},
      {"(1, 'Muster GmbH', NULL)", nullptr, 1},
      {"(1, 'Muster GmbH', 7)", "(1, 'Deutschland', 'D')", 7},
      {nullptr, "(1, 'Deutschland', 'D')", -1},
  };
  for (const auto& c : cases) {
    company.sql("DELETE FROM Firmendaten");
    company.sql("DELETE FROM Laender WHERE LandKurz = 'D'");
    if (c.companyRow) company.sql(std::string("INSERT INTO Firmendaten (Nr, Name1, LandNr) VALUES ") + c.companyRow);
    if (c.germany) company.sql(std::string("INSERT INTO Laender (Nr, Land, LandKurz) VALUES ") + c.germany);
    Chartbase constants;
    EXPECT_EQ(constants.FirmGetLandNr(), c.result) << (c.companyRow ? c.companyRow : "no company");
  }
  // Even the missing company row is no cause for a box, unlike the table that cannot be opened in
  // the next test.
  EXPECT_TRUE(company.takeBoxes().empty());
}

TEST_F(LandZahlung, CompanyTableThatCannotBeOpened) {
  company.sql("ALTER TABLE Firmendaten RENAME TO Weg");
  Chartbase constants;
  EXPECT_EQ(constants.FirmGetLandNr(), -1);
  std::vector<std::string> boxes = company.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "[Firmendaten] konnte nicht geöffnet weren\n");
  company.sql("ALTER TABLE Weg RENAME TO Firmendaten");
}

TEST_F(LandZahlung, PaymentTerms) {
  company.sql("UPDATE Konstanten SET ZahlungsbedText = 'Sofort ohne Abzug', ZahlungsbedKennz = 'SO' WHERE Nr = 0");
  company.sql("UPDATE Konstanten SET ZahlungsbedText = '14 Tage 2 % Skonto, 30 Tage netto', "
               "ZahlungsbedKennz = '14', Skontotage = 14, Skontoprozent = 2, Nettotage = 30 WHERE Nr = 3");
  company.sql("UPDATE Konstanten SET ZahlungsbedText = '30 Tage netto', Nettotage = 30 WHERE Nr = 7");
  Chartbase constants;
  // With false, rows that have no payment text are left out: rows 0, 3 and 7 move up to indexes 0
  // to 2, and an entry with Nr -1 marks the end.
  CHARTBASE_ZKD* terms = constants.GetZKDs(false);
  ASSERT_NE(terms, nullptr);
  EXPECT_EQ(terms[0].Nr, 0);
  EXPECT_EQ(terms[1].Nr, 3);
  EXPECT_EQ(terms[1].Skontotage, 14);
  EXPECT_EQ(terms[1].Skontoprozent, 2);
  EXPECT_EQ(terms[1].Nettotage, 30);
  EXPECT_STREQ(terms[1].ZahlungsbedKennz, "14");
  EXPECT_EQ(terms[2].Nr, 7);
  EXPECT_EQ(terms[3].Nr, -1);

  // The table now holds 60 rows, 0 to 59. With true, rows without text count too, but the list
  // stops after 50 entries, so index 49 is row 49 and index 50 holds the end mark.
  for (int nr = 13; nr < 60; ++nr) company.sql("INSERT INTO Konstanten (Nr) VALUES (" + std::to_string(nr) + ")");
  terms = constants.GetZKDs(true);
  EXPECT_EQ(terms[49].Nr, 49);
  EXPECT_EQ(terms[50].Nr, -1);
  EXPECT_EQ(constants.GetZKD(3)->Nr, 3);
}

// The index is the row number minus 1, and row 0 is not used. The missing row 6 leaves index 5
// empty instead of moving row 7 up, so each text keeps its place.
TEST_F(LandZahlung, DunningTextsComeFromRowsOneToTwelve) {
  for (int nr = 0; nr <= 12; ++nr)
    company.sql("UPDATE Konstanten SET Mahntext = 'Text " + std::to_string(nr) + "' WHERE Nr = " + std::to_string(nr));
  company.sql("DELETE FROM Konstanten WHERE Nr = 6");
  Chartbase constants;
  CHARTBASE_MAHNTEXT* texts = constants.GetMahntexte();
  ASSERT_NE(texts, nullptr);
  EXPECT_STREQ(texts[0], "Text 1");
  EXPECT_STREQ(texts[4], "Text 5");
  EXPECT_STREQ(texts[5], "") << "row 6 does not exist";
  EXPECT_STREQ(texts[6], "Text 7");
  EXPECT_STREQ(texts[11], "Text 12");
}

}  // namespace
