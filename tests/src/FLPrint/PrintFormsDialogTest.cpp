// The print-forms dialog (30124) as a user meets it in "Formulare drucken":
// the range it proposes, its device states, what it refuses, and the search.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "FormPrintSupport.h"
#include "kivtest/Company.h"
#include "kivtest/TempDir.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace formtest;

// Only closes the dialog and leads back to the selection, so a script that should end normally
// adds closeSelection after it.
const kivtest::Fragment cancelDialog{"cancel the dialog", {"expect-window 30124", "click 2"}};

class PrintFormsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    firma.seed({"currencies"});
    // Document 11 has the highest number of 2000 but another relation, so it would show up as a
    // wrong upper limit. 7 exists in both years, and its missing flag in 2000 has to count as
    // unprinted.
    firma.sql(
        "INSERT INTO Rechnung1 (Nr, Jahr, Relation, Waehrung, Waehrungsparitaet, RechnungName1, Gedruckt) VALUES "
        "(5, 2000, 'RA', 'EUR', 1, 'Abel', 1), (7, 1999, 'RA', 'EUR', 1, 'Bauer', 0), "
        "(7, 2000, 'RA', 'EUR', 1, 'Claus', NULL), (9, 2000, 'RA', 'EUR', 1, 'Dorn', 0), "
        "(11, 2000, 'GU', 'EUR', 1, 'Ernst', 0);"
        "INSERT INTO Rechnung2 (Nr, Jahr, Position, Bezeichnung, Betrag) VALUES (5, 2000, 1, 'a', 1), "
        "(7, 1999, 1, 'b', 1), (7, 2000, 1, 'c', 1), (9, 2000, 1, 'd', 1), (11, 2000, 1, 'e', 1);");
  }
  // Today is in 2000: the dialog's year.
  kivtest::RunResult run(const kivtest::Script& script) {
    return kivtest::ModuleRun(firma, 12).environment("KIV_EXTRA_MODULES", "").today("2000-06-30").script(script).run();
  }
  // Returns the last value a control showed, as a script may show it more than once. A control
  // that was never shown gives "(not shown)", which makes the comparison fail with a readable
  // text.
  static std::string shown(const kivtest::RunResult& r, int id) {
    std::string prefix = "control id=" + std::to_string(id) + " text=";
    std::string last = "(not shown)";
    for (const std::string& line : r.lines)
      if (line.rfind(prefix, 0) == 0) last = line.substr(prefix.size());
    return last;
  }
  // Keeps the order of the show commands and cuts off the 11 characters of "control id=", so
  // "control id=41 text=5" becomes "41 text=5".
  std::vector<std::string> shownAll(const kivtest::RunResult& r) {
    std::vector<std::string> all;
    for (const std::string& line : r.lines)
      if (line.rfind("control id=", 0) == 0) all.push_back(line.substr(11));
    return all;
  }

  kivtest::Company firma;
};

TEST_F(PrintFormsDialog, ProposesTheFirstAndLastDocumentOfTheYearUnprintedForOriginals) {
  // The preview chosen in the selection carries over into the dialog. Bis (43) is read only after
  // the change to the printer, because in the preview it follows Von (41).
  kivtest::RunResult r = run({{"preview in the selection", {"expect-window 30122", "select 81 index=0"}},
                              chooseInvoices(),
                              {"copies, then the printer, then originals",
                               {"show 41", "select 81 index=1", "show 43", "click 71", "show 41", "show 43"}},
                              cancelDialog, closeSelection});
  ASSERT_EQ(r.status, 0) << r;
  // Copies: all of 2000; originals: 5 is printed, 7 (no flag) and 9 are not.
  EXPECT_THAT(shownAll(r), ElementsAre("41 text=5", "43 text=9", "41 text=7", "43 text=9"));
  EXPECT_THAT(r.lines, Contains(HasSubstr("window-open id=30124 caption=\"Rechnungen drucken\"")));
  EXPECT_THAT(r.lines, Contains("module-end id=1012 result=0"));
}

TEST_F(PrintFormsDialog, PreviewTakesOneNumberAsCopiesAndThePrinterAllOfTheChoice) {
  // The last click hits a disabled button, so this run is meant to fail and needs no steps to
  // close the windows. Bis was set to 9 beforehand and has to follow Von to 7 once the preview is
  // chosen.
  kivtest::RunResult preview = run({chooseInvoices(),
                                    {"preview", {"set 43 9", "select 81 index=0", "set 41 7", "show 43"}},
                                    {"originals are not offered", {"click 71"}}});
  EXPECT_NE(preview.status, 0);
  EXPECT_EQ(shown(preview, 43), "7");
  EXPECT_THAT(preview.lines, Contains(HasSubstr("is disabled")));

  // A refused step makes the whole run fail, so each refusal gets its own run; otherwise it would
  // not be clear which of them caused the status.
  kivtest::RunResult copies = run({chooseInvoices(), {"preview", {"select 81 index=0"}}, {"copies", {"set 74 2"}}});
  EXPECT_NE(copies.status, 0);
  EXPECT_THAT(copies.lines, Contains(HasSubstr("is disabled")));

  // Going to the preview and back to the printer must undo its limits: originals and copies can be
  // used again, and Bis keeps its 9 although Von is 7.
  kivtest::RunResult printer = run({chooseInvoices(),
                                    {"preview, then the printer",
                                     {"select 81 index=0", "select 81 index=1", "set 41 7", "set 43 9", "click 71",
                                      "set 74 2", "show 43"}},
                                    cancelDialog, closeSelection});
  ASSERT_EQ(printer.status, 0) << printer;
  EXPECT_EQ(shown(printer, 43), "9");
}

TEST_F(PrintFormsDialog, CopiesOutsideOneTo32767KeepTheDialogOpen) {
  // 0 and 32768 are the values just outside the range. The second step goes on in the same dialog
  // without opening it again, so it also proves that the first refusal left it open.
  kivtest::RunResult r = run({chooseInvoices(),
                              {"no copies", {"set 74 0", "click 1", "answer ok number=37072", "expect-window 30124"}},
                              {"too many", {"set 74 32768", "click 1", "answer ok number=37072"}},
                              cancelDialog, closeSelection});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains(HasSubstr("zwischen 1 und 32767")));
  EXPECT_THAT(printedFiles(r), IsEmpty());
}

TEST_F(PrintFormsDialog, TheRangeOfVonAndBis) {
  struct Case {
    const char* what;
    // The steps run inside the open dialog. The case with the negative Von ends with its own click
    // on 2, since the refused dialog is still open when closeSelection follows; the other two
    // print and need no such step.
    std::vector<std::string> steps;
    std::vector<std::string> printed;
  } cases[] = {
      {"Bis below Von: told, then Von alone",
       {"click 72", "set 41 9", "set 43 5", "click 1", "answer ok number=37071"},
       {"9/2000"}},
      {"Bis 0: Von alone", {"click 72", "set 41 5", "set 43 0", "click 1"}, {"5/2000"}},
      {"a negative Von: told, and the dialog stays open",
       {"click 71", "set 41 -3", "set 43 9", "click 1", "answer ok number=37071", "expect-window 30124", "click 2"},
       {}},
  };
  for (const Case& c : cases) {
    kivtest::RunResult r = run({chooseInvoices(), {c.what, c.steps}, closeSelection});
    ASSERT_EQ(r.status, 0) << c.what << "\n" << r;
    EXPECT_THAT(printedDocuments(r), testing::ElementsAreArray(c.printed)) << c.what;
    // The 1 is document 5, which is set up as printed. The cases that print do so as copies, so
    // the count must stay the same, and because all cases share the company, a flag set by one
    // would also show in the next.
    EXPECT_EQ(firma.value("SELECT count(*) FROM Rechnung1 WHERE Gedruckt = 1"), "1") << c.what;
  }
}

TEST_F(PrintFormsDialog, SearchesTheNumbersOfTheChoiceWithTheFirstUnprintedAmongThem) {
  // Button 42 opens the search for Von and 44 the one for Bis. The number typed into the search is
  // 9, so Von changes from the proposed 5 to 9 when the search is confirmed.
  kivtest::RunResult copies = run({chooseInvoices(),
                                   {"search Von among all", {"click 72", "uncheck 63", "set 62 2000", "click 42", "expect-window 64300", "show 100",
                                                             "set 101 9", "click 1", "expect-window 30124", "show 41",
                                                             "show 43"}},
                                   cancelDialog, closeSelection});
  ASSERT_EQ(copies.status, 0) << copies;
  std::vector<std::string> all = shownAll(copies);
  // Checked with ASSERT, since the lines below index the list. Its order is that of the show
  // commands: the search's own entry, then Von and Bis.
  ASSERT_EQ(all.size(), 3u) << copies;
  EXPECT_THAT(all[0], HasSubstr("5 / 2000"));
  EXPECT_EQ(all[1], "41 text=9");
  EXPECT_EQ(all[2], "43 text=9");

  // With originals the search starts at 7 / 2000: 5 is left out as printed, and the unprinted 7 of
  // 1999 is left out by the year.
  kivtest::RunResult originals = run({chooseInvoices(),
                                      {"search Bis among the unprinted",
                                       {"click 71", "uncheck 63", "set 62 2000", "click 44", "expect-window 64300", "show 100", "click 2",
                                        "expect-window 30124", "show 43"}},
                                      cancelDialog, closeSelection});
  ASSERT_EQ(originals.status, 0) << originals;
  all = shownAll(originals);
  ASSERT_EQ(all.size(), 2u) << originals;
  EXPECT_THAT(all[0], HasSubstr("7 / 2000"));
  // Abbrechen in the search changes nothing.
  EXPECT_EQ(all[1], "43 text=9");
}

TEST_F(PrintFormsDialog, AnEntryWithoutYearColumnOrCurrencyHidesTheYearAndDisablesEuro) {
  // Replaces the company's form entries with a single one, Belege, that names no year, relation or
  // currency column. The join still compares Jahr, so the lines of 7/1999 and 7/2000 stay with
  // their own documents.
  kivtest::writeFile(firma.folder() + "/Fjoins.ini",
                     "[Config]\nExtensions=fgh 1=RE=12\n[RE]\n=Belege\nTable1=Rechnung1 *\nTable2=Rechnung2 *\n"
                     "Select=SELECT * FROM %1 INNER JOIN %2 ON %1.Nr = %2.Nr AND %1.Jahr = %2.Jahr\nInfo=1 Nr\n"
                     "Sort=Position\nPlural=Belege\n");
  // Both runs are expected to fail at their last step; the reported reason tells a hidden control,
  // the year, from a disabled one, the Euro.
  kivtest::RunResult year = run({chooseInvoices("Belege"), {"the year", {"set 62 2000"}}});
  EXPECT_NE(year.status, 0);
  EXPECT_THAT(year.lines, Contains(HasSubstr("is hidden")));
  kivtest::RunResult euro = run({chooseInvoices("Belege"), {"the Euro", {"click 64"}}});
  EXPECT_NE(euro.status, 0);
  EXPECT_THAT(euro.lines, Contains(HasSubstr("is disabled")));
  // Number 9 exists in one year only, so a single document is expected even though the entry
  // cannot tell years apart. With 7 the number alone would fit two documents.
  kivtest::RunResult printed = run({chooseInvoices("Belege"), {"copies of 9", {"set 41 9", "set 43 9", "click 1"}},
                                    closeSelection});
  ASSERT_EQ(printed.status, 0) << printed;
  EXPECT_THAT(printedDocuments(printed), ElementsAre("9/2000"));
}

}  // namespace
