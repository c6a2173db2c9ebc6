// The list and form designers (modules 9 and 10 with Formdesign, 1009 and
// 1010) run through kivhost on the demo company: the placeholder window, the
// report engine's designer window, editing and checking the layout file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "kivtest/Company.h"
#include "kivtest/ModuleRun.h"
#include "kivtest/Pdf.h"
#include "kivtest/TempDir.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The title serves three checks: the caption of the designer window, the second launch value of
// module 1009, and the page head of a newly made list.
const std::string listTitle = "Kiv Buchhaltung - Listen-Designer";
const std::string formTitle = "Kiv Buchhaltung - Formular-Designer";

// Picks the customer list in the selection window and presses one of its buttons: 6 opens the
// designer on the existing Kunden.001, 3 makes a new layout file first.
kivtest::Fragment designCustomers(const std::string& button = "6") {
  return {"design the customer list", {"expect-window 30123", "select 1000 text=Kunden", "click " + button}};
}
// Fits the list designer alone, since it compares the caption with listTitle; the form designer's
// test builds its own fragment with formTitle.
const kivtest::Fragment designerShown{"the designer is up", {"expect-window 64202 caption=\"" + listTitle + "\""}};
// Button 2 closes the designer as well as the selection behind it, so this step counts on the
// designer being in front. closeDialog checks for window 30123 before it presses the same number.
const kivtest::Fragment closeDesigner{"close the designer", {"click 2"}};
const kivtest::Fragment closeDialog{"close the selection", {"expect-window 30123", "click 2"}};
// The argument is appended to "answer ok " and narrows which message is accepted, as in
// text="...". An empty argument leaves the message open, for a test that looks at it in the
// transcript afterwards.
kivtest::Fragment check(const std::string& answer) { return {"check the file", {"click 102", "answer ok " + answer}}; }

// Compares whole lines, so a line with anything more or different in it is not counted, unlike the
// HasSubstr checks.
size_t count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

class Designer : public ::testing::Test {
 protected:
  // The real workers, not the test stand-ins of the selection's tests.
  kivtest::RunResult run(int module, const kivtest::Script& script) {
    return kivtest::ModuleRun(demo, module).environment("KIV_EXTRA_MODULES", "").script(script).run();
  }
  // The tests read this file and also build the expected messages from its path, so the path must
  // be spelled just as the designer prints it.
  std::string customers() const { return demo.folder() + "/Listen/Kunden.001"; }
  // Shared by the runs of one test, so a second run meets the files the first one left behind.
  kivtest::Company demo{kivtest::Company::demo};
  // Holds the prepared versions that the scripted editor puts in place of the layout; they lie
  // apart from the company's own Listen folder.
  kivtest::TempDir edits;
};

TEST_F(Designer, ShowsThePlaceholderAndWhatTheListOffers) {
  // The entries selected by text stand for the kinds of names a layout can use: variables, fields
  // with their type, sort orders and groupings. A select step doubles as a check that its entry is
  // offered. The layout is not edited here, which is what the last expectation depends on.
  kivtest::RunResult r = run(
      9, {designCustomers(), designerShown,
          {"what the list offers",
           {"expect-text 100 \"Projekt: " + customers() + "\"", "select 1000 text=\"Variable Firma.Name1: Text\"",
            "select 1000 text=\"Variable Kreditlimit: Zahl\"", "select 1000 text=\"Feld Name1: Text\"",
            "select 1000 text=\"Feld LandNr: Zahl\"", "select 1000 text=\"Sortierung Anrede: Anrede\"",
            "select 1000 text=\"Gruppierung Anrede 0_1_M: 1 Stellen (mit Seitenumbruch)\""}},
          check("text=\"Die Projektdatei ist in Ordnung.\""), closeDesigner, closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains("module-start id=1009 param=pointer second=\"" + listTitle + "\""));
  EXPECT_THAT(r.lines, Contains("window-open id=30121 caption=\"Listen gestalten\""));
  EXPECT_THAT(r.lines, Contains("window-close id=30121 result=none"));
  EXPECT_THAT(r.lines, Contains("module-end id=1009 result=0"));
  // Opening, checking and closing an untouched layout must not write it back.
  EXPECT_THAT(r.lines, Not(Contains(HasSubstr("file-written"))));
}

TEST_F(Designer, AMisspeltNameIsShownWithItsLineUntilItIsMended) {
  std::string good = kivtest::readFile(customers());
  std::string bad = good;
  // The 10 is the length of Text="Ort" with its quotes, so exactly that much is replaced and the
  // text grows by one character. If the layout did not contain it, find would return npos and
  // replace would throw std::out_of_range, ending the test here.
  bad.replace(bad.find("Text=\"Ort\""), 10, "Text=\"Ortt\"");
  std::string badFile = edits.write("Falsch.001", bad), goodFile = edits.write("Richtig.001", good);
  int line = 1 + static_cast<int>(std::count(bad.begin(), bad.begin() + static_cast<long>(bad.find("Ortt")), '\n'));
  std::string error = customers() + ", Zeile " + std::to_string(line) + ": ";
  // The order matters: the check and the refused close need the bad file in place, and the plain
  // close at the end works without a question just because the good file was put back before it.
  // The last edit-file has no source and stands for an editor closed without a change.
  kivtest::RunResult r = run(
      9, {designCustomers(), designerShown, {"edit in a misspelt name", {"click 101", "edit-file from=" + badFile}},
          check(""),
          {"close: refused", {"click 2", "answer no", "expect-window 64202"}},
          {"mend it", {"click 101", "edit-file from=" + goodFile}}, check("text=\"Die Projektdatei ist in Ordnung.\""),
          {"leave it unchanged", {"click 101", "edit-file"}}, closeDesigner, closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  // The error is expected twice in different boxes: here from the check, with just an OK button,
  // and below from closing, as a question that can be declined.
  EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr("msgbox"), HasSubstr(error), HasSubstr("Ortt"), HasSubstr("buttons=ok"))));
  EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr(error), HasSubstr("trotzdem schließen?"), HasSubstr("answer=no"))));
  // Two edits changed the file, first to the bad and then to the good version; the third left it
  // alone and must be reported as unchanged.
  EXPECT_EQ(count(r.lines, "file-edited path=" + customers() + " changed=yes"), 2u) << r;
  EXPECT_EQ(count(r.lines, "file-edited path=" + customers() + " changed=no"), 1u) << r;
  EXPECT_EQ(kivtest::readFile(customers()), good);

  // Closing on an error the person lets stand keeps the file as it is.
  kivtest::RunResult anyway =
      run(9, {designCustomers(), designerShown, {"edit it in", {"click 101", "edit-file from=" + badFile}},
              {"close anyway", {"click 2", "answer yes"}}, closeDialog});
  ASSERT_EQ(anyway.status, 0) << anyway;
  // The layout still holds the error, so closing neither mends the file nor brings back the
  // earlier content.
  EXPECT_EQ(kivtest::readFile(customers()), bad);
}

TEST_F(Designer, ANewFileIsAStartingLayoutThatPrints) {
  // The new layout gets the extension 001 like Kunden.001, which ties it to the same list.
  std::string made = demo.folder() + "/Listen/Neu.001";
  // The new file is checked by the designer first and then printed from the selection: button 5
  // picks it by its name, button 4 leads to the print window 64200, and button 1 there prints.
  kivtest::RunResult r =
      run(9, {designCustomers("3"), designerShown, {"the new file", {"expect-text 100 \"Projekt: " + made + "\""}},
              check("text=\"Die Projektdatei ist in Ordnung.\""), closeDesigner,
              {"print it", {"expect-window 30123", "click 5", "file path=Neu.001", "click 4", "expect-window 64200",
                            "click 1"}},
              closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains("file-written path=" + made));
  // The title of the print is the file name without its extension, and the PDF read below is named
  // after it, Neu-1.pdf.
  EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr("print printer=PDF-Datei title=Neu"), HasSubstr("pages=1"))));
  std::string text = kivtest::pdfText(demo.folder() + "/output/Neu-1.pdf");
  // The page head with the company and the run's title, the first fields under their names.
  EXPECT_THAT(text, HasSubstr("Lindner Bürotechnik GmbH\n" + listTitle));
  EXPECT_THAT(text, HasSubstr("Anrede"));
  // The address comes from a customer's record, whereas "Anrede" above is a field name; together
  // they show that headings and data both print.
  EXPECT_THAT(text, HasSubstr("hahn@example.de"));
  EXPECT_TRUE(std::filesystem::exists(customers()));
}

TEST_F(Designer, TheDialogStyleIsAskedWithCtrlAndKeptForTheNextRun) {
  // Ctrl is held just for the click on button 6 and let go before the style window is used, so
  // that the clicks in that window are plain ones. The three confirmed runs build on each other:
  // the last one presses OK without choosing and must find the style of the run before.
  kivtest::RunResult r = run(
      9, {{"Ctrl, then cancel the style", {"expect-window 30123", "select 1000 text=Kunden", "modifiers ctrl", "click 6",
                                            "expect-window 30129 caption=Dialogstil", "modifiers none", "click 2"}},
          {"Ctrl, Alt 2", {"expect-window 30123", "modifiers ctrl", "click 6", "expect-window 30129", "modifiers none",
                           "click 502", "click 1"}},
          designerShown, closeDesigner,
          {"Ctrl, Alt 9", {"expect-window 30123", "modifiers ctrl", "click 6", "expect-window 30129", "modifiers none", "click 509", "click 1"}},
          designerShown, closeDesigner,
          {"Ctrl, the style as it is", {"expect-window 30123", "modifiers ctrl", "click 6", "expect-window 30129", "modifiers none", "click 1"}},
          designerShown, closeDesigner, closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  std::vector<std::string> styles;
  // The prefix is 22 characters long including its trailing blank, so substr(22) leaves the part
  // from "result=" on.
  for (const std::string& l : r.lines)
    if (l.rfind("window-close id=30129 ", 0) == 0) styles.push_back(l.substr(22));
  // Cancelling gives 0 and a chosen style its number plus one: button 502 is Alt 2 and gives 3,
  // button 509 is Alt 9 and gives 10. The second 10 is the kept style.
  EXPECT_THAT(styles, ::testing::ElementsAre("result=0", "result=3", "result=10", "result=10"));
  // The cancelled run opened no designer and closed its placeholder.
  EXPECT_EQ(count(r.lines, "window-open id=64202 caption=\"" + listTitle + "\""), 3u);
  EXPECT_EQ(count(r.lines, "window-close id=30121 result=none"), 4u);
  // Module 1009 ends with result 0 in the cancelled run too, hence four ends for three designers.
  EXPECT_EQ(count(r.lines, "module-end id=1009 result=0"), 4u);
}

TEST_F(Designer, ThePlaceholderStaysWhileTheDesignerRunsAndBringsItToTheFront) {
  // After both attempts window 64202 is expected again, so the designer has to be in front whether
  // the placeholder was activated or asked to close. The "answer ok" takes away the message that
  // refuses the close; without it the box would stay up.
  kivtest::RunResult r =
      run(9, {designCustomers(), designerShown,
              {"activate the placeholder", {"activate caption=\"" + listTitle + "\"", "expect-window 64202"}},
              {"close the placeholder", {"close caption=\"" + listTitle + "\"", "answer ok", "expect-window 64202"}},
              closeDesigner, closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr("msgbox"), HasSubstr("Designer-Sitzung ist noch aktiv"))));
  // The refused attempt must not count as a close: the one line comes from the end of the designer
  // session.
  EXPECT_EQ(count(r.lines, "window-close id=30121 result=none"), 1u);
}

TEST_F(Designer, TheFormDesignerRunsTwiceOnItsOwnTemplate) {
  // A form of the company's own over the customers.
  kivtest::writeFile(demo.folder() + "/Fjoins.ini",
                     "[Config]\nExtensions=fgh 1=RE=1\n\n[RE]\n=Rechnung\nTable1=Kunden Nr Name1 Ort\n"
                     "Select=SELECT * FROM Kunden\nInfo=1 Nr\n");
  // The extension fRE follows from the Fjoins.ini written above, whose entry 1=RE leads to the
  // section [RE]; the name Rechnung in that section is what the selection offers.
  std::string made = demo.folder() + "/Formulare/Neu.fRE";
  kivtest::Fragment formDesigner{"the form designer", {"expect-window 64202 caption=\"" + formTitle + "\""}};
  // Button 3 makes the form and button 6 opens it again by its file name, so the second round
  // works on what the first one left.
  kivtest::RunResult r =
      run(10, {{"a new invoice form", {"expect-window 30122", "select 1000 text=Rechnung", "click 3"}}, formDesigner,
               {"its file", {"expect-text 100 \"Projekt: " + made + "\"", "select 1000 text=\"Feld Name1: Text\""}},
               closeDesigner, {"again", {"expect-window 30122", "click 6", "file path=Neu.fRE"}}, formDesigner, closeDesigner,
               {"close", {"expect-window 30122", "click 2"}}});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_EQ(count(r.lines, "window-open id=30121 caption=\"Formulare gestalten\""), 2u) << r;
  EXPECT_EQ(count(r.lines, "module-end id=1010 result=0"), 2u);
  // The file is written in the first round alone; opening it again must not replace it with a
  // fresh template.
  EXPECT_EQ(count(r.lines, "file-written path=" + made), 1u);
}

TEST_F(Designer, ALaunchValueThatIsNoEntryIsAnInternalErrorAndOpensNothing) {
  // Starts the worker 1010 directly with its launch values instead of going through module 10, as
  // the selection would not hand over such a value. No script is given because no window may come
  // up.
  kivtest::RunResult r =
      kivtest::ModuleRun(demo, 1010).environment("KIV_EXTRA_MODULES", "").values("5", "s:Titel").run();
  ASSERT_EQ(r.status, 0) << r;
  // The four backslashes in the source are two in the transcript line, which shows the separator
  // doubled.
  EXPECT_THAT(r.lines, Contains("internal-error source=\"FLGen\\\\Invoke\" line=98 text=\"Fehlercode 1\""));
  EXPECT_THAT(r.lines, Not(Contains(HasSubstr("window-open"))));
  // The error does not abort the module; it still ends with result 0.
  EXPECT_THAT(r.lines, Contains("module-end id=1010 result=0"));
}

}  // namespace
