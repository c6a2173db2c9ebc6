/*
 * Delivers one number from the row with the lowest `Nr`. A failed open, an empty table and a NULL
 * alike give 0.
 */
#include "RecSetFirmenland.h"

RecSetFirmenland::RecSetFirmenland(CDatabase* db) : QlbDBRecSet(db) {
  m_nFields = 1;
  m_strSort = "Nr";
}

CString RecSetFirmenland::GetDefaultSQL() { return "[Firmendaten]"; }

void RecSetFirmenland::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[LandNr]", m_LandNr);
}

LONG RecSetFirmenland::Land() {
  if (!Open() || IsEOF() || IsFieldNull(&m_LandNr)) return 0;
  return m_LandNr;
}
