/*
 * Reads one totals row per account, with its 25 periods mapped by a loop instead of by hand.
 */
#include "RecSetUmsatz.h"

RecSetUmsatz::RecSetUmsatz(CDatabase* db) : QlbDBRecSet(db) {
  // Four fixed columns and a pair per period, 54 in all. Index p stands for period p + 1, so
  // m_Soll[0] reads [P1Soll].
  m_nFields = 4 + 2 * PERIODEN;
  for (int p = 0; p < PERIODEN; ++p) {
    m_SollSpalte[p].Format("[P%dSoll]", p + 1);
    m_HabenSpalte[p].Format("[P%dHaben]", p + 1);
  }
}

CString RecSetUmsatz::GetDefaultSQL() { return "[Umsatz]"; }

void RecSetUmsatz::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Kto]", m_Kto);
  RFX_Double(pFX, "[Saldovortrag]", m_Saldovortrag);
  RFX_Double(pFX, "[P1_P13_SollSumme]", m_P1_P13_SollSumme);
  RFX_Double(pFX, "[P1_P13_HabenSumme]", m_P1_P13_HabenSumme);
  for (int p = 0; p < PERIODEN; ++p) {
    RFX_Double(pFX, m_SollSpalte[p], m_Soll[p]);
    RFX_Double(pFX, m_HabenSpalte[p], m_Haben[p]);
  }
}
