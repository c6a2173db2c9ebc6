// The currency calculator as the host starts it, module 21, driven by a
// script: choose currencies, type an amount, swap, untick rounding.
#include <string>
#include <vector>

#include "kivtest/kivtest.h"

using ::testing::Contains;

namespace {

class CalculatorRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Euro first, so that the home currency DEM stands at position 1.
    firma.sql(
        "INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet) "
        "VALUES (1, 'Europäische Union', 'EU', 'EUR', 'Euro', 1.0);"
        "INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet, HauswaehrungJN) "
        "VALUES (2, 'Deutschland', 'D', 'DEM', 'Deutsche Mark', 1.95583, 1);"
        "INSERT INTO Laender (Nr, Land, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet) "
        "VALUES (3, 'Frankreich', 'F', 'FRF', 'Französischer Franc', 6.55957);");
  }

  // The control lines the steps showed in the calculator.
  std::vector<std::string> run(const std::string& steps) {
    auto result = kivtest::ModuleRun(firma, 21)
                      .script({{"Rechner offen", {"expect-window 30101 caption=\"Euro-Währungsrechner\""}},
                               kivtest::fragment("rechnen", steps)})
                      .run();
    EXPECT_EQ(result.status, 0) << result;
    std::vector<std::string> shown;
    for (const std::string& line : result.lines)
      if (line.rfind("control ", 0) == 0) shown.push_back(line);
    return shown;
  }

  kivtest::Company firma;
};

TEST_F(CalculatorRun, ConvertsLiveSwapsAndUnrounds) {
  auto shown = run(
      "show 1003\nshow 1004\nshow 1011\n"
      "set 1001 100\nshow 1013\nshow 1008\n"
      "click 1010\nshow 1003\nshow 1004\nshow 1001\nshow 1013\nshow 1008\n"
      "uncheck 1006\nshow 1013\nshow 1008\n"
      "check 1006\nselect 1003 text=DEM\nselect 1004 text=FRF\nset 1001 100\nshow 1005\nshow 1013\nshow 1008\n"
      "click 2\n");
  std::vector<std::string> expected{
      // opened on the home currency DEM at position 1, the target at position 0
      "control id=1003 text=DEM",
      "control id=1004 text=EUR",
      "control id=1011 text=\"Deutsche Mark\"",
      "control id=1013 text=51,13",
      "control id=1008 text=0,000812",
      // swapped: the result becomes the amount
      "control id=1003 text=EUR",
      "control id=1004 text=DEM",
      "control id=1001 text=51,13",
      "control id=1013 text=100,00",
      "control id=1008 text=-0,001588",
      // without rounding: six decimals and no difference
      "control id=1013 text=100,001588",
      "control id=1008 text=0",
      // between two currencies through the Euro at three decimals
      "control id=1005 text=1,95583000",
      "control id=1013 text=335,38",
      "control id=1008 text=-0,005489",
  };
  EXPECT_EQ(shown, expected);
}

TEST_F(CalculatorRun, OkAndCancelEndTheDialog) {
  for (const char* button : {"1", "2"}) {
    auto result =
        kivtest::ModuleRun(firma, 21).script({{"Knopf", {"expect-window 30101", std::string("click ") + button}}}).run();
    ASSERT_EQ(result.status, 0) << result;
    EXPECT_THAT(result.lines, Contains(std::string("window-close id=30101 result=") + button));
    EXPECT_EQ(result.lines.back(), "module-end id=21 result=0");
  }
}

}  // namespace
