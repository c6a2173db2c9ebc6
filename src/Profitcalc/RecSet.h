#pragma once
// The period totals of the profit-and-loss accounts: Sachkonten joined with
// Umsatz, with the year sums, the previous years and three period pairs
// named per reading.
#include "CString.h"
#include "QlbDBRecSet.h"

struct S_per;

class RecSet : public QlbDBRecSet {
  DECLARE_DYNAMIC(RecSet)
 public:
  explicit RecSet(CDatabase* pDatabase);

  // Names the three period pairs for the selector's choice.
  void Spalten(const S_per& per);

  int m_Auswertkennz1 = 0;
  double m_Saldovortrag = 0;
  double m_Vj1Saldo = 0, m_Vj2Saldo = 0, m_Vj3Saldo = 0;
  long m_Kto = 0;
  long m_Nr = 0;
  double m_P1_P13_HabenSumme = 0;
  double m_P1_P13_SollSumme = 0;
  double m_Periode[6] = {};  // debit, credit of each pair

  CString GetDefaultConnect() override { return ""; }
  CString GetDefaultSQL() override { return "[Sachkonten],[Umsatz]"; }
  void DoFieldExchange(CFieldExchange* pFX) override;

 private:
  CString m_strSpalte[6];
};
