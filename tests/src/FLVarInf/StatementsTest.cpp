/*
 * Follows a join entry from its definitions to the SQL statement and the rows read with it. Tests
 * on the fixture call define(), which reads the entry, opens a report-engine job and defines its
 * columns. They then open the plan's VarSet with these columns, the sums, the select and the
 * filter, or check the definitions against a layout. Only one job can be open at a time, so a plan
 * has to be released before the next one is opened. The type and error codes of the engine are
 * checked without a company.
 */
#include <gmock/gmock.h>

#include <string>

#include "FieldvarsFixture.h"
#include "AppGetConnect.h"
#include "ReportEngine.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Takes the demo company in place of the fixture's empty one, because the tests read its rows, its
// join entries and the layouts in its Listen folder.
class Statements : public fieldvars::Fixture {
 protected:
  Statements() : Fixture(kivtest::Company::demo) {}
};

TEST_F(Statements, EscapesEmptyFromAndLongColumnLists) {
  auto plan = define(3, true);
  ASSERT_TRUE(plan);
  VarSet& set = *plan->dataSet;
  ASSERT_TRUE(set.Open(plan->vars, plan->definedCount, plan->sums, plan->select, plan->filter));
  // EscapeScan tells whether the statement built last has an {oj ...} join, so it has to be asked
  // before BuildSelect makes another one.
  EXPECT_TRUE(set.EscapeScan());
  EXPECT_THAT(std::string(set.GetSQL()), HasSubstr("FROM {oj Sachkonten LEFT OUTER JOIN Umsatz"));
  EXPECT_FALSE(set.IsEOF());
  CString sql;
  // With an empty select text the FROM part falls back to the entry's table names, divided by
  // commas. That statement has no escape, so EscapeScan turns false.
  set.BuildSelect(sql, "", true);
  EXPECT_STREQ(sql, "SELECT COUNT(*) FROM Sachkonten, Umsatz");
  EXPECT_FALSE(set.EscapeScan());
  // set refers to an object held by the plan, so it is closed first and must not be touched after
  // the reset.
  set.Close();
  plan.reset();

  // Column names beyond 10,240 characters still make one statement.
  static VAR_INFO many[901] = {};
  TableInfo tables;
  tables.numTables = 1;
  std::snprintf(tables.tableName[0], sizeof tables.tableName[0], "Journal");
  // Each name has 11 characters and is followed by a comma and a blank, so 900 of them come to
  // about 11,700 characters, well over the 10,240.
  for (int i = 0; i < 900; ++i) many[i] = VAR_INFO{"Bezeichnung", 12, 61, 0, nullptr, 0};
  VarSet wide(&tables, Qlb_AppGetConnect());
  ASSERT_TRUE(wide.Open(many, 900, nullptr, "Sachkonten", ""));
  std::string text = wide.GetSQL().str();
  EXPECT_GT(text.size(), 10240u);
  EXPECT_THAT(text, testing::EndsWith("Bezeichnung FROM Sachkonten"));
  EXPECT_FALSE(wide.IsEOF());
}

TEST(EngineCodes, TypesAndErrors) {
  kivtest::AnsweringDesktop desktop;
  struct Case {
    QLB_SQL_TYPE sql;
    // The last type, 3, has no counterpart in the engine and gives -1.
    long engine;
  } types[] = {{4, LL_NUMERIC}, {5, LL_NUMERIC}, {8, LL_NUMERIC}, {9, LL_DATE}, {11, LL_DATE},
               {12, LL_TEXT},   {-1, LL_TEXT},   {-7, LL_BOOLEAN}, {3, -1}};
  for (const Case& c : types) EXPECT_EQ(LL::GetType(c.sql), c.engine) << c.sql;
  struct Error {
    int code;
    bool error;
    const char* text;
  } errors[] = {{0, false, nullptr},
                {-998, false, nullptr},
                {-99, true, nullptr},
                {-13, true, "!Berichtsausgabe Fehler -13: Nur ein Job je Anwendung kann geöffnet werden."},
                {-35, true, "!Berichtsausgabe Fehler -35: Variable (Feld) konnte nicht gefunden werden."},
                {-500, true, "!Berichtsausgabe Fehler -500: Zu diesem Fehler existiert keine Beschreibung."}};
  for (const Error& e : errors) {
    EXPECT_EQ(LL::HandleError(e.code), e.error) << e.code;
    // Taking the texts also empties the list, so each code is compared with its own box only.
    std::vector<std::string> shown = desktop.takeTexts();
    // The leading "!" only sets the kind of box and is not part of the text shown, so it is cut
    // off before comparing.
    if (e.text) EXPECT_THAT(shown, ElementsAre(std::string(e.text).substr(1))) << e.code;
    else EXPECT_TRUE(shown.empty()) << e.code;
  }
  EXPECT_FALSE(LL::HandleWarning(5));
  EXPECT_TRUE(desktop.takeTexts().empty());
}

TEST_F(Statements, ASecondJobIsRefusedBeforeTheEngineIsAsked) {
  auto first = define(-13, true);
  ASSERT_TRUE(first);
  JoinInfo entry("Ljoins.ini");
  entry.projectType = JOBTYPE_LIST;
  ASSERT_TRUE(entry.GetInfo(-14, 0));
  VarInfo second(entry, true);
  QlbStat stat;
  EXPECT_FALSE(second.Open(stat, nullptr, JOBTYPE_LIST, 2, "l14", "m14", "n14", false));
  EXPECT_THAT(desktop.takeTexts(), ElementsAre(HasSubstr("Sitzung ist bereits aktiv")));
  // Releasing the first job frees the session. The same VarInfo then opens, so a refused Open has
  // left it usable.
  first.reset();
  EXPECT_TRUE(second.Open(stat, nullptr, JOBTYPE_LIST, 2, "l14", "m14", "n14", false));
}

// Each layout the program brings passes the check against its list on the demo company.
TEST_F(Statements, TheShippedLayoutsPassTheCheck) {
  struct Layout {
    int joinId;
    const char* file;
  } layouts[] = {{1, "Kunden.001"}, {2, "Lieferanten.002"}, {3, "Kontenplan.003"}, {-13, "Journal.l13"},
                 {-14, "Buchungsstapel.l14"}};
  for (const Layout& l : layouts) {
    // The job ends with info at the close of each pass, which lets the next layout open its own.
    auto info = define(l.joinId, true);
    ASSERT_TRUE(info) << l.file;
    // Layouts can use the company's data and the page numbers as well as the columns, so both are
    // defined before the check looks up names.
    ASSERT_TRUE(info->DefineCompanyVars());
    ASSERT_TRUE(info->DefineCurAndLastPage(1, false));
    kiv::report::ProjectFile project;
    kiv::report::ProjectError error;
    std::string path = company.folder() + "/Listen/" + l.file;
    ASSERT_TRUE(kiv::report::readProjectFile(path, project, error)) << kiv::report::describe(error, path);
    EXPECT_TRUE(kiv::report::checkProject(defs(*info), project, error)) << kiv::report::describe(error, path);
  }
}

}  // namespace

namespace {
TEST_F(Statements, RowsFollowEachOtherThroughTheLookAhead) {
  auto plan = define(-14, true);
  ASSERT_TRUE(plan);
  VarSet& set = *plan->dataSet;
  ASSERT_TRUE(set.Open(plan->vars, plan->definedCount, plan->sums, plan->select, plan->filter));
  VAR_INFO* nr = plan->VarInfoFromName("Nr", 0);
  std::vector<long> seen;
  // Open has already read the first row. This call hands it to the buffers, and it is not
  // recorded.
  set.PrepareBuffersForFetch();
  for (int i = 0; i < 3; ++i) {
    long v = 0;
    // MoveNext alone does not change what GetVal reads; the row arrives with the
    // PrepareBuffersForFetch after it. With row 1 taken before the loop, the three passes see 2, 3
    // and 4.
    set.MoveNext();
    set.PrepareBuffersForFetch();
    seen.push_back(plan->GetVal(nr, v));
  }
  EXPECT_THAT(seen, ElementsAre(2, 3, 4));
}
}  // namespace
