#pragma once
// One load of the constants: the cached rows and the two open recordsets.
// The instances constructed while it is current share it; it is freed when
// the last of them is gone, also after Init has made it stale.
#include "ChartbaseTypes.h"

class ChartbaseSet;
class ChartbaseLandSet;

struct ChartbaseCache {
  int refs = 0;
  ChartbaseSet* kons = nullptr;
  ChartbaseLandSet* land = nullptr;
  CHARTBASE_STRUCT slots[10] = {};
};
