#pragma once
// The unposted rows of one period as the posting run needs them, in booking
// order. The accounts and amounts are read as numbers and once more as the
// database holds them, as text: a number column of a row written by another
// program may hold a text ("zwölf"), which the number member reads as 0, and
// the run would post it as 0.00 and unbalance the journal.
#include "QlbDBRecSet.h"

class RecSetPeriodenzeilen : public QlbDBRecSet {
 public:
  explicit RecSetPeriodenzeilen(CDatabase* db = nullptr);

  // Whether the current row's accounts and amounts are numbers (an account
  // a whole number; a NULL reads as 0); false with the column and its text
  // when one is not.
  bool Lesbar(CString& spalte, CString& wert);

  LONG m_Nr = 0;
  LONG m_Buchungsnr = 0;
  int m_Position = 0;
  CString m_BK;
  CString m_UStArt;
  int m_UStSchl = 0;
  LONG m_Sollkonto = 0;
  double m_Sollbetrag = 0;
  LONG m_Habenkonto = 0;
  double m_Habenbetrag = 0;
  CString m_Werte[4];  // the same four as stored
  int m_paramPeriode = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
