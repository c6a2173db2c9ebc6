/*
 * Reads document heads from a table that is chosen at run time. SetBelegart must come before Open,
 * because GetDefaultSQL and the filter and position table lookups all index the same table of
 * kinds with m_Belegart. Until then the kind is -1 and the lookups give empty results.
 */
#include "Auf1Set.h"

#include "RFX_Date.h"
#include "StaticHiLo.h"

namespace {

struct Belegart {
  const char* kopf;
  const char* positionen;
  const char* filter;
};

// The row's position is the kind's number, so the order is fixed. Each filter ends in "Datum <= "
// and is incomplete until the caller appends a date. Kinds 2 and 3 share their tables and differ
// by Relation.
const Belegart belegarten[PERIODE_BELEGARTEN] = {
    {"Auftrag1", "Auftrag2", "Abgeschlossen = 1 AND Datum <= "},
    {"Lieferschein1", "Lieferschein2", "Abgeschlossen = 1 AND Datum <= "},
    {"Rechnung1", "Rechnung2",
     "( Relation = 'GU' OR Relation = 'RA' OR Relation = 'ST' ) AND Gebucht = 1 AND Mahnkennz = 9 AND Datum <= "},
    {"Rechnung1", "Rechnung2", "Relation = 'FI' AND Mahnkennz = 9 AND Datum <= "},
    {"Bestellung1", "Bestellung2", "Abgeschlossen = 1 AND Datum <= "},
    {"BeLieferschein1", "BeLieferschein2", "Abgeschlossen = 1 AND Datum <= "},
    {"BeRechnung1", "BeRechnung2",
     "( Relation = 'GE' OR Relation = 'RE' OR Relation = 'SE' ) AND Gebucht = 1 AND Mahnkennz = 9 AND Datum <= "},
};

bool Gueltig(int belegart) { return belegart >= 0 && belegart < PERIODE_BELEGARTEN; }

}  // namespace

Auf1Set::Auf1Set(CDatabase* db) : QlbDBRecSet(db) {
  // Must match the seven RFX calls in DoFieldExchange.
  m_nFields = 7;
  m_strSort = "Nr";
}

bool Auf1Set::SetBelegart(int belegart) {
  if (!Gueltig(belegart)) {
    Qlb_ModMsg("Auf1Set::SetBelegart: Falsche Belegart");
    return false;
  }
  // A rejected kind leaves the previous one in force, so callers must check the result.
  m_Belegart = belegart;
  return true;
}

CString Auf1Set::GetStrFilterTemplate() {
  if (!Gueltig(m_Belegart)) {
    Qlb_ModMsg("Auf1Set::GetStrFilterTemplate: Ungültige Belegart");
    return CString();
  }
  return belegarten[m_Belegart].filter;
}

const char* Auf1Set::GetPositionTable() const { return Gueltig(m_Belegart) ? belegarten[m_Belegart].positionen : ""; }

CString Auf1Set::GetDefaultSQL() {
  if (!Gueltig(m_Belegart)) {
    Qlb_ModMsg("Auf1Set: Ungültige Belegart");
    return CString();
  }
  return belegarten[m_Belegart].kopf;
}

void Auf1Set::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Int(pFX, "[Jahr]", m_Jahr);
  RFX_Text(pFX, "[Relation]", m_Relation, 255);
  RFX_Date(pFX, "[Datum]", m_Datum);
  RFX_Bool(pFX, "[Abgeschlossen]", m_Abgeschlossen);
  RFX_Bool(pFX, "[Gebucht]", m_Gebucht);
  RFX_Int(pFX, "[Mahnkennz]", m_Mahnkennz);
}
