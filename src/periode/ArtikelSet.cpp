/*
 * Binds five columns of the table Artikel to members, which DlgPer zeroes row by row.
 */
#include "ArtikelSet.h"

// Must equal the number of RFX calls in DoFieldExchange.
ArtikelSet::ArtikelSet(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 5; }

CString ArtikelSet::GetDefaultSQL() { return "Artikel"; }

void ArtikelSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Double(pFX, "[UmsatzJahr]", m_UmsatzJahr);
  RFX_Double(pFX, "[UmsatzPeriode]", m_UmsatzPeriode);
  RFX_Double(pFX, "[AnzahlJahr]", m_AnzahlJahr);
  RFX_Double(pFX, "[AnzahlPeriode]", m_AnzahlPeriode);
}
