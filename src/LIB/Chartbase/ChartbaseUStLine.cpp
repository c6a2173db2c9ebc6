/*
 * Puts the key number, the separator and the formatted rate of a VAT key together as text for a
 * list box.
 */
#include "ChartbaseUStLine.h"

#include <cmath>
#include <string>

#include "QuelbRtl.h"

const char* Chartbase_UStLine(const KIV_US_STRUCT& key, const char* separator) {
  static std::string line;
  char rate[7] = "";
  Qlb_FloatToStr(rate, sizeof rate, key.Steuersatz, 2);
  line = std::to_string(key.Nr) + separator;
  // Goes by the amount, so -7 gets the blank too.
  if (std::fabs(key.Steuersatz) < 10) line += ' ';
  line += rate;
  return line.c_str();
}
