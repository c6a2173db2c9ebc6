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

kivtest::Fragment printList(const std::string& entry) {
  return {"print " + entry, {"expect-window 30123", "select 1000 text=" + entry, "click 1"}};
}
const kivtest::Fragment closeDialog{"close the dialog", {"click 2"}};

class ListPrint : public ::testing::Test {
 protected:
  // The real print worker, not the test stand-in.
  kivtest::RunResult run(const kivtest::Script& script) {
    return kivtest::ModuleRun(demo, 11).environment("KIV_EXTRA_MODULES", "").script(script).run();
  }
  std::string output(const std::string& name) const { return demo.folder() + "/output/" + name; }
  kivtest::Company demo{kivtest::Company::demo};
};

TEST_F(ListPrint, UnpostedBookingsOnTheCompanysPrinter) {
  kivtest::RunResult r = run({printList("Buchungsstapel"), closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains("module-end id=1011 result=0"));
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
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(last, std::string::npos);
  EXPECT_LT(first, last);

  // The journal of the demo company is empty before the posting run.
  kivtest::RunResult journal =
      run({printList("Journal"), {"nothing to print", {"answer ok number=37084"}}, closeDialog});
  ASSERT_EQ(journal.status, 0) << journal;
  EXPECT_FALSE(std::filesystem::exists(output("Journal-1.pdf")));
}

TEST_F(ListPrint, AnUnknownNameStopsThePrintWithItsLine) {
  std::string layout = demo.folder() + "/Listen/Kunden.001";
  std::string text = kivtest::readFile(layout);
  text.replace(text.find("Text=\"Ort\""), 10, "Text=\"Wohnort\"");
  kivtest::writeFile(layout, text);
  kivtest::RunResult r = run({printList("Kunden"), {"the engine's error", {"answer ok"}}, closeDialog});
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains(HasSubstr("report-error file=Kunden.001 line=")));
  EXPECT_THAT(r.lines, Contains(HasSubstr("Fehler -23")));
  EXPECT_THAT(r.lines, Contains("module-end id=1011 result=0"));
}

}  // namespace
