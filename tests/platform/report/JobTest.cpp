/*
 * Checks that a report job hands out definitions only while it is open, and that project text is
 * parsed and then checked against those definitions. Each fixture test opens a job, fills it with
 * variables, fields, a sort order and a grouping, writes text to a temporary file, reads it into a
 * ProjectFile and passes that to checkProject with the job's definitions. Reading or checking
 * stops at the first error, which carries a code, a line and a text. Since a second open job is
 * refused, each test has to close its own before the next one starts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Job.h"
#include "kivtest/TempDir.h"
#include "ProjectFile.h"
#include "ReportEngine.h"

namespace {

TEST(ReportJob, OneJobAtATimeAndOnlyItsHandleCounts) {
  int job = LlJobOpen(0);
  ASSERT_GT(job, 0);
  EXPECT_EQ(LlJobOpen(0), LL_ERR_ONLY_ONE_JOB);
  // A number that no open job owns is refused, even though a job is open.
  EXPECT_EQ(LlDefineVariableA(job + 1, "A", "1"), LL_ERR_BAD_JOBHANDLE);
  EXPECT_EQ(LlSetOption(job, LL_OPTION_CALLBACKPARAMETER, 4711), 0);
  EXPECT_EQ(LlGetOption(job, LL_OPTION_CALLBACKPARAMETER), 4711);
  EXPECT_EQ(LlSetFileExtensionsA(job, LL_PROJECT_LIST, "l13", "m13", "n13"), 0);
  // A grouping belongs to a sort order that must already exist; the same call succeeds below, once
  // "Nr" has been defined.
  EXPECT_EQ(LlDefineGroupingA(job, "Nr", "Keine_0", "Keine Gruppierung"), LL_ERR_UNKNOWN_SORTORDER);
  LlDefineSortOrderStart(job);
  EXPECT_EQ(LlDefineSortOrderA(job, "Nr", "Nr"), 0);
  EXPECT_EQ(LlDefineGroupingA(job, "Nr", "Keine_0", "Keine Gruppierung"), 0);
  EXPECT_EQ(LlDefineGroupingA(job, "Nr", "0_1_M", "1 Stellen (mit Seitenumbruch)"), 0);
  // The definitions belong to the open job: after LlJobClose the same handle yields null, so this
  // pointer must not be used past the close.
  const kiv::report::JobDefinitions* defs = kiv::report::definitions(job);
  ASSERT_NE(defs, nullptr);
  ASSERT_NE(defs->sortOrder("Nr"), nullptr);
  EXPECT_EQ(defs->sortOrder("Nr")->groupings.size(), 2u);
  EXPECT_EQ(LlJobClose(job), 0);
  EXPECT_EQ(kiv::report::definitions(job), nullptr);
  int next = LlJobOpen(0);
  // Handles grow instead of being reused, so a handle kept from the closed job cannot reach the
  // new one.
  EXPECT_GT(next, job);
  LlJobClose(next);
}

// A job as the list of journal rows defines it.
class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    job = LlJobOpen(0);
    LlDefineVariableA(job, "Firma.Name1", "Muster");
    LlDefineVariableExtA(job, "SeitenNr", "1", LL_NUMERIC, nullptr);
    LlDefineVariableExtA(job, "LetzteSeite", "0", LL_BOOLEAN, nullptr);
    LlDefineVariableExtA(job, "Buchungsperiode", "3", LL_NUMERIC, nullptr);
    // Fields are kept apart from variables: Buchungsnr is only a field, so a text object that
    // names it fails as unknown, while a table column may use it. Buchungsperiode is defined as
    // both.
    for (const char* f : {"Buchungsnr", "Sollbetrag", "Summe_Spalte02", "Buchungsperiode"})
      LlDefineFieldExtA(job, f, "1", LL_NUMERIC, nullptr);
    // The sort order comes before its grouping, because a grouping for an unknown sort order is
    // rejected.
    LlDefineSortOrderA(job, "Buchungsperiode", "Buchungsperiode");
    LlDefineGroupingA(job, "Buchungsperiode", "5_2_M", "2 Stellen (mit Seitenumbruch)");
    path = temp / "projekt.l13";
  }
  void TearDown() override { LlJobClose(job); }
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything reads it. Binary mode keeps the line endings exactly as the test spells them.
  void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // "ok", or the code, line and text of the first error.
  std::string readAndCheck(const std::string& text) {
    // Reading comes first and a failure there skips the check, so checkProject never sees a
    // half-read project and the reported error is that of the first step to fail.
    write(text);
    kiv::report::ProjectFile project;
    kiv::report::ProjectError error;
    if (!kiv::report::readProjectFile(path, project, error) ||
        !kiv::report::checkProject(*kiv::report::definitions(job), project, error))
      return std::to_string(error.code) + " line " + std::to_string(error.line) + ": " + error.text;
    return "ok";
  }

  kivtest::TempDir temp;
  int job = 0;
  std::string path;
};

const std::string head =
    "[Projekt]\nFormat=A4 hoch\nSortierung=Buchungsperiode\nGruppierung=5_2_M\nFilter=Buchungsperiode >= 11\n"
    " DefFont={(0,0,0),9,0,0,0,0,400,0,0,0,0,0,0,0,0,Arial}\n";
// Six lines, 7 to 12 after head, so an appended line is number 13. The outer quotes of Text=
// delimit the expression and the inner ones belong to it: Text=""Journal "+Firma.Name1" yields
// "Journal "+Firma.Name1 with its literal still quoted.
const std::string header =
    "[Object]\n Identifier=Seitenkopf\n Type=Text\n Rect=(15000,10000,195000,25000)\n Bedingung=SeitenNr = 1\n"
    " Line=Align=0,Text=\"\"Journal \"+Firma.Name1\"\n";
// Thirteen lines, the first ending in CR LF and the others in LF, so the reader has to accept both
// in one file.
const std::string table =
    "[Object]\r\n Identifier=Liste\n Type=Table\n Rect=(15000,30000,195000,282000)\n [Columns]\n  {Daten\n"
    "   Align=2,Width=18000,Text=\"Buchungsnr\"\n"
    "   Align=2,Width=25000,Format=\"#,##0.00\",Text=\"Sollbetrag\"\n  }\n"
    "  {Fuss,Bedingung=LetzteSeite\n   Align=0,Width=18000,Text=\"\"Summe\"\"\n"
    "   Align=2,Width=25000,Format=\"#,##0.00\",Text=\"Summe_Spalte02\"\n  }\n";

TEST_F(ProjectTest, TheFormatIsReadWhole) {
  write(head + header + table);
  kiv::report::ProjectFile project;
  kiv::report::ProjectError error;
  ASSERT_TRUE(kiv::report::readProjectFile(path, project, error)) << error.text;
  ASSERT_EQ(project.objects.size(), 2u);
  EXPECT_EQ(project.sortOrder, "Buchungsperiode");
  EXPECT_EQ(project.defFont, "{(0,0,0),9,0,0,0,0,400,0,0,0,0,0,0,0,0,Arial}");
  const kiv::report::ProjectObject& text = project.objects[0];
  EXPECT_EQ(text.rect.right, 195000);
  ASSERT_EQ(text.lines.size(), 1u);
  EXPECT_EQ(text.lines[0].text, "\"Journal \"+Firma.Name1");
  const kiv::report::ProjectObject* list = project.table();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->blocks.size(), 2u);
  EXPECT_EQ(list->blocks[0].columns[1].format, "#,##0.00");
  EXPECT_EQ(list->blocks[0].columns[1].width, 25000);
  EXPECT_EQ(list->blocks[1].condition, "LetzteSeite");
  EXPECT_EQ(list->blocks[1].columns[0].text, "\"Summe\"");
  EXPECT_TRUE(kiv::report::checkProject(*kiv::report::definitions(job), project, error)) << error.text;
}

TEST_F(ProjectTest, TheFirstErrorWithItsLine) {
  std::string wrapped = "   Align=0,Width=1000,Umbruch=1,Text=\"Buchungsnr\"\n";
  struct Case {
    std::string text;
    std::string result;
  } cases[] = {
      {head + header + table, "ok"},
      {"[Object]\n", "-24 line 1: die Datei beginnt mit [Projekt]"},
      {head + "Format=A5\n", "-24 line 7: Format ist \"A4 hoch\" oder \"A4 quer\""},
      {head + " DefFont={x}\n", "-24 line 7: eine Datei hat nur ein DefFont="},
      {head + header + " Line=Align=3,Text=\"1\"\n", "-24 line 13: Align ist 0, 2 oder 6"},
      {head + header + " Line=Text=\"1\"\n", "-24 line 13: eine Zeile beginnt mit Align="},
      {head + "[Object]\n Identifier=X\n Type=Kreis\n", "-24 line 9: Type ist Text, Linie oder Table"},
      {head + "[Object]\n Type=Linie\n Rect=(0,0,10,10)\n", "-24 line 7: das Objekt hat kein Identifier="},
      {head + table + table, "-34 line 22: ein Projekt hat höchstens eine Tabelle"},
      {head + table.substr(0, table.find("  {Daten")) + "  {Fuss\n   Align=0,Text=\"1\"\n  }\n",
       "-24 line 12: die Datenzeile {Daten steht als erste und nur einmal"},
      {head + table.substr(0, table.find("  {Daten")) + "  {Daten\n" + wrapped + "  }\n",
       "-24 line 13: eine Spalte mit Umbruch=1 zeigt einen Text (ihr Ausdruck enthält das Wort Text)"},
      {head + header + " Line=Align=0,Text=\"Buchungsnr\"\n",
       "-23 line 13: \"Buchungsnr\": unbekannter Name \"Buchungsnr\" an Stelle 1"},
      {head + header + " Bedingung=SeitenNr = \n", "-23 line 13: \"SeitenNr = \": der Ausdruck endet zu früh an Stelle 12"},
      {"[Projekt]\nSortierung=Nr\n", "-37 line 2: die Sortierung \"Nr\" ist nicht definiert"},
      {"[Projekt]\nSortierung=Buchungsperiode\nGruppierung=5_3_O\n",
       "-37 line 3: die Gruppierung \"5_3_O\" gehört nicht zur Sortierung \"Buchungsperiode\""},
      {"[Projekt]\nGruppierung=5_2_M\n", "-37 line 2: eine Gruppierung braucht eine Sortierung"},
      {"[Projekt]\n" + std::string(512, 'x') + "\n", "-24 line 2: die Zeile ist länger als 511 Zeichen"},
  };
  for (const Case& c : cases) EXPECT_EQ(readAndCheck(c.text), c.result) << c.text;
  kiv::report::ProjectFile project;
  kiv::report::ProjectError error;
  // A file that does not exist has its own code, distinct from the format errors above.
  EXPECT_FALSE(kiv::report::readProjectFile(path + ".fehlt", project, error));
  EXPECT_EQ(error.code, LL_ERR_NO_PROJECT);
}

}  // namespace
