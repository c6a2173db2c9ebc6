#pragma once
// The period totals of one account, as far as one run touches them: the
// balance carried forward, the debit and credit column of the run's period
// and the two sums of its half of the year.
#include "QlbDBRecSet.h"

class RecSetStammumsatz : public QlbDBRecSet {
 public:
  // The five column names, bracketed, in the order of the members below.
  RecSetStammumsatz(CDatabase* db, const CString (&spalten)[5]);

  LONG m_Kto = 0;
  double m_Betrag[5] = {};  // Saldovortrag, period debit, period credit, debit sum, credit sum
  LONG m_paramKto = 0;      // the account of the filter "Kto = ?"

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

 private:
  CString m_Spalten[5];
};
