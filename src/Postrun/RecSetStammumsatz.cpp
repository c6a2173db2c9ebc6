/*
 * Exchanges an account number and five amounts whose columns are chosen when the object is made.
 * The names are copied, so the caller's array need not outlive the constructor.
 */
#include "RecSetStammumsatz.h"

RecSetStammumsatz::RecSetStammumsatz(CDatabase* db, const CString (&spalten)[5]) : QlbDBRecSet(db) {
  for (int i = 0; i < 5; ++i) m_Spalten[i] = spalten[i];
  m_nFields = 6;
  m_nParams = 1;
}

CString RecSetStammumsatz::GetDefaultSQL() { return "[Umsatz]"; }

void RecSetStammumsatz::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Kto]", m_Kto);
  for (int i = 0; i < 5; ++i) RFX_Double(pFX, m_Spalten[i], m_Betrag[i]);
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Long(pFX, "[Kto]", m_paramKto);
}
