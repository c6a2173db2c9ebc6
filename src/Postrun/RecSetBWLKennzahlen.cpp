/*
 * Exchanges five columns of the saved query `Kiv_BWLKennzeichen` with the members. The field count
 * set in the constructor has to equal the number of RFX calls in DoFieldExchange.
 */
#include "RecSetBWLKennzahlen.h"

RecSetBWLKennzahlen::RecSetBWLKennzahlen(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 5; }

CString RecSetBWLKennzahlen::GetDefaultSQL() { return "[Kiv_BWLKennzeichen]"; }

void RecSetBWLKennzahlen::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Int(pFX, "[AktivPassivSaldo]", m_AktivPassivSaldo);
  RFX_Double(pFX, "[Saldovortrag]", m_Saldovortrag);
  RFX_Double(pFX, "[P1_P13_SollSumme]", m_P1_P13_SollSumme);
  RFX_Double(pFX, "[P1_P13_HabenSumme]", m_P1_P13_HabenSumme);
  RFX_Bool(pFX, "[AktivPassivKonto]", m_AktivPassivKonto);
}
