/*
 * Reads rows of the journal table into the members of the recordset, with debit and credit side
 * each as account and amount. DoFieldExchange ties every column to its member.
 */
#include "RecSetJournal.h"

#include "RFX_Date.h"

RecSetJournal::RecSetJournal(CDatabase* db) : QlbDBRecSet(db) {
  // Must equal the number of RFX calls in DoFieldExchange; a new column needs both changed
  // together.
  m_nFields = 15;
  // Every statement sets its own filter; the first open need not read the
  // whole journal.
  m_strFilter = "Nr < 0";
}

CString RecSetJournal::GetDefaultSQL() { return "[Journal]"; }

void RecSetJournal::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Long(pFX, "[Buchungsnr]", m_Buchungsnr);
  RFX_Int(pFX, "[Status]", m_Status);
  RFX_Int(pFX, "[Buchungsperiode]", m_Buchungsperiode);
  RFX_Text(pFX, "[BK]", m_BK, 255);
  RFX_Text(pFX, "[Buchungstext]", m_Buchungstext, 255);
  RFX_Long(pFX, "[Belegnr]", m_Belegnr);
  RFX_Long(pFX, "[Bezug]", m_Bezug);
  RFX_Date(pFX, "[Belegdatum]", m_Belegdatum);
  RFX_Long(pFX, "[Sollkonto]", m_Sollkonto);
  RFX_Double(pFX, "[Sollbetrag]", m_Sollbetrag);
  RFX_Long(pFX, "[Habenkonto]", m_Habenkonto);
  RFX_Double(pFX, "[Habenbetrag]", m_Habenbetrag);
  RFX_Text(pFX, "[UStArt]", m_UStArt, 255);
  RFX_Int(pFX, "[UStSchl]", m_UStSchl);
}
