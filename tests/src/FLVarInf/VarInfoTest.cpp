/*
 * Checks which columns, sums, sort orders and groupings a join entry gives to the report engine,
 * and that the data is read back through them. The fixture makes two small tables and the join
 * files, and define() turns one entry into an open job whose definitions the tests look up by
 * name. A job for the designer holds sample contents, while one for printing can go on to read
 * rows. Only one job can be open, so a test that needs a second one resets the first. Questions
 * asked on the way are answered from desktop.answers, which has to be filled before define() is
 * called.
 */
#include <gmock/gmock.h>

#include <string>

#include "FieldvarsFixture.h"
#include "ReportEngine.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The columns of the entry, without the sums and counters every job has.
std::vector<std::string> columns(const kiv::report::JobDefinitions& defs) {
  std::vector<std::string> out;
  for (const auto& d : defs.fields)
    if (d.name.find("_Spalte") == std::string::npos) out.push_back(d.name);
  return out;
}

// Muster and Posten hold one row each, joined by Nr 7, so a print of entry 3 finds exactly one
// row. The columns of Muster differ in type and length because the groupings depend on both.
class Vars : public fieldvars::Fixture {
 protected:
  void SetUp() override {
    company.sql(
        "CREATE TABLE Muster (Nr INTEGER PRIMARY KEY, Bemerkung1 VARCHAR(10), BemerkungZwei VARCHAR(10), "
        "Text VARCHAR(20), Reserved1 INTEGER, Name1 VARCHAR(10), Datum DATE, Menge SMALLINT, Preis DOUBLE PRECISION, "
        "Notiz TEXT, Langtext TEXT);"
        "CREATE TABLE Posten (Nr INTEGER, Pos INTEGER, Betrag DOUBLE PRECISION, Art VARCHAR(4));"
        "INSERT INTO Muster (Nr, Name1, Datum, Menge, Preis) VALUES (7, 'Sieben', '2024-02-29', 3, 12.5);"
        "INSERT INTO Posten VALUES (7, 1, 100.25, 'A');");
    joinFile(
        "[Config]\nExtensions=lmn\n"
        "[1]\nTable1=Muster * Bemerk* Text Notiz Langtext\nSelect=SELECT * FROM Muster\n"
        "[2]\nTable1=Muster Nr Name1 Gibtsnicht Datum\nSelect=SELECT * FROM Muster\n"
        "[3]\nTable1=Muster Nr Name1\nTable2=Posten Betrag Art\nSelect=SELECT * FROM %1, %2 WHERE %1.Nr = %2.Nr\n"
        "Sort1=Muster.Name1\n"
        "[4]\nTable1=Muster *\nSelect=SELECT * FROM Muster\n");
    joinFile("[Config]\nExtensions=fgh 1=RE=1\n[RE]\nInfo=1 Nr\nTable1=Muster Nr Name1\nTable2=Posten Betrag Art\n"
             "Select=SELECT * FROM %1, %2 WHERE %1.Nr = %2.Nr\n",
             "Fjoins.ini");
  }
};

TEST_F(Vars, PatternsNamedColumnsAndReservedOnes) {
  auto all = define(1, false);
  ASSERT_TRUE(all);
  // Reserved1 is missing too, although the entry does not name it. The columns come sorted by
  // name, not in the order of the table.
  EXPECT_THAT(columns(defs(*all)), ElementsAre("Datum", "Menge", "Name1", "Nr", "Preis"));
  all.reset();
  auto named = define(2, false);
  ASSERT_TRUE(named);
  // Without a star only the named columns are taken. The table has no Gibtsnicht, and Datum, which
  // stands after it, is not defined either.
  EXPECT_THAT(columns(defs(*named)), ElementsAre("Name1", "Nr"));
  EXPECT_EQ(defs(*named).variable("Nr")->type, LL_NUMERIC);
  // For the designer a text column has its own name as sample contents.
  EXPECT_EQ(defs(*named).variable("Name1")->contents, "Name1");
}

TEST_F(Vars, TwoTablesGetTheirNamesAndAFormsSecondTableIsFieldsWithSums) {
  auto list = define(3, false);
  ASSERT_TRUE(list);
  // With two tables every column carries its table's name, which keeps equal names such as the two
  // Nr apart.
  EXPECT_THAT(columns(defs(*list)), ElementsAre("Muster.Name1", "Muster.Nr", "Posten.Art", "Posten.Betrag"));
  // The entry has a Sort1 line, so only the column named there can be sorted by. Entry 4 has no
  // such line and offers its columns.
  ASSERT_NE(defs(*list).sortOrder("Muster.Name1"), nullptr);
  EXPECT_EQ(defs(*list).sortOrder("Posten.Art"), nullptr);
  EXPECT_EQ(list->varSumCount, 0);
  list.reset();
  // A form is found by its kind: 1 leads to the section RE, and the join id is 0.
  auto form = define(0, true, JOBTYPE_FORM, "Fjoins.ini", 1);
  ASSERT_TRUE(form);
  const auto& d = defs(*form);
  // In a form the first table gives variables, set once per document, and the second gives fields,
  // repeated for each line.
  EXPECT_NE(d.field("Posten.Betrag"), nullptr);
  EXPECT_EQ(d.variable("Posten.Betrag"), nullptr);
  EXPECT_NE(d.variable("Muster.Nr"), nullptr);
  ASSERT_NE(d.variable("Summe_Betrag"), nullptr);
  // Only Betrag gets a sum, because Art is text. The sum points to its column by the index in
  // vars, where the name is kept without its table.
  ASSERT_EQ(form->varSumCount, 1);
  EXPECT_STREQ(form->FirstVarSumInfo()->name, "Summe_Betrag");
  EXPECT_STREQ(form->vars[form->FirstVarSumInfo()->index].name, "Betrag");
  // The fifteen column sums run from Summe_Spalte01 to Summe_Spalte15. A form has no page sums,
  // while a list does.
  EXPECT_EQ(form->colSumCount, 15);
  EXPECT_STREQ(form->FirstColSumInfo()->name, "Summe_Spalte01");
  EXPECT_EQ(d.variable("Seitensumme_Spalte01"), nullptr);
}

TEST_F(Vars, GroupingsByColumnType) {
  auto info = define(4, false);
  ASSERT_TRUE(info);
  const auto& d = defs(*info);
  // Sorted: Bemerkung1, BemerkungZwei, Datum, Langtext, Menge, Name1, Notiz, Nr, Preis, Text.
  const kiv::report::SortOrder* text = d.sortOrder("Name1");
  ASSERT_NE(text, nullptr);
  // A grouping's key starts with the place of its column in the sorted list, counted from 0. Name1
  // comes sixth, so its keys start with 5.
  EXPECT_NE(text->grouping("Keine_5"), nullptr);
  EXPECT_NE(text->grouping("5_11_M"), nullptr);
  EXPECT_EQ(text->grouping("5_12_M"), nullptr);
  // One entry for no grouping, and two for each number of characters, with and without a page
  // break. VARCHAR(10) allows 1 to 11 characters, so there are 1 + 2 * 11 = 23.
  EXPECT_EQ(text->groupings.size(), 1u + 2 * 11);
  EXPECT_EQ(text->grouping("5_11_O")->title, "11 Stellen (ohne Seitenumbruch)");
  // Numbers are grouped by digits, up to 10 for an INTEGER and 5 for a SMALLINT. A date has three
  // steps, which makes 1 + 2 * 3 = 7, and a DOUBLE has only the entry for no grouping.
  EXPECT_EQ(d.sortOrder("Nr")->groupings.size(), 1u + 2 * 10);
  EXPECT_EQ(d.sortOrder("Menge")->groupings.size(), 1u + 2 * 5);
  const kiv::report::SortOrder* date = d.sortOrder("Datum");
  EXPECT_EQ(date->grouping("2_Monat_M")->title, "Monat (mit Seitenumbruch)");
  EXPECT_EQ(date->groupings.size(), 7u);
  EXPECT_EQ(d.sortOrder("Preis")->groupings.size(), 1u);
  EXPECT_EQ(d.variable("Datum")->contents, "2000-01-01");
  EXPECT_EQ(d.variable("Datum")->type, LL_DATE);
  for (const char* n : {"AnzahlSätze", "AnzahlSätzeSeite", "Gruppensumme_Spalte15", "Seitensumme_Spalte01"})
    EXPECT_NE(d.variable(n), nullptr) << n;
}

TEST_F(Vars, TwoLongTextsMoveBehindTheOthersOnAskingInAPrint) {
  desktop.answers = {IDYES};
  auto info = define(4, true);
  ASSERT_TRUE(info);
  // Muster has 11 columns, and Reserved1 is left out.
  ASSERT_EQ(info->definedCount, 10);
  // By name Langtext would stand at 3, Notiz at 6 and Text at 9. Moving the two long ones to the
  // end lets Text slide down to 7, and they keep their order between themselves.
  EXPECT_STREQ(info->vars[7].name, "Text");
  EXPECT_STREQ(info->vars[8].name, "Langtext");
  EXPECT_STREQ(info->vars[9].name, "Notiz");
  EXPECT_THAT(desktop.texts(), ElementsAre(HasSubstr("more than 1 long text fields are used (2: Langtext, Notiz)")));
  info.reset();
  desktop.takeTexts();
  desktop.answers = {IDNO};
  // No ends the definition, so define() returns null instead of a job with the columns in their
  // old order.
  EXPECT_FALSE(define(4, true));
}

TEST_F(Vars, MoreThan255ColumnsAreCutAfterAsking) {
  std::string create = "CREATE TABLE Breit (";
  // The numbers are filled to three digits, so 7 becomes C007. Sorting by name then gives the same
  // order as counting, and the cut falls at a known column.
  for (int i = 1; i <= 300; ++i) create += (i > 1 ? ", C" : "C") + std::string(i < 10 ? "00" : i < 100 ? "0" : "") +
                                           std::to_string(i) + " INTEGER";
  company.sql(create + ");");
  joinFile("[Config]\nExtensions=lmn\n[9]\nTable1=Breit *\nSelect=SELECT * FROM Breit\n");
  desktop.answers = {IDOK};
  auto info = define(9, false);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->definedCount, 255);
  // C001 to C255 are kept, so the name in the question, C256, is the first column that is dropped.
  EXPECT_THAT(desktop.texts(), ElementsAre(AllOf(HasSubstr("actual number of fields 300 exceeds the maximum number of 255"),
                                                 HasSubstr("Last Field Name = 'C256'"))));
}

TEST_F(Vars, CompanyDataWithAndWithoutARow) {
  auto info = define(2, false);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->DefineCompanyVars());
  // Without a row in Firmendaten the variables are still defined, with 0 for the number and an
  // empty text, so a layout that uses them finds them.
  EXPECT_EQ(defs(*info).variable("Firma.Nr")->contents, "0");
  EXPECT_EQ(defs(*info).variable("Firma.Name1")->contents, "");
  company.sql("INSERT INTO Firmendaten (Nr, Name1, Ort) VALUES (1, 'Muster GmbH', 'Köln');");
  // Defining again in the same job replaces the contents, so the row just added shows without
  // opening a new one.
  EXPECT_TRUE(info->DefineCompanyVars());
  EXPECT_EQ(defs(*info).variable("Firma.Name1")->contents, "Muster GmbH");
  EXPECT_EQ(defs(*info).variable("Firma.Ort")->contents, "Köln");
  EXPECT_EQ(defs(*info).variable("Firma.Nr")->contents, "1");
  EXPECT_TRUE(info->DefineCurAndLastPage(3, true));
  EXPECT_EQ(defs(*info).variable("SeitenNr")->contents, "3");
  EXPECT_EQ(defs(*info).variable("LetzteSeite")->contents, "1");
}

TEST_F(Vars, TheDataRecordsetReadsTheDefinedColumns) {
  auto info = define(3, true);
  ASSERT_TRUE(info);
  VarSet& set = *info->dataSet;
  CString count;
  // The count takes over the tables of the select text but neither the columns nor the filter.
  set.BuildSelect(count, info->select, true);
  EXPECT_STREQ(count, "SELECT COUNT(*) FROM Muster, Posten");
  ASSERT_TRUE(set.Open(info->vars, info->definedCount, info->sums, info->select, info->filter));
  // The columns follow the order of info->vars, which is how each value finds its place. The
  // filter is set in brackets.
  EXPECT_STREQ(set.GetSQL(), "SELECT Muster.Name1, Muster.Nr, Posten.Art, Posten.Betrag FROM Muster, Posten WHERE "
                             "(Muster.Nr = Posten.Nr) ");
  ASSERT_FALSE(set.IsEOF());
  // Open reads the row ahead, but GetVal and data see it only after this call.
  set.PrepareBuffersForFetch();
  double betrag = 0;
  long nr = 0;
  // The second argument is the number of the table, 1 for Posten and 0 for Muster, and -1 finds
  // Name1 as well. A name is accepted with its table or without.
  EXPECT_EQ(info->GetVal(info->VarInfoFromName("Posten.Betrag", 1), betrag), 100.25);
  EXPECT_EQ(info->GetVal(info->VarInfoFromName("Nr", 0), nr), 7);
  EXPECT_STREQ(info->VarInfoFromName("Name1", -1)->data, "Sieben");
  // A double read as a long is refused with a warning and read anyway by its size.
  short small = 0;
  // Here an INTEGER column is read into a short. The value is taken from the reference, and 7 fits
  // into both sizes.
  info->GetVal(info->VarInfoFromName("Nr", 0), small);
  EXPECT_EQ(small, 7);
}

}  // namespace
