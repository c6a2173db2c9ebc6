// Combo boxes filled from the master-data caches, and the exchange of a
// number field with them.
#include <gtest/gtest.h>

#include "kivtest/kivtest.h"
#include "DataExchange.h"
#include "Masterbase.h"

using kivtest::Combo;
using kivtest::InProcessCompany;
using Lines = std::vector<std::string>;
using Data = std::vector<long>;

namespace {

// Checks that combo boxes are filled from the master-data caches in the right order and selection,
// and that a number field can be exchanged with the selected line. Each fill puts the record's
// number into the item data, and the exchange functions work with that number, not with the
// position. The caches outlive a single test, so SetUp and TearDown both call Kiv_KonsTerm;
// otherwise rows loaded by an earlier test could answer.
class Fill : public ::testing::Test {
 protected:
  void SetUp() override {
    Kiv_KonsTerm();
    company.sql("DELETE FROM Konstanten");
    company.sql("DELETE FROM Laender");
    company.sql("DELETE FROM Vertreter");
    company.sql("DELETE FROM Warenuntergruppen");
    company.sql("DELETE FROM Bundeslaender");
    // Without a company record every load counts as failed and no box would be filled.
    company.sql("INSERT INTO Firmendaten (Nr, Name1) VALUES (1, 'Muster GmbH')");
    // Inserted out of order on purpose, so that a list in number order can be told from one in row
    // order.
    company.sql("INSERT INTO Anreden (Nr, Anrede) VALUES (3, 'Firma'), (1, 'Herr'), (2, 'Frau')");
    company.sql("INSERT INTO Laender (Nr, Land, LandKurz) VALUES (0, 'Europäische Union', 'EU'), "
                 "(1, 'Deutschland', 'D'), (2, 'Österreich', 'A')");
    company.sql("INSERT INTO Vertreter (Nr, Name, KundenProvisionJN) VALUES (1, 'Berger', 1), (2, 'Schulz', 0), "
                 "(3, 'Wagner', 1)");
    company.sql("INSERT INTO Warenuntergruppen (WarengruppeNr, Nr, Bezeichnung) VALUES (1, 2, 'Muttern'), "
                 "(2, 1, 'Papier'), (1, 1, 'Schrauben')");
    company.sql("INSERT INTO Bundeslaender (Name) VALUES ('Hessen'), ('Bayern')");
    company.sql("INSERT INTO Konstanten (Nr, Kostenstelle, Preiseinheit) VALUES (0, 'Verwaltung', 1), "
                 "(1, '', 0), (2, 'Lager', 100), (99, 'Vertrieb', 0), (100, 'Außendienst', 1000)");
  }
  void TearDown() override { Kiv_KonsTerm(); }
  InProcessCompany company;
};

TEST_F(Fill, ListsKeepTheirNumberOrderEvenInASortingBox) {
  // Left to itself a box with CBS_SORT would show Firma, Frau, Herr. The fill has to keep 1, 2, 3
  // and also replace the line already there.
  Combo combo(CBS_DROPDOWNLIST | CBS_SORT);
  combo.box.AddString("alt");
  EXPECT_TRUE(Kiv_KonsFillCB(combo.box, KIV_KONS_ANREDEN));
  EXPECT_EQ(combo.lines(), (Lines{"Herr", "Frau", "Firma"}));
  EXPECT_EQ(combo.data(), (Data{1, 2, 3}));
  EXPECT_EQ(combo.box.GetDroppedWidth(), 150);
  EXPECT_TRUE(company.takeInternalErrors().empty());
}

TEST_F(Fill, CountriesLeaveOutTheFirst) {
  Combo combo;
  EXPECT_TRUE(Kiv_KonsFillCB(combo.box, KIV_KONS_LAENDER));
  EXPECT_EQ(combo.lines(), (Lines{"Deutschland", "Österreich"}));
  int count = 0;
  Kiv_KonsGet(KIV_KONS_LAENDER, &count);
  // Only the box drops the first country; the cache still holds all three.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Kiv_KonsGetText(KIV_KONS_LAENDER, 0).str(), "Europäische Union");
}

TEST_F(Fill, ConstantsTextsAndPriceUnits) {
  Combo combo;
  EXPECT_TRUE(Kiv_KonsFillCB(combo.box, KIV_KONS_KOSTENSTELLE));
  // Row 100 has a text but lies outside the rows for cost centres; row 99 is still inside.
  EXPECT_EQ(combo.lines(), (Lines{"Verwaltung", "Lager", "Vertrieb"}));
  EXPECT_EQ(combo.data(), (Data{0, 2, 99}));
  EXPECT_TRUE(Kiv_KonsFillCB(combo.box, KIV_KONS_PREISEINHEIT));
  // Rows with the unit 0 are left out, here 1 and 99. Row 100 does count for this type, and the
  // data is the row number, so 100,00 carries 2.
  EXPECT_EQ(combo.lines(), (Lines{"1,00", "100,00", "1000,00"}));
  EXPECT_EQ(combo.data(), (Data{0, 2, 100}));
  EXPECT_TRUE(Kiv_KonsFillCB(combo.box, static_cast<KIV_KONS_TYPE>(11)));
  EXPECT_EQ(combo.box.GetCount(), 3) << "an unsupported type leaves the box as it was";
}

TEST_F(Fill, AgentsSubGroupsAndFederalStates) {
  Combo agents;
  // The second argument is compared with KundenProvisionJN: 1 lists Berger and Wagner, 0 only
  // Schulz.
  EXPECT_TRUE(Kiv_KonsVertreterFillCB(agents.box, 1));
  EXPECT_EQ(agents.lines(), (Lines{"Berger", "Wagner"}));
  EXPECT_EQ(agents.data(), (Data{1, 3}));
  EXPECT_EQ(agents.box.GetDroppedWidth(), 200);
  EXPECT_TRUE(Kiv_KonsVertreterFillCB(agents.box, 0));
  EXPECT_EQ(agents.lines(), (Lines{"Schulz"}));
  Combo groups;
  EXPECT_TRUE(Kiv_KonsWarenuntergruppeFillCB(groups.box, 1));
  EXPECT_EQ(groups.lines(), (Lines{"Schrauben", "Muttern"}));
  EXPECT_EQ(groups.data(), (Data{1, 2}));
  Combo states;
  EXPECT_TRUE(Kiv_KonsBundeslandFillCB(states.box));
  // The states come by name, although Hessen was inserted first.
  EXPECT_EQ(states.lines(), (Lines{"Bayern", "Hessen"}));
}

TEST_F(Fill, NothingIsTouchedWhenALoadFails) {
  company.sql("DELETE FROM Firmendaten");
  Combo combo;
  combo.box.AddString("alt");
  EXPECT_FALSE(Kiv_KonsFillCB(combo.box, KIV_KONS_ANREDEN));
  EXPECT_FALSE(Kiv_KonsVertreterFillCB(combo.box, 1));
  EXPECT_FALSE(Kiv_KonsBundeslandFillCB(combo.box));
  // The load must succeed before the box is cleared, so a failure leaves the old line in place.
  EXPECT_EQ(combo.lines(), (Lines{"alt"}));
}

TEST_F(Fill, ExchangeOfANumberWithTheBox) {
  Combo combo;
  ASSERT_TRUE(Kiv_KonsFillCB(combo.box, KIV_KONS_ANREDEN));
  // FALSE moves the variable into the control, TRUE moves the control into the variable.
  CDataExchange load(nullptr, FALSE), save(nullptr, TRUE);
  int anrede = 2;
  Kiv_KonsDDX_FieldCBString_NR(KIV_KONS_ANREDEN, combo.box, &load, anrede, nullptr);
  EXPECT_EQ(combo.box.GetCurSel(), 1);
  combo.box.SetCurSel(2);
  Kiv_KonsDDX_FieldCBString_NR(KIV_KONS_ANREDEN, combo.box, &save, anrede, nullptr);
  EXPECT_EQ(anrede, 3);
  combo.box.SetCurSel(-1);
  long wide = 7;
  Kiv_KonsDDX_FieldCBString_NR(KIV_KONS_ANREDEN, combo.box, &save, wide, nullptr);
  // No selection is stored as -1 and overwrites the former 7.
  EXPECT_EQ(wide, -1);

  ASSERT_TRUE(Kiv_KonsVertreterFillCB(combo.box, 1));
  long agent = 3;
  Kiv_KonsDDX_FieldCBString_VertreterNR(combo.box, &load, agent, nullptr);
  // Agent 3 sits at index 1 because the filter left out agent 2.
  EXPECT_EQ(combo.box.GetCurSel(), 1);
  ASSERT_TRUE(Kiv_KonsWarenuntergruppeFillCB(combo.box, 1));
  long group = 0;
  combo.box.SetCurSel(1);
  // The group number comes before the field; index 1 of group 1 is Muttern with number 2.
  Kiv_KonsDDX_FieldCBString_WarenuntergruppeNR(combo.box, &save, 1, group, nullptr);
  EXPECT_EQ(group, 2);
}

}  // namespace
