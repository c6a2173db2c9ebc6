// VAT keys, VAT kinds, fixed accounts and the live reads of constants row 0.
#include <gtest/gtest.h>

#include "AppServices.h"
#include "Chartbase.h"
#include "kivtest/kivtest.h"

using kivtest::InProcessCompany;

namespace {

// Checks the VAT keys and VAT kinds of Chartbase, its account getters, and the combo boxes filled
// from the same constants. The tests shape the rows of Konstanten by SQL; rows 0 to 9 can become
// VAT keys, and row 0 also carries company-wide settings. Where a test changes the table before
// building Chartbase, it checks the loaded lists and values; where it changes the table
// afterwards, it checks getters that read at the call. TearDown calls Kiv_Kons1Init while the
// company still exists, since members are destroyed only after it.
class USt : public ::testing::Test {
 protected:
  void SetUp() override { company.seed({"plain-constants"}); }
  void TearDown() override { Kiv_Kons1Init(); }
  InProcessCompany company;
};

// Collects the key numbers up to the closing entry with Nr -1. The list must have that entry, or
// the loop runs past its end. Key 0 is a valid number and does not end the list.
std::vector<long> numbers(const KIV_US_STRUCT* list) {
  std::vector<long> result;
  for (; list->Nr != -1; ++list) result.push_back(list->Nr);
  return result;
}

TEST_F(USt, ListsHoldTheKeysWithGeneralLedgerAccounts) {
  // Key 3 has a rate but no input-VAT account, key 4 accounts but no rate.
  company.sql("UPDATE Konstanten SET Steuersatz = 19, MwStKto = 317770 WHERE Nr = 3");
  // Key 4 thus appears in GetUSs without a rate, while key 3 appears only in the sales-tax rate
  // list.
  company.sql("UPDATE Konstanten SET MwStKto = 317700, VStKto = 315700, SkontoertragKto = 347300 WHERE Nr = 4");
  Chartbase constants;
  EXPECT_EQ(numbers(constants.GetUSs()), (std::vector<long>{1, 2, 4}));
  EXPECT_EQ(numbers(constants.GetMWSTSs()), (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(numbers(constants.GetVSTs()), (std::vector<long>{1, 2}));
  // Entry 2 is key 3, whose account 317770 is in the table but is not copied to this list.
  EXPECT_EQ(constants.GetMWSTSs()[2].MwStKto, 0) << "rate lists carry no accounts";
  KIV_US_STRUCT* key4 = constants.GetUS(4);
  ASSERT_NE(key4, nullptr);
  EXPECT_EQ(key4->SkontoertragKto, 347300);
  EXPECT_EQ(constants.GetUS(0), nullptr);
  // GetUS searches the list of keys with accounts, so a key that has only a rate and one account
  // is not found.
  EXPECT_EQ(constants.GetUS(3), nullptr);
}

TEST_F(USt, LookupsOfKeys) {
  Chartbase constants;
  // A key of -1 stands for an expected null pointer. Rates match within a small tolerance: 7.004
  // still finds the 7 percent key, 7.02 does not. GetUSFromIdx takes the position in the list, not
  // the key, so index 0 is key 1 and index 2 is already past the last key.
  struct {
    KIV_US_STRUCT* found;
    long key;
  } cases[] = {
      {constants.GetUSFromProz(16.0), 1},     {constants.GetUSFromProz(7.004), 2},
      {constants.GetUSFromProz(7.02), -1},    {constants.GetUSFromProz(0.0), -1},
      {constants.GetUSFromMwStKto(317710), 2}, {constants.GetUSFromVStKto(315760), 1},
      {constants.GetUSFromVStKto(317710), -1}, {constants.GetUSFromIdx(0), 1},
      {constants.GetUSFromIdx(1), 2},          {constants.GetUSFromIdx(2), -1},
      {constants.GetUSFromIdx(-1), -1},        {constants.GetMinUS(), 1},
      {constants.GetMaxUS(), 2},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    if (cases[i].key == -1)
      EXPECT_EQ(cases[i].found, nullptr) << "case " << i;
    else
      EXPECT_TRUE(cases[i].found && cases[i].found->Nr == cases[i].key) << "case " << i;
  }
}

TEST_F(USt, EmptyAndFullKeyLists) {
  {
    company.sql("UPDATE Konstanten SET MwStKto = 0");
    Chartbase constants;
    // With no keys the two ends differ: the minimum is the closing entry with Nr -1, the maximum
    // is null. A caller has to test each in its own way.
    EXPECT_EQ(constants.GetMinUS()->Nr, -1);
    EXPECT_EQ(constants.GetMaxUS(), nullptr);
  }
  // The update also reaches rows above 9, yet the list stops at key 9. This is the longest list
  // possible, ten keys and the closing entry.
  company.sql("UPDATE Konstanten SET Steuersatz = Nr, MwStKto = 317700 + Nr, VStKto = 315700 + Nr");
  Chartbase constants;
  EXPECT_EQ(numbers(constants.GetUSs()), (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(constants.GetMaxUS()->Nr, 9);
}

TEST_F(USt, VatKinds) {
  Chartbase constants;
  KIV_UA_STRUCT* table = constants.GetUAs();
  EXPECT_EQ(table[0].Kennz, '-');
  EXPECT_EQ(table[1].Kennz, 'M');
  EXPECT_EQ(table[2].Kennz, 'V');
  EXPECT_EQ(table[3].Nr, -1);
  EXPECT_EQ(std::string(table[2].Langtext), "Vorsteuer (VorSt.)");
  EXPECT_EQ(constants.GetUAFromStr("")->Nr, 0);
  EXPECT_EQ(constants.GetUAFromStr("MwSt.")->Nr, 1);
  // The search by text minds upper and lower case, while the search by character does not: 'v'
  // finds kind 2.
  EXPECT_EQ(constants.GetUAFromStr("mwst."), nullptr);
  EXPECT_EQ(constants.GetUAFromChar('v')->Nr, 2);
  EXPECT_EQ(constants.GetUAFromChar('-')->Nr, 0);
  EXPECT_EQ(constants.GetUAFromChar('x'), nullptr);
  // Position 3 holds the closing entry, which the lookup must not hand out as a kind.
  EXPECT_EQ(constants.GetUA(3), nullptr);
  EXPECT_EQ(constants.GetUA(-1), nullptr);
  EXPECT_EQ(constants.GetMinUA()->Nr, 0);
  EXPECT_EQ(constants.GetMaxUA()->Nr, 2);
}

TEST_F(USt, FixedAccountsAndFlagsOfRowZero) {
  // The three keys and the three accounts for shipping, packing and insurance all differ, so a
  // getter that reads a neighbouring column fails.
  company.sql("UPDATE Konstanten SET KontenklasseRA = 8, KontenklasseWE = 4, VersandUStSchl = 1, "
               "VerpackungUStSchl = 2, VersicherungUStSchl = 0, VersandkostenKto = 384000, "
               "VerpackungKto = 384100, VersicherungKto = 384200, Bruttofakturierung = 1, "
               "Istversteuerung = 1 WHERE Nr = 0");
  Chartbase constants;
  EXPECT_EQ(constants.GetKontenklasseRA(), 8);
  EXPECT_EQ(constants.GetKontenklasseWE(), 4);
  EXPECT_EQ(constants.GetVersandSchl(), 1);
  EXPECT_EQ(constants.GetVerpackSchl(), 2);
  EXPECT_EQ(constants.GetVersichSchl(), 0);
  EXPECT_EQ(constants.GetVersandKto(), 384000);
  EXPECT_EQ(constants.GetVerpackKto(), 384100);
  EXPECT_EQ(constants.GetVersichKto(), 384200);
  EXPECT_EQ(constants.GetFehlerKonto(), 399999);
  EXPECT_EQ(constants.GetSVKonto(), 390000);
  EXPECT_EQ(constants.IsBruttoFaktu(), 1);
  EXPECT_EQ(constants.IsIstVersteuerung(), 1);
  EXPECT_EQ(constants.IsFB(), 0);
}

TEST_F(USt, OpeningBalanceAndTaxAccountTest) {
  Chartbase constants;
  // With kind 0 the account must belong to the key: 317760 passes with key 1 and fails with key 2.
  // VAT kind 1 compares the sales-tax account and 2 the input-tax account, so 317710 fails under 2
  // although key 2 owns it. VAT kind 0 fails even on a matching account. Kind 7 accepts 390000,
  // the account GetSVKonto returns, and refuses the VAT account.
  struct {
    long account;
    int key, kind, vatKind, result;
  } cases[] = {
      {317760, 1, 0, 1, 1}, {317760, 1, 0, 0, 0}, {317760, 1, 0, 5, 1}, {317760, 2, 0, 1, 0},
      {315710, 2, 0, 2, 1}, {317710, 2, 0, 2, 0}, {390000, 1, 7, 1, 1}, {317760, 1, 7, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(constants.TestObEBoderUSTKonto(c.account, c.key, c.kind, c.vatKind), c.result)
        << c.account << " key " << c.key << " kind " << c.kind << " vat " << c.vatKind;
}

TEST_F(USt, LiveReadsSeeTheTableAsItIsNow) {
  // Built before the updates below, so the new values can only come from reading the table at the
  // call.
  Chartbase constants;
  EXPECT_EQ(constants.IsSammelbuchung(), 0);
  EXPECT_EQ(constants.GetStandardUStSchl(), 0);
  company.sql("UPDATE Konstanten SET SammelbuchungJN = 1, Kontenrahmen = 'SKR 03', ForderungInlandKto = 314000, "
               "ForderungAuslandKto = 314100, VerbindlInlandKto = 316000, VerbindlAuslandKto = 316100 WHERE Nr = 0");
  // Two rows are marked as the standard key; the lower one, 2, is returned. With none marked the
  // answer above was 0.
  company.sql("UPDATE Konstanten SET StandardUStSchl = 1 WHERE Nr IN (2, 7)");
  company.sql("UPDATE Konstanten SET Erloesgruppe = 'Erlöse 19 %' WHERE Nr = 10");
  EXPECT_EQ(constants.IsSammelbuchung(), 1);
  EXPECT_EQ(constants.GetStandardUStSchl(), 2);
  CString name;
  EXPECT_TRUE(constants.GetKontenrahmen(name));
  EXPECT_EQ(name.str(), "SKR 03");
  KIV_KONS_FORD_VERB* accounts = constants.GetFordVerb();
  ASSERT_NE(accounts, nullptr);
  EXPECT_EQ(accounts->ForderungInlandKto, 314000);
  EXPECT_EQ(accounts->ForderungAuslandKto, 314100);
  EXPECT_EQ(accounts->VerbindlInlandKto, 316000);
  EXPECT_EQ(accounts->VerbindlAuslandKto, 316100);
  // The third and fourth digits of 381000 are 10, which selects row 10.
  EXPECT_STREQ(constants.GetErloesgrFromKto(381000), "Erlöse 19 %");
  EXPECT_STREQ(constants.GetErloesgr(11), "");
  EXPECT_TRUE(company.takeBoxes().empty());
}

TEST_F(USt, RevenueGroupOfAnAccountIsItsThirdAndFourthDigit) {
  // Row 40 answers for 384000, whose third and fourth digits are 4 and 0.
  company.sql("INSERT INTO Konstanten (Nr, Erloesgruppe) VALUES (40, 'Provisionen')");
  Chartbase constants;
  EXPECT_STREQ(constants.GetErloesgrFromKto(384000), "Provisionen");
}

}  // namespace

namespace {

using Lines = std::vector<std::string>;

TEST_F(USt, ComboLinesOfTheKeysUseTheSystemsDecimalSeparator) {
  // With a rate and both accounts key 3 becomes a third line. Its 10.7 has to be padded to two
  // decimals, and the 7 to the width of 16.
  company.sql("UPDATE Konstanten SET Steuersatz = 10.7, MwStKto = 317750, VStKto = 315750 WHERE Nr = 3");
  for (char separator : {',', '.'}) {
    kiv::setSystemInfo(2, separator, separator == ',' ? '.' : ',');
    kivtest::Combo combo;
    EXPECT_EQ(Kiv_KonsFillUsCB(combo.box), 1);
    std::string s(1, separator);
    EXPECT_EQ(combo.lines(), (Lines{"1     16" + s + "00", "2      7" + s + "00", "3     10" + s + "70"}));
    EXPECT_EQ(combo.data(), (std::vector<long>{1, 2, 3}));
  }
  // The setting belongs to no object of this test, so it is put back for the tests that follow.
  kiv::setSystemInfo(2, ',', '.');
}

TEST_F(USt, ComboLinesOfTheKinds) {
  kivtest::Combo combo;
  EXPECT_EQ(Kiv_KonsFillUaCB(combo.box), 1);
  EXPECT_EQ(combo.lines(), (Lines{"0: Ohne Umsatzsteuer", "1: Umsatzsteuer (MwSt.)", "2: Vorsteuer (VorSt.)"}));
  // The item data is the kind's letter, not the number shown in the line.
  EXPECT_EQ(combo.data(), (std::vector<long>{'-', 'M', 'V'}));
  EXPECT_TRUE(company.takeInternalErrors().empty());
}

TEST_F(USt, NoComboLinesWithoutTheConstants) {
  // Without the table the constants cannot load, so both fills report 0 and add no line.
  company.sql("ALTER TABLE Konstanten RENAME TO Weg");
  kivtest::Combo combo;
  EXPECT_EQ(Kiv_KonsFillUsCB(combo.box), 0);
  EXPECT_EQ(Kiv_KonsFillUaCB(combo.box), 0);
  EXPECT_EQ(combo.box.GetCount(), 0);
  company.sql("ALTER TABLE Weg RENAME TO Konstanten");
}

}  // namespace
