/*
 * Reads and writes rows of the constants table, sixteen columns each. No filter or sort is set
 * here, so a caller that needs a certain row has to select it or look at m_Nr.
 */
#include "RecSetFestkonten.h"

RecSetFestkonten::RecSetFestkonten(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 16; }

CString RecSetFestkonten::GetDefaultSQL() { return "[Konstanten]"; }

// A further column needs a member, a call here and a field count one higher; the count and these
// calls must agree.
void RecSetFestkonten::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Int(pFX, "[Nr]", m_Nr);
  RFX_Long(pFX, "[MwStKto]", m_MwStKto);
  RFX_Long(pFX, "[SkontoaufwandKto]", m_SkontoaufwandKto);
  RFX_Long(pFX, "[VStKto]", m_VStKto);
  RFX_Long(pFX, "[SkontoertragKto]", m_SkontoertragKto);
  RFX_Bool(pFX, "[SammelbuchungJN]", m_SammelbuchungJN);
  RFX_Int(pFX, "[KontenklasseRA]", m_KontenklasseRA);
  RFX_Int(pFX, "[KontenklasseWE]", m_KontenklasseWE);
  RFX_Int(pFX, "[BeginnPeriode]", m_BeginnPeriode);
  RFX_Int(pFX, "[BeginnJahr]", m_BeginnJahr);
  RFX_Long(pFX, "[ForderungInlandKto]", m_ForderungInlandKto);
  RFX_Long(pFX, "[ForderungAuslandKto]", m_ForderungAuslandKto);
  RFX_Long(pFX, "[VerbindlInlandKto]", m_VerbindlInlandKto);
  RFX_Long(pFX, "[VerbindlAuslandKto]", m_VerbindlAuslandKto);
  RFX_Long(pFX, "[SaldovortragKto]", m_SaldovortragKto);
  RFX_Long(pFX, "[FehlerKto]", m_FehlerKto);
}
