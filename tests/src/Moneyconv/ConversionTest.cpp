// The conversion core with the real Euro parities of DEM and FRF.
#include <gtest/gtest.h>

#include <cmath>

#include "QlbCurrency.h"

namespace {

constexpr double DEM = 1.95583;
constexpr double FRF = 6.55957;
// No case expects a difference of -99, so the value still standing in d after the call shows that
// the core wrote nothing.
constexpr double kUnwritten = -99.0;

// The difference is the rounded result minus the exact one: 100 DEM are 51.12918812 EUR, rounded
// 51.13, which leaves 0.00081188.
struct Case {
  const char* what;
  double amount;
  bool sourceIsBase;
  double sourceParity;
  bool targetIsBase;
  double targetParity;
  bool rounding;
  double result;
  double difference;  // kUnwritten: the core leaves it alone
};

TEST(Conversion, CoreCases) {
  const Case cases[] = {
      {"DEM to EUR rounded", 100.00, false, DEM, true, 1.0, true, 51.13, 0.00081188},
      {"DEM to EUR exact", 100.00, false, DEM, true, 1.0, false, 51.12918812, 0.0},
      {"EUR to DEM rounded", 100.00, true, 1.0, false, DEM, true, 195.58, -0.003},
      {"DEM to FRF rounded", 100.00, false, DEM, false, FRF, true, 335.38, -0.00548851},
      {"DEM to FRF exact, base at 3 decimals", 100.00, false, DEM, false, FRF, false, 335.38425453, kUnwritten},
      {"EUR back to DEM after a swap", 51.13, true, 1.0, false, DEM, true, 100.00, -0.0015879},
      {"amount money-rounded first", 100.004, false, DEM, true, 1.0, false, 51.12918812, 0.0},
      {"same parity: unrounded", 12.345, false, DEM, false, DEM, true, 12.345, kUnwritten},
      {"both base", 12.345, true, 1.0, true, 1.0, true, 12.345, kUnwritten},
      {"source parity 0", 100.00, false, 0.0, true, 1.0, true, 0.0, kUnwritten},
      {"target parity below 0", 100.00, true, 1.0, false, -2.0, true, 0.0, kUnwritten},
  };
  for (const Case& c : cases) {
    // Reset for each case, or a difference written by the case before would hide that this one
    // wrote none.
    double d = kUnwritten;
    double x = Qlb_CrrCalc(c.amount, c.sourceIsBase, c.sourceParity, c.targetIsBase, c.targetParity, d, c.rounding);
    EXPECT_NEAR(x, c.result, 5e-9) << c.what;
    EXPECT_NEAR(d, c.difference, 5e-9) << c.what;
  }
}

}  // namespace
