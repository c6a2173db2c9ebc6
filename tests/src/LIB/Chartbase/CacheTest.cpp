// The constants cache shared by every instance: loaded by the first, freed by
// the last, dropped by Init, and what is shown when a table cannot be opened.
#include <gtest/gtest.h>

#include "Chartbase.h"
#include "kivtest/kivtest.h"

using kivtest::InProcessCompany;

namespace {

class Cache : public ::testing::Test {
 protected:
  void SetUp() override { company.seed({"plain-constants"}); }
  // The cache is static and would outlive the test; dropping it here makes the next test load from
  // its own tables.
  void TearDown() override { Kiv_Kons1Init(); }
  // Changes the table behind the cache's back, so a test can tell cached values from fresh ones.
  void setRate(int key, double rate) {
    company.sql("UPDATE Konstanten SET Steuersatz = " + std::to_string(rate) + " WHERE Nr = " + std::to_string(key));
  }
  InProcessCompany company;
};

TEST_F(Cache, ChangeIsSeenOnlyAfterTheLastInstanceIsGone) {
  {
    Chartbase first;
    // The rate in the table is now 19, but the second instance joins the cache the first one
    // loaded and still sees 16. Once both are gone the pointers are null, and the third instance
    // loads 19.
    setRate(1, 19);
    Chartbase second;
    EXPECT_EQ(second.GetUS(1)->Steuersatz, 16);
    EXPECT_EQ(first.GetUS(1)->Steuersatz, 16);
    EXPECT_NE(Chartbase::m_pKonsSet, nullptr);
  }
  EXPECT_EQ(Chartbase::m_pKonsSet, nullptr);
  EXPECT_EQ(Chartbase::m_pLandSet, nullptr);
  Chartbase third;
  EXPECT_EQ(third.GetUS(1)->Steuersatz, 19);
  EXPECT_EQ(Chartbase::Kiv_KonstArray[1].Steuersatz, 19);
}

// The instance alive at Init keeps reading what it loaded; nothing it holds
// is freed under it (the sanitizer build checks the memory).
TEST_F(Cache, InitWithAnInstanceAliveReportsAndLeavesItsCacheIntact) {
  // On the heap, so that it can be deleted while the later instance is still alive.
  auto* early = new Chartbase;
  setRate(2, 5);
  // Init reports the living instance as an internal error but still returns 0 and detaches the
  // cache. The next instance loads a new one with rate 5, while the early one keeps its 7.
  EXPECT_EQ(Init(), 0);
  std::vector<std::string> errors = company.takeInternalErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("line=159"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Chartbase"), std::string::npos) << errors[0];

  Chartbase late;
  EXPECT_EQ(late.GetUS(2)->Steuersatz, 5);
  EXPECT_EQ(early->GetUS(2)->Steuersatz, 7);
  company.sql("UPDATE Konstanten SET Nummernkreis = 8 WHERE Nr = 12");
  // The open period is read from the table at the call, so even the instance with the old cache
  // sees the 8.
  EXPECT_EQ(early->GetFirstOpenPeriod(), 8);
  delete early;
  EXPECT_EQ(late.GetFirstOpenPeriod(), 8);
  // The early instance must release its own cache and not the one the late instance uses.
  EXPECT_NE(Chartbase::m_pKonsSet, nullptr);
}

TEST_F(Cache, InitWithoutInstancesIsQuiet) {
  { Chartbase once; }
  EXPECT_EQ(Init(), 0);
  EXPECT_TRUE(Kiv_Kons1Init());
  EXPECT_TRUE(company.takeInternalErrors().empty());
}

TEST_F(Cache, SlotsHoldTheRowsInNumberOrder) {
  // Three rows remain and fill slots 0, 1 and 2, so a slot's index is not its Nr: Nr 5 lies in
  // slot 2. Slots without a row read Nr 0.
  company.sql("DELETE FROM Konstanten WHERE Nr NOT IN (0, 2, 5)");
  company.sql("UPDATE Konstanten SET Nummernkreis = 55, SkontoaufwandKto = 348700 WHERE Nr = 5");
  Chartbase constants;
  EXPECT_EQ(Chartbase::Kiv_KonstArray[0].Nr, 0);
  EXPECT_EQ(Chartbase::Kiv_KonstArray[1].Nr, 2);
  EXPECT_EQ(Chartbase::Kiv_KonstArray[1].Steuersatz, 7);
  EXPECT_EQ(Chartbase::Kiv_KonstArray[2].Nr, 5);
  EXPECT_EQ(Chartbase::Kiv_KonstArray[2].SkontoaufwandKto, 348700);
  for (int i = 3; i < 10; ++i) EXPECT_EQ(Chartbase::Kiv_KonstArray[i].Nr, 0) << i;
  // Only slot 0 carries the fixed accounts.
  EXPECT_EQ(Chartbase::Kiv_KonstArray[0].FehlerKto, 399999);
  EXPECT_EQ(Chartbase::Kiv_KonstArray[1].FehlerKto, 0);
}

TEST_F(Cache, LongTextsAreCutToTheirFieldWithoutSplittingACharacter) {
  std::string text(58, 'x');
  company.sql("UPDATE Konstanten SET ZahlungsbedText = '" + text + "äöü', Erloesgruppe = 'Erlöse Inland 19 % USt' "
               "WHERE Nr = 1");
  Chartbase constants;
  // 58 letters and two umlauts of two bytes make 62 bytes; the third would make 64 and no longer
  // fits, so it is dropped whole.
  EXPECT_EQ(std::string(Chartbase::Kiv_KonstArray[1].ZahlungsbedText), text + "äö");
  // The cut falls after 20 bytes, the umlaut counting two, which leaves the blank after the
  // percent sign.
  EXPECT_EQ(std::string(Chartbase::Kiv_KonstArray[1].Erloesgruppe), "Erlöse Inland 19 % ");
}

// One case: the table taken away, the caller's name passed in, and what must be reported and
// cached afterwards.
struct MissingTable {
  const char* table;
  const char* caller;
  int ok;
  const char* firstLine;
  const char* secondLine;  // null: no caller line
  long slot1;              // Nr of the second cached row afterwards
};

TEST_F(Cache, TableThatCannotBeOpenedIsReported) {
  const MissingTable cases[] = {
      {"Konstanten", nullptr, 0, "[Konstanten] konnte nicht geöffnet weren", nullptr, 0},
      {"Konstanten", "Buchen", 0, "[Konstanten] konnte nicht geöffnet weren",
       "Dadurch sind für \"Buchen\" u.a. keine Festkonten verfügbar!", 0},
      {"Laender", "Lohn 100%", 0, "[Laender] konnte nicht geöffnet weren",
       "Dadurch sind für \"Lohn 100%\" u.a. keine EU-Land- und Drittland-Informationen verfügbar!", 1},
  };
  for (const MissingTable& c : cases) {
    { Chartbase loadedBefore; }
    // An instance has just come and gone, so the slots held real rows before. That makes the
    // expected 0 in slot 1 proof that a failed load clears them; when only Laender is missing, the
    // constants are still loaded and slot 1 holds Nr 1.
    company.sql(std::string("ALTER TABLE ") + c.table + " RENAME TO Weg");
    {
      // Starts at a value the constructor does not report, so a 0 must have been written by it.
      int ok = -1;
      Chartbase constants(&ok, c.caller);
      EXPECT_EQ(ok, c.ok) << c.table;
      EXPECT_EQ(Chartbase::Kiv_KonstArray[1].Nr, c.slot1) << c.table;
      std::vector<std::string> boxes = company.takeBoxes();
      ASSERT_EQ(boxes.size(), 1u) << c.table;
      std::string expected = std::string(c.firstLine) + "\n" + (c.secondLine ? std::string(c.secondLine) + "\n" : "");
      // Only the beginning is compared, since the driver's own text follows. The percent sign in
      // the second caller's name has to come through unchanged.
      EXPECT_EQ(boxes[0].substr(0, expected.size()), expected);
      EXPECT_GT(boxes[0].size(), expected.size()) << "the driver's error text follows";
    }
    EXPECT_EQ(Chartbase::m_pKonsSet, nullptr) << c.table;
    // The name is restored inside the loop, because the next case starts by loading from complete
    // tables.
    company.sql(std::string("ALTER TABLE Weg RENAME TO ") + c.table);
  }
}

TEST_F(Cache, WithoutOkFlagAMissingTableLeavesEveryAnswerEmpty) {
  company.sql("ALTER TABLE Konstanten RENAME TO Weg");
  // Without the flag the caller is not told of the failure, so each query must cope with missing
  // constants and give its own empty answer: 0, null, Nr -1 or period -3.
  Chartbase constants;
  EXPECT_EQ(constants.GetFehlerKonto(), 0);
  EXPECT_EQ(constants.GetUSs()->Nr, -1);
  EXPECT_EQ(constants.WelchePeriode(3, 2000, 0, 0), -3);
  EXPECT_EQ(constants.IsSammelbuchung(), 0);
  EXPECT_EQ(constants.GetFordVerb(), nullptr);
  EXPECT_EQ(constants.ReadNkr(12), 0);
  company.sql("ALTER TABLE Weg RENAME TO Konstanten");
}

TEST_F(Cache, RevenueSurplusFlagThroughTheFreeFunction) {
  EXPECT_EQ(Kiv_KonsIsFB(), 0);
  company.sql("UPDATE Konstanten SET EinnahmeUeberschuss = 1 WHERE Nr = 0");
  // No instance is alive between the calls, so the second call loads anew and sees the changed
  // row.
  EXPECT_EQ(Kiv_KonsIsFB(), 1);
  company.sql("ALTER TABLE Konstanten RENAME TO Weg");
  // Throws away boxes from before, so the one counted below comes from the next call. It has no
  // second line because the function passes no caller name.
  company.takeBoxes();
  EXPECT_EQ(Kiv_KonsIsFB(), 0);
  std::vector<std::string> boxes = company.takeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].find("Dadurch"), std::string::npos);
  company.sql("ALTER TABLE Weg RENAME TO Konstanten");
}

TEST_F(Cache, CopiesShareTheCacheAndAssignmentKeepsEachInstancesOwn) {
  auto* original = new Chartbase;
  Chartbase copy(*original);
  Chartbase assigned;
  assigned = *original;
  // The copy counts as an instance of its own, so deleting the original does not free the cache
  // that the other two still use.
  delete original;
  EXPECT_EQ(copy.GetUS(1)->Steuersatz, 16);
  EXPECT_NE(Chartbase::m_pKonsSet, nullptr);
}

}  // namespace
