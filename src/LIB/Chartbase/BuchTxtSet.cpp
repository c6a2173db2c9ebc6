/*
 * Binds the five columns of the standard bookings table to members; m_nFields must equal the
 * number of RFX calls below.
 */
#include "BuchTxtSet.h"

BuchTxtSet::BuchTxtSet(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 5; }

CString BuchTxtSet::GetDefaultSQL() { return "[Buchungstexte]"; }

void BuchTxtSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Buchungstext]", m_Buchungstext);
  RFX_Long(pFX, "[Sollkonto]", m_Sollkonto);
  RFX_Long(pFX, "[Habenkonto]", m_Habenkonto);
  RFX_Bool(pFX, "[GeldKtoJN]", m_GeldKtoJN);
}
