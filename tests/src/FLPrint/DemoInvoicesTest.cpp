// The demo company's invoices printed with the shipped form, read back from
// the PDF: the address, the lines, the position text going on over a page,
// the totals on the last page, and the conversion into the document's
// currency or into the Euro.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "FormPrintSupport.h"
#include "kivtest/Company.h"

namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace formtest;

class DemoInvoices : public ::testing::Test {
 protected:
  // Copies of one invoice of 2026 on the company's PDF printer; the text of its file.
  std::string print(const std::string& number, std::vector<std::string> more = {}) {
    std::vector<std::string> steps = {"click 72", "uncheck 63", "set 62 2026", "set 41 " + number, "set 43 " + number};
    steps.insert(steps.end(), more.begin(), more.end());
    steps.push_back("click 1");
    kivtest::RunResult r = kivtest::ModuleRun(demo, 12)
                               .environment("KIV_EXTRA_MODULES", "")
                               .script({chooseInvoices(), {"invoice " + number, steps}, closeSelection})
                               .run();
    EXPECT_EQ(r.status, 0) << r;
    EXPECT_THAT(printedDocuments(r), ElementsAre(number + "/2026")) << r;
    std::vector<std::string> files = printedFiles(r);
    return files.empty() ? std::string() : kivtest::pdfText(files.back());
  }

  kivtest::Company demo{kivtest::Company::demo};
};

TEST_F(DemoInvoices, AddressLinesAndTotals) {
  std::string text = print("5103");
  EXPECT_THAT(text, HasSubstr("Papier-Paradies Schulz e.K."));
  EXPECT_THAT(text, HasSubstr("Obere Königsstraße 3"));
  EXPECT_THAT(text, HasSubstr("34117 Kassel"));
  EXPECT_THAT(text, HasSubstr("Datum: 07.12.2026"));
  EXPECT_THAT(text, ContainsRegex("Ordner breit, 50 Stück +10 +50,00 +500,00"));
  EXPECT_THAT(text, ContainsRegex("Summe der Positionen +500,00"));
  EXPECT_THAT(text, ContainsRegex("Nebenkosten +25,00"));
  EXPECT_THAT(text, ContainsRegex("Umsatzsteuer +99,75"));
  EXPECT_THAT(text, ContainsRegex("Rechnungsbetrag \\(EUR\\) +624,75"));
  EXPECT_THAT(text, Not(HasSubstr("Übertrag")));
}

TEST_F(DemoInvoices, APositionTextGoesOnOverThePageWithTheTotalsOnTheLast) {
  std::string text = print("5003");
  size_t feed = text.find('\f');
  ASSERT_NE(feed, std::string::npos) << text;
  std::string first = text.substr(0, feed), second = text.substr(feed);
  EXPECT_THAT(first, HasSubstr("Steuerkanzlei Wagner"));
  EXPECT_THAT(first, HasSubstr("Wartungspauschale"));
  EXPECT_THAT(first, HasSubstr("Jährliche Wartung der"));
  EXPECT_THAT(first, ContainsRegex("Übertrag +1.200,00"));
  EXPECT_THAT(first, Not(HasSubstr("Rechnungsbetrag")));
  // The second page goes on with the text, the address only on the first.
  EXPECT_THAT(second, HasSubstr("Seite 2"));
  EXPECT_THAT(second, Not(HasSubstr("Ständeplatz 6")));
  EXPECT_THAT(second, HasSubstr("Vertrags nicht."));
  EXPECT_THAT(second, ContainsRegex("Summe der Positionen +1.200,00"));
  EXPECT_THAT(second, ContainsRegex("Rechnungsbetrag \\(EUR\\) +1.428,00"));
  EXPECT_EQ(text.find("Seite 3"), std::string::npos);
  // The text goes on where it was cut: each of its three rounds once.
  size_t rounds = 0;
  for (size_t at = text.find("Jährliche"); at != std::string::npos; at = text.find("Jährliche", at + 1)) ++rounds;
  EXPECT_EQ(rounds, 3u);
}

TEST_F(DemoInvoices, AForeignInvoicePrintsInItsCurrencyOrInEuro) {
  // 1,000.00 EUR at the invoice's parity 1.0512: converted once.
  std::string usd = print("5107");
  EXPECT_THAT(usd, HasSubstr("Währung: USD"));
  EXPECT_THAT(usd, ContainsRegex("Plotter-Wartung +1 +1.051,20 +1.051,20"));
  EXPECT_THAT(usd, ContainsRegex("Rechnungsbetrag \\(USD\\) +1.250,93"));
  EXPECT_THAT(usd, Not(HasSubstr("1.105,")));

  std::string euro = print("5107", {"check 64"});
  EXPECT_THAT(euro, HasSubstr("Währung: EUR"));
  EXPECT_THAT(euro, ContainsRegex("Plotter-Wartung +1 +1.000,00 +1.000,00"));
  EXPECT_THAT(euro, ContainsRegex("Rechnungsbetrag \\(EUR\\) +1.190,00"));
}

TEST_F(DemoInvoices, ACreditNoteWithItsOwnForm) {
  kivtest::RunResult r =
      kivtest::ModuleRun(demo, 12)
          .environment("KIV_EXTRA_MODULES", "")
          .script({chooseInvoices("Gutschriften"),
                   {"both of 2026", {"click 72", "uncheck 63", "set 62 2026", "set 41 1", "set 43 9999", "click 1"}},
                   closeSelection})
          .run();
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(printedDocuments(r, "Gutschrift"), ElementsAre("5006/2026", "5104/2026"));
  EXPECT_THAT(kivtest::pdfText(printedFiles(r).back()), ContainsRegex("Gutschriftsbetrag \\(EUR\\) +59,50"));
}

}  // namespace
