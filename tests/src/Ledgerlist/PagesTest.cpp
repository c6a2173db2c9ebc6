// Statements longer than a page: rows per page by the font of the radios,
// the page number and the totals carried from one page to the next.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>

#include "DeviceContext.h"
#include "LedgerlistTesting.h"
#include "Printers.h"
#include "QlbPrint.h"
#include "RecordingSink.h"

namespace {

using ::testing::ContainsRegex;

// Rows a page holds at the size: page height / line height - 12.
int zeilenProSeite(int punkte) {
  // The font is measured at the dpi of the print library's own page format, on a context that
  // merely records, so no printer is needed.
  const kiv::gdi::PageFormat format = kiv::print::pageFormat();
  kiv::gdi::DeviceContext dc(format, std::make_unique<kiv::gdi::RecordingSink>(std::make_shared<kiv::gdi::Recording>()));
  int hoehe = 0, abstand = 0;
  EXPECT_TRUE(Qlb_FontGetPhysMetrics(&dc, "Courier New", punkte, format.dpi, FALSE, FALSE, FALSE, &hoehe, &abstand));
  // The division drops a partly fitting line: a page height of 3300 with lines of 50 would give 66
  // - 12 = 54 rows.
  return format.height / hoehe - 12;
}

// Splits at the form feeds between pages. Pieces of nothing but blanks and line ends are dropped,
// so they do not count as pages.
std::vector<std::string> seiten(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string seite; std::getline(in, seite, '\f');)
    if (seite.find_first_not_of(" \n") != std::string::npos) result.push_back(seite);
  return result;
}

int zeilen(const std::string& seite) {
  // Matches number, period 3, code RA and a further number at the start of a line. Headings and
  // totals do not fit it, and neither would rows of another period or code.
  const std::regex zeile(R"(^ *\d+ +3 +RA +\d+ )");
  int n = 0;
  std::istringstream in(seite);
  for (std::string l; std::getline(in, l);) n += std::regex_search(l, zeile) ? 1 : 0;
  return n;
}

TEST(Pages, RowsPerPageFollowTheFont) {
  for (int punkte = 7; punkte <= 10; ++punkte) {
    const int n = zeilenProSeite(punkte);
    // n rows must just fill page 1; n + 1 must push a single row onto page 2.
    for (const int zeilenGesamt : {n, n + 1}) {
      SCOPED_TRACE(std::to_string(punkte) + " points, " + std::to_string(zeilenGesamt) + " rows");
      kivtest::Company firma;
      seedLedger(firma);
      std::vector<Buchung> buchungen;
      for (int i = 1; i <= zeilenGesamt; ++i)
        buchungen.push_back({i, 3, "RA", "Zeile " + std::to_string(i), 100001, 1.0, 384000, 1.0});
      // Each row posts 1.0, so the period's debit total equals the number of rows and agrees with
      // the journal.
      firma.sql(insertUmsatz(100001, 10, {{3, {double(zeilenGesamt), 0}}}) + insertJournal(buchungen));
      // The font radios have consecutive ids: 7 points is 26, 10 points is 29.
      const auto lauf = kontoauszuege(
          firma, {oeffnen(), {"font", {"click " + std::to_string(26 + punkte - 7)}},
                  bereich(100001, 100001, 3, 3), drucken(), schliessen()});
      ASSERT_EQ(lauf.status, 0) << lauf;
      const std::vector<std::string> text = seiten(auszug(firma, 100001));
      if (zeilenGesamt == n) {
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(zeilen(text[0]), n);
        continue;
      }
      ASSERT_EQ(text.size(), 2u);
      EXPECT_EQ(zeilen(text[0]), n);
      EXPECT_EQ(zeilen(text[1]), 1);
      EXPECT_THAT(text[0], ContainsRegex("Seite: +1"));
      EXPECT_THAT(text[1], ContainsRegex("Seite: +2"));
      // Page 2 starts from where page 1 ended.
      const std::string nachSeite1 = "Vortrag: +10,00 +Soll: +" + std::to_string(n) + ",00 +Haben: +0,00";
      EXPECT_THAT(text[0], ContainsRegex(nachSeite1)) << text[0];
      // Just the part above the first dashed line is searched, so the match has to come from the
      // head of page 2 and not from its rows or closing totals.
      EXPECT_THAT(text[1].substr(0, text[1].find("-----")), ContainsRegex(nachSeite1)) << text[1];
      // 10 brought forward plus n + 1 rows of 1.0 makes n + 11.
      EXPECT_THAT(text[1], ContainsRegex("Saldo: +" + std::to_string(n + 11) + ",00")) << text[1];
    }
  }
}

}  // namespace
