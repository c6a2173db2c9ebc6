// Join files read by JoinInfo in the test process, on a company's folder and
// connection: filters, extensions and the select texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "AppServices.h"
#include "FLSel.h"
#include "kivtest/Company.h"
#include "kivtest/FakeHost.h"
#include "kivtest/TempDir.h"

namespace {

using ::testing::HasSubstr;

// GoogleTest builds a fresh fixture for each test, so every test starts with its own company
// folder and writes the join files it needs. The members are constructed in the order they are
// declared: host takes company, so company has to stay above it.
class JoinFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    host.data = company.folder() + "/";
    kiv::setAppVersion("Kiv Buchhaltung", 5, 1);
  }
  // The version set in SetUp is program-wide state that outlives the fixture. Putting it back
  // keeps a product number from one test out of the next.
  void TearDown() override { kiv::setAppVersion("Kiv", 0, 1); }
  void write(const std::string& name, const std::string& text) { kivtest::writeFile(company.folder() + "/" + name, text); }

  kivtest::Company company;
  kivtest::FakeHost host{company};
  kivtest::AnsweringDesktop desktop;
};

TEST_F(JoinFiles, ProductChkAndEnabledFlagDecideWhatIsOffered) {
  write("vorhanden.txt", "x");
  // A positive number in Prod admits that product and shuts out those not named, a negative one
  // shuts out its product, and 0 admits the rest. So [3] with 5,-3 is offered to 5 but not to 3 or
  // 9, [4] with 0,5 is offered to 9, and [5] with -7,7 is refused even to 7. Chk asks for a file
  // in the data folder.
  write("Ljoins.ini",
        "[Config]\nExtensions=lmn\n"
        "[1]\n=A\nProd=3,5\n[2]\n=B\nProd=-4\n[3]\n=C\nProd=5,-3\n[4]\n=D\nProd=0,5\n[5]\n=E\nProd=-7,7\n"
        "[6]\n=F\nChk=fehlt.txt\n[7]\n=G\nChk=vorhanden.txt\n");
  write("Fjoins.ini", "[Config]\nExtensions=fgh 1=RE=1\n[RE]\n=Rechnung\nInfo=0 Nr\n");
  struct Case {
    int product;
    const char* section;
    bool offered;
  } cases[] = {
      {3, "1", true},  {5, "1", true},  {4, "1", false}, {4, "2", false}, {7, "2", true}, {3, "3", false},
      {5, "3", true},  {9, "3", false}, {9, "4", true},  {7, "5", false}, {5, "5", false}, {5, "6", false},
      {5, "7", true},
  };
  // One object serves all cases, so ReadJoinInfo has to set enabled anew each time: product 5 gets
  // true for section 1, and product 4 right after it must get false.
  JoinInfo lists("Ljoins.ini");
  lists.projectType = JOBTYPE_LIST;
  for (const Case& c : cases) {
    // The product has to be set before ReadJoinInfo, which compares it with the section's Prod
    // line.
    kiv::setAppVersion("Kiv Buchhaltung", c.product, 1);
    ASSERT_TRUE(lists.SetSection(c.section));
    ASSERT_TRUE(lists.ReadJoinInfo(true));
    EXPECT_EQ(lists.enabled, c.offered) << "product " << c.product << " section " << c.section;
  }
  JoinInfo forms("Fjoins.ini");
  forms.projectType = JOBTYPE_FORM;
  ASSERT_TRUE(forms.GetConfig());
  // RE has neither Prod nor Chk, yet with Info=0 it is not offered. Its kind 1 comes from the
  // entry 1=RE=1 in Extensions, which is why GetConfig runs first.
  forms.SetSection("RE");
  forms.ReadJoinInfo(true);
  EXPECT_FALSE(forms.enabled);
  EXPECT_EQ(forms.kind, 1);
}

TEST_F(JoinFiles, ExtensionsOfListsAndForms) {
  write("Ljoins.ini", "[Config]\nExtensions=lmn\n[-13]\n[-5]\n[-123]\n[7]\n");
  write("Fjoins.ini", "[Config]\nExtensions=fgh 1=RE=11 2=Liefer=12\n[RE]\n=Rechnung\n");
  struct Case {
    int joinId;
    const char* layout;
    const char* printer;
    const char* sketch;
  } cases[] = {{-13, "l13", "m13", "n13"}, {-5, "l05", "m05", "n05"}, {-123, "l123", "m123", "n123"},
               {7, "007", "m07", "n07"}};
  for (const Case& c : cases) {
    JoinInfo list("Ljoins.ini");
    list.projectType = JOBTYPE_LIST;
    list.joinId = c.joinId;
    ASSERT_TRUE(list.GetInfo(c.joinId, 0)) << c.joinId;
    EXPECT_STREQ(list.layoutExt, c.layout);
    EXPECT_STREQ(list.printerExt, c.printer);
    EXPECT_STREQ(list.sketchExt, c.sketch);
  }
  JoinInfo form("Fjoins.ini");
  form.projectType = JOBTYPE_FORM;
  // Kind 1 picks 1=RE=11: the section is RE, the layout extension is f followed by RE, and 11
  // becomes the search id.
  ASSERT_TRUE(form.GetInfo(0, 1));
  EXPECT_STREQ(form.layoutExt, "fRE");
  EXPECT_EQ(form.searchId, 11);
  // The way back from a file name: a letter before the digits gives a negative id, whichever
  // letter it is, digits alone give a positive one, and a name without an extension gives 0.
  EXPECT_EQ(Qlb_FLPrintListGetJoinID("a.x07"), -7);
  EXPECT_EQ(Qlb_FLPrintListGetJoinID("a.012"), 12);
  EXPECT_EQ(Qlb_FLPrintListGetJoinID("a"), 0);
}

TEST_F(JoinFiles, SelectTextsTablesAndOverrides) {
  // %1 and %2 stand for the names in Table1 and Table2, and Select=*Name takes the text from the
  // section [*Name]. There Select_SQLite wins over Select on this connection.
  write("Ljoins.ini",
        "[Config]\nExtensions=lmn\n"
        "[*Gemeinsam]\nSelect=SELECT * FROM %1 WHERE %1.Nr > 0\nSelect_SQLite={oj %1 LEFT OUTER JOIN %2 ON %1.Nr = %2.Kto}\n"
        "[*MitFrom]\nSelect=SELECT * FROM %1\nSelect_SQLite=SELECT * FROM {oj %1 LEFT OUTER JOIN %2 ON %1.Nr = %2.Kto}\n"
        "[1]\nTable1=Sachkonten Nr\nTable2=Umsatz Kto\nSelect=*Gemeinsam\n"
        "[2]\nTable1=Sachkonten Nr\nTable2=Umsatz Kto\nSelect=*MitFrom\n"
        "[3]\nTable1=Journal *\nSelect=SELECT * FROM %9\n"
        "[4]\nTable1=Journal ValidFrom\nSelect=SELECT ValidFrom, Nr FROM %1 WHERE %1.Nr > 5\n"
        "[5]\nTable1=Journal *\nTable2=Primanota *\nSelect=SELECT * FROM %1, %2 WHERE %1.Nr = %2.Nr\n");
  JoinInfo entry("Ljoins.ini");
  entry.projectType = JOBTYPE_LIST;
  ASSERT_TRUE(entry.GetInfo(1, 0));
  // The override in *Gemeinsam is only the join, without SELECT, and is marked with a leading "!".
  // The one in *MitFrom is a whole statement, of which the part after FROM is kept without a mark.
  EXPECT_STREQ(entry.select, "!{oj Sachkonten LEFT OUTER JOIN Umsatz ON Sachkonten.Nr = Umsatz.Kto}");
  EXPECT_STREQ(entry.filter, "");
  ASSERT_TRUE(entry.GetInfo(2, 0));
  EXPECT_STREQ(entry.select, "{oj Sachkonten LEFT OUTER JOIN Umsatz ON Sachkonten.Nr = Umsatz.Kto}");
  // %9 has no Table9 line, so the entry fails and reports an internal error. The same object must
  // still read section 4 afterwards.
  EXPECT_FALSE(entry.GetInfo(3, 0));
  EXPECT_THAT(kivtest::transcriptLines("internal-error"), testing::Contains(HasSubstr("undefinierte Table")));
  ASSERT_TRUE(entry.GetInfo(4, 0));
  // The statement is split: the text after FROM goes to select, the text after WHERE to filter,
  // and the column list is dropped.
  EXPECT_STREQ(entry.select, "Journal");
  EXPECT_STREQ(entry.filter, "Journal.Nr > 5");
  ASSERT_TRUE(entry.GetInfo(5, 0));
  EXPECT_STREQ(entry.select, "Journal, Primanota");
  EXPECT_STREQ(entry.filter, "Journal.Nr = Primanota.Nr");
  EXPECT_STREQ(entry.tables.MakeTableNames(), "Journal, Primanota");
  // The last argument is the number of tables. With one table the bare name is enough, with two
  // the table is put in front, and a name that already has a table keeps it.
  EXPECT_STREQ(TableInfo::MakeFieldName("Rechnung1", "Nr", 2), "Rechnung1.Nr");
  EXPECT_STREQ(TableInfo::MakeFieldName("Rechnung1", "Nr", 1), "Nr");
  EXPECT_STREQ(TableInfo::MakeFieldName("Rechnung1", "Umsatz.Kto", 2), "Umsatz.Kto");
}

TEST_F(JoinFiles, DeviceMapping) {
  IND_DEVICE index = 9;
  EXPECT_EQ(FLSelDeviceToInd(1, index), 0);
  EXPECT_EQ(FLSelDeviceToInd(4, index), 2);
  // 3 is not a single device, so the call returns -1 and leaves index at the 2 written by the call
  // before. The other direction behaves alike: index 5 returns 0 and device keeps its 2.
  EXPECT_EQ(FLSelDeviceToInd(3, index), -1);
  EXPECT_EQ(index, 2);
  QLB_FLP_DEVICE device = 7;
  EXPECT_EQ(FLSelDeviceFromInd(device, 1), 2);
  EXPECT_EQ(FLSelDeviceFromInd(device, 5), 0);
  EXPECT_EQ(device, 2);
  EXPECT_FALSE(Qlb_FLPrintIsActive(true));
  EXPECT_TRUE(desktop.texts().empty());
}

}  // namespace
