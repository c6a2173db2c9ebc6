/*
 * Exchanges one booking row with a table whose name, position column and reference column come
 * from the derived class; the thirteen other columns have fixed names. RecSetJournal supplies the
 * names for the journal.
 */
#include "RecSetBuchung.h"

#include "RFX_Date.h"

// The three names are kept as pointers and not copied, so they must outlive the recordset, as
// string literals do.
RecSetBuchung::RecSetBuchung(CDatabase* db, const char* table, const char* position, const char* bezug)
    : QlbDBRecSet(db), m_pszTabelle(table), m_pszPosition(position), m_pszBezug(bezug) {
  m_nFields = 15;
}

CString RecSetBuchung::GetDefaultSQL() { return m_pszTabelle; }

void RecSetBuchung::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Buchungsnr]", m_Buchungsnr);
  RFX_Int(pFX, m_pszPosition, m_Position);
  RFX_Int(pFX, "[Buchungsperiode]", m_Buchungsperiode);
  RFX_Text(pFX, "[BK]", m_BK);
  RFX_Text(pFX, "[Buchungstext]", m_Buchungstext);
  RFX_Long(pFX, "[Belegnr]", m_Belegnr);
  RFX_Long(pFX, m_pszBezug, m_Bezugnr);
  RFX_Date(pFX, "[Belegdatum]", m_Belegdatum);
  RFX_Long(pFX, "[Sollkonto]", m_Sollkonto);
  RFX_Double(pFX, "[Sollbetrag]", m_Sollbetrag);
  RFX_Long(pFX, "[Habenkonto]", m_Habenkonto);
  RFX_Double(pFX, "[Habenbetrag]", m_Habenbetrag);
  RFX_Text(pFX, "[UStArt]", m_UStArt);
  RFX_Int(pFX, "[UStSchl]", m_UStSchl);
  RFX_Long(pFX, "[LandNr]", m_LandNr);
}

RecSetJournal::RecSetJournal(CDatabase* db) : RecSetBuchung(db, "[Journal]", "[Status]", "[Bezug]") {}
