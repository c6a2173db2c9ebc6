/*
 * Ties the members of the booking recordsets to their table columns. Derived sets call these
 * exchanges first and then add their filter parameters, as the deletion of a booking does.
 */
#include "KivBPSets.h"

#include "RFX_Date.h"

// The field count must equal the number of output columns exchanged below, here eight; a new
// column needs both changed.
KivBPPrimRecSet::KivBPPrimRecSet() : QlbDBRecSet(nullptr) { m_nFields = 8; }

void KivBPPrimRecSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Long(pFX, "[Buchungsnr]", m_Buchungsnr);
  RFX_Int(pFX, "[Position]", m_Position);
  RFX_Text(pFX, "[BK]", m_BK, 2);
  RFX_Long(pFX, "[Belegnr]", m_Belegnr);
  RFX_Date(pFX, "[Belegdatum]", m_Belegdatum);
  RFX_Double(pFX, "[Sollbetrag]", m_Sollbetrag);
  RFX_Double(pFX, "[Habenbetrag]", m_Habenbetrag);
}

KivBPNrSet::KivBPNrSet(const char* table) : QlbDBRecSet(nullptr), table_(table) { m_nFields = 1; }

void KivBPNrSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
}

// One class serves both invoice tables, since only the table name differs.
KivBPRechnungSet::KivBPRechnungSet(const char* table) : QlbDBRecSet(nullptr), table_(table) { m_nFields = 5; }

void KivBPRechnungSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Int(pFX, "[Jahr]", m_Jahr);
  RFX_Text(pFX, "[Relation]", m_Relation, 2);
  RFX_Bool(pFX, "[Gebucht]", m_Gebucht);
  RFX_Double(pFX, "[SchonGebucht]", m_SchonGebucht);
}
