/*
 * Binds the countries table to members so that the recordset framework can fill them row by row.
 * DoFieldExchange links twelve output columns and then the one filter parameter. The currency
 * column is bound in both parts, to separate members, so fetching rows leaves the filter value
 * alone.
 */
#include "ChartbaseLandSet.h"

ChartbaseLandSet::ChartbaseLandSet(CDatabase* db) : CRecordset(db) {
  // Has to equal the number of RFX calls under outputColumn, as m_nParams has to equal those under
  // param.
  m_nFields = 12;
  m_nParams = 1;
}

CString ChartbaseLandSet::GetDefaultConnect() { return "ODBC;"; }

CString ChartbaseLandSet::GetDefaultSQL() { return "[Laender]"; }

void ChartbaseLandSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "[DATEVLand]", m_DATEVLand);
  RFX_Bool(pFX, "[DrittlandJN]", m_DrittlandJN);
  RFX_Bool(pFX, "[EULandJN]", m_EULandJN);
  RFX_Bool(pFX, "[EWULandJN]", m_EWULandJN);
  RFX_Text(pFX, "[Land]", m_Land);
  RFX_Text(pFX, "[LandKurz]", m_LandKurz);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Waehrung]", m_Waehrung);
  RFX_Long(pFX, "[Waehrungseinheit]", m_Waehrungseinheit);
  RFX_Double(pFX, "[Waehrungsparitaet]", m_Waehrungsparitaet);
  RFX_Text(pFX, "[Waehrungstext]", m_Waehrungstext);
  RFX_Bool(pFX, "[ZollfreigebietJN]", m_ZollfreigebietJN);
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Text(pFX, "[Waehrung]", m_WaehrungParam);
}
