// Texts, numbers and lists of the master data; each call loads whatever is
// not loaded yet and answers "not found" when anything failed to load.
#include "Masterbase.h"
#include "MasterbaseRange.h"

CString Kiv_KonsGetText(KIV_KONS_TYPE type, long nr) {
  bool ok = false;
  Masterbase mb(&ok);
  if (!ok) return "";
  if (Masterbase_IsList(type)) {
    // The first match wins, and the text is returned by value, so it outlives a reload.
    for (int i = 0; i < mb.m_nList[type]; ++i)
      if (mb.m_pList[type][i].Nr == nr) return mb.m_pList[type][i].Name;
    return "";
  }
  bool text = Masterbase_IsSystemText(type);
  if (!text && type != KIV_KONS_PREISEINHEIT) return "";
  // A number outside the type's rows gives "" even if the row has a text: Mahntext serves 0 to 4,
  // so 5 ends here.
  if (text && !Masterbase_InRange(type, nr)) return "";
  for (int i = 0; i < mb.m_nSystem; ++i) {
    const KIV_KONS_SYSTEM& row = mb.m_pSystem[i];
    if (row.Nr != nr) continue;
    if (text) return row.Text[type - KIV_KONS_VERSANDART];
    // A price unit of 0 counts as not set, and the search goes on to the final "".
    if (row.Preiseinheit != 0.0) return Masterbase_PriceUnitText(row.Preiseinheit);
  }
  return "";
}

long Kiv_KonsGetID(KIV_KONS_TYPE type, CString text) {
  bool ok = false;
  Masterbase mb(&ok);
  if (!ok) return -1;
  if (Masterbase_IsList(type)) {
    for (int i = 0; i < mb.m_nList[type]; ++i)
      if (mb.m_pList[type][i].Name == text) return mb.m_pList[type][i].Nr;
    return -1;
  }
  // Price units end here too: they have a text for a number, but no way back.
  if (!Masterbase_IsSystemText(type)) return -1;
  // The first row with the text decides, also when it lies outside the type's rows.
  for (int i = 0; i < mb.m_nSystem; ++i) {
    const KIV_KONS_SYSTEM& row = mb.m_pSystem[i];
    // Rows come sorted by Nr, so when the first hit lies above the range, no later row can lie
    // inside it.
    if (row.Text[type - KIV_KONS_VERSANDART] == text) return Masterbase_InRange(type, row.Nr) ? row.Nr : -1;
  }
  return -1;
}

KIV_KONS_2* Kiv_KonsGet(KIV_KONS_TYPE type, int* count) {
  if (count) *count = 0;
  bool ok = false;
  Masterbase mb(&ok);
  // Null with count 0 can mean a failed load, a type without a list or an empty table; the caller
  // cannot tell them apart.
  if (!ok || !Masterbase_IsList(type)) return nullptr;
  if (count) *count = mb.m_nList[type];
  // The array belongs to the cache, so it survives mb and must not be deleted by the caller.
  return mb.m_pList[type];
}

CString Kiv_KonsGetVertreterName(long nr) {
  bool ok = false;
  Masterbase mb(&ok);
  // Testing ok in the loop condition sends a failed load straight to the "not found" answer.
  for (int i = 0; ok && i < mb.m_nVertreter; ++i)
    if (mb.m_pVertreter[i].Nr == nr) return mb.m_pVertreter[i].Name;
  return "";
}

long Kiv_KonsGetVertreterID(CString name) {
  bool ok = false;
  Masterbase mb(&ok);
  // With equal names the lowest number wins, as the rows are sorted by Nr.
  for (int i = 0; ok && i < mb.m_nVertreter; ++i)
    if (mb.m_pVertreter[i].Name == name) return mb.m_pVertreter[i].Nr;
  return -1;
}

KIV_KONS_VERTRETER* Kiv_KonsGetVertreter(int* count) {
  if (count) *count = 0;
  bool ok = false;
  Masterbase mb(&ok);
  if (!ok) return nullptr;
  if (count) *count = mb.m_nVertreter;
  return mb.m_pVertreter;
}

CString Kiv_KonsGetWarenuntergruppeName(long gruppe, long nr) {
  bool ok = false;
  Masterbase mb(&ok);
  for (int i = 0; ok && i < mb.m_nWarenuntergruppe; ++i) {
    const KIV_KONS_WARENUNTERGRUPPE& wug = mb.m_pWarenuntergruppe[i];
    // Both must match, since a sub-group number may occur in several groups.
    if (wug.WarengruppeNr == gruppe && wug.Nr == nr) return wug.Bezeichnung;
  }
  return "";
}

long Kiv_KonsGetWarenuntergruppeID(long gruppe, CString text) {
  bool ok = false;
  Masterbase mb(&ok);
  for (int i = 0; ok && i < mb.m_nWarenuntergruppe; ++i) {
    const KIV_KONS_WARENUNTERGRUPPE& wug = mb.m_pWarenuntergruppe[i];
    if (wug.WarengruppeNr == gruppe && wug.Bezeichnung == text) return wug.Nr;
  }
  return -1;
}

KIV_KONS_WARENUNTERGRUPPE* Kiv_KonsWarenuntergruppeGet(int* count) {
  if (count) *count = 0;
  bool ok = false;
  Masterbase mb(&ok);
  if (!ok) return nullptr;
  if (count) *count = mb.m_nWarenuntergruppe;
  return mb.m_pWarenuntergruppe;
}

KIV_KONS_FIRMA* Kiv_KonsGetFirma() {
  bool ok = false;
  Masterbase mb(&ok);
  // Never null when ok is true, because InitFirma treats an empty table as a failure.
  return ok ? mb.m_pFirma : nullptr;
}
