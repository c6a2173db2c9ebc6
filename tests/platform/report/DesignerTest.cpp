// The engine's designer in this process, on a script: the starting layout
// of a missing file, the definitions it lists, and once per job.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Job.h"
#include "ProjectFile.h"
#include "ReportEngine.h"
#include "kivtest/ScriptedRun.h"
#include "kivtest/TempDir.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Closes the job on every way out of a scope, so each case starts with a job that has no
// definitions left from the one before.
struct OpenJob {
  OpenJob() : handle(LlJobOpen(0)) {}
  ~OpenJob() { LlJobClose(handle); }
  int handle;
};

TEST(ReportDesigner, AMissingFileStartsAsALayoutThatPassesTheCheck) {
  // The texts in shows must be in the written file and those in leaves must not. Of eight fields
  // F6 is still used and F7 is not, so the starting table stops at six. Without fields there is no
  // table at all.
  struct Case {
    const char* what;
    bool company;
    int fields;
    std::vector<std::string> shows, leaves;
  } cases[] = {
      {"eight fields and the company", true, 8,
       {"Text=\"Firma.Name1\"", "Text=\"\"Liste Neu\"\"", "Text=\"F6\"", "Text=\"\"F1\"\"", "Align=2,Width=30000"},
       {"Text=\"F7\""}},
      {"no fields, no company", false, 0, {"Identifier=Seitenkopf"}, {"Firma.Name1", "Type=Table"}},
  };
  for (const Case& c : cases) {
    kivtest::TempDir temp;
    std::string path = temp.path() + "/Neu.l13";
    OpenJob job;
    if (c.company) LlDefineVariableExtA(job.handle, "Firma.Name1", "Muster", LL_TEXT, nullptr);
    for (int i = 1; i <= c.fields; ++i)
      LlDefineFieldExtA(job.handle, ("F" + std::to_string(i)).c_str(), "1", i == 1 ? LL_NUMERIC : LL_TEXT, nullptr);
    // The script has to exist before the designer is opened, since LlDefineLayoutA returns only
    // after the window has closed. It runs the check, confirms its message and closes. The window
    // title keeps its inner quotes, while the layout's text drops them, as they would end the
    // string early.
    kivtest::ScriptedRun run(
        "expect-window 64202 caption=\"Liste \\\"Neu\\\"\"\nclick 102\nanswer ok text=\"Die Projektdatei ist in Ordnung.\"\n"
        "click 2\n");
    EXPECT_EQ(LlDefineLayoutA(job.handle, nullptr, "Liste \"Neu\"", LL_PROJECT_LIST, path.c_str()), 0) << c.what;
    run.desktop().finish();
    EXPECT_THAT(run.transcript(), Contains("file-written path=" + path)) << c.what;
    std::string text = kivtest::readFile(path);
    for (const std::string& s : c.shows) EXPECT_THAT(text, HasSubstr(s)) << c.what;
    for (const std::string& s : c.leaves) EXPECT_THAT(text, Not(HasSubstr(s))) << c.what;
  }
}

TEST(ReportDesigner, OncePerJobOnAnExistingFileItLeavesAsItIs) {
  kivtest::TempDir temp;
  // The content is a minimal project whose bytes are compared at the end.
  std::string path = temp.write("Kunden.001", "[Projekt]\nFormat=A4 hoch\n");
  OpenJob job;
  LlDefineVariableExtA(job.handle, "Datum", "2026-01-31", LL_DATE, nullptr);
  LlDefineFieldExtA(job.handle, "Aktiv", "1", LL_BOOLEAN, nullptr);
  LlDefineSortOrderStart(job.handle);
  LlDefineSortOrderA(job.handle, "Name1", "Name");
  LlDefineGroupingA(job.handle, "Name1", "0_1_M", "1 Stellen");
  // Each select step names a full list entry, so a definition that is missing or worded
  // differently stops the run. Escape leaves without saving.
  kivtest::ScriptedRun run(
      "expect-text 100 \"Projekt: " + path + "\"\nselect 1000 text=\"Variable Datum: Datum\"\n"
      "select 1000 text=\"Feld Aktiv: Ja/Nein\"\nselect 1000 text=\"Sortierung Name1: Name\"\n"
      "select 1000 text=\"Gruppierung Name1 0_1_M: 1 Stellen\"\nkey escape\n");
  EXPECT_EQ(LlDefineLayoutA(job.handle, nullptr, "Kunden", LL_PROJECT_LIST, path.c_str()), 0);
  // The job remembers that its designer has run, so a second call is refused even though the
  // window is closed. The script has no steps for another window.
  EXPECT_EQ(LlDefineLayoutA(job.handle, nullptr, "Kunden", LL_PROJECT_LIST, path.c_str()), LL_ERR_TASK_ACTIVE);
  run.desktop().finish();
  EXPECT_EQ(kivtest::readFile(path), "[Projekt]\nFormat=A4 hoch\n");
  EXPECT_THAT(run.transcript(), Not(Contains(HasSubstr("file-written"))));
  // A handle that was never opened gives a different error from a job that is already used up.
  EXPECT_EQ(LlDefineLayoutA(job.handle + 1, nullptr, "Kunden", LL_PROJECT_LIST, path.c_str()), LL_ERR_BAD_JOBHANDLE);
}

}  // namespace
