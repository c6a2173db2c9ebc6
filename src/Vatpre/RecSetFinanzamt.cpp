/*
 * Ties the columns of two tables to members, one exchange call per column. The constructors set
 * m_nFields to the number of those calls, 20 and 2, and the two have to change together.
 */
#include "RecSetFinanzamt.h"

IMPLEMENT_DYNAMIC(RecSetFinanzamt, QlbDBRecSet)
IMPLEMENT_DYNAMIC(RecSetBundeland, QlbDBRecSet)

RecSetFinanzamt::RecSetFinanzamt(CDatabase* pDatabase) : QlbDBRecSet(pDatabase) { m_nFields = 20; }

// Four columns are numbers and sixteen are text. A new column needs a member, a call here and a
// higher m_nFields.
void RecSetFinanzamt::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Nachname]", m_Nachname);
  RFX_Text(pFX, "[Vorname]", m_Vorname);
  RFX_Text(pFX, "[Behoerde1]", m_Behoerde1);
  RFX_Text(pFX, "[Behoerde2]", m_Behoerde2);
  RFX_Text(pFX, "[Anrede]", m_Anrede);
  RFX_Long(pFX, "[LandNr]", m_LandNr);
  RFX_Text(pFX, "[LandKurz]", m_LandKurz);
  RFX_Text(pFX, "[Land]", m_Land);
  RFX_Text(pFX, "[Postfach]", m_Postfach);
  RFX_Text(pFX, "[Strasse]", m_Strasse);
  RFX_Text(pFX, "[PLZ]", m_PLZ);
  RFX_Text(pFX, "[Ort]", m_Ort);
  RFX_Text(pFX, "[Vorwahl]", m_Vorwahl);
  RFX_Text(pFX, "[Telefon]", m_Telefon);
  RFX_Text(pFX, "[Telefax]", m_Telefax);
  RFX_Text(pFX, "[Steuernr]", m_Steuernr);
  RFX_Text(pFX, "[Aktenzeichen]", m_Aktenzeichen);
  RFX_Long(pFX, "[FibuKonto]", m_FibuKonto);
  RFX_Long(pFX, "[BankNr]", m_BankNr);
}

RecSetBundeland::RecSetBundeland(CDatabase* pDatabase) : QlbDBRecSet(pDatabase) { m_nFields = 2; }

// Name and pattern come as text; nothing here interprets the pattern.
void RecSetBundeland::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "[Name]", m_Name);
  RFX_Text(pFX, "[Ordnungsangaben]", m_Ordnungsangaben);
}
