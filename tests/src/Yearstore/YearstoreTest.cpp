// The archive viewer driven through kivhost as a user runs it: which archived
// years it lists, and that each print runs on the archive's database, read
// only, with the company's connection back afterwards. The evaluations it
// starts are stand-ins that record what they see (tests/src/Yearstore/probe).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "kivtest/kivtest.h"

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace fs = std::filesystem;

namespace {

// Checking the caption as well as the number makes a script stop at once if another window comes
// up first.
const kivtest::Fragment viewer{"the archive viewer", {"expect-window 12402 caption=FIBU-Archive"}};
const kivtest::Fragment schliessen{"close", {"expect-window 12402", "click 2"}};

// Chooses by the text of the line, so the step does not depend on how many archives are listed.
kivtest::Fragment waehle(const std::string& archiv) { return {"choose " + archiv, {"select 1006 text=" + archiv}}; }
kivtest::Fragment drucke(int knopf) { return {"print " + std::to_string(knopf), {"click " + std::to_string(knopf)}}; }

// The viewer started by the probe module 90060, which looks at the host's
// connection before and after it.
kivtest::RunResult lauf(kivtest::Company& firma, const kivtest::Script& script, int32_t modul = 90060) {
  // Tests that pass 10206 start the viewer directly and get no "vorher" and "nachher" lines, since
  // those come from the probe module around it.
  return kivtest::ModuleRun(firma, modul).environment("KIV_EXTRA_MODULES", ARCHIVPROBE_DIR).script(script).run();
}

// Returns the first line of this probe. A missing one gives a text that matches no expectation and
// shows in the failure which probe did not report.
std::string sonde(const std::vector<std::string>& lines, const std::string& id) {
  // The blank behind the id keeps 1030 from matching 10301.
  for (const std::string& line : lines)
    if (line.starts_with("probe id=" + id + " ")) return line;
  return "no probe " + id;
}

void setzeDateiname(kivtest::Company& firma, const std::string& name) {
  std::string ini = kivtest::readFile(firma.folder() + "/app.ini");
  // The 20 characters are the length of the text searched for, "DsnDBFileName=kiv.db". An app.ini
  // without it makes replace throw.
  ini.replace(ini.find("DsnDBFileName=kiv.db"), 20, "DsnDBFileName=" + name);
  kivtest::writeFile(firma.folder() + "/app.ini", ini);
}

TEST(Yearstore, ListsTheArchiveFoldersInNameOrderWithTheFirstSelected) {
  kivtest::Company firma;
  // The folders are created out of order and in mixed case. "Archiv" lacks the prefix, and
  // FIBU2001 below is a file and not a folder, so neither may be listed.
  for (const char* ordner : {"FIBU1999", "fibu2000", "FIBU.old", "FIBU1998", "Archiv"})
    fs::create_directory(firma.folder() + "/" + ordner);
  kivtest::writeFile(firma.folder() + "/FIBU2001", "keine Ablage\n");
  kivtest::Script script{viewer, {"the first line is selected", {"expect-text 1006 FIBU.old"}}};
  // Index 0 is FIBU.old, checked as the selection at the start: '.' sorts before the digits. The
  // case of fibu2000 does not move it, so it follows FIBU1999 at index 3.
  int zeile = 1;
  for (const char* archiv : {"FIBU1998", "FIBU1999", "fibu2000"})
    script.then({std::string("line ") + archiv,
                 {"select 1006 index=" + std::to_string(zeile++), std::string("expect-text 1006 ") + archiv}});
  auto result = lauf(firma, script.then(schliessen), 10206);
  ASSERT_EQ(result.status, 0) << result;

  // Four lines have the indexes 0 to 3. Choosing index 4 must fail, which proves that nothing else
  // was listed; status 5 is how the run reports a step it could not carry out.
  auto fuenfte = lauf(firma, {viewer, {"a fifth line", {"select 1006 index=4"}}}, 10206);
  EXPECT_EQ(fuenfte.status, 5) << fuenfte;
}

TEST(Yearstore, WithoutArchivesTheViewerSaysSoAndCloses) {
  kivtest::Company firma;
  // The script never expects window 12402: answering the message is all there is to do, and the
  // module still ends normally with result 0.
  auto result = lauf(firma, {{"the message", {"answer ok text=\"Für diesen Mandanten existieren keine Fibu-Archive.\""}}},
                     10206);
  ASSERT_EQ(result.status, 0) << result;
  // The dialog ends before it is shown.
  EXPECT_THAT(result.lines, Not(Contains(StartsWith("window-open id=12402")))) << result;
  EXPECT_THAT(result.lines, Contains("module-end id=10206 result=0")) << result;
}

TEST(Yearstore, EachPrintRunsOnTheArchiveReadOnlyAndTheCompanysConnectionComesBack) {
  kivtest::Company demo(kivtest::Company::demo);
  // Three prints in one run also show that the connection is changed and restored between clicks,
  // not just once at the end.
  auto result = lauf(demo, {viewer, drucke(1001), drucke(1003), drucke(1004), schliessen});
  ASSERT_EQ(result.status, 0) << result;
  // The same text is expected before and after the viewer. It includes write=written, so a
  // connection that came back read-only would fail although its path is right.
  const std::string firma = "database=" + demo.folder() + "/kiv.db jahr=2026 journal=0 write=written";
  EXPECT_EQ(sonde(result.lines, "vorher"), "probe id=vorher launch=0 " + firma);
  // In the order of the clicks: 1001 starts 10301, 1003 starts 10302 and 1004 starts 10303. Year
  // 2025 and journal 13 come from the archive, where the company has 2026 and 0.
  for (const char* id : {"10301", "10302", "10303"}) {
    std::string zeile = sonde(result.lines, id);
    EXPECT_THAT(zeile, StartsWith(std::string("probe id=") + id + " launch=1 database=")) << zeile;
    EXPECT_THAT(zeile, AllOf(HasSubstr(demo.folder() + "/FIBU2025/kiv.db"),
                             HasSubstr("jahr=2025 journal=13 write=readonly")))
        << zeile;
  }
  EXPECT_EQ(sonde(result.lines, "nachher"), "probe id=nachher launch=0 " + firma);
}

TEST(Yearstore, TheJournalListIsPrintedFromTheArchive) {
  kivtest::Company demo(kivtest::Company::demo);
  auto result = lauf(demo, {viewer, drucke(1002), schliessen});
  ASSERT_EQ(result.status, 0) << result;
  // The journal list goes to a print worker instead of a module. The ending l13 agrees with
  // journal=13 of the archive, where the company's own number would be 0.
  EXPECT_THAT(result.lines, Contains(AllOf(StartsWith("probe worker=1011 file="), HasSubstr("Journal.l13")))) << result;
  std::string zeile = sonde(result.lines, "1011");
  EXPECT_THAT(zeile, AllOf(HasSubstr(demo.folder() + "/FIBU2025/kiv.db"), HasSubstr("jahr=2025 journal=13 write=readonly")))
      << zeile;
  EXPECT_THAT(sonde(result.lines, "nachher"), HasSubstr("database=" + demo.folder() + "/kiv.db jahr=2026"));
}

TEST(Yearstore, TheJournalListOfTheArchiveIsAPdfOfTheArchivedYear) {
  kivtest::Company demo(kivtest::Company::demo);
  // the program's own print worker, no stand-in
  auto result = kivtest::ModuleRun(demo, 10206)
                    .environment("KIV_EXTRA_MODULES", "")
                    .today("2026-12-31")
                    .script({viewer, drucke(1002), {"the print options", {"expect-window 64200", "click 1"}},
                             schliessen})
                    .run();
  ASSERT_EQ(result.status, 0) << result;
  // The file lands in the output folder of the company, not in that of the archive.
  const std::string pdf = demo.folder() + "/output/Journal-1.pdf";
  EXPECT_THAT(result.lines, Contains("file-written path=" + pdf)) << result;
  const std::string text = kivtest::pdfText(pdf);
  EXPECT_THAT(text, HasSubstr("Rechnung 2025-101 Hahn & Partner"));
  EXPECT_THAT(text, HasSubstr("01.01.2025"));
  // The run's date is 2026-12-31, so a date of that day printed as 31.12.2026 would fail here as
  // well.
  EXPECT_THAT(text, ::testing::Not(HasSubstr(".2026"))) << "no row of the company's own year";
  // An empty journal in the company means that the rows found in the PDF cannot have come from it.
  EXPECT_EQ(demo.value("SELECT count(*) FROM Journal"), "0") << "the company's journal stays empty";
}

TEST(Yearstore, RevenueSurplusClientsHaveNoBalanceSheetAndNoProfitAndLoss) {
  kivtest::Company demo(kivtest::Company::demo);
  demo.sql("UPDATE Konstanten SET EinnahmeUeberschuss = 1 WHERE Nr = 0;");
  for (int knopf : {1003, 1004}) {
    // The script ends with the click, because the run stops at a disabled button and would not
    // reach a closing step.
    auto result = lauf(demo, {viewer, drucke(knopf)}, 10206);
    EXPECT_EQ(result.status, 5) << result;
    EXPECT_THAT(result.err, HasSubstr("disabled")) << result;
  }
  // The account statements stay available to such clients, so the button is not locked along with
  // the other two.
  auto auszuege = lauf(demo, {viewer, drucke(1001), schliessen}, 10206);
  ASSERT_EQ(auszuege.status, 0) << auszuege;
  EXPECT_THAT(auszuege.lines, Contains(StartsWith("probe id=10301 launch=1 "))) << auszuege;
}

TEST(Yearstore, AFolderGoneBeforeTheClickStartsNothingAndLeavesTheConnection) {
  kivtest::Company demo(kivtest::Company::demo);
  // The copy has to exist before the viewer starts, so that FIBU2024 is in the list and can still
  // be chosen once its folder is gone.
  fs::copy(demo.folder() + "/FIBU2025", demo.folder() + "/FIBU2024", fs::copy_options::recursive);
  // The balance sheet's stand-in takes FIBU2024 away while it runs.
  auto result = lauf(demo, {viewer, waehle("FIBU2025"), drucke(1003), waehle("FIBU2024"), drucke(1001), schliessen});
  ASSERT_EQ(result.status, 0) << result;
  EXPECT_THAT(result.lines, Contains(StartsWith("module-start id=10302 ")));
  EXPECT_THAT(result.lines, Not(Contains(StartsWith("module-start id=10301 ")))) << result;
  EXPECT_THAT(sonde(result.lines, "nachher"), HasSubstr("database=" + demo.folder() + "/kiv.db jahr=2026"));
}

TEST(Yearstore, AnArchiveTheDriverCannotOpenStartsNothingAndLeavesTheConnection) {
  struct Fall {
    const char* name;
    std::string dateiname;
    std::string ordner;
    std::string meldung;
  };
  // The first two cases fail when connecting. In the third the ';' would end the path inside a
  // connection string and begin a new entry, and it is refused with an internal error instead. The
  // transcript doubles backslashes and so does the C++ literal, hence four of them.
  const Fall faelle[] = {
      {"no file name", "", "FIBU2025", "connect-error "},
      {"a file that is not there", "fehlt.db", "FIBU2025", "connect-error "},
      {"a ';' in the folder", "kiv.db", "FIBU;UID=x", "internal-error source=\"StaticLow\\\\Connect\""},
  };
  for (const Fall& fall : faelle) {
    // Each case changes app.ini or renames the archive, so each one starts from a fresh demo
    // company.
    kivtest::Company demo(kivtest::Company::demo);
    // The entry decides the file looked for in the archive; the company's own connection is still
    // expected on kiv.db below.
    setzeDateiname(demo, fall.dateiname);
    if (fall.ordner != "FIBU2025") fs::rename(demo.folder() + "/FIBU2025", demo.folder() + "/" + fall.ordner);
    auto result = lauf(demo, {viewer, drucke(1001), schliessen});
    // A failed connection is no failure of the run: the viewer stays open and the closing step
    // still finds it.
    ASSERT_EQ(result.status, 0) << fall.name << result;
    EXPECT_THAT(result.lines, Contains(StartsWith(fall.meldung))) << fall.name << result;
    EXPECT_THAT(result.lines, Not(Contains(StartsWith("module-start id=10301 ")))) << fall.name << result;
    EXPECT_THAT(sonde(result.lines, "nachher"), HasSubstr("database=" + demo.folder() + "/kiv.db jahr=2026"))
        << fall.name;
    // Opening must not create what it does not find, or an empty database would be left in the
    // archive.
    EXPECT_FALSE(fs::exists(demo.folder() + "/" + fall.ordner + "/fehlt.db")) << fall.name;
  }
}

TEST(Yearstore, TheBatchScriptOfTheDocumentationPrintsOnTheArchive) {
  kivtest::Company demo(kivtest::Company::demo);
  auto result = kivtest::runProgram("bash", {KIV_SOURCE_DIR "/docs/archiv.sh", demo.folder(), "FIBU2025", "kontoauszuege"},
                                    {{"KIVHOST", kivtest::programFolder() + "kivhost"},
                                     {"KIV_EXTRA_MODULES", ARCHIVPROBE_DIR}});
  ASSERT_EQ(result.status, 0) << result;
  // The batch way shows its read-only access in the path itself, as ?mode=ro.
  EXPECT_THAT(sonde(result.lines(), "10301"), HasSubstr("/FIBU2025/kiv.db?mode=ro jahr=2025 journal=13"));
}

}  // namespace
