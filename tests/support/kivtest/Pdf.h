#pragma once
// What a print put on its pages, as text, and comparisons with golden text
// files kept beside the test.
//
//   std::string text = kivtest::pdfText(firma.folder() + "/output/liste.pdf");
//   EXPECT_TRUE(kivtest::matchesGolden(text, "liste.txt"));   // golden/liste.txt of the test folder
//
// Golden files are in the folder golden/ of the test's source folder. Run
// the tests with KIV_UPDATE_GOLDEN=1 in the environment to write the current
// texts into them instead of comparing (then look at the diff before
// committing it):
//
//   KIV_UPDATE_GOLDEN=1 ctest --test-dir build -R Liste
#include <gtest/gtest.h>

#include <string>

namespace kivtest {

// The text of every page of the PDF file (pdftotext -layout), pages
// separated by a form feed; throws when the file is no readable PDF.
std::string pdfText(const std::string& pdfPath);
// The text with every run of blanks as one blank: pdftotext lays a page out
// in approximate columns, so a comparison that is not about the columns
// squeezes them first.
std::string squeezeBlanks(const std::string& text);
// The number of pages of the PDF file.
int pdfPages(const std::string& pdfPath);

// Compares `actual` with the golden file at `path`, or writes it there when
// KIV_UPDATE_GOLDEN is set. The failure names the first line that differs.
::testing::AssertionResult matchesGoldenFile(const std::string& actual, const std::string& path);

#ifdef KIV_TEST_SOURCE_DIR
// The golden file `name` in golden/ of the calling test's source folder.
inline ::testing::AssertionResult matchesGolden(const std::string& actual, const std::string& name) {
  return matchesGoldenFile(actual, std::string(KIV_TEST_SOURCE_DIR) + "/golden/" + name);
}
#endif

}  // namespace kivtest
