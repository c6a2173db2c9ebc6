// The demo company's country list shows its countries by name, Germany
// first, and leaves out only the row that is no country.
#include <gtest/gtest.h>

#include "Masterbase.h"
#include "kivtest/kivtest.h"

namespace {

TEST(DemoCountries, ListTheCountriesByNameWithGermany) {
  kivtest::Company demo(kivtest::Company::demo);
  kivtest::FakeHost host(demo);
  kivtest::AnsweringDesktop desktop;
  Kiv_KonsTerm();
  kivtest::Combo combo;
  ASSERT_TRUE(Kiv_KonsFillCB(combo.box, KIV_KONS_LAENDER));
  const std::vector<std::string> lines = combo.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Deutschland");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Europäische Union"), 0);
  EXPECT_EQ(lines.size(), std::stoul(demo.value("SELECT count(*) FROM Laender")) - 1);
  EXPECT_EQ(combo.data().front(), std::stol(demo.value("SELECT LandNr FROM Firmendaten")));
  Kiv_KonsTerm();
}

}  // namespace
