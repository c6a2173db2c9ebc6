/*
 * Binds one joined account row to the members. Spalten must run before the recordset is opened,
 * because DoFieldExchange uses its column names.
 */
#include "RecSet.h"

#include "ProfitcalcAppData.h"

IMPLEMENT_DYNAMIC(RecSet, QlbDBRecSet)

RecSet::RecSet(CDatabase* pDatabase) : QlbDBRecSet(pDatabase) {
  // Must equal the number of RFX calls: nine fixed columns and six period columns.
  m_nFields = 15;
  Spalten(S_per{});
}

// A single period wins over the quarter and fills all three pairs. Quarter 2 of the following year
// gives periods 17, 18 and 19.
void RecSet::Spalten(const S_per& per) {
  for (int i = 0; i < 3; ++i) {
    int n = i + 1;
    if (per.nEinzelPeriode)
      n = per.nEinzelPeriode;
    else if (per.nQuartal)
      n = 3 * per.nQuartal - 2 + i + (per.bFolgejahr ? 13 : 0);
    m_strSpalte[2 * i].Format("[P%dSoll]", n);
    m_strSpalte[2 * i + 1].Format("[P%dHaben]", n);
  }
}

void RecSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Int(pFX, "[Auswertkennz1]", m_Auswertkennz1);
  RFX_Double(pFX, "[Saldovortrag]", m_Saldovortrag);
  RFX_Double(pFX, "[Vj1Saldo]", m_Vj1Saldo);
  RFX_Double(pFX, "[Vj2Saldo]", m_Vj2Saldo);
  RFX_Double(pFX, "[Vj3Saldo]", m_Vj3Saldo);
  RFX_Long(pFX, "[Kto]", m_Kto);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Double(pFX, "[P1_P13_HabenSumme]", m_P1_P13_HabenSumme);
  RFX_Double(pFX, "[P1_P13_SollSumme]", m_P1_P13_SollSumme);
  for (int i = 0; i < 6; ++i) RFX_Double(pFX, m_strSpalte[i], m_Periode[i]);
}
