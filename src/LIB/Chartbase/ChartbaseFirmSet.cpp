/*
 * Maps the company table's columns to members through the record field exchange, which runs when a
 * record is fetched and fills them by column name.
 */
#include "ChartbaseFirmSet.h"

// Has to equal the number of RFX calls in DoFieldExchange, 22 here; a column added or removed
// there changes this number as well.
ChartbaseFirmSet::ChartbaseFirmSet(CDatabase* db) : CRecordset(db) { m_nFields = 22; }

CString ChartbaseFirmSet::GetDefaultConnect() { return "ODBC;"; }

CString ChartbaseFirmSet::GetDefaultSQL() { return "[Firmendaten]"; }

void ChartbaseFirmSet::DoFieldExchange(CFieldExchange* pFX) {
  // Must precede the RFX calls, since it marks them as output columns.
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Int(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[UStId]", m_UStId);
  RFX_Text(pFX, "[Name1]", m_Name1);
  RFX_Text(pFX, "[Name2]", m_Name2);
  RFX_Text(pFX, "[Name3]", m_Name3);
  RFX_Text(pFX, "[Name4]", m_Name4);
  RFX_Text(pFX, "[HandelsregisterNr]", m_HandelsregisterNr);
  RFX_Text(pFX, "[Geschaeftsleitung]", m_Geschaeftsleitung);
  RFX_Text(pFX, "[Strasse]", m_Strasse);
  RFX_Long(pFX, "[LandNr]", m_LandNr);
  RFX_Text(pFX, "[Land]", m_Land);
  RFX_Text(pFX, "[LandKurz]", m_LandKurz);
  RFX_Text(pFX, "[Bundesland]", m_Bundesland);
  RFX_Text(pFX, "[Postfach]", m_Postfach);
  RFX_Text(pFX, "[PLZ]", m_PLZ);
  RFX_Text(pFX, "[Ort]", m_Ort);
  RFX_Text(pFX, "[Vorwahl]", m_Vorwahl);
  RFX_Text(pFX, "[Telefon1]", m_Telefon1);
  RFX_Text(pFX, "[Telefon2]", m_Telefon2);
  RFX_Text(pFX, "[Telefax]", m_Telefax);
  RFX_Text(pFX, "[EMail]", m_EMail);
  RFX_Text(pFX, "[Internet]", m_Internet);
}
