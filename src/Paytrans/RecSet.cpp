/*
 * Binds the payment rows of a table chosen at run time to members. The constructor or
 * RecSet_SetTable names the table, GetDefaultSQL hands that name over as the source, and
 * DoFieldExchange ties each column to its member. Table and filter have to be set before the set
 * is opened.
 */
#include "RecSet.h"

IMPLEMENT_DYNAMIC(RecSet, QlbDBRecSet)

RecSet::RecSet(CDatabase* pDatabase, const char* table) : QlbDBRecSet(pDatabase) {
  m_strTabelle = table ? table : "";
  m_strSort = "AbsBLZ, Waehrung, AbsBankKonto";
  // Must equal the number of RFX calls in DoFieldExchange: 18 single columns and the 13 purpose
  // lines give 31.
  m_nFields = 31;
  m_nDefaultType = dynaset;
}

void RecSet::DoFieldExchange(CFieldExchange* pFX) {
  // Has to come before the first RFX call, which takes the kind of field from here.
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Long(pFX, "[EmpfKonto]", m_EmpfKonto);
  RFX_Long(pFX, "[AbsKonto]", m_AbsKonto);
  RFX_Text(pFX, "[AbsBankKonto]", m_AbsBankKonto);
  RFX_Text(pFX, "[AbsBankverb]", m_AbsBankverb);
  RFX_Text(pFX, "[AbsBLZ]", m_AbsBLZ);
  RFX_Text(pFX, "[AbsName]", m_AbsName);
  RFX_Text(pFX, "[EmpfBankverb]", m_EmpfBankverb);
  RFX_Text(pFX, "[EmpfBLZ]", m_EmpfBLZ);
  RFX_Text(pFX, "[EmpfBankKonto]", m_EmpfBankKonto);
  RFX_Text(pFX, "[EmpfName1]", m_EmpfName1);
  RFX_Int(pFX, "[DruckKopie]", m_DruckKopie);
  RFX_Date(pFX, "[Zahldatum]", m_Zahldatum);
  RFX_Double(pFX, "[GesamtZahlbetrag]", m_GesamtZahlbetrag);
  RFX_Text(pFX, "[Textschluessel]", m_Textschluessel);
  static const char* const zweck[13] = {
      "[Verwendungszweck1]",  "[Verwendungszweck2]",  "[Verwendungszweck3]", "[Verwendungszweck4]",
      "[Verwendungszweck5]",  "[Verwendungszweck6]",  "[Verwendungszweck7]", "[Verwendungszweck8]",
      "[Verwendungszweck9]",  "[Verwendungszweck10]", "[Verwendungszweck11]", "[Verwendungszweck12]",
      "[Verwendungszweck13]"};
  for (int i = 0; i < 13; ++i) RFX_Text(pFX, zweck[i], m_Verwendungszweck[i]);
  RFX_Int(pFX, "[BtxStatus]", m_BtxStatus);
  RFX_Text(pFX, "[Waehrung]", m_Waehrung);
  RFX_Double(pFX, "[Waehrungsparitaet]", m_Waehrungsparitaet);
}

bool RecSet_SetFilter(RecSet* set, const char* filter) {
  if (!set) return false;
  set->m_strFilter = filter;
  return true;
}

bool RecSet_SetTable(RecSet* set, const char* table) {
  if (!set) return false;
  set->m_strTabelle = table;
  return true;
}
