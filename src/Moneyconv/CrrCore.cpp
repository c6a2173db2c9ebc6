// The conversion core: one amount from one currency to another through the
// base currency.
#include <cfloat>
#include <cmath>

#include "QlbCurrency.h"
#include "QuelbRtl.h"

double Qlb_CrrCalc(double amount, bool sourceIsBase, double sourceParity, bool targetIsBase, double targetParity,
                   double& difference, bool rounding) {
  constexpr double eps = DBL_EPSILON;
  if (sourceIsBase && targetIsBase) return amount;
  if (std::fabs(sourceParity - targetParity) < eps) return amount;
  if ((!sourceIsBase && sourceParity <= eps) || (!targetIsBase && targetParity <= eps)) return 0;

  Qlb_MoneyRound(&amount);
  if (sourceIsBase != targetIsBase) {
    double x = sourceIsBase ? amount * targetParity : amount / sourceParity;
    double exact = x;
    if (rounding) Qlb_MoneyRound(&x);
    difference = x - exact;
    return x;
  }
  // Between two other currencies the amount passes through the base currency
  // at three decimals, as the Euro conversion rules prescribe; that step's
  // rounding belongs to the difference too.
  double base = amount / sourceParity;
  double exactBase = base;
  base = Qlb_FloatRound(base, 3);
  double baseDifference = rounding ? (base - exactBase) * targetParity : 0;
  double x = base * targetParity;
  if (rounding) {
    double exact = x;
    Qlb_MoneyRound(&x);
    difference = (x - exact) + baseDifference;
  }
  return x;
}
