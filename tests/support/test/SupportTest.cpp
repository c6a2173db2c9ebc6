// The shared test support does what its headers promise: a company over
// ODBC with seed sets, runs through kivhost with scripts of fragments, and
// golden files that name the line that differs.
#include <cstdlib>
#include <filesystem>

#include "kivtest/kivtest.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

TEST(TempDir, RemovesItselfWithEverythingInIt) {
  std::string path;
  {
    // The inner block destroys the folder before the check, so its path is copied out first.
    kivtest::TempDir temp;
    path = temp.path();
    temp.write("a/b/c.txt", "Inhalt");
    EXPECT_EQ(temp.read("a/b/c.txt"), "Inhalt");
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Company, SeedsRowsAndValuesOverOdbc) {
  kivtest::Company firma;
  EXPECT_EQ(firma.value("SELECT count(*) FROM Laender"), "0");
  firma.seed({"currencies", "posting-constants", "small-ledger"});
  EXPECT_THAT(firma.rows("SELECT Nr, Waehrung, HauswaehrungJN FROM Laender ORDER BY Nr"),
              ElementsAre("1 EUR 1", "2 EUR 0"));
  // ON 0 matches no row of Laender, so the left join keeps the row of Konstanten with a NULL
  // Waehrungstext, which shows as the word NULL after the blank.
  EXPECT_EQ(firma.value("SELECT FehlerKto, Waehrungstext FROM Konstanten LEFT JOIN Laender ON 0 WHERE Konstanten.Nr = 0"),
            "399999 NULL");
  // A query without rows gives "", which stays distinct from a NULL column.
  EXPECT_EQ(firma.value("SELECT Nr FROM Sachkonten WHERE Nr = 0"), "");
  // The first INSERT is valid by itself; only the shared transaction keeps row 9 out when the
  // second statement fails.
  EXPECT_THROW(firma.sql("INSERT INTO Laender (Nr) VALUES (9); INSERT INTO KeineTabelle VALUES (1);"),
               std::runtime_error);
  EXPECT_EQ(firma.value("SELECT count(*) FROM Laender WHERE Nr = 9"), "0") << "a failed script is rolled back whole";
  EXPECT_THROW(firma.seed({"no-such-set"}), std::runtime_error);
}

TEST(Company, DemoCompanyHasRowsTheEmptyOneLacks) {
  kivtest::Company leer;
  kivtest::Company demo(kivtest::Company::demo);
  EXPECT_NE(demo.value("SELECT count(*) FROM Sachkonten"), "0");
  EXPECT_EQ(leer.value("SELECT count(*) FROM Sachkonten"), "0");
}

TEST(ModuleRun, RunsAModuleWithAScriptOfFragments) {
  kivtest::Company firma;
  // A fragment without steps adds nothing to the script text, which is just the header line, but
  // its name still appears in the outline that the result carries.
  const kivtest::Script script{{"nichts zu tun", {}}};
  EXPECT_EQ(script.text(), "kiv-script 1\n");
  // The second value is given as s:zweiter and reaches the module as zweiter, without the prefix.
  const kivtest::RunResult lauf = kivtest::ModuleRun(firma, 90001).values("7", "s:zweiter").script(script).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("module-start id=90001 param=7 second=zweiter"));
  EXPECT_EQ(lauf.script, "nichts zu tun");

  // An id that cannot be run ends kivhost with status 4 and is named on standard error.
  const kivtest::RunResult fremd = kivtest::ModuleRun(firma, 99999).run();
  EXPECT_EQ(fremd.status, 4);
  EXPECT_THAT(fremd.err, HasSubstr("99999"));
}

TEST(ModuleRun, CallsALibraryEntry) {
  kivtest::Company firma;
  const kivtest::RunResult init = kivtest::ModuleRun::entry(firma, "Chartbase", "Init").run();
  ASSERT_EQ(init.status, 0) << init;
  EXPECT_THAT(init.lines, Contains(HasSubstr("entry-end library=Chartbase entry=Init")));
}

TEST(Golden, NamesTheFirstLineThatDiffersAndRewritesOnRequest) {
  kivtest::TempDir temp;
  const std::string golden = temp.write("golden/liste.txt", "Kopf\nZeile 1\nFuß\n");
  EXPECT_TRUE(kivtest::matchesGoldenFile("Kopf\nZeile 1\nFuß\n", golden));
  ::testing::AssertionResult differs = kivtest::matchesGoldenFile("Kopf\nZeile 2\nFuß\n", golden);
  EXPECT_FALSE(differs);
  EXPECT_THAT(differs.message(), HasSubstr("differs from line 2"));
  EXPECT_THAT(differs.message(), HasSubstr("actual: Zeile 2"));
  // Without the update variable, a missing golden file is a failure.
  EXPECT_FALSE(kivtest::matchesGoldenFile("x", temp / "golden/fehlt.txt"));

  // The variable holds for the whole process, so it is removed again before other comparisons,
  // which would otherwise rewrite their golden files. EXPECT_TRUE rather than ASSERT_TRUE lets the
  // test go on to unsetenv after a failure.
  setenv("KIV_UPDATE_GOLDEN", "1", 1);
  EXPECT_TRUE(kivtest::matchesGoldenFile("neu\n", golden));
  unsetenv("KIV_UPDATE_GOLDEN");
  EXPECT_EQ(kivtest::readFile(golden), "neu\n");
}

TEST(FakeHost, ServesTheCompanyAndAnswersBoxes) {
  kivtest::Company firma;
  {
    // The company is declared outside the block because it must outlive the host that serves its
    // connection.
    kivtest::FakeHost host(firma);
    kivtest::AnsweringDesktop desktop;
    // One answer for two boxes: the first box takes IDNO, the second finds the queue empty and
    // gets IDOK.
    desktop.answers = {IDNO};
    ASSERT_EQ(kiv::hostServices(), &host);
    EXPECT_TRUE(host.connection()->IsOpen());
    EXPECT_EQ(host.dataPath(), firma.folder() + "/");
    EXPECT_EQ(host.programDir(), kivtest::programFolder());
    // A refused start still records the id, so a test can check which modules the code asked for.
    EXPECT_FALSE(host.loadModule(10058, 0, 0, false));
    EXPECT_THAT(host.started, ElementsAre(10058));
    kiv::MessageBoxRequest box;
    box.text = "Wirklich?";
    EXPECT_EQ(kiv::desktop().messageBox(box), IDNO);
    EXPECT_EQ(kiv::desktop().messageBox(box), IDOK);
    // Taking the texts also forgets them, so the next look finds none.
    EXPECT_THAT(desktop.takeTexts(), ElementsAre("Wirklich?", "Wirklich?"));
    EXPECT_THAT(desktop.texts(), IsEmpty());
  }
  // The host takes itself out of the runtime when the block ends.
  EXPECT_EQ(kiv::hostServices(), nullptr);
}

}  // namespace
