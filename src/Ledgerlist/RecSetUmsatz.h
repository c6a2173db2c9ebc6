#pragma once
// The period totals of the accounts: balance brought forward, the sums of
// periods 1 to 13 and the debit and credit of each period 1 to 25.
#include "QlbDBRecSet.h"

class RecSetUmsatz : public QlbDBRecSet {
 public:
  static constexpr int PERIODEN = 25;

  explicit RecSetUmsatz(CDatabase* db = nullptr);

  LONG m_Kto = 0;
  double m_Saldovortrag = 0;
  double m_P1_P13_SollSumme = 0;
  double m_P1_P13_HabenSumme = 0;
  double m_Soll[PERIODEN] = {};   // P1Soll to P25Soll
  double m_Haben[PERIODEN] = {};  // P1Haben to P25Haben

  // The amount of the current row, NULL read as 0.
  double Betrag(const double& feld) const { return IsFieldNull(&feld) ? 0.0 : feld; }

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

 private:
  CString m_SollSpalte[PERIODEN];
  CString m_HabenSpalte[PERIODEN];
};
