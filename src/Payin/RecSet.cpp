/*
 * Binds the sixteen columns of Primanota to the members of the recordset, for reading and for
 * adding rows. The constructor sets the column count and the order; DoFieldExchange then moves the
 * values in either direction.
 */
#include "RecSet.h"

#include "RFX_Date.h"

RecSet::RecSet() : QlbDBRecSet(nullptr) {
  // Must equal the number of RFX calls in DoFieldExchange; a new column needs both changed.
  m_nFields = 16;
  m_strSort = "Buchungsnr, Position";
}

void RecSet::DoFieldExchange(CFieldExchange* pFX) {
  // Has to come before the RFX calls, which it marks as columns of the result.
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Long(pFX, "[Buchungsnr]", m_Buchungsnr);
  RFX_Long(pFX, "[Position]", m_Position);
  RFX_Long(pFX, "[Buchungsperiode]", m_Buchungsperiode);
  RFX_Text(pFX, "[BK]", m_BK);
  RFX_Text(pFX, "[Buchungstext]", m_Buchungstext);
  RFX_Long(pFX, "[Belegnr]", m_Belegnr);
  RFX_Long(pFX, "[Bezugnr]", m_Bezugnr);
  RFX_Date(pFX, "[Belegdatum]", m_Belegdatum);
  RFX_Long(pFX, "[Sollkonto]", m_Sollkonto);
  RFX_Double(pFX, "[Sollbetrag]", m_Sollbetrag);
  RFX_Long(pFX, "[Habenkonto]", m_Habenkonto);
  RFX_Double(pFX, "[Habenbetrag]", m_Habenbetrag);
  RFX_Text(pFX, "[UStArt]", m_UStArt);
  RFX_Long(pFX, "[UStSchl]", m_UStSchl);
  RFX_Long(pFX, "[LandNr]", m_LandNr);
}
