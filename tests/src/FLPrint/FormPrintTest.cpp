// Documents printed by "Formulare drucken" (module 12) through Outform's form
// job on a company with a few invoice heads: which documents print, in which
// order, how often, and which are marked printed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FormPrintSupport.h"
#include "kivtest/Company.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace formtest;

class FormJob : public ::testing::Test {
 protected:
  void SetUp() override {
    // The currencies go in ahead of the invoices, which name EUR.
    firma.seed({"currencies"});
    // Number 7 exists in 1999 and in 2000, so a test can tell the choice of a number from the
    // choice of a year. Gedruckt is NULL for 7/2000 and 0 for the others, so an invoice without a
    // value has to count as not printed.
    firma.sql(
        "INSERT INTO Rechnung1 (Nr, Jahr, Datum, Relation, Waehrung, Waehrungsparitaet, RechnungName1, "
        "GesamtBruttobetrag, Gedruckt) VALUES "
        "(5, 2000, '2000-02-01', 'RA', 'EUR', 1, 'Kunde Fünf', 119, 0), (7, 1999, '1999-07-01', 'RA', 'EUR', 1, "
        "'Kunde Sieben alt', 119, 0), (7, 2000, '2000-03-01', 'RA', 'EUR', 1, 'Kunde Sieben', 119, NULL), "
        "(9, 2000, '2000-04-01', 'RA', 'EUR', 1, 'Kunde Neun', 119, 0);"
        "INSERT INTO Rechnung2 (Nr, Jahr, Position, Bezeichnung, Menge, Einzelpreis, Betrag) VALUES "
        "(5, 2000, 1, 'Stuhl', 1, 100, 100), (7, 1999, 1, 'Tisch', 1, 100, 100), (7, 2000, 1, 'Lampe', 1, 100, 100), "
        "(9, 2000, 1, 'Regal', 1, 100, 100);");
  }
  // The date is fixed to the middle of 2000, so a run does not depend on the day the tests are
  // started.
  kivtest::RunResult run(const kivtest::Script& script) {
    return kivtest::ModuleRun(firma, 12).environment("KIV_EXTRA_MODULES", "").today("2000-06-30").script(script).run();
  }
  // The year "0" means every year: box 63 is ticked and no year is typed. For a real year box 63
  // is cleared before field 62 is set. The numbers go into fields 41 and 43, and both ends belong
  // to the range.
  static kivtest::Fragment range(const std::string& von, const std::string& bis, const std::string& year) {
    if (year == "0") return {"numbers " + von + " to " + bis + " of every year", {"set 41 " + von, "set 43 " + bis, "check 63"}};
    return {"numbers " + von + " to " + bis + " of " + year,
            {"set 41 " + von, "set 43 " + bis, "uncheck 63", "set 62 " + year}};
  }
  // Compares with 1, so neither 0 nor NULL counts as marked. The result has the same "number/year"
  // form as printedDocuments.
  std::vector<std::string> marked() { return firma.rows("SELECT Nr || '/' || Jahr FROM Rechnung1 WHERE Gedruckt = 1 ORDER BY Jahr, Nr"); }

  kivtest::Company firma;
};

TEST_F(FormJob, OneNumberOfEveryYearPrintsEachYearsDocumentInYearOrder) {
  // Button 72 asks for copies, which print without touching the printed mark; that is why marked()
  // stays empty although two documents came out.
  kivtest::RunResult r = run({chooseInvoices(), {"copies", {"click 72"}}, range("7", "7", "0"), printIt, closeSelection});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(printedDocuments(r), ElementsAre("7/1999", "7/2000"));
  EXPECT_THAT(r.lines, Contains("module-end id=1012 result=0"));
  EXPECT_THAT(marked(), IsEmpty());
}

TEST_F(FormJob, ThreeCopiesOfOriginalsAreWholePassesAndTheOriginalsAreMarked) {
  // Button 71 asks for originals and field 74 takes the number of copies. Year 2000 is set, so
  // 7/1999 lies in the number range but not in the run.
  kivtest::RunResult r = run({chooseInvoices(),
                              {"originals, three copies", {"click 71", "set 74 3"}},
                              range("5", "9", "2000"), printIt, closeSelection});
  ASSERT_EQ(r.status, 0) << r;
  // The whole range is gone through three times, 5, 7, 9 and again from 5, instead of three prints
  // of 5 followed by three of 7.
  EXPECT_THAT(printedDocuments(r),
              ElementsAre("5/2000", "7/2000", "9/2000", "5/2000", "7/2000", "9/2000", "5/2000", "7/2000", "9/2000"));
  EXPECT_THAT(marked(), ElementsAre("5/2000", "7/2000", "9/2000"));
  // Printed originals are no longer offered as originals.
  EXPECT_EQ(firma.value("SELECT Gedruckt FROM Rechnung1 WHERE Nr = 7 AND Jahr = 1999"), "0");
}

TEST_F(FormJob, APreviewShowsTheFirstDocumentAloneAndMarksNothing) {
  // The first entry of list 81 turns the print into a preview. Neither originals nor copies is
  // chosen here, and the mark must stay off all the same.
  kivtest::RunResult r = run({chooseInvoices(), {"preview of 5 on in every year", {"select 81 index=0", "set 41 5", "check 63"}},
                              printIt, closeSelection});
  ASSERT_EQ(r.status, 0) << r;
  // printedFiles collects the transcript's "print " lines; the preview is reported on a "preview "
  // line of its own and so is not found there.
  EXPECT_THAT(printedFiles(r), IsEmpty());
  EXPECT_THAT(r.lines, Contains(HasSubstr("preview path=" + firma.folder() + "/output/Vorschau_Rechnung-1.pdf pages=1")));
  std::string shown = kivtest::pdfText(firma.folder() + "/output/Vorschau_Rechnung-1.pdf");
  EXPECT_THAT(shown, HasSubstr("Rechnung Nr. 5 / 2000"));
  EXPECT_THAT(shown, Not(HasSubstr("Rechnung Nr. 7")));
  EXPECT_THAT(marked(), IsEmpty());
}

TEST_F(FormJob, ADocumentWhoseLinesAreAllLeftOutEndsTheRunAfterThoseBefore) {
  // Invoice 8 has a single line, and its Druck is 0, so nothing of the document is left to print.
  // It lies between 7 and 9 on purpose: 9 has a printable line and still does not come out,
  // because the run ends at 8.
  firma.sql("INSERT INTO Rechnung1 (Nr, Jahr, Relation, Waehrung, Waehrungsparitaet, Gedruckt) VALUES (8, 2000, 'RA', 'EUR', 1, 0);"
            "INSERT INTO Rechnung2 (Nr, Jahr, Position, Bezeichnung, Druck) VALUES (8, 2000, 1, 'intern', 0);");
  kivtest::RunResult r = run({chooseInvoices(), {"originals", {"click 71"}}, range("5", "9", "2000"), printIt,
                              {"nothing of 8", {"answer ok number=37065"}}, closeSelection});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(printedDocuments(r), ElementsAre("5/2000", "7/2000"));
  // The message names the range that was asked for, 5 to 9, and not the number 8 at which the run
  // stopped.
  EXPECT_THAT(r.lines, Contains(HasSubstr("number=37065 text=\"Es wurden keine Rechnungen mit den Nummern 5 bis 9 gefunden.")));
  EXPECT_THAT(r.lines, Contains("module-end id=1012 result=0"));
  // The documents printed before it are marked: they did print.
  EXPECT_THAT(marked(), ElementsAre("5/2000", "7/2000"));
}

TEST_F(FormJob, ARangeWithoutDocumentsSaysSo) {
  // The same message 37065 as for a document without lines, here with nothing printed before it.
  // The module ends with result 0 in both cases.
  kivtest::RunResult r = run({chooseInvoices(), range("20", "30", "2000"), printIt,
                              {"nothing found", {"answer ok number=37065"}}, closeSelection});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(printedFiles(r), IsEmpty());
  EXPECT_THAT(r.lines, Contains("module-end id=1012 result=0"));
}

}  // namespace
