// The lookup caches: one per process, loaded when the library is attached and
// again for whatever is still not loaded at each construction.
#include <new>
#include <string>

#include "Masterbase.h"
#include "MasterbaseSets.h"
#include "AppGetConnect.h"
#include "QuelbRtl.h"

namespace {

// count -1: not loaded; 0: loaded from an empty table (array null).
template <class Entry>
struct CachedList {
  Entry* array = nullptr;
  int count = -1;

  // The count goes back to -1, not 0, because loadList would take 0 for a loaded empty table and
  // not query again. Pointers handed out before are dead afterwards.
  void free() {
    delete[] array;
    array = nullptr;
    count = -1;
  }
};

// Indexed by KIV_KONS_TYPE, so the order has to follow the enumeration. The names go into the SQL
// text as they stand.
const char* const listTables[11] = {"Anreden",      "Einheiten",          "Interessentengruppen",
                                    "InteressentSelektion", "Kundengruppen", "KundenSelektion",
                                    "Lieferantengruppen",   "LieferantSelektion", "Laender",
                                    "Lagernamen",           "Warengruppen"};

CachedList<KIV_KONS_2> lists[11];
CachedList<KIV_KONS_SYSTEM> konstanten;
CachedList<KIV_KONS_VERTRETER> vertreter;
CachedList<KIV_KONS_WARENUNTERGRUPPE> warenuntergruppen;
CachedList<KIV_KONS_BUNDESLAND> bundeslaender;
KIV_KONS_FIRMA* firma = nullptr;
// Comes from the first constants row that InitKonsSystem reads, and is 0 until then.
BOOL bruttofakturierung = 0;

// Runs work against the database; whatever goes wrong there leaves the list
// unloaded, to be read again at the next construction.
template <class Work>
bool guarded(Work&& work) {
  // An exception and a false from work look the same to the caller. Variables that work changed
  // before it threw keep their values, so callers must discard partial results themselves.
  try {
    return work();
  } catch (...) {
  }
  return false;
}

// Column i of the current row of a set read by position; NULL gives 0 or "".
LONG columnLong(CRecordset& set, short i) {
  CDBVariant value;
  set.GetFieldValue(i, value, SQL_C_SLONG);
  // A NULL column arrives with another type tag, and reading m_lVal would then give an unset
  // member.
  return value.m_dwType == DBVT_LONG ? value.m_lVal : 0;
}

CString columnText(CRecordset& set, short i) {
  CDBVariant value;
  set.GetFieldValue(i, value, SQL_C_CHAR);
  // m_pstring points to a string only under DBVT_STRING, so the tag is tested before the pointer
  // is followed.
  return value.m_dwType == DBVT_STRING ? *value.m_pstring : CString();
}

// The number of rows the counting query gives; -1 when it fails.
long countRows(const std::string& sql) {
  // Stays -1 unless the query opened and gave a row. That lets loadList tell a failure, which is
  // retried later, from a count of 0, which is a loaded empty table.
  long n = -1;
  guarded([&] {
    QlbDBRecSet count(nullptr);
    if (!Qlb_AppGetConnect(&count) || !count.Open(CRecordset::snapshot, sql.c_str())) return false;
    if (!count.IsEOF()) n = columnLong(count, 0);
    count.Close();
    return true;
  });
  return n;
}

// Reads up to n rows into a fresh array; the list holds the rows read.
template <class Entry, class Read>
bool loadList(CachedList<Entry>& cache, Entry*& array, int& count, const std::string& countSql, Read read) {
  // Cleared first, so that a failed load leaves the instance with an empty list instead of a stale
  // pointer.
  array = nullptr;
  count = 0;
  // A list that was loaded before, even an empty one, is served without touching the database.
  if (cache.count < 0) {
    // The count only sizes the array; the rows are read by a second query. If it says 5 and 4 rows
    // are left by then, filled ends at 4 and the fifth entry is never shown; a sixth row added
    // meanwhile is not read.
    long n = countRows(countSql);
    if (n < 0) return false;
    Entry* entries = nullptr;
    int filled = 0;
    if (n > 0) {
      entries = new (std::nothrow) Entry[n];
      if (!entries) return false;
      if (!guarded([&] { return read(entries, static_cast<int>(n), filled); })) {
        delete[] entries;
        return false;
      }
      // Gives a table whose rows vanished after counting the same form as one that counted 0: null
      // array, count 0.
      if (filled == 0) {
        delete[] entries;
        entries = nullptr;
      }
    }
    // The cache is set only after the whole read succeeded, so a half-filled array never gets into
    // it.
    cache.array = entries;
    cache.count = filled;
  }
  array = cache.array;
  count = cache.count;
  return true;
}

// Opens a typed set on the host's connection and copies its rows.
template <class Set, class Entry, class Copy>
bool readTyped(Set& set, const char* filter, const char* sort, Entry* entries, int n, int& filled, Copy copy) {
  if (!Qlb_AppGetConnect(&set)) return false;
  // Filter and sort must be set before Open, which builds the statement from them.
  set.m_strFilter = filter;
  set.m_strSort = sort;
  if (!set.Open()) return false;
  // The bound on filled protects the array when the table has grown since it was counted.
  for (; filled < n && !set.IsEOF(); set.MoveNext()) copy(set, entries[filled++]);
  set.Close();
  return true;
}

}  // namespace

Masterbase::Masterbase(bool* ok)
    : m_pList{}, m_nList{}, m_pVertreter(nullptr), m_nVertreter(0), m_pWarenuntergruppe(nullptr),
      m_nWarenuntergruppe(0), m_pSystem(nullptr), m_nSystem(0), m_pBundesland(nullptr), m_nBundesland(0),
      m_pFirma(nullptr) {
  // Set before Init, so the caller sees false even if an exception leaves the constructor.
  if (ok) *ok = false;
  bool loaded = Init();
  if (ok) *ok = loaded;
}

Masterbase::~Masterbase() = default;

Masterbase& Masterbase::operator=(const Masterbase& other) = default;

// Stops at the first list that fails. The lists after it stay null and 0 in this instance, even if
// the cache holds them, so an instance is complete only when this returns true.
bool Masterbase::Init() {
  for (int t = KIV_KONS_ANREDEN; t <= KIV_KONS_WARENGRUPPEN; ++t)
    if (!Init1(static_cast<KIV_KONS_TYPE>(t))) return false;
  return InitKonsSystem() && InitVertreter() && InitWarenuntergruppe() && InitBundesland() && InitFirma();
}

// The first column is the number, the second the text. The countries' text
// is their name, read by its column: their third column is the short code
// ("D"), and the column order is the database's, not the program's.
bool Masterbase::Init1(KIV_KONS_TYPE type) {
  std::string table = listTables[type];
  const std::string select = type == KIV_KONS_LAENDER ? "SELECT [Nr], [Land] FROM [Laender]" : "SELECT * FROM " + table;
  // Both forms of the query give the number at position 0 and the text at 1.
  const short textColumn = 1;
  return loadList(lists[type], m_pList[type], m_nList[type], "SELECT COUNT(Nr) FROM " + table,
                  [&](KIV_KONS_2* entries, int n, int& filled) {
                    QlbDBRecSet set(nullptr);
                    if (!Qlb_AppGetConnect(&set)) return false;
                    // COUNT(Nr) skips NULL numbers too, so this filter keeps the rows read in step
                    // with the size of the array.
                    set.m_strFilter = "Nr IS NOT NULL";
                    // The order matters beyond display: FillCB leaves out the first country by
                    // position, which is the one with the lowest number.
                    set.m_strSort = "Nr";
                    if (!set.Open(CRecordset::snapshot, select.c_str())) return false;
                    for (; filled < n && !set.IsEOF(); set.MoveNext()) {
                      KIV_KONS_2& entry = entries[filled++];
                      entry.Nr = columnLong(set, 0);
                      entry.Name = columnText(set, textColumn);
                    }
                    set.Close();
                    return true;
                  });
}

bool Masterbase::InitKonsSystem() {
  KonstantenSet set;
  // The set supplies its table name, which makes this "SELECT COUNT(Nr) FROM [Konstanten]". The
  // same set is then opened by the reader below.
  return loadList(konstanten, m_pSystem, m_nSystem, "SELECT COUNT(Nr) FROM " + set.GetDefaultSQL().str(),
                  [&](KIV_KONS_SYSTEM* entries, int n, int& filled) {
                    // Cleared before the read, so a set that fails to open leaves 0 and not the
                    // value of an earlier load.
                    bruttofakturierung = 0;
                    return readTyped(set, "Nr IS NOT NULL", "Nr", entries, n, filled,
                                     [&](KonstantenSet& row, KIV_KONS_SYSTEM& entry) {
                                       // Comparing addresses singles out the first row, the one
                                       // with the lowest Nr. The flag of later rows is ignored.
                                       if (&entry == entries) bruttofakturierung = row.m_Bruttofakturierung;
                                       entry.Nr = row.m_Nr;
                                       // The order has to follow the enumeration from
                                       // KIV_KONS_VERSANDART on, because readers index Text with
                                       // type - KIV_KONS_VERSANDART. Mahntext, the seventh, is
                                       // Text[6].
                                       const CString* texts[7] = {&row.m_Versandart,      &row.m_Lieferbedingung,
                                                                  &row.m_Erloesgruppe,    &row.m_Kostenstelle,
                                                                  &row.m_ZahlungsbedText, &row.m_ZahlungsbedKennz,
                                                                  &row.m_Mahntext};
                                       for (int i = 0; i < 7; ++i) entry.Text[i] = *texts[i];
                                       entry.Preiseinheit = row.m_Preiseinheit;
                                       entry.Nummernkreis = row.m_Nummernkreis;
                                     });
                  });
}

bool Masterbase::InitVertreter() {
  VertreterSet set;
  return loadList(vertreter, m_pVertreter, m_nVertreter, "SELECT COUNT(Nr) FROM " + set.GetDefaultSQL().str(),
                  [&](KIV_KONS_VERTRETER* entries, int n, int& filled) {
                    return readTyped(set, "Nr IS NOT NULL", "Nr", entries, n, filled,
                                     [](VertreterSet& row, KIV_KONS_VERTRETER& entry) {
                                       entry.Nr = row.m_Nr;
                                       entry.Name = row.m_Name;
                                       entry.Provision = row.m_Provision;
                                       entry.Selektion = row.m_Selektion;
                                       // FillVertreterCB compares this with its argument by ==,
                                       // not for truth.
                                       entry.KundenProvisionJN = row.m_KundenProvisionJN;
                                       entry.Reserved = row.m_Reserved;
                                     });
                  });
}

bool Masterbase::InitWarenuntergruppe() {
  WarenuntergruppenSet set;
  // Counts with * because the read below has no filter; COUNT(Nr) could make the array too small
  // for rows without a number.
  return loadList(warenuntergruppen, m_pWarenuntergruppe, m_nWarenuntergruppe,
                  "SELECT COUNT(*) FROM " + set.GetDefaultSQL().str(),
                  [&](KIV_KONS_WARENUNTERGRUPPE* entries, int n, int& filled) {
                    return readTyped(set, "", "Nr", entries, n, filled,
                                     [](WarenuntergruppenSet& row, KIV_KONS_WARENUNTERGRUPPE& entry) {
                                       entry.WarengruppeNr = row.m_WarengruppeNr;
                                       entry.Nr = row.m_Nr;
                                       entry.Bezeichnung = row.m_Bezeichnung;
                                     });
                  });
}

bool Masterbase::InitBundesland() {
  BundeslaenderSet set;
  // This table is keyed by name, so the name takes the part that Nr has in the other counts and
  // filters.
  return loadList(bundeslaender, m_pBundesland, m_nBundesland, "SELECT COUNT(Name) FROM Bundeslaender",
                  [&](KIV_KONS_BUNDESLAND* entries, int n, int& filled) {
                    return readTyped(set, "Name IS NOT NULL", "Name", entries, n, filled,
                                     [](BundeslaenderSet& row, KIV_KONS_BUNDESLAND& entry) {
                                       entry.Name = row.m_Name;
                                       entry.Ordnungsangaben = row.m_Ordnungsangaben;
                                     });
                  });
}

// An empty company table is a failed load, so the next construction reads it again.
bool Masterbase::InitFirma() {
  m_pFirma = nullptr;
  // The record has no count; a null pointer alone means not loaded.
  if (!firma) {
    auto* record = new (std::nothrow) KIV_KONS_FIRMA;
    if (!record) return false;
    bool read = guarded([&] {
      FirmendatenSet set;
      if (!Qlb_AppGetConnect(&set) || !set.Open(CRecordset::snapshot) || set.IsEOF()) return false;
      record->Nr = set.m_Nr;
      record->UStId = set.m_UStId;
      record->Name1 = set.m_Name1;
      record->Name2 = set.m_Name2;
      record->Name3 = set.m_Name3;
      record->Name4 = set.m_Name4;
      record->HandelsregisterNr = set.m_HandelsregisterNr;
      record->Geschaeftsleitung = set.m_Geschaeftsleitung;
      record->Strasse = set.m_Strasse;
      record->LandNr = set.m_LandNr;
      record->Land = set.m_Land;
      record->LandKurz = set.m_LandKurz;
      record->Bundesland = set.m_Bundesland;
      record->Postfach = set.m_Postfach;
      record->PLZ = set.m_PLZ;
      record->Ort = set.m_Ort;
      record->Vorwahl = set.m_Vorwahl;
      record->Telefon1 = set.m_Telefon1;
      record->Telefon2 = set.m_Telefon2;
      record->Telefax = set.m_Telefax;
      record->EMail = set.m_EMail;
      record->Internet = set.m_Internet;
      record->LieferadresseNr = set.m_LieferadresseNr;
      record->BankNr = set.m_BankNr;
      set.Close();
      return true;
    });
    // Also reached when an exception ended the read, so a partly filled record is dropped and
    // firma stays null.
    if (!read) {
      delete record;
      return false;
    }
    firma = record;
  }
  // The instance only borrows the record; firma keeps it until Kiv_KonsTerm.
  m_pFirma = firma;
  return true;
}

bool Kiv_KonsInit() {
  // Must come first, since loadList and InitFirma skip whatever is already loaded. It also ends
  // the life of all pointers the getters have returned.
  Kiv_KonsTerm();
  bool ok = false;
  // Needed only for its constructor, which fills the caches; they stay after it is gone.
  Masterbase loaded(&ok);
  return ok;
}

// Not a final shutdown: everything is marked as not loaded, so the next Masterbase reads it again.
void Kiv_KonsTerm() {
  for (auto& list : lists) list.free();
  konstanten.free();
  vertreter.free();
  warenuntergruppen.free();
  bundeslaender.free();
  delete firma;
  firma = nullptr;
}

extern "C" int Init() { return Kiv_KonsInit() ? 0 : -1; }

// Constructs no Masterbase, so unlike the getters for lists it starts no load and gives what the
// last one left.
int Kiv_KonsIsBruttoFakturierung() { return bruttofakturierung; }

namespace {

// Loads the caches while the library is attached and frees them when it is
// detached; nothing that goes wrong in between leaves the attach.
struct AttachLoad {
  // The result is ignored because a failed list is tried again at the next construction. The catch
  // matters because an exception leaving a static constructor would end the process or the attach.
  AttachLoad() {
    try {
      Kiv_KonsInit();
    } catch (...) {
    }
  }
  ~AttachLoad() { Kiv_KonsTerm(); }
} attachLoad;

}  // namespace
