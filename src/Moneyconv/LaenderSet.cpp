/*
 * Reads the countries table, one row per country with its currency. Sorting by Nr fixes the order
 * in which the currency table is filled, and with it the combo box positions. m_nFields has to
 * match the thirteen RFX calls below.
 */
#include "LaenderSet.h"

LaenderSet::LaenderSet(CDatabase* database) : QlbDBRecSet(database) {
  m_nFields = 13;
  m_strSort = "[Nr]";
}

CString LaenderSet::GetDefaultSQL() { return "[Laender]"; }

void LaenderSet::DoFieldExchange(CFieldExchange* fx) {
  fx->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(fx, "[Nr]", m_Nr);
  RFX_Text(fx, "[Land]", m_Land);
  RFX_Text(fx, "[LandKurz]", m_LandKurz);
  RFX_Text(fx, "[DATEVLand]", m_DATEVLand);
  RFX_Text(fx, "[Waehrung]", m_Waehrung);
  RFX_Text(fx, "[Waehrungstext]", m_Waehrungstext);
  RFX_Long(fx, "[Waehrungseinheit]", m_Waehrungseinheit);
  RFX_Double(fx, "[Waehrungsparitaet]", m_Waehrungsparitaet);
  RFX_Bool(fx, "[EULandJN]", m_EULandJN);
  RFX_Bool(fx, "[EWULandJN]", m_EWULandJN);
  RFX_Bool(fx, "[DrittlandJN]", m_DrittlandJN);
  RFX_Bool(fx, "[ZollfreigebietJN]", m_ZollfreigebietJN);
  RFX_Bool(fx, "[HauswaehrungJN]", m_HauswaehrungJN);
}
