// Countries and the company's country.
#include <string>

#include "Chartbase.h"
#include "ChartbaseCache.h"
#include "ChartbaseDb.h"
#include "ChartbaseFirmSet.h"
#include "ChartbaseLandSet.h"
#include "ChartbaseText.h"
#include "AppGetConnect.h"
#include "QuelbRtl.h"

namespace {

// Null when the instance has no load or its country table could not be opened; the callers then
// report no country.
ChartbaseLandSet* openLandSet(ChartbaseCache* cache) {
  ChartbaseLandSet* set = cache ? cache->land : nullptr;
  return set && set->IsOpen() ? set : nullptr;
}

// Selects the countries of the filter; false when the set is not open or the
// query fails (reported).
bool selectLand(ChartbaseLandSet& set, const std::string& filter, const char* code) {
  std::string error;
  bool selected = Chartbase_DbTry(
      [&] {
        set.m_strFilter = filter.c_str();
        // The currency code travels as the value of the filter's "?" and is never pasted into the
        // statement. Filters without a parameter get an empty text, which also removes the code of
        // the query before.
        set.m_WaehrungParam = code ? code : "";
        set.Requery();
      },
      error);
  if (!selected) Chartbase_ShowText(set.GetDefaultSQL().str() + error);
  return selected;
}

// The copy outlasts the next query, which overwrites the members of the shared recordset.
void copyLand(const ChartbaseLandSet& row, CHARTBASE_LAND& land) {
  land.Nr = row.m_Nr;
  Chartbase_CopyText(land.Land, row.m_Land, 30);
  Chartbase_CopyText(land.LandKurz, row.m_LandKurz, 4);
  Chartbase_CopyText(land.DATEVLand, row.m_DATEVLand, 2);
  Chartbase_CopyText(land.Waehrung, row.m_Waehrung, 3);
  Chartbase_CopyText(land.Waehrungstext, row.m_Waehrungstext, 32);
  land.Waehrungseinheit = row.m_Waehrungseinheit;
  land.Waehrungsparitaet = row.m_Waehrungsparitaet;
  land.EULandJN = row.m_EULandJN;
  land.EWULandJN = row.m_EWULandJN;
  land.DrittlandJN = row.m_DrittlandJN;
  land.ZollfreigebietJN = row.m_ZollfreigebietJN;
}

}  // namespace

// Null when no country has this number or the query fails. The result points to m_Land, which the
// next successful LandGet of either kind overwrites.
CHARTBASE_LAND* Chartbase::LandGet(long nr) {
  ChartbaseLandSet* set = openLandSet(m_cache);
  if (!set || !selectLand(*set, "Nr = " + std::to_string(nr), nullptr) || set->IsEOF()) return nullptr;
  copyLand(*set, m_Land);
  return &m_Land;
}

CHARTBASE_LAND* Chartbase::LandGet(const char* currencyCode) {
  ChartbaseLandSet* set = openLandSet(m_cache);
  // Several countries can share a currency. The set keeps the sort by Nr it was opened with, so
  // the one with the lowest number is returned.
  if (!set || !currencyCode || !selectLand(*set, "Waehrung = ?", currencyCode) || set->IsEOF()) return nullptr;
  copyLand(*set, m_Land);
  return &m_Land;
}

// Takes the country from the first company record by Nr. The result is -1 when the table cannot be
// opened or holds no record.
long Chartbase::FirmGetLandNr() {
  ChartbaseFirmSet firm;
  std::string error;
  bool opened = Chartbase_DbTry(
      [&] {
        Qlb_AppGetConnect(&firm);
        firm.m_strSort = "Nr";
        firm.Open();
      },
      error);
  if (!opened) {
    Chartbase_ShowText(firm.GetDefaultSQL().str() + " konnte nicht geöffnet weren\n");
    return -1;
  }
  long nr = -1;
  if (!firm.IsEOF()) {
    nr = firm.m_LandNr;
    if (firm.IsFieldNull(&firm.m_LandNr)) {
      // Without a country of its own the company is taken to be in Germany.
      ChartbaseLandSet* land = openLandSet(m_cache);
      // Looks up the number of the country with the short name D; 1 is used when the country table
      // is not open, the query fails or no such row exists. This lookup also replaces the
      // selection on the shared country set.
      nr = land && selectLand(*land, "LandKurz = 'D'", nullptr) && !land->IsEOF() ? land->m_Nr : 1;
    }
  }
  firm.Close();
  return nr;
}
