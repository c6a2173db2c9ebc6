/*
 * Looks up one account number per call through a bound parameter. The caller opens the recordset
 * once, and Vorhanden then only requeries it; used before that, it returns FEHLER.
 */
#include "RecSetKontoTest.h"

RecSetKontoTest::RecSetKontoTest(CDatabase* db, const char* table, bool mitLand)
    : QlbDBRecSet(db), m_pszTabelle(table), m_bMitLand(mitLand) {
  // Has to match the condition in DoFieldExchange, which exchanges `LandNr` only with mitLand.
  m_nFields = mitLand ? 2 : 1;
  m_nParams = 1;
  m_strFilter = "Nr = ?";
}

RecSetKontoTest::Ergebnis RecSetKontoTest::Vorhanden(LONG konto) {
  m_paramNr = konto;
  if (!IsOpen() || !Requery()) return FEHLER;
  if (IsEOF()) return FEHLT;
  if (m_bMitLand && IsFieldNull(&m_LandNr)) m_LandNr = 0;
  return VORHANDEN;
}

CString RecSetKontoTest::GetDefaultSQL() { return m_pszTabelle; }

void RecSetKontoTest::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  if (m_bMitLand) RFX_Long(pFX, "[LandNr]", m_LandNr);
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Long(pFX, "[Nr]", m_paramNr);
}
