// The list and form selections (modules 9 to 12) and the direct print, run
// through kivhost on the demo company, with a test worker in place of the
// print and designer workers that shows what it was handed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kivtest/Company.h"
#include "kivtest/ModuleRun.h"
#include "kivtest/TempDir.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Waits for the selection dialog and picks an entry of its list by title, so a script does not
// depend on the sort order.
kivtest::Fragment listDialog(const char* entry) {
  return {"choose the list", {"expect-window 30123", std::string("select 1000 text=") + entry}};
}
// The worker shows what it was handed in a yes/no box. Yes makes its run's result 1 and no makes
// it 0, which the direct print tests read back.
kivtest::Fragment workerAnswers(const char* answer) { return {"the worker's box", {std::string("answer ") + answer}}; }
// The selection dialog stays open after a print or an edit, so a script has to close it before the
// run can end.
const kivtest::Fragment closeDialog{"close the dialog", {"click 2"}};

// Builds the start of the text that work() in Formworker.cpp puts in its box. The wording and the
// order of the values must stay the same in both places.
std::string worker(int key, const std::string& rest) { return "Worker " + std::to_string(key) + ": " + rest; }

// Every test gets its own demo company, so layouts copied into its Listen folder or a changed join
// file do not reach another test. Several runs within one test do share the folder.
class Selection : public ::testing::Test {
 protected:
  std::string listFolder() const { return demo.folder() + "/Listen/"; }
  kivtest::RunResult run(int module, const kivtest::Script& script, const std::string& launch = "0") {
    return kivtest::ModuleRun(demo, module).values(launch).script(script).run();
  }
  kivtest::Company demo{kivtest::Company::demo};
};

TEST_F(Selection, ListsSortedAndFilteredWithTheirPatternPreset) {
  std::string join = kivtest::readFile(KIV_PROGRAM_DIR "/data/forms/Ljoins.ini");
  // The added list is for product 7 only. Its title would sort to index 0, so if it were offered,
  // the index checks below would be off by one as well.
  kivtest::writeFile(demo.folder() + "/Ljoins.ini", join + "\n[4]\n=Aaa nur für Produkt 7\nProd=7\n");
  kivtest::Script script{{"lines in title order",
                          {"expect-window 30123 caption=Listenkategorien", "select 1000 index=0",
                           "expect-text 1000 Buchungsstapel", "expect-text 1003 *.L14", "select 1000 index=1",
                           "expect-text 1000 Journal", "expect-text 1003 *.L13", "select 1000 index=4",
                           "expect-text 1000 Lieferanten", "expect-text 1003 *.002"}},
                         closeDialog};
  kivtest::RunResult r = run(11, script);
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Not(Contains(HasSubstr("Aaa"))));
}

TEST_F(Selection, OneMatchIsTakenAsABareNameTwoOpenTheFileDialog) {
  // Journal.l13 is the only file that fits *.L13, so it goes to the worker without a question, and
  // by its bare name because it lies in the list folder.
  kivtest::RunResult one = run(11, {listDialog("Journal"), {"print", {"click 1"}}, workerAnswers("yes"), closeDialog});
  ASSERT_EQ(one.status, 0) << one;
  EXPECT_THAT(one.lines, Contains(HasSubstr(worker(1011, "join=-13 kind=0 file=Journal.l13 device=2 print=0"))));
  EXPECT_THAT(one.lines, Not(Contains(HasSubstr("file-dialog"))));

  // A second file with the same extension makes the choice ambiguous. The copy stays for the
  // cancelled run below, which needs the file dialog too.
  std::filesystem::copy_file(listFolder() + "Journal.l13", listFolder() + "Monat.l13");
  kivtest::RunResult two = run(11, {listDialog("Journal"), {"print", {"click 1", "file path=Monat.l13"}},
                                    workerAnswers("yes"), closeDialog});
  ASSERT_EQ(two.status, 0) << two;
  EXPECT_THAT(two.lines, Contains(AllOf(HasSubstr("file-dialog kind=open"), HasSubstr("file=*.L13"),
                                        HasSubstr("answer=" + listFolder() + "Monat.l13"))));
  // The dialog answers with the full path, but the worker gets the bare name again, since the file
  // is in the list folder.
  EXPECT_THAT(two.lines, Contains(HasSubstr(worker(1011, "join=-13 kind=0 file=Monat.l13"))));

  // The script has no answer for a worker here, because cancelling the file dialog must leave
  // module 1011 unstarted and return to the selection.
  kivtest::RunResult cancelled =
      run(11, {listDialog("Journal"), {"print, then cancel the choice", {"click 1", "file cancel=yes"}}, closeDialog});
  ASSERT_EQ(cancelled.status, 0) << cancelled;
  EXPECT_THAT(cancelled.lines, Contains(HasSubstr("answer=cancel")));
  EXPECT_THAT(cancelled.lines, Not(Contains(HasSubstr("module-start id=1011"))));
}

TEST_F(Selection, AFileFromElsewhereKeepsItsPath) {
  // The folder is removed with this object, so it has to live until the run is over.
  kivtest::TempDir elsewhere;
  std::string file = elsewhere.write("Eigenes.l13", kivtest::readFile(listFolder() + "Journal.l13"));
  kivtest::RunResult r = run(11, {listDialog("Journal"),
                                  {"browse and print", {"click 5", "file path=" + file, "expect-text 1003 " + file,
                                                        "click 1"}},
                                  workerAnswers("no"), closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains(HasSubstr(worker(1011, "join=-13 kind=0 file=" + file))));
}

TEST_F(Selection, DesignerShowsItsButtonsAndPrintsThroughItsPartner) {
  kivtest::RunResult r =
      run(9, {{"the designer's dialog",
               {"expect-window 30123 caption=\"Listen-Designer - Listenkategorien\"", "select 1000 text=Journal"}},
              {"edit", {"click 6"}}, workerAnswers("yes"), {"print", {"click 4"}}, workerAnswers("yes"),
              {"new file", {"click 3"}}, workerAnswers("no"), closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  // The entry returns at once; the run comes from the posted message.
  EXPECT_THAT(r.lines, Contains("module-end id=9 result=0"));
  EXPECT_THAT(r.lines, Contains(HasSubstr(worker(1009, "join=-13 kind=0 file=Journal.l13 device=2 print=0 "
                                                        "title=Kiv Buchhaltung - Listen-Designer"))));
  EXPECT_THAT(r.lines, Contains(HasSubstr(worker(1011, "join=-13 kind=0 file=Journal.l13"))));
  // A new file is handed over with its full path, unlike an existing one in the same folder, and
  // takes the name Neu with the list's extension.
  EXPECT_THAT(r.lines, Contains(HasSubstr(worker(1009, "join=-13 kind=0 file=" + listFolder() + "Neu.l13"))));
}

TEST_F(Selection, ASecondSelectionOfARunningKeyStartsNothing) {
  kivtest::RunResult designer = kivtest::ModuleRun(demo, 9)
                                    .environment("FORMWORKER_START_AGAIN", "9")
                                    .script({listDialog("Journal"), {"edit", {"click 6"}}, workerAnswers("yes"),
                                             closeDialog})
                                    .run();
  ASSERT_EQ(designer.status, 0) << designer;
  // The caption may appear only once: a second window would mean that the nested start had opened
  // another selection.
  EXPECT_EQ(std::count(designer.lines.begin(), designer.lines.end(),
                       "window-open id=30123 caption=\"Listen-Designer - Listenkategorien\""),
            1);
  // The direct print ends in worker 1011, so the nested start is of module 11. It is turned down
  // with a beep, and the print still comes to its end.
  kivtest::RunResult print = kivtest::ModuleRun(demo, 90131)
                                 .values("1")
                                 .environment("FORMWORKER_START_AGAIN", "11")
                                 .script({workerAnswers("yes"), {"the result", {"answer ok"}}})
                                 .run();
  ASSERT_EQ(print.status, 0) << print;
  EXPECT_THAT(print.lines, Contains("beep"));
}

TEST_F(Selection, DirectPrintByFileAndByGroup) {
  // The launch value is the case number in Formworker_Print. Yes makes the worker's result 1,
  // which Qlb_FLPrintList returns as true, and the box then tells 1 and the device left in
  // JoinInfo::prefs.
  kivtest::RunResult journal = run(90131, {workerAnswers("yes"), {"the result", {"answer ok"}}}, "1");
  ASSERT_EQ(journal.status, 0) << journal;
  EXPECT_THAT(journal.lines, Contains(HasSubstr(worker(1011, "join=-13 kind=0 file=Journal.l13 device=0 print=1"))));
  EXPECT_THAT(journal.lines, Contains(HasSubstr("Direkt gedruckt: 1, Gerät 0")));

  // The join id comes from the extension alone: the content is that of Kunden.001, but the name
  // ends in .005 and the worker is told join=5. The answer no turns the result into 0.
  kivtest::writeFile(listFolder() + "Liste.005", kivtest::readFile(listFolder() + "Kunden.001"));
  kivtest::RunResult five = run(90131, {workerAnswers("no"), {"the result", {"answer ok"}}}, "2");
  ASSERT_EQ(five.status, 0) << five;
  EXPECT_THAT(five.lines, Contains(HasSubstr(worker(1011, "join=5 kind=0 file=Liste.005 device=2 print=1"))));
  EXPECT_THAT(five.lines, Contains(HasSubstr("Direkt gedruckt: 0, Gerät 2")));

  // Journal.l13 is named in the call and would print at once, but with shift held down the file
  // dialog comes first.
  kivtest::RunResult shift = run(90131, {{"hold shift", {"modifiers shift", "file"}}, workerAnswers("yes"),
                                         {"the result", {"answer ok"}}},
                                 "1");
  ASSERT_EQ(shift.status, 0) << shift;
  EXPECT_THAT(shift.lines, Contains(HasSubstr("file-dialog kind=open")));

  kivtest::RunResult group =
      run(90131, {workerAnswers("yes"),
                  {"the lists of group 2", {"expect-window 30123", "select 1000 index=0", "expect-text 1000 Kontenplan",
                                            "select 1000 index=2", "expect-text 1000 Lieferanten", "click 1"}},
                  workerAnswers("yes"), closeDialog, {"the result", {"answer ok"}}},
          "3");
  ASSERT_EQ(group.status, 0) << group;
  EXPECT_THAT(group.lines, Contains(HasSubstr(worker(1011, "join=2 kind=0 file=Lieferanten.002"))));
}

}  // namespace
