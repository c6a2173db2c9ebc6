// The company database as the host serves it: created with the schema by
// init, open before a library is attached, taken away and given back by a
// module, and refused when it does not fit the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CompanyDatabase.h"
#include "QlbDBCountSet.h"
#include "CompanyTest.h"
#include "kivtest/kivtest.h"

using ::testing::HasSubstr;
using ::testing::Not;

using kivtest::runKivhost;
using kivtest::TempDir;

namespace {

// Lets a test change the company's database directly, between init and the run.
class Database : public hosttest::CompanyTest {
 protected:
  // Opens a connection of its own for one statement. It closes at the end of the function, so
  // kivhost later finds the change stored and no connection of the test in its way.
  void execute(const std::string& sql) {
    CDatabase db;
    std::string error;
    ASSERT_TRUE(kiv::db::openDatabase(db, kiv::db::companyConnectString(company + "/kiv.db"), error)) << error;
    db.ExecuteSQL(sql.c_str());
  }
};

}  // namespace

// Compares the whole transcript, so the order counts: the library's attach line, which already
// reads rows, stands before module-start.
TEST_F(Database, OpenBeforeTheLibraryIsAttachedAndRestoredAfterAModuleClosedIt) {
  auto run = runKivhost({"run", company, "90010"});
  ASSERT_EQ(run.status, 0) << run.err;
  // One row per schema file applied by init.
  size_t files = 0;
  // Counts the schema files instead of naming a number, so a new schema file needs no change here.
  // The comparison adds 1 or 0: three .sql files and a text file give 3.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KIV_SOURCE_DIR) + "/data/schema"))
    files += entry.path().extension() == ".sql";
  const std::string versions = std::to_string(files);
  // rows=-1 marks a read without a connection, first after the module closed it and again after a
  // refused attempt. The restored connection must see the same rows as at the start.
  std::vector<std::string> expected{
      "probe attach=Hostattach rows=" + versions,
      "module-start id=90010 param=0 second=0",
      "probe closed=1 rows=-1",
      "probe refused=1 rows=-1",
      "probe restored=1 rows=" + versions,
      "module-end id=90010 result=0",
  };
  EXPECT_EQ(run.lines(), expected);
}

// The cases share one company and build on each other. The empty file has to come last, because
// the other case inserts into a table that an emptied database no longer has.
TEST_F(Database, DatabaseThatDoesNotFitTheProgramIsRefusedAndKept) {
  struct Case {
    std::string what;
    std::function<void()> prepare;
    std::string message;
  };
  const Case cases[] = {
      {"newer schema", [&] { execute("INSERT INTO kiv_schema_version (version, file) VALUES (999, 'later.sql')"); },
       "Version 999"},
      {"empty file", [&] { kivtest::writeFile(company + "/kiv.db", ""); }, "leer"},
  };
  for (const Case& c : cases) {
    c.prepare();
    // Taken after prepare, so that only changes by the refused run count, a repaired or replaced
    // database among them.
    std::string before = kivtest::snapshot(temp.path());
    auto run = runKivhost({"run", company, "90001"});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_THAT(run.err, HasSubstr(c.message)) << c.what << ": " << run.err;
    EXPECT_THAT(run.out, Not(HasSubstr("module-start"))) << c.what;
    EXPECT_EQ(kivtest::snapshot(temp.path()), before) << c.what;
  }
}

// The case without --demo is the counterpart: it shows that the accounts come from the demo data
// and not from the schema. Each pass needs its own folder, since init refuses an existing company.
TEST(DemoCompany, InitFillsTheDemoCompanyOnlyWhenAsked) {
  for (bool demo : {true, false}) {
    TempDir temp;
    std::string company = temp / "firma";
    std::vector<std::string> words{"init", company};
    if (demo) words.push_back("--demo");
    auto init = runKivhost(words);
    ASSERT_EQ(init.status, 0) << init.err;

    CDatabase db;
    std::string error;
    ASSERT_TRUE(kiv::db::openDatabase(db, kiv::db::companyConnectString(company + "/kiv.db"), error)) << error;
    QlbDBCountSet accounts(&db, "Sachkonten");
    long count = accounts.GetNumRecords();
    if (demo) EXPECT_GT(count, 0);
    else EXPECT_EQ(count, 0);
  }
}

// A program folder whose data lacks the demo company: init --demo fails and
// leaves no half-built company behind.
TEST(DemoCompany, FailedFillLeavesNothing) {
  TempDir program;
  // Works on a copy, so the demo folder can be removed without harming the real program folder.
  // KIV_PROGRAM_DIR then points the run at the copy.
  std::filesystem::copy(std::string(KIV_PROGRAM_DIR) + "/data", program / "data", std::filesystem::copy_options::recursive);
  std::filesystem::remove_all(program / "data/demo");
  TempDir temp;
  auto init = runKivhost({"init", temp / "firma", "--demo"}, {{"KIV_PROGRAM_DIR", program.path()}});
  EXPECT_EQ(init.status, 1) << init.err;
  EXPECT_THAT(init.err, HasSubstr("Demo")) << init.err;
  // Looks at the parent folder, so a half-built folder under another name beside "firma" would be
  // found as well.
  EXPECT_TRUE(std::filesystem::is_empty(temp.path())) << kivtest::snapshot(temp.path());
}
