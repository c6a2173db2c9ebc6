// The process-wide currency table and its lookups.
#include <vector>

#include "CrrTable.h"
#include "LaenderSet.h"
#include "QlbCurrency.h"
#include "QlbDBCountSet.h"
#include "AppGetConnect.h"
#include "QuelbRtl.h"
#include "WinApi.h"

namespace {

struct CurrencyTable {
  std::vector<QLBCRR_WAEHRUNG> rows;
  bool allocated = false;  // the table exists, possibly with no rows
  long home = -1;
  bool loaded = false;     // a construction loaded it; a failed load leaves this false

  // Leaves loaded alone; that flag is set only by Crr_EnsureLoaded.
  void clear() {
    rows.clear();
    allocated = false;
    home = -1;
  }
};

CurrencyTable& table() {
  static CurrencyTable t;
  return t;
}

}  // namespace

// A failed load is not remembered, so the next call tries again; after a success the database is
// not read here any more.
bool Crr_EnsureLoaded() {
  CurrencyTable& t = table();
  if (!t.loaded && Qlb_CrrReInit() == 0) t.loaded = true;
  return t.loaded;
}

bool Crr_IsLoaded() { return table().loaded; }

// Replaces the rows in place, so pointers obtained earlier from Crr_Rows or Crr_Find are invalid
// after this call.
int Qlb_CrrReInit() {
  CDatabase* database = Qlb_AppGetConnect();
  if (!database) return -1;
  CurrencyTable& t = table();
  t.clear();
  try {
    LaenderSet set(database);
    if (!set.IsOpen() && !set.Open(-1, nullptr, 0)) return -1;
    set.FetchFirst(1);
    QlbDBCountSet counter(database, "Laender", "*", nullptr);
    long count = counter.GetNumRecords();
    if (count < 0) count = 0;
    // One slot more than counted keeps storage allocated even for a table without rows.
    t.rows.reserve(static_cast<size_t>(count) + 1);
    t.allocated = true;
    // The count caps the loop, so the reserved storage never has to grow; the end of the set stops
    // it earlier if fewer rows arrive than were counted.
    while (static_cast<long>(t.rows.size()) < count && !set.IsEOF()) {
      QLBCRR_WAEHRUNG w;
      w.Nr = set.m_Nr;
      w.Waehrung = set.m_Waehrung;
      w.Waehrungstext = set.m_Waehrungstext;
      w.Waehrungsparitaet = set.m_Waehrungsparitaet;
      w.Waehrungseinheit = set.m_Waehrungseinheit;
      w.Basis = set.m_LandKurz == "EU" ? 1 : 0;
      if (set.m_HauswaehrungJN) t.home = set.m_Nr;
      t.rows.push_back(w);
      set.FetchNext(1);
    }
  } catch (const CDBException&) {
    t.clear();
    return -1;
  }
  return 0;
}

int Crr_HomeNumber() { return static_cast<int>(table().home); }

int Crr_Count() { return static_cast<int>(table().rows.size()); }

const QLBCRR_WAEHRUNG* Crr_Rows() {
  // Null tells a table that was not built from one that is merely empty.
  const CurrencyTable& t = table();
  return t.allocated ? t.rows.data() : nullptr;
}

namespace {

// The first currency that matches; nothing, with a beep, while the table is not loaded.
template <class Match>
const QLBCRR_WAEHRUNG* findFirst(Match match) {
  if (!Crr_IsLoaded()) {
    MessageBeep(MB_ICONASTERISK);
    return nullptr;
  }
  for (const auto& w : table().rows)
    if (match(w)) return &w;
  return nullptr;
}

}  // namespace

const QLBCRR_WAEHRUNG* Crr_Find(long nr) {
  return findFirst([nr](const QLBCRR_WAEHRUNG& w) { return w.Nr == nr; });
}

// If several rows share a code, the first in table order wins, which is the one with the lowest
// Nr.
const QLBCRR_WAEHRUNG* Crr_Find(const CString& code) {
  return findFirst([&code](const QLBCRR_WAEHRUNG& w) { return w.Waehrung == code; });
}
