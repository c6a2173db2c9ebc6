/*
 * Reads the numbers and names of accounts from their master tables. Customers and suppliers share
 * one column mapping; the derived constructor supplies the table name, of which only the pointer
 * is kept, so the string must outlive the recordset.
 */
#include "RecSetKonten.h"

RecSetSachkonto::RecSetSachkonto(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 3; }

CString RecSetSachkonto::GetDefaultSQL() { return "[Sachkonten]"; }

void RecSetSachkonto::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Bezeichnung]", m_Bezeichnung, 255);
  RFX_Bool(pFX, "[Festkonto]", m_Festkonto);
}

RecSetAdresse::RecSetAdresse(CDatabase* db, const char* table) : QlbDBRecSet(db), m_pszTabelle(table) {
  m_nFields = 2;
}

CString RecSetAdresse::GetDefaultSQL() { return m_pszTabelle; }

void RecSetAdresse::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Name1]", m_Name1, 255);
}
