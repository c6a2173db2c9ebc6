// Payment terms, dunning texts and standard bookings.
#include <cstring>
#include <string>

#include "Chartbase.h"
#include "ChartbaseCache.h"
#include "ChartbaseDb.h"
#include "ChartbaseSet.h"
#include "ChartbaseText.h"

namespace {

constexpr int maxZahlungsbed = 50;
// Three levels of four texts each.
constexpr int mahntexte = 12;

}  // namespace

// Returns null only if the selection fails. If reading breaks off later, the message is shown and
// the rows copied so far are returned, closed by the end mark.
CHARTBASE_ZKD* Chartbase::GetZKDs(bool all) {
  if (!selectKons("Nr >= 0")) return nullptr;
  ChartbaseSet& set = *konsSet();
  std::memset(m_zkdArray, 0, sizeof m_zkdArray);
  int n = 0;
  std::string error;
  bool read = Chartbase_DbTry(
      [&] {
        // The limit counts rows read and not entries taken, so skipped rows without text use it up
        // as well.
        for (int row = 0; row < maxZahlungsbed && !set.IsEOF(); ++row, set.MoveNext()) {
          if (!all && set.m_ZahlungsbedText.IsEmpty()) continue;
          CHARTBASE_ZKD& zkd = m_zkdArray[n++];
          zkd.Nr = set.m_Nr;
          Chartbase_CopyText(zkd.ZahlungsbedText, set.m_ZahlungsbedText, 60);
          Chartbase_CopyText(zkd.ZahlungsbedKennz, set.m_ZahlungsbedKennz, 2);
          zkd.Nettotage = set.m_Nettotage;
          zkd.Skontotage = set.m_Skontotage;
          zkd.Skontoprozent = set.m_Skontoprozent;
        }
        // An empty set is at BOF and EOF at once and has no first row to return to.
        if (!set.IsBOF() || !set.IsEOF()) set.MoveFirst();
      },
      error);
  if (!read) Chartbase_ShowText(set.GetDefaultSQL().str() + error);
  m_zkdArray[n].Nr = -1;
  return m_zkdArray;
}

// Asks for all rows, so those without text keep their place and index is the position in the
// result set.
CHARTBASE_ZKD* Chartbase::GetZKD(int index) {
  if (index < 0 || index > maxZahlungsbed) return nullptr;
  CHARTBASE_ZKD* list = GetZKDs(true);
  return list ? &list[index] : nullptr;
}

// Text k is the dunning text of row k + 1; rows that do not exist leave their
// text empty.
CHARTBASE_MAHNTEXT* Chartbase::GetMahntexte() {
  if (!selectKons("Nr >= 0")) return nullptr;
  ChartbaseSet& set = *konsSet();
  std::memset(m_mtArray, 0, sizeof m_mtArray);
  std::string error;
  bool read = Chartbase_DbTry(
      [&] {
        // Stops at the first number above 12, which counts on the rows arriving in ascending
        // order; row 0 has no dunning text.
        for (; !set.IsEOF() && set.m_Nr <= mahntexte; set.MoveNext())
          if (set.m_Nr >= 1) Chartbase_CopyText(m_mtArray[set.m_Nr - 1], set.m_Mahntext, 78);
        if (!set.IsBOF() || !set.IsEOF()) set.MoveFirst();
      },
      error);
  if (!read) Chartbase_ShowText(set.GetDefaultSQL().str() + error);
  return m_mtArray;
}

// The four texts of the level are written in one transaction: all of them or none.
int Chartbase::writeMahntexte(int level) {
  // Level counts from 0: level 2 writes texts 8 to 11 to rows 9 to 12. The texts come from
  // m_mtArray, so they have to be loaded and edited before this call.
  const CHARTBASE_MAHNTEXT* texts = m_mtArray;
  ChartbaseSet* set = konsSet();
  if (!set) return 0;
  CDatabase& db = *set->m_pDatabase;
  // Within a caller's transaction nothing is committed or rolled back here; after a 0 the caller
  // has to undo rows already updated.
  bool own = !db.InTransaction();
  int missing = 0;
  std::string error;
  bool written = Chartbase_DbTry(
      [&] {
        if (own) Chartbase_BeginTrans(db);
        set->m_strFilter = "Nr = ?";
        for (int i = 0; i < 4 && !missing; ++i) {
          set->m_iFilterParamNr = 4 * level + 1 + i;
          set->Requery();
          if (set->IsEOF()) {
            missing = set->m_iFilterParamNr;
            break;
          }
          set->Edit();
          set->m_Mahntext = texts[4 * level + i];
          set->Update();
        }
        if (own && !missing) Chartbase_CommitTrans(db);
      },
      error);
  // Still open only if a row was missing or a statement failed, since success has committed.
  if (own && db.InTransaction()) db.Rollback();
  if (!written) {
    Chartbase_ShowText(set->GetDefaultSQL().str() + error);
    return 0;
  }
  if (missing) {
    Chartbase_ShowText(set->GetDefaultSQL().str() + "\nZeile " + std::to_string(missing) + " ist nicht vorhanden.");
    return 0;
  }
  return 1;
}
