/*
 * Sorts the master-data types into lists and constants texts, checks row numbers against each text
 * type's range, and formats price units.
 */
#include "MasterbaseRange.h"

#include "QuelbRtl.h"

namespace {

const long systemRanges[7][2] = {{0, 99}, {0, 99}, {0, 99}, {0, 99}, {0, 49}, {0, 49}, {0, 4}};

}  // namespace

bool Masterbase_IsList(int type) { return type >= KIV_KONS_ANREDEN && type <= KIV_KONS_WARENGRUPPEN; }

bool Masterbase_IsSystemText(int type) { return type >= KIV_KONS_VERSANDART && type <= KIV_KONS_MAHNTEXT; }

bool Masterbase_InRange(int type, long nr) {
  // The type must have passed Masterbase_IsSystemText, or the index leaves the table.
  const long* range = systemRanges[type - KIV_KONS_VERSANDART];
  return nr >= range[0] && nr <= range[1];
}

CString Masterbase_PriceUnitText(double preiseinheit) {
  char text[50] = "";
  Qlb_FloatToStr(text, sizeof text, preiseinheit, 2, true);
  return text;
}
