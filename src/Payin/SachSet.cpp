/*
 * Finds one account by its number: Suchen puts the number into lFilterParam, which DoFieldExchange
 * binds to the filter's question mark, and queries again.
 */
#include "SachSet.h"

SachSet::SachSet() : QlbDBRecSet(nullptr) {
  // Both counts must match the columns and parameters exchanged below.
  m_nFields = 4;
  m_nParams = 1;
  m_strFilter = "Nr = ?";
}

void SachSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Bezeichnung]", m_Bezeichnung);
  RFX_Bool(pFX, "[Geldkonto]", m_Geldkonto);
  RFX_Text(pFX, "[JahresabschlussKennz]", m_JahresabschlussKennz);
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Long(pFX, "lFilterParam", lFilterParam);
}

bool SachSet::Suchen(long nr, bool& gefunden) {
  gefunden = false;
  lFilterParam = static_cast<LONG>(nr);
  if (!Requery()) {
    if (!IsOpen()) Open();
    return false;
  }
  gefunden = !IsEOF();
  return true;
}
