/*
 * Binds three fixed columns and six amounts, whose names Spalten builds. Spalten(4, 3) yields
 * P4Soll to P6Haben; Spalten(7, 1) repeats P7 in the spare places and lowers m_nFields to 5, three
 * plus two. It has to run before Open for the names to count.
 */
#include "RecSet.h"

IMPLEMENT_DYNAMIC(RecSet, QlbDBRecSet)

RecSet::RecSet(CDatabase* pDatabase) : QlbDBRecSet(pDatabase) {
  m_nFields = 9;
  Spalten(1, 3);
}

void RecSet::Spalten(int erste, int anzahl) {
  for (int i = 0; i < 3; ++i) {
    int periode = erste + (i < anzahl ? i : 0);
    m_strSpalte[2 * i].Format("[P%dSoll]", periode);
    m_strSpalte[2 * i + 1].Format("[P%dHaben]", periode);
  }
  m_nFields = anzahl == 1 ? 5 : 9;
}

void RecSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Int(pFX, "[UVA1]", m_UVA1);
  RFX_Long(pFX, "[Kto]", m_Kto);
  for (int i = 0; i < 6; ++i) RFX_Double(pFX, m_strSpalte[i], m_Betrag[i]);
}
