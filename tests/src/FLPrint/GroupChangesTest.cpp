// Group changes of the list print over a small list of its own: rows of a
// fixture table printed through a layout whose grouping, filter and group
// objects each case chooses, read back from the PDF as a trace of group
// headers, data rows, group footers and page breaks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "kivtest/Company.h"
#include "kivtest/ModuleRun.h"
#include "kivtest/Pdf.h"
#include "kivtest/Process.h"
#include "kivtest/TempDir.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// What one case changes about the layout file; project() turns it into text. The cases fill it
// with designated initializers, which C++ requires in the order of declaration, so moving a field
// breaks cases such as {.grouping, .footer}.
struct Layout {
  std::string sort = "Nr";
  // Made of column number, kind and page break. The number counts the table's columns by name from
  // 0, so 2 is Nr and 1 is Datum. The kind is a count of leading digits, Monat or Tag. M starts a
  // new page for a group and O does not: "2_2_M" groups by the first two digits of Nr with a page
  // break. When empty, the line is left out.
  std::string grouping;
  // A condition a row must meet to be printed, such as Nr<>105; when empty, the line is left out.
  std::string filter;
  // Without the footer object the print follows no group changes at all, so this switches off more
  // than the footer's text.
  bool footer = true;
  // Left, top, right and bottom in 1/1000 mm: 15 mm to 195 mm across and 6 mm high.
  std::string headerRect = "(15000,0,195000,6000)";
  // The outer quotes enclose an expression and the inner pair makes a string literal of it. With a
  // single pair, as in the table's columns, the text would be taken as a field name.
  std::vector<std::string> headerLines{"Align=0,Text=\"\"Kopf\"\""};
  std::string before;  // objects ahead of the group header
  std::string column;  // a column after the three of every layout
  // Reaches from 10 mm to 282 mm down the page, so the few rows of most cases fit and a page break
  // comes from the grouping.
  std::string table = "(15000,10000,195000,282000)";
};

// The objects are written in a fixed order: l.before, group header, group footer, table. The place
// of l.before matters, because a group object is looked up by the first identifier that fits.
std::string project(const Layout& l) {
  std::string p = "[Projekt]\nFormat=A4 hoch\nSortierung=" + l.sort + "\n";
  if (!l.grouping.empty()) p += "Gruppierung=" + l.grouping + "\n";
  if (!l.filter.empty()) p += "Filter=" + l.filter + "\n";
  p += " DefFont={(0,0,0),9,0,0,0,0,400,0,0,0,0,0,0,0,0,Arial}\n" + l.before +
       "[Object]\n Identifier=Gruppenkopf\n Type=Text\n Rect=" + l.headerRect + "\n";
  for (const std::string& line : l.headerLines) p += " Line=" + line + "\n";
  // The footer prints the sum of the second column, Betrag, with two decimals and then the number
  // of rows in the group. For rows 100 and 105 with the amounts 1 and 2 this reads "Fuss 3,00 2".
  if (l.footer)
    p += "[Object]\n Identifier=Gruppenfuß\n Type=Text\n Rect=(15000,0,195000,6000)\n"
         " Line=Align=0,Text=\"\"Fuss \"+FStr$(Gruppensumme_Spalte02,\"#,##0.00\")+\" \"+Str$(AnzahlSätzeGruppe)\"\n";
  // An extra column goes behind the three fixed ones, so Betrag stays the second column that the
  // footer sums.
  p += "[Object]\n Identifier=Liste\n Type=Table\n Rect=" + l.table + "\n [Columns]\n"
       "  {Daten\n"
       "   Align=2,Width=20000,Text=\"Nr\"\n"
       "   Align=2,Width=30000,Format=\"#,##0.00\",Text=\"Betrag\"\n"
       "   Align=0,Width=30000,Format=\"dd.mm.yyyy\",Text=\"Datum\"\n" +
       (l.column.empty() ? "" : "   " + l.column + "\n") + "  }\n";
  return p;
}

// The PDF as one line of tokens: "Kopf", each row's number, "Fuss <sum>
// <count>" and "|" where a page ends.
std::string trace(const std::string& pdf) {
  std::istringstream lines(kivtest::pdfText(pdf));
  std::string line, out;
  // Puts a blank between tokens but none ahead of the first, so the result can be compared with a
  // plain string.
  auto add = [&out](const std::string& token) { out += (out.empty() ? "" : " ") + token; };
  while (std::getline(lines, line)) {
    // The form feed that ends a page stands at the start of the next page's first line. It becomes
    // a token of its own and is cut off, so that the rest of the line is still read as a header,
    // row or footer.
    if (!line.empty() && line[0] == '\f') {
      add("|");
      line.erase(0, 1);
    }
    std::istringstream words(line);
    std::string word, first;
    words >> first;
    if (first.empty()) continue;
    if (first == "Fuss") {
      std::string sum, count;
      words >> sum >> count;
      add("Fuss " + sum + " " + count);
    } else {
      // Just the first word of a line counts, so a row gives its number while its amount and date
      // are dropped, and a header gives the first word of its text.
      add(first);
    }
  }
  while (out.size() >= 2 && out.compare(out.size() - 2, 2, " |") == 0) out.resize(out.size() - 2);
  // The last page ends with a form feed too; its " |" was taken off above, so a "|" stands between
  // two pages and not at the end.
  return out;
}

class GroupChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    // Zusatz sorts after Nr, so the columns' numbers in the groupings stay those of Betrag, Datum and Nr.
    firma.sql("CREATE TABLE Proben (Nr INTEGER NOT NULL PRIMARY KEY, Betrag DOUBLE PRECISION, Datum DATE, "
              "Zusatz VARCHAR(2000));");
    // The section is added behind the existing lists and not written in their place. Its number 4
    // is the extension of the layout, Proben.004, and its name is the entry picked in the
    // selection.
    std::string joins = firma.folder() + "/Ljoins.ini";
    kivtest::writeFile(joins, kivtest::readFile(joins) +
                                  "\n[4]\n=Proben\nGroup=2\nTable1=Proben *\nSelect=SELECT * FROM Proben\n");
  }
  // An INSERT with nothing behind VALUES would be a syntax error, so an empty string leaves the
  // table as it is. Zusatz is not filled and stays NULL.
  void rows(const std::string& values) {
    if (!values.empty()) firma.sql("INSERT INTO Proben (Nr, Betrag, Datum) VALUES " + values + ";");
  }
  // Writes the layout over that of an earlier call and prints it from the selection. The options
  // are the steps in the print window 64200 and replace the default, so they must contain the
  // "click 1" that starts the print. The fragment after runs before the selection is closed, which
  // is the place to answer a message box; by default it does nothing.
  kivtest::RunResult print(const Layout& layout, const std::vector<std::string>& options = {"click 1"},
                           const kivtest::Fragment& after = {"nothing more", {}}) {
    kivtest::writeFile(firma.folder() + "/Listen/Proben.004", project(layout));
    std::vector<std::string> steps{"expect-window 30123", "select 1000 text=Proben", "click 1", "expect-window 64200"};
    steps.insert(steps.end(), options.begin(), options.end());
    return kivtest::ModuleRun(firma, 11)
        .environment("KIV_EXTRA_MODULES", "")
        .script({{"print the samples", steps}, after, {"close", {"expect-window 30123", "click 2"}}})
        .run();
  }
  // Each copy is a PDF of its own, numbered from 1.
  std::string output(int copy) const { return firma.folder() + "/output/Proben-" + std::to_string(copy) + ".pdf"; }
  kivtest::Company firma{kivtest::Company::demo};
};

TEST_F(GroupChanges, AreFoundOnTheLookAheadRowAndDrawnWithTheirSums) {
  struct Case {
    const char* what;
    std::string rows;
    Layout layout;
    std::string expected;
  };
  // 100 and 105 share the digits 10 and 110 begins with 11, so two digits give two groups with the
  // sums 1 + 2 = 3 and 4, and three digits give three groups.
  const std::string hundreds = "(100, 1, '2024-01-01'), (105, 2, '2024-01-02'), (110, 4, '2024-01-03')";
  // The month case has January in both rows and still expects two groups, so the year counts too.
  // Without a footer even the M of the grouping causes no page break. The rejected row 105 adds
  // nothing to its group: the footer shows the sum 1,00 and one row.
  const Case cases[] = {
      {"first two digits with page break: one change, a new page before it", hundreds,
       {.grouping = "2_2_M"}, "Kopf 100 105 Fuss 3,00 2 | Kopf 110 Fuss 4,00 1"},
      {"without page break", hundreds, {.grouping = "2_2_O"}, "Kopf 100 105 Fuss 3,00 2 Kopf 110 Fuss 4,00 1"},
      {"all three digits", hundreds, {.grouping = "2_3_O"},
       "Kopf 100 Fuss 1,00 1 Kopf 105 Fuss 2,00 1 Kopf 110 Fuss 4,00 1"},
      {"the month of another year is another month", "(1, 1, '2000-01-31'), (2, 2, '2001-01-01')",
       {.sort = "Datum", .grouping = "1_Monat_O"}, "Kopf 1 Fuss 1,00 1 Kopf 2 Fuss 2,00 1"},
      {"the same month", "(1, 1, '2000-01-01'), (2, 2, '2000-01-31')", {.sort = "Datum", .grouping = "1_Monat_O"},
       "Kopf 1 2 Fuss 3,00 2"},
      {"a day is the whole date", "(1, 1, '2000-01-01'), (2, 2, '2001-01-01')",
       {.sort = "Datum", .grouping = "1_Tag_O"}, "Kopf 1 Fuss 1,00 1 Kopf 2 Fuss 2,00 1"},
      {"a header without footer object: one header, no changes", hundreds,
       {.grouping = "2_2_M", .footer = false}, "Kopf 100 105 110"},
      {"a row the filter rejects still ends its group", hundreds, {.grouping = "2_2_O", .filter = "Nr<>105"},
       "Kopf 100 Fuss 1,00 1 Kopf 110 Fuss 4,00 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Nr is the primary key and the cases use the same numbers again, so the rows of the case
    // before have to go first.
    firma.sql("DELETE FROM Proben;");
    rows(c.rows);
    // Without this a case that printed nothing could be compared with the PDF left by the case
    // before it.
    std::filesystem::remove_all(firma.folder() + "/output");
    kivtest::RunResult r = print(c.layout);
    // An ASSERT leaves the whole test, so the cases after a failed run are not tried; a wrong
    // trace is just noted and the loop goes on.
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(trace(output(1)), c.expected);
  }
}

TEST_F(GroupChanges, EachCopyCountsAndSumsItsGroupsAgain) {
  rows("(100, 1, '2024-01-01'), (105, 2, '2024-01-02'), (110, 4, '2024-01-03')");
  // Field 1001 takes the number of copies. If the last group's sum and count, 4,00 and 1, were
  // carried into the next copy, its first footer would read 7,00 3 instead of 3,00 2.
  kivtest::RunResult r = print({.grouping = "2_2_M"}, {"set 1001 3", "click 1"});
  ASSERT_EQ(r.status, 0) << r;
  for (int copy = 1; copy <= 3; ++copy)
    EXPECT_EQ(trace(output(copy)), "Kopf 100 105 Fuss 3,00 2 | Kopf 110 Fuss 4,00 1") << "copy " << copy;
}

TEST_F(GroupChanges, NoRowToPrintIsSaidOnceAndPrintsNothing) {
  struct Case {
    const char* what;
    std::string rows;
    std::string filter;
  };
  // Both ways to end up without a row: nothing in the table, and rows that are read but rejected,
  // since 100 and 105 are both below 200.
  const Case cases[] = {{"an empty table", "", ""},
                        {"a filter rejecting every row", "(100, 1, '2024-01-01'), (105, 2, '2024-01-02')", "Nr>200"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    firma.sql("DELETE FROM Proben;");
    rows(c.rows);
    // The message 37084 comes after the print was started, so it is answered in the fragment that
    // runs before the selection is closed.
    kivtest::RunResult r =
        print({.grouping = "2_2_M", .filter = c.filter}, {"click 1"}, {"nothing to print", {"answer ok number=37084"}});
    ASSERT_EQ(r.status, 0) << r;
    size_t boxes = 0;
    // The comparison gives 0 or 1, so this counts the lines that begin with msgbox. The script
    // answers one box, and the count shows that there was no second one.
    for (const std::string& line : r.lines) boxes += line.find("msgbox") == 0;
    EXPECT_EQ(boxes, 1u) << r;
    EXPECT_THAT(r.lines, Contains("module-end id=1011 result=0"));
    EXPECT_FALSE(std::filesystem::exists(output(1)));
  }
}

}  // namespace

namespace {

TEST_F(GroupChanges, AQueryTheDatabaseRefusesIsShownWithTheDriversText) {
  rows("(100, 1, '2024-01-01')");
  std::string joins = firma.folder() + "/Ljoins.ini";
  // The table exists but the column Unbekannt does not, so the list itself can be chosen and the
  // failure comes from the database when the query is run.
  kivtest::writeFile(joins, kivtest::readFile(joins) + "\n[5]\n=Defekt\nGroup=2\nTable1=Proben *\n"
                                                       "Select=SELECT * FROM Proben WHERE Unbekannt = 1\n");
  // A plain default layout, so that nothing in the layout can be the cause of the message. The
  // extension 005 ties it to the section [5].
  kivtest::writeFile(firma.folder() + "/Listen/Defekt.005", project({}));
  // Does not go through print(), which would use the Proben list and wait for the print window;
  // here the message follows directly on the click.
  kivtest::RunResult r =
      kivtest::ModuleRun(firma, 11)
          .environment("KIV_EXTRA_MODULES", "")
          .script({{"print the broken list", {"expect-window 30123", "select 1000 text=Defekt", "click 1"}},
                   {"the driver's text", {"answer ok number=37085"}},
                   {"close", {"expect-window 30123", "click 2"}}})
          .run();
  ASSERT_EQ(r.status, 0) << r;
  // The name of the unknown column has to be in the text, which a general message about a failed
  // query would not contain.
  EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr("number=37085"), HasSubstr("Unbekannt")))) << r;
  EXPECT_FALSE(std::filesystem::exists(firma.folder() + "/output/Defekt-1.pdf"));
}

}  // namespace

namespace {

// The bottom edge is left out because the tests compare the tops of lines.
struct Word {
  double left, top, right;
};

// Where pdftotext finds each word of the first page, in points from the top left.
std::map<std::string, Word> wordsOfFirstPage(const std::string& pdf) {
  // Limits pdftotext to page 1 and has it write to standard output, where the word boxes are read
  // from.
  kivtest::ProcessResult r = kivtest::runProgram("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
  std::map<std::string, Word> words;
  // Three numbers and the word itself are captured; yMax is matched but not kept. That makes the
  // word group 4.
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
  for (std::sregex_iterator i(r.out.begin(), r.out.end(), word), end; i != end; ++i)
    words.emplace((*i)[4], Word{std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3])});
  // emplace does not overwrite, so a word that occurs several times keeps the position of its
  // first occurrence.
  return words;
}

// A point is 1/72 inch and an inch is 25.4 mm, so 20 mm are about 56.7 points.
constexpr double kPointsPerMm = 72 / 25.4;

// The header's rectangle in 1/1000 mm (20 mm to 180 mm) is divided by the
// engine's factor 100; its lines are left, centred on the middle, empty, right.
TEST_F(GroupChanges, TheHeaderIsDrawnInItsRectangleLineByLine) {
  rows("(100, 1, '2024-01-01')");
  // The alignment codes are 0 for left, 6 for centred and 2 for right. The third line is an empty
  // string literal, not a missing line, so it has to take up height. The rectangle is 20 mm high
  // to give the four lines room.
  kivtest::RunResult r = print({.grouping = "2_2_O",
                                .headerRect = "(20000,0,180000,20000)",
                                .headerLines = {"Align=0,Text=\"\"Links\"\"", "Align=6,Text=\"\"Mitte\"\"",
                                                "Align=0,Text=\"\"\"\"", "Align=2,Text=\"\"Rechts\"\""}});
  ASSERT_EQ(r.status, 0) << r;
  std::map<std::string, Word> words = wordsOfFirstPage(output(1));
  // Has to come before the lookups below: operator[] would add a missing word with zeros, and the
  // distances would then be wrong without saying why.
  ASSERT_TRUE(words.count("Links") && words.count("Mitte") && words.count("Rechts")) << r;
  const Word links = words["Links"], mitte = words["Mitte"], rechts = words["Rechts"];
  EXPECT_NEAR(links.left, 20 * kPointsPerMm, 0.5);
  // The centre of a rectangle from 20 mm to 180 mm lies at 100 mm.
  EXPECT_NEAR((mitte.left + mitte.right) / 2, 100 * kPointsPerMm, 0.5);
  EXPECT_NEAR(rechts.right, 180 * kPointsPerMm, 0.5);
  // The distance between the first two lines serves as the measure for one line. It is checked to
  // be above 0 first, because with lines drawn on top of each other the comparison with 2 * line
  // would hold as well.
  double line = mitte.top - links.top;
  EXPECT_GT(line, 0);
  EXPECT_NEAR(rechts.top - mitte.top, 2 * line, 0.5) << "the empty line takes one line's height";
}

// The table is 40 mm high; two groups of header (6 mm), row and footer
// (6 mm) leave less room than a header and the one row it keeps free below
// it, though the header alone would fit: the third group begins a new page.
TEST_F(GroupChanges, AHeaderGoesToTheNextPageWithoutRoomForARowBelowIt) {
  rows("(100, 1, '2024-01-01'), (105, 2, '2024-01-02'), (110, 4, '2024-01-03')");
  // Three digits make each row a group of its own, and O asks for no page break, so the break in
  // the trace can come from the lack of room alone.
  kivtest::RunResult r = print({.grouping = "2_3_O", .table = "(15000,10000,195000,50000)"});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_EQ(trace(output(1)), "Kopf 100 Fuss 1,00 1 Kopf 105 Fuss 2,00 1 | Kopf 110 Fuss 4,00 1");
}

TEST_F(GroupChanges, AGroupObjectIsFoundByTheFirstIdentifierThatBeginsWithItsName) {
  rows("(100, 1, '2024-01-01'), (110, 4, '2024-01-03')");
  // GruppenkopfAlt begins with Gruppenkopf and stands ahead of it in the file, so it is taken as
  // the group header and the real one is not drawn. Its condition 1=0 is false and yet "Alt" is
  // printed, so the condition does not keep a group object from being drawn.
  kivtest::RunResult r =
      print({.grouping = "2_2_O",
             .before = "[Object]\n Identifier=GruppenkopfAlt\n Type=Text\n Bedingung=1=0\n"
                       " Rect=(15000,0,195000,6000)\n Line=Align=0,Text=\"\"Alt\"\"\n"});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_EQ(trace(output(1)), "Alt 100 Fuss 1,00 1 Alt 110 Fuss 4,00 1");
}

TEST_F(GroupChanges, AGroupObjectOfSixLinesStopsThePrint) {
  rows("(100, 1, '2024-01-01')");
  Layout six{.grouping = "2_2_O"};
  // Replaces the one default line with six, one more than the five an object may have.
  six.headerLines.assign(6, "Align=0,Text=\"\"Kopf\"\"");
  // Writes the layout itself instead of calling print(), which waits for window 64200; the message
  // must come before that window opens.
  kivtest::writeFile(firma.folder() + "/Listen/Proben.004", project(six));
  kivtest::RunResult r = kivtest::ModuleRun(firma, 11)
                             .environment("KIV_EXTRA_MODULES", "")
                             .script({{"print the samples", {"expect-window 30123", "select 1000 text=Proben", "click 1"}},
                                      {"the message", {"answer ok"}},
                                      {"close", {"expect-window 30123", "click 2"}}})
                             .run();
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains(HasSubstr("Maximale Anzahl 5 der Linien im Objekt Gruppenkopf überschritten!")));
  EXPECT_THAT(r.lines, Not(Contains(HasSubstr("window-open id=64200"))));
  EXPECT_FALSE(std::filesystem::exists(output(1)));
}

}  // namespace

namespace {

// A row taller than a page, without a column that goes on over pages, is
// cut at the table's bottom on a page of its own, and the list goes on.
TEST_F(GroupChanges, ARowTallerThanAPageIsCutAndTheListGoesOn) {
  std::string tall;
  // 400 words in the 20 mm wide column set up below wrap into more lines than fit on a page.
  for (int i = 0; i < 400; ++i) tall += "Zeile ";
  rows("(100, 1, '2024-01-01'), (105, 2, '2024-01-02')");
  // rows() leaves Zusatz empty, so the long text is put in afterwards, for row 100 alone; row 105
  // stays an ordinary row.
  firma.sql("UPDATE Proben SET Zusatz = '" + tall + "' WHERE Nr = 100;");
  // No grouping is set, so the page break looked for below comes from the height of the row and
  // not from a group change.
  kivtest::RunResult r = print({.column = "Align=0,Width=20000,Text=\"Zusatz\""});
  ASSERT_EQ(r.status, 0) << r;
  std::string text = kivtest::pdfText(output(1));
  size_t feed = text.find('\f');
  ASSERT_NE(feed, std::string::npos) << text;
  // The text is split at the first form feed: row 100 has to be on the first page and row 105
  // behind it.
  EXPECT_THAT(text.substr(0, feed), HasSubstr("100"));
  EXPECT_THAT(text.substr(feed), HasSubstr("105"));
  EXPECT_THAT(text.substr(feed), Not(HasSubstr("Zeile"))) << "the rest of the cut row is not printed again";
}

}  // namespace
