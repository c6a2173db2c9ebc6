/*
 * Manages the shared loads of the constants. A constructor joins the current load by raising its
 * count, or else opens both recordsets, copies up to ten rows into the slots and publishes the
 * result. Destructors lower the count, and the last one closes and frees the load. Dropping merely
 * unpublishes, so living instances go on reading their own load. Opening and querying run through
 * Chartbase_DbTry, and failures are shown to the user as text instead of being thrown.
 */
#include "Chartbase.h"

#include <algorithm>
#include <new>
#include <string>

#include "ChartbaseCache.h"
#include "ChartbaseDb.h"
#include "ChartbaseLandSet.h"
#include "ChartbaseSet.h"
#include "ChartbaseText.h"
#include "AppGetConnect.h"
#include "QuelbRtl.h"

CHARTBASE_STRUCT Chartbase::Kiv_KonstArray[10];
KIV_US_STRUCT Chartbase::m_usArray[11];
KIV_UA_STRUCT Chartbase::m_uaArray[4];
CHARTBASE_ZKD Chartbase::m_zkdArray[51];
CHARTBASE_MAHNTEXT Chartbase::m_mtArray[12];
ChartbaseSet* Chartbase::m_pKonsSet = nullptr;
ChartbaseLandSet* Chartbase::m_pLandSet = nullptr;

namespace {

// The load that new instances join; null while nothing is loaded.
ChartbaseCache* current = nullptr;

void publish(ChartbaseCache* cache) {
  current = cache;
  Chartbase::m_pKonsSet = cache ? cache->kons : nullptr;
  Chartbase::m_pLandSet = cache ? cache->land : nullptr;
  // With null the array keeps its former rows; only the two set pointers are cleared.
  if (cache) std::copy(std::begin(cache->slots), std::end(cache->slots), Chartbase::Kiv_KonstArray);
}

void freeCache(ChartbaseCache* cache) {
  // Either set may be missing here, as after a failed allocation in the constructor.
  for (CRecordset* set : {static_cast<CRecordset*>(cache->kons), static_cast<CRecordset*>(cache->land)}) {
    if (set && set->IsOpen()) set->Close();
  }
  delete cache->kons;
  delete cache->land;
  delete cache;
}

void release(ChartbaseCache* cache) {
  if (!cache || --cache->refs > 0) return;
  // Must come before the freeing, or the next constructor would join a deleted load. A load made
  // stale earlier is no longer current and leaves its successor published.
  if (cache == current) publish(nullptr);
  freeCache(cache);
}

// Makes the current load stale: instances alive keep theirs until they go,
// the next construction reads the table again.
void drop() { publish(nullptr); }

// The text shown when a table cannot be opened; consequence is what the
// caller goes without.
void reportOpenFailure(CRecordset& set, const char* caller, const char* consequence, const std::string& error) {
  std::string text = set.GetDefaultSQL().str() + " konnte nicht geöffnet weren\n";
  if (caller) text += std::string("Dadurch sind für \"") + caller + "\"" + consequence + "\n";
  Chartbase_ShowText(text + error);
}

bool openOnHost(CRecordset& set, const char* filter, const char* caller, const char* consequence) {
  std::string error;
  bool opened = Chartbase_DbTry(
      [&] {
        Qlb_AppGetConnect(&set);
        // Filter and sort go into the statement that Open builds, so they have to be set before
        // it.
        set.m_strFilter = filter;
        set.m_strSort = "Nr";
        set.Open();
      },
      error);
  if (!opened) reportOpenFailure(set, caller, consequence, error);
  return opened;
}

void copyRow(const ChartbaseSet& row, CHARTBASE_STRUCT& slot, bool first) {
  slot.Nr = row.m_Nr;
  slot.Nummernkreis = row.m_Nummernkreis;
  Chartbase_CopyText(slot.ZahlungsbedText, row.m_ZahlungsbedText, 60);
  Chartbase_CopyText(slot.ZahlungsbedKennz, row.m_ZahlungsbedKennz, 2);
  slot.Skontotage = row.m_Skontotage;
  slot.Skontoprozent = row.m_Skontoprozent;
  slot.Nettotage = row.m_Nettotage;
  slot.MwStKto = row.m_MwStKto;
  slot.VStKto = row.m_VStKto;
  slot.SkontoaufwandKto = row.m_SkontoaufwandKto;
  slot.SkontoertragKto = row.m_SkontoertragKto;
  slot.Steuersatz = row.m_Steuersatz;
  Chartbase_CopyText(slot.Erloesgruppe, row.m_Erloesgruppe, 19);
  // The company-wide settings are taken from the first row only; in the other slots these fields
  // keep the zeros they were created with.
  if (!first) return;
  slot.SaldovortragKto = row.m_SaldovortragKto;
  slot.FehlerKto = row.m_FehlerKto;
  slot.KontenklasseRA = row.m_KontenklasseRA;
  slot.KontenklasseWE = row.m_KontenklasseWE;
  slot.Bruttofakturierung = row.m_Bruttofakturierung;
  slot.VersandUStSchl = row.m_VersandUStSchl;
  slot.VersicherungUStSchl = row.m_VersicherungUStSchl;
  slot.VerpackungUStSchl = row.m_VerpackungUStSchl;
  slot.BeginnPeriode = row.m_BeginnPeriode;
  slot.BeginnJahr = row.m_BeginnJahr;
  slot.Istversteuerung = row.m_Istversteuerung;
  slot.VersandkostenKto = row.m_VersandkostenKto;
  slot.VersicherungKto = row.m_VersicherungKto;
  slot.VerpackungKto = row.m_VerpackungKto;
  slot.EinnahmeUeberschuss = row.m_EinnahmeUeberschuss;
}

// Slot i holds the i-th row with Nr >= 0 in number order.
void fillSlots(ChartbaseCache& cache) {
  std::string error;
  bool read = Chartbase_DbTry(
      [&] {
        ChartbaseSet& set = *cache.kons;
        for (int i = 0; i < 10 && !set.IsEOF(); ++i) {
          copyRow(set, cache.slots[i], i == 0);
          set.MoveNext();
        }
        // Leaves the set on its first record again; an empty one, with BOF and EOF both true, has
        // nothing to move to.
        if (!set.IsBOF() || !set.IsEOF()) set.MoveFirst();
      },
      error);
  // A read error is only reported: the slots copied before it stay filled, the rest stay zero, and
  // the load is used all the same.
  if (!read) Chartbase_ShowText(cache.kons->GetDefaultSQL().str() + error);
}

// Stands in for every slot of an instance without a load, so the getters need no null check.
const CHARTBASE_STRUCT noRow = {};

}  // namespace

Chartbase::Chartbase(int* ok, const char* caller) : m_Land{}, m_UA{}, m_US{}, m_FordVerb{}, m_cache(nullptr) {
  if (ok) *ok = 1;
  // Joining costs no database access and leaves ok at 1.
  if (current) {
    ++current->refs;
    m_cache = current;
    return;
  }
  auto* cache = new (std::nothrow) ChartbaseCache;
  if (cache) {
    cache->kons = new (std::nothrow) ChartbaseSet;
    cache->land = new (std::nothrow) ChartbaseLandSet;
  }
  if (!cache || !cache->kons || !cache->land) {
    // refs is still 0 and nothing is published yet, so the partial load is freed directly and
    // m_cache stays null.
    if (cache) freeCache(cache);
    if (ok) *ok = 0;
    return;
  }
  cache->refs = 1;
  m_cache = cache;
  bool konsOpen = openOnHost(*cache->kons, "Nr >= 0", caller, " u.a. keine Festkonten verfügbar!");
  // When ok is null, construction goes on instead and publishes a load whose slots are all zero.
  if (!konsOpen && ok) {
    // This instance alone holds the failed load; it goes with the instance.
    // The exported rows are those of no load, not those of the last one.
    std::fill(std::begin(Kiv_KonstArray), std::end(Kiv_KonstArray), CHARTBASE_STRUCT{});
    *ok = 0;
    return;
  }
  if (konsOpen) fillSlots(*cache);
  if (!openOnHost(*cache->land, "", caller, " u.a. keine EU-Land- und Drittland-Informationen verfügbar!") && ok)
    *ok = 0;
  publish(cache);
}

Chartbase::Chartbase(const Chartbase& other)
    : m_Land(other.m_Land), m_UA(other.m_UA), m_US(other.m_US), m_FordVerb(other.m_FordVerb), m_cache(other.m_cache) {
  // The copy counts as a holder of its own, since its destructor will lower the count too.
  if (m_cache) ++m_cache->refs;
}

Chartbase::~Chartbase() { release(m_cache); }

// m_cache stays out of the assignment, so neither count has to change.
Chartbase& Chartbase::operator=(const Chartbase& other) {
  m_Land = other.m_Land;
  m_UA = other.m_UA;
  m_US = other.m_US;
  m_FordVerb = other.m_FordVerb;
  return *this;
}

// The index is not checked; it must lie between 0 and 9.
const CHARTBASE_STRUCT& Chartbase::slot(int i) const { return m_cache ? m_cache->slots[i] : noRow; }

ChartbaseSet* Chartbase::konsSet() const {
  ChartbaseSet* set = m_cache ? m_cache->kons : nullptr;
  return set && set->IsOpen() ? set : nullptr;
}

// Puts a new selection on the constants set, with nr as the value of the filter's parameter. All
// instances of a load share this set, so the selection replaces the previous one for each of them;
// read the row before anything else selects.
bool Chartbase::selectKons(const char* filter, int nr) {
  ChartbaseSet* set = konsSet();
  if (!set) return false;
  std::string error;
  bool selected = Chartbase_DbTry(
      [&] {
        set->m_strFilter = filter;
        set->m_iFilterParamNr = nr;
        set->Requery();
      },
      error);
  if (!selected) Chartbase_ShowText(set->GetDefaultSQL().str() + error);
  return selected;
}

extern "C" int Init() {
  // The last instance of a load unpublishes it, so a current load at this point means that an
  // instance is still alive.
  if (current) Chartbase_InternalError(1, 159);
  drop();
  return 0;
}

extern "C" bool Kiv_Kons1Init() {
  drop();
  return true;
}

// The temporary instance joins the current load or makes one for this call; if that fails, the
// answer is 0.
extern "C" int Kiv_KonsIsFB() {
  int ok = 0;
  Chartbase constants(&ok);
  return ok ? constants.IsFB() : 0;
}
