#include "RecSetKontoTest.h"

RecSetKontoTest::RecSetKontoTest(CDatabase* db, const char* table) : QlbDBRecSet(db), m_pszTabelle(table) {
  m_nFields = 1;
  m_nParams = 1;
  m_strFilter = "Nr = ?";
}

RecSetKontoTest::Ergebnis RecSetKontoTest::Vorhanden(LONG konto) {
  m_paramNr = konto;
  if (!IsOpen() || !Requery()) return FEHLER;
  return IsEOF() ? FEHLT : VORHANDEN;
}

CString RecSetKontoTest::GetDefaultSQL() { return m_pszTabelle; }

void RecSetKontoTest::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Long(pFX, "[Nr]", m_paramNr);
}
