#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DtaDruck.h"
#include "DtaWriter.h"
#include "Printers.h"
#include "RecordingSink.h"
#include "kivtest/kivtest.h"

namespace {

class DtaDruckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kiv::print::setSinkFactory([this](const kiv::print::Printer&) {
      return std::make_unique<kiv::gdi::RecordingSink>(recording);
    });
  }
  void TearDown() override { kiv::print::setSinkFactory(nullptr); }
  std::string controlFile(const std::string& text) { return company.write("work/DCL_KTRL.1", text); }

  kivtest::TempDir company;
  kivtest::FakeHost host{company.prefix(), kivtest::programFolder()};
  kivtest::AnsweringDesktop desktop;
  std::shared_ptr<kiv::gdi::Recording> recording = std::make_shared<kiv::gdi::Recording>();
  DtaDrucker drucker;
};

}  // namespace

// One printed line per line, a line height apart in courier new 12; a form
// feed line begins the next page.
TEST_F(DtaDruckTest, LinesAndPages) {
  std::string path = controlFile("Seite: 1\nSATZART          : A\n\f\nAn SPARKASSE\n\nUNTERSCHRIFT\n");
  ASSERT_TRUE(Dta_PrintControlFile(path, drucker));
  ASSERT_EQ(recording->documents.size(), 1u);
  const auto& doc = recording->documents[0];
  EXPECT_EQ(doc.title, "Ausdrucken von Begleitzettel");
  ASSERT_EQ(doc.pages.size(), 2u);
  ASSERT_EQ(doc.pages[0].texts.size(), 2u);
  EXPECT_EQ(doc.pages[0].texts[0].text, "Seite: 1");
  EXPECT_EQ(doc.pages[0].texts[0].font.family, "Liberation Mono");
  EXPECT_DOUBLE_EQ(doc.pages[0].texts[0].x, 57);
  EXPECT_NEAR(doc.pages[0].texts[0].baseline, 114 + 41.6, 0.5);
  EXPECT_NEAR(doc.pages[0].texts[1].baseline, 171 + 41.6, 0.5);
  ASSERT_EQ(doc.pages[1].texts.size(), 3u);
  EXPECT_EQ(doc.pages[1].texts[2].text, "UNTERSCHRIFT");
  EXPECT_NEAR(doc.pages[1].texts[2].baseline, 228 + 41.6, 0.5);
}

// A page of 60 lines does not fit 57 units apart below the margin: the line
// that would pass the page's foot goes onto the next page, none is lost.
TEST_F(DtaDruckTest, NoLineFallsOffThePage) {
  std::string text;
  for (int i = 1; i <= 60; ++i) text += "Zeile " + std::to_string(i) + "\n";
  text += "\f\nDeckblatt\n";
  ASSERT_TRUE(Dta_PrintControlFile(controlFile(text), drucker));
  const auto& pages = recording->documents.at(0).pages;
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].texts.size(), 59u);
  ASSERT_EQ(pages[1].texts.size(), 1u);
  EXPECT_EQ(pages[1].texts[0].text, "Zeile 60");
  EXPECT_EQ(pages[2].texts.at(0).text, "Deckblatt");
  for (const auto& page : pages)
    for (const auto& t : page.texts) EXPECT_LE(t.baseline + 15, 3508) << t.text;
}

TEST_F(DtaDruckTest, MissingControlFileFailsWithoutAMessage) {
  EXPECT_FALSE(Dta_PrintControlFile(company.prefix() + "work/DCL_KTRL.9", drucker));
  EXPECT_TRUE(desktop.shown.empty());
}

// Without a printer that can print the user is told and asked for one, and
// the printer chosen serves the next print of the run.
TEST_F(DtaDruckTest, PrinterNotReady) {
  kiv::setHostServices(nullptr);
  EXPECT_FALSE(Dta_PrintControlFile(controlFile("x\n"), drucker));
  ASSERT_EQ(desktop.shown.size(), 1u);
  EXPECT_EQ(desktop.shown[0].number, 44416);
  ASSERT_TRUE(drucker.gewaehlt.has_value());
  EXPECT_STREQ(drucker.gewaehlt->szDevice, "PDF-Datei");
  kiv::setHostServices(&host);
  EXPECT_TRUE(Dta_PrintControlFile(controlFile("x\n"), drucker));
}
