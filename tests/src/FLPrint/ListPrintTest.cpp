// Lists printed by the selection (module 11) through Outform on the demo
// company, read back from the PDF the company's printer wrote.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kivtest/Company.h"
#include "kivtest/ModuleRun.h"
#include "kivtest/Pdf.h"
#include "kivtest/TempDir.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Starts in the selection window 30123, picks the entry by its text in control 1000 and confirms,
// then accepts the options window 64200 as it stands. It does not wait for the print to finish, so
// a script that uses it goes on with closeDialog or with the window or message that comes next.
kivtest::Fragment printList(const std::string& entry) {
  return {"print " + entry,
          {"expect-window 30123", "select 1000 text=" + entry, "click 1", "expect-window 64200", "click 1"}};
}
// Counts matches that do not overlap, since each search resumes behind the last match: "aa" occurs
// once in "aaa". The word must have at least one character, because the search moves on by its
// length.
size_t occurrences(const std::string& text, const std::string& word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
  return n;
}

// The selection takes input again once the print (and its progress box) is over.
const kivtest::Fragment closeDialog{"close the dialog", {"expect-window 30123", "click 2"}};

// GoogleTest builds a new fixture, and with it a new demo object, for every test. The runs inside
// one test share that object, so files written by the first run are still there for the second,
// and the order of the runs matters.
class ListPrint : public ::testing::Test {
 protected:
  // The real print worker, not the test stand-in.
  kivtest::RunResult run(const kivtest::Script& script) {
    // Module 11 reports itself as id=1011 in the module-end lines that the tests look for.
    return kivtest::ModuleRun(demo, 11).environment("KIV_EXTRA_MODULES", "").script(script).run();
  }
  // For a print to the company's printer the name is the list's name and a running number, as in
  // Kunden-1.pdf; a second copy gets -2.
  std::string output(const std::string& name) const { return demo.folder() + "/output/" + name; }
  kivtest::Company demo{kivtest::Company::demo};
};

TEST_F(ListPrint, UnpostedBookingsOnTheCompanysPrinter) {
  kivtest::RunResult r = run({printList("Buchungsstapel"), closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains("module-end id=1011 result=0"));
  // An ASSERT, because the text checks below have nothing to read without the PDF. The streamed
  // result puts the run's own record into the failure message.
  ASSERT_TRUE(std::filesystem::exists(output("Buchungsstapel-1.pdf"))) << r;
  std::string text = kivtest::pdfText(output("Buchungsstapel-1.pdf"));
  EXPECT_THAT(text, HasSubstr("Buchungsstapel - "));
  EXPECT_THAT(text, HasSubstr("Seite 1"));
  EXPECT_THAT(text, HasSubstr("Saldenvortrag"));
  EXPECT_THAT(text, HasSubstr("38.450,20"));
  EXPECT_THAT(text, HasSubstr("01.11.2026"));
}

TEST_F(ListPrint, CustomersAndAnEmptyJournal) {
  kivtest::RunResult customers = run({printList("Kunden"), closeDialog});
  ASSERT_EQ(customers.status, 0) << customers;
  std::string text = kivtest::pdfText(output("Kunden-1.pdf"));
  EXPECT_THAT(text, HasSubstr("Kunden - "));
  // In the layout's sort order, by name.
  size_t first = text.find("Architekturbüro Hahn"), last = text.find("Steuerkanzlei Wagner");
  // find returns npos, the largest size_t, for a missing name. Without these two checks a missing
  // last name would still satisfy first < last.
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(last, std::string::npos);
  EXPECT_LT(first, last);

  // The journal of the demo company is empty before the posting run.
  kivtest::RunResult journal =
      run({printList("Journal"), {"nothing to print", {"answer ok number=37084"}}, closeDialog});
  // The run has to succeed although nothing is printed: message 37084 comes after the options were
  // accepted, and the selection can still be closed normally. The missing PDF is then the proof
  // that no empty list was written.
  ASSERT_EQ(journal.status, 0) << journal;
  EXPECT_FALSE(std::filesystem::exists(output("Journal-1.pdf")));
}

TEST_F(ListPrint, AnUnknownNameStopsThePrintWithItsLine) {
  std::string layout = demo.folder() + "/Listen/Kunden.001";
  std::string text = kivtest::readFile(layout);
  // The 10 is the length of Text="Ort" with its quotes. If the layout no longer holds that text,
  // find returns npos and replace throws std::out_of_range, so the test cannot go on with an
  // unchanged layout.
  text.replace(text.find("Text=\"Ort\""), 10, "Text=\"Wohnort\"");
  kivtest::writeFile(layout, text);
  // printList does not fit here: the error message is answered straight after the entry is
  // confirmed, with no options window 64200 in between.
  kivtest::RunResult r = run({{"print the customers", {"expect-window 30123", "select 1000 text=Kunden", "click 1"}},
                              {"the engine's error", {"answer ok"}}, closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  // The line number is left open, so the layout may gain or lose lines without breaking the test.
  // The result=0 below shows that a failed print does not make the module itself fail.
  EXPECT_THAT(r.lines, Contains(HasSubstr("report-error file=Kunden.001 line=")));
  EXPECT_THAT(r.lines, Contains(HasSubstr("Fehler -23")));
  EXPECT_THAT(r.lines, Contains("module-end id=1011 result=0"));
}

}  // namespace

namespace {

TEST_F(ListPrint, GroupsByPeriodWithGroupSumsCarriedTotalsAndAPageBreak) {
  kivtest::RunResult r = run({printList("Buchungsstapel"), closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  std::string text = kivtest::pdfText(output("Buchungsstapel-1.pdf"));
  // "Periode 11" is also part of "Summe Periode 11:". If the group heading were missing, the first
  // match would lie inside the sum line, six characters after its start, and the check p11 < sum11
  // would fail. The same holds for period 12.
  size_t p11 = text.find("Periode 11"), sum11 = text.find("Summe Periode 11:");
  size_t p12 = text.find("Periode 12"), sum12 = text.find("Summe Periode 12:");
  ASSERT_NE(p11, std::string::npos) << text;
  ASSERT_NE(sum11, std::string::npos) << text;
  ASSERT_NE(p12, std::string::npos) << text;
  ASSERT_NE(sum12, std::string::npos) << text;
  EXPECT_LT(p11, sum11);
  EXPECT_LT(sum11, p12);
  EXPECT_LT(p12, sum12);
  // A grouping with page break: period 12 begins on a page of its own, after the carried total.
  size_t feed = text.find('\f');
  ASSERT_NE(feed, std::string::npos);
  // The first form feed ends page one. The sum of period 11 has to stand before it and the heading
  // of period 12 after it, which together prove the break between the groups.
  EXPECT_LT(sum11, feed);
  EXPECT_GT(p12, feed);
  EXPECT_THAT(text.substr(0, feed), HasSubstr("Übertrag"));
  // Matches the closing total, a line that starts with Summe and goes on with two amounts. A group
  // sum such as "Summe Periode 12:" cannot match, because only blanks may stand between Summe and
  // the first digit.
  EXPECT_THAT(text.substr(feed), testing::ContainsRegex("\nSumme +[0-9.]+,[0-9]{2} +[0-9.]+,[0-9]{2}"));
  // The carried total belongs at the foot of a page that is followed by another, so it must not
  // turn up again after the break.
  EXPECT_THAT(text.substr(feed), Not(HasSubstr("Übertrag")));
  // The group sum has two amounts and the number of lines; "Summe Periode 11: 1.200,00 / 350,50 (4
  // Zeilen)" would match. Only the form is checked, not the figures.
  EXPECT_THAT(text, testing::ContainsRegex("Summe Periode 11: [0-9.]+,[0-9]{2} / [0-9.]+,[0-9]{2} \\([0-9]+ Zeilen\\)"));
}

TEST_F(ListPrint, PreviewAndFileOutput) {
  // Control 81 sets the output device before the list is chosen: index 0 is the preview and index
  // 2 the file. The window stays open after that, so printList can expect 30123 again.
  kivtest::RunResult preview = run({{"preview", {"expect-window 30123", "select 81 index=0"}}, printList("Kunden"),
                                    closeDialog});
  ASSERT_EQ(preview.status, 0) << preview;
  std::string shown = kivtest::pdfText(output("Vorschau_Kunden-1.pdf"));
  // pdftotext ends each page with a form feed.
  std::string pages = std::to_string(occurrences(shown, "\f"));
  // The page count that the program reports is compared with the one counted in the PDF itself, so
  // the layout may grow without a change here.
  EXPECT_THAT(preview.lines, Contains("preview path=" + output("Vorschau_Kunden-1.pdf") + " pages=" + pages));
  EXPECT_THAT(shown, HasSubstr("Architekturbüro Hahn"));
  // The work copy of the preview is gone with the job.
  EXPECT_FALSE(std::filesystem::exists(demo.folder() + "/work/Kunden.pdf"));

  kivtest::RunResult file = run({{"file", {"expect-window 30123", "select 81 index=2"}}, printList("Kunden"),
                                 {"the file to write", {"file path=Kundenliste.pdf"}}, closeDialog});
  ASSERT_EQ(file.status, 0) << file;
  // The save dialog proposes Kunden.pdf in the output folder, but the script answers with
  // Kundenliste.pdf. The next two checks show that the answer counts and that a bare file name
  // ends up in that folder.
  EXPECT_THAT(file.lines, Contains(HasSubstr("file-dialog kind=save folder=" + demo.folder() + "/output/ file=Kunden.pdf")));
  EXPECT_THAT(file.lines, Contains("file-written path=" + output("Kundenliste.pdf")));
  EXPECT_THAT(kivtest::pdfText(output("Kundenliste.pdf")), HasSubstr("Steuerkanzlei Wagner"));
}

}  // namespace

namespace {

TEST_F(ListPrint, CancelledOptionsWriteNothingAndCopiesPrintAgain) {
  // This run has to come before the one with two copies. Both use the same company, and the second
  // writes the Kunden-1.pdf whose absence is checked here.
  kivtest::RunResult cancelled = run({{"cancel the options",
                                       {"expect-window 30123", "select 1000 text=Kunden", "click 1",
                                        "expect-window 64200 caption=\"Liste drucken: Kunden.001\"", "click 2"}},
                                      closeDialog});
  ASSERT_EQ(cancelled.status, 0) << cancelled;
  EXPECT_FALSE(std::filesystem::exists(output("Kunden-1.pdf")));
  EXPECT_THAT(cancelled.lines, Not(Contains(HasSubstr("print printer="))));

  // Control 1001 of the options window takes the number of copies. Each copy is a print of its own
  // with its own file, hence Kunden-1.pdf and Kunden-2.pdf.
  kivtest::RunResult two = run({{"two copies",
                                 {"expect-window 30123", "select 1000 text=Kunden", "click 1", "expect-window 64200",
                                  "set 1001 2", "click 1"}},
                                closeDialog});
  ASSERT_EQ(two.status, 0) << two;
  EXPECT_TRUE(std::filesystem::exists(output("Kunden-1.pdf")));
  EXPECT_TRUE(std::filesystem::exists(output("Kunden-2.pdf")));
}

}  // namespace

namespace {

// The architects' office has a note of 5,000 characters (44 notes of the
// same pattern) in a column that goes on over pages.
TEST_F(ListPrint, ALongNoteGoesOnOverPagesWithTheOtherColumnsEmpty) {
  kivtest::RunResult r = run({printList("Kunden"), closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  std::string text = kivtest::pdfText(output("Kunden-1.pdf"));
  EXPECT_GE(occurrences(text, "\f"), 2u) << "the note takes more than two pages";
  // All of it, each piece once: nothing lost or repeated where a page ends.
  EXPECT_EQ(occurrences(text, "Gesprächsnotiz"), 44u) << text;
  // Exact counts catch both kinds of error at a page end: a lost piece lowers the count and a
  // repeated one raises it.
  EXPECT_EQ(occurrences(text, "Wiedervorlage"), 43u);
  EXPECT_EQ(occurrences(text, "Geschäftsleitung"), 44u);
  EXPECT_THAT(text, HasSubstr("Absprachen."));
  // The pages it goes on over show the note alone.
  EXPECT_EQ(occurrences(text, "Architekturbüro"), 1u);
  // The number, like the name above, stands in a column beside the note. If the row were printed
  // again on a following page, the count would be 2.
  EXPECT_EQ(occurrences(text, "100001"), 1u);
  EXPECT_THAT(text, HasSubstr("Zimmer 12."));
  EXPECT_THAT(text, HasSubstr("Rückfragen"));
}

// The engine's progress box: its cancel button drops the document, so
// neither the printer nor the file gets half a list.
TEST_F(ListPrint, TheProgressBoxCancelledLeavesNoDocument) {
  // Goes directly after the step that starts the output, which is the accepted options window for
  // the printer and the answered save dialog for the file.
  const kivtest::Fragment cancelBox{"cancel the print", {"expect-window 64201", "click 2"}};
  struct Case {
    const char* what;
    kivtest::Script script;
    std::string file;
  };
  const Case cases[] = {
      {"printer", {printList("Kunden"), cancelBox, closeDialog}, output("Kunden-1.pdf")},
      {"file",
       {{"file", {"expect-window 30123", "select 81 index=2"}}, printList("Kunden"),
        {"the file to write", {"file path=Kundenliste.pdf"}}, cancelBox, closeDialog},
       output("Kundenliste.pdf")},
  };
  // The cases share one company but check different file names, so what one run does cannot decide
  // the file check of the other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kivtest::RunResult r = run(c.script);
    ASSERT_EQ(r.status, 0) << r;
    // Shows that the progress box really opened. Without it, the missing files below could also
    // come from a print that never started.
    EXPECT_THAT(r.lines, Contains(HasSubstr("window-open id=64201 caption=")));
    EXPECT_THAT(r.lines, Contains(HasSubstr("module-end id=1011")));
    EXPECT_THAT(r.lines, Not(Contains(HasSubstr("print printer="))));
    EXPECT_THAT(r.lines, Not(Contains(HasSubstr("file-written"))));
    EXPECT_FALSE(std::filesystem::exists(c.file));
  }
}

}  // namespace

namespace {

// A printer chosen in the print options is kept in the layout's printer
// file, and the next print of that layout, in a later run, goes to it.
TEST_F(ListPrint, TheChosenPrinterIsKeptForTheLayoutsNextPrint) {
  kivtest::TempDir temp;
  const std::string bin = temp.path() + "/bin", printed = temp.path() + "/printed";
  std::filesystem::create_directories(bin);
  // Stands in for the system's lpstat and names a single printer, Buero, so the choice does not
  // depend on the printers of the machine.
  kivtest::writeFile(bin + "/lpstat", "#!/bin/sh\necho Buero\n");
  // The lp script appends its arguments to a file in the temporary folder instead of printing, so
  // no paper comes out on the machine that runs the test.
  kivtest::writeFile(bin + "/lp", "#!/bin/sh\necho \"$@\" >> '" + printed + "'\n");
  for (const char* program : {"/lpstat", "/lp"})
    std::filesystem::permissions(bin + program, std::filesystem::perms::owner_all);
  // The folder of the two scripts comes first and so hides the system's programs of the same name;
  // the rest of PATH stays for everything else.
  const std::string path = bin + ":" + std::getenv("PATH");
  // Leaves the options window 64200 open and appends the caller's steps, which therefore have to
  // end with the click that accepts it.
  auto print = [&](const std::vector<std::string>& options) {
    std::vector<std::string> steps{"expect-window 30123", "select 1000 text=Kunden", "click 1", "expect-window 64200"};
    steps.insert(steps.end(), options.begin(), options.end());
    return kivtest::ModuleRun(demo, 11)
        .environment("KIV_EXTRA_MODULES", "")
        .environment("PATH", path)
        .script({{"print the customers", steps}, closeDialog})
        .run();
  };
  kivtest::RunResult chosen = print({"select 1000 text=\"Buero auf Buero\"", "click 1"});
  ASSERT_EQ(chosen.status, 0) << chosen;
  EXPECT_THAT(chosen.lines, Contains(HasSubstr("print printer=Buero title=Kunden")));
  std::vector<std::string> kept;
  // Looks for a file with the stem of the layout but another extension, so the test does not
  // depend on what that extension is.
  for (const auto& entry : std::filesystem::directory_iterator(demo.folder() + "/Listen"))
    if (entry.path().stem() == "Kunden" && entry.path().extension() != ".001") kept.push_back(entry.path().string());
  ASSERT_EQ(kept.size(), 1u) << "the printer file beside Kunden.001";
  EXPECT_THAT(kivtest::readFile(kept.front()), HasSubstr("Name=Buero"));

  // Accepts the options without touching the printer. Buero can then only come from what the first
  // run left behind, as this is a separate run of the module.
  kivtest::RunResult again = print({"click 1"});
  ASSERT_EQ(again.status, 0) << again;
  EXPECT_THAT(again.lines, Contains(HasSubstr("print printer=Buero title=Kunden")));
  EXPECT_FALSE(std::filesystem::exists(output("Kunden-1.pdf"))) << "not on the company's PDF printer";
}

}  // namespace
