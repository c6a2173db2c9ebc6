#pragma once
#include "ChartbaseTypes.h"

// The line of a VAT key in a list: the key, the separator and the rate with
// two decimals, rates below ten one blank further right so that they line
// up. The line lives in a static buffer that the next call overwrites.
const char* Chartbase_UStLine(const KIV_US_STRUCT& key, const char* separator);
