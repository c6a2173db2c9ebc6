// The master-data caches: loading, what counts as a failed load, the
// lookups by number and text, and when a change of the tables is seen.
#include <gtest/gtest.h>

#include "kivtest/kivtest.h"
#include "Masterbase.h"

using kivtest::InProcessCompany;

namespace {

// Checks the master-data caches behind Masterbase and the Kiv_Kons functions: how they load, how
// lookups answer, and when they see a change in the tables. The lists are shared by all Masterbase
// objects and loaded when first needed, so SetUp calls Kiv_KonsTerm before it writes its own rows.
// A list stays as loaded until Init reads it again, while a part that failed to load is tried
// again at the next access. The company record is required; an empty lookup table is not an error.
class Master : public ::testing::Test {
 protected:
  void SetUp() override {
    Kiv_KonsTerm();
    company.sql("DELETE FROM Konstanten");
    company.sql("DELETE FROM Firmendaten");
    company.sql("INSERT INTO Firmendaten (Nr, Name1, Ort, LandKurz, Bundesland, LieferadresseNr, BankNr) "
                 "VALUES (1, 'Muster Handel GmbH', 'Köln', 'D', 'Nordrhein-Westfalen', 2, 3)");
    for (const char* table : {"Anreden", "Laender", "Vertreter", "Warenuntergruppen", "Bundeslaender"})
      company.sql(std::string("DELETE FROM ") + table);
    company.sql("INSERT INTO Anreden (Nr, Anrede) VALUES (2, 'Frau'), (1, 'Herr'), (3, NULL)");
    company.sql("INSERT INTO Laender (Nr, Land, LandKurz) VALUES (0, 'Europäische Union', 'EU'), "
                 "(1, 'Deutschland', 'D'), (2, 'Österreich', 'A')");
    company.sql("INSERT INTO Vertreter (Nr, Name, Provision, KundenProvisionJN) VALUES "
                 "(1, 'Berger', 5, 1), (2, 'Schulz', 3.5, 0), (3, 'Wagner', 4, 1)");
    company.sql("INSERT INTO Warenuntergruppen (WarengruppeNr, Nr, Bezeichnung) VALUES "
                 "(1, 1, 'Schrauben'), (2, 1, 'Papier'), (1, 2, 'Muttern')");
    company.sql("INSERT INTO Bundeslaender (Name, Ordnungsangaben) VALUES ('Bayern', '9FF/BBB/UUUUP'), "
                 "('Berlin', '0FF/BBB/UUUUP')");
    // The rows lie around the limits of the types: -1 below them, 100 and above beyond those of
    // Versandart. Abholung and Spedition each appear twice, to show which row a search by text
    // settles on.
    company.sql("INSERT INTO Konstanten (Nr, Versandart, Mahntext, Preiseinheit, Bruttofakturierung) VALUES "
                 "(-1, 'Abholung', NULL, 0, 0), (0, 'Post', 'Erinnerung', 1, 1), (3, 'Spedition', NULL, 1.5, 0), "
                 "(5, NULL, 'Dritte Mahnung', 0, 0), (7, 'Abholung', NULL, 0, 0), (100, 'Kurier', NULL, 0, 0), "
                 "(120, 'Spedition', NULL, 0, 0), (150, 'Bote', NULL, 100, 0)");
  }
  void TearDown() override { Kiv_KonsTerm(); }
  InProcessCompany company;
};

TEST_F(Master, ListsComeInNumberOrderAndNullTextsAreEmpty) {
  int count = -1;
  KIV_KONS_2* anreden = Kiv_KonsGet(KIV_KONS_ANREDEN, &count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(anreden[0].Nr, 1);
  EXPECT_EQ(anreden[0].Name.str(), "Herr");
  EXPECT_EQ(anreden[2].Name.str(), "");
  EXPECT_EQ(Kiv_KonsGetText(KIV_KONS_ANREDEN, 2).str(), "Frau");
  EXPECT_EQ(Kiv_KonsGetText(KIV_KONS_ANREDEN, 9).str(), "");
  EXPECT_EQ(Kiv_KonsGetID(KIV_KONS_ANREDEN, "Herr"), 1);
  // The search by text minds upper and lower case.
  EXPECT_EQ(Kiv_KonsGetID(KIV_KONS_ANREDEN, "herr"), -1);
  EXPECT_EQ(Kiv_KonsGetText(KIV_KONS_LAENDER, 2).str(), "Österreich") << "the countries' text is their name";
}

TEST_F(Master, UnsupportedTypesGiveTheNotFoundValues) {
  for (int type : {-1, 11, 19, 21}) {
    int count = -1;
    EXPECT_EQ(Kiv_KonsGet(static_cast<KIV_KONS_TYPE>(type), &count), nullptr);
    // The count is set to 0 together with the null pointer, so a loop over the result does not
    // run. It starts at -1 to show that it was written.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Kiv_KonsGetText(static_cast<KIV_KONS_TYPE>(type), 0).str(), "");
    EXPECT_EQ(Kiv_KonsGetID(static_cast<KIV_KONS_TYPE>(type), "Post"), -1);
  }
  // Price units cannot be searched by text, although row 0 shows as 1,00.
  EXPECT_EQ(Kiv_KonsGetID(KIV_KONS_PREISEINHEIT, "1,00"), -1);
}

TEST_F(Master, ConstantsTextsServeOnlyTheirRows) {
  // The rows served depend on the type. Versandart stops before 100 and skips -1, Mahntext does
  // not reach row 5 although that row has a text, and Preiseinheit still serves row 150.
  struct {
    KIV_KONS_TYPE type;
    long nr;
    const char* text;
  } texts[] = {
      {KIV_KONS_VERSANDART, 3, "Spedition"}, {KIV_KONS_VERSANDART, 100, ""}, {KIV_KONS_VERSANDART, -1, ""},
      {KIV_KONS_MAHNTEXT, 0, "Erinnerung"},  {KIV_KONS_MAHNTEXT, 5, ""},     {KIV_KONS_PREISEINHEIT, 3, "1,50"},
      {KIV_KONS_PREISEINHEIT, 5, ""},        {KIV_KONS_PREISEINHEIT, 150, "100,00"},
  };
  for (const auto& t : texts) EXPECT_EQ(Kiv_KonsGetText(t.type, t.nr).str(), t.text) << t.type << "/" << t.nr;
  // The first row with the text decides, also when it lies outside the type's rows.
  EXPECT_EQ(Kiv_KonsGetID(KIV_KONS_VERSANDART, "Abholung"), -1);
  // Row 3 comes before row 120 and is within the range, so its number is returned. Kurier stands
  // only in row 100 and is not found.
  EXPECT_EQ(Kiv_KonsGetID(KIV_KONS_VERSANDART, "Spedition"), 3);
  EXPECT_EQ(Kiv_KonsGetID(KIV_KONS_VERSANDART, "Kurier"), -1);
  // The flag comes from the first loaded row, not from the row numbered 0, whose flag is 1 here.
  EXPECT_EQ(Kiv_KonsIsBruttoFakturierung(), 0) << "row -1 comes first in number order";
}

TEST_F(Master, AgentsSubGroupsAndTheCompany) {
  EXPECT_EQ(Kiv_KonsGetVertreterName(2).str(), "Schulz");
  EXPECT_EQ(Kiv_KonsGetVertreterID("Wagner"), 3);
  EXPECT_EQ(Kiv_KonsGetVertreterID("Niemand"), -1);
  int count = 0;
  KIV_KONS_VERTRETER* agents = Kiv_KonsGetVertreter(&count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(agents[1].Provision, 3.5);
  // The group comes first, then the number within it. Number 1 exists in both groups, so the
  // number alone would not tell Papier from Schrauben.
  EXPECT_EQ(Kiv_KonsGetWarenuntergruppeName(2, 1).str(), "Papier");
  EXPECT_EQ(Kiv_KonsGetWarenuntergruppeName(2, 2).str(), "");
  EXPECT_EQ(Kiv_KonsGetWarenuntergruppeID(1, "Muttern"), 2);
  // The search by name stays within the given group; Muttern belongs to group 1.
  EXPECT_EQ(Kiv_KonsGetWarenuntergruppeID(2, "Muttern"), -1);
  EXPECT_NE(Kiv_KonsWarenuntergruppeGet(&count), nullptr);
  EXPECT_EQ(count, 3);
  KIV_KONS_FIRMA* firma = Kiv_KonsGetFirma();
  ASSERT_NE(firma, nullptr);
  EXPECT_EQ(firma->Name1.str(), "Muster Handel GmbH");
  EXPECT_EQ(firma->Ort.str(), "Köln");
  EXPECT_EQ(firma->LieferadresseNr, 2);
  EXPECT_EQ(firma->BankNr, 3);
}

TEST_F(Master, EmptyCompanyTableFailsEveryTimeButKeepsWhatLoaded) {
  company.sql("DELETE FROM Firmendaten");
  // The second round shows that a failed load is not remembered as done: the company record is
  // read again and fails again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool ok = true;
    Masterbase mb(&ok);
    EXPECT_FALSE(ok) << attempt;
    // The arrays of lists and counts are indexed by the type's value.
    EXPECT_EQ(mb.m_nList[KIV_KONS_ANREDEN], 3) << "lists loaded before the company record stay loaded";
    EXPECT_EQ(mb.m_pFirma, nullptr);
  }
  EXPECT_EQ(Kiv_KonsGetFirma(), nullptr);
  EXPECT_EQ(Kiv_KonsGetText(KIV_KONS_ANREDEN, 1).str(), "") << "any failed load answers not found";
  EXPECT_EQ(Init(), -1);
  company.sql("INSERT INTO Firmendaten (Nr, Name1) VALUES (1, 'Neu GmbH')");
  // No Init is needed after a failure; the next access loads the record that is now there.
  ASSERT_NE(Kiv_KonsGetFirma(), nullptr);
  EXPECT_EQ(Kiv_KonsGetFirma()->Name1.str(), "Neu GmbH");
}

TEST_F(Master, EmptyLookupTableIsALoadedEmptyList) {
  company.sql("DELETE FROM Anreden");
  bool ok = false;
  Masterbase mb(&ok);
  EXPECT_TRUE(ok);
  int count = -1;
  // A loaded empty list gives null and 0 just as an unsupported type does, so a null result alone
  // does not mean that loading failed.
  EXPECT_EQ(Kiv_KonsGet(KIV_KONS_ANREDEN, &count), nullptr);
  EXPECT_EQ(count, 0);
  company.sql("INSERT INTO Anreden (Nr, Anrede) VALUES (1, 'Herr')");
  EXPECT_EQ(Kiv_KonsGetText(KIV_KONS_ANREDEN, 1).str(), "") << "an empty list is loaded, not read again";
}

TEST_F(Master, MissingTableLeavesItsListUnloadedUntilItIsThere) {
  // One missing table makes the whole load fail. The company record is then not handed out either,
  // although its row exists.
  company.sql("ALTER TABLE Warengruppen RENAME TO Weg");
  bool ok = true;
  { Masterbase mb(&ok); }
  EXPECT_FALSE(ok);
  EXPECT_EQ(Kiv_KonsGetFirma(), nullptr);
  company.sql("ALTER TABLE Weg RENAME TO Warengruppen");
  // Constructing again loads what was missing, without a call of Init in between.
  Masterbase mb(&ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(mb.m_nList[KIV_KONS_WARENGRUPPEN], 0);
  EXPECT_NE(mb.m_pFirma, nullptr);
}

TEST_F(Master, ChangeIsSeenOnlyAfterInit) {
  EXPECT_EQ(Kiv_KonsGetVertreterName(1).str(), "Berger");
  company.sql("UPDATE Vertreter SET Name = 'Berger-Lang' WHERE Nr = 1");
  // The name was cached by the first lookup, so the update stays unseen until Init reloads the
  // lists.
  EXPECT_EQ(Kiv_KonsGetVertreterName(1).str(), "Berger");
  EXPECT_EQ(Init(), 0);
  EXPECT_EQ(Kiv_KonsGetVertreterName(1).str(), "Berger-Lang");
  EXPECT_EQ(Init(), 0);
  // The two functions report success differently: Init returns 0, Kiv_KonsInit returns true.
  EXPECT_TRUE(Kiv_KonsInit());
}

TEST_F(Master, InstancesShareTheCacheAndOwnNothing) {
  bool ok = false;
  Masterbase first(&ok);
  ASSERT_TRUE(ok);
  Masterbase second(&ok);
  // The pointers themselves are compared: both objects refer to the same array, not to equal
  // copies.
  EXPECT_EQ(first.m_pList[KIV_KONS_ANREDEN], second.m_pList[KIV_KONS_ANREDEN]);
  {
    Masterbase third;
    // The assignment copies only pointers. When third ends with this block it must not free the
    // lists, or the read through first below would touch released memory.
    third = first;
    EXPECT_EQ(third.m_pVertreter, first.m_pVertreter);
  }
  EXPECT_EQ(first.m_pVertreter[0].Name.str(), "Berger");
}

}  // namespace
