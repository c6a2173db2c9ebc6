#pragma once
// The constants rows as the posting run reads them: the fixed accounts of
// row 0 and the four accounts of each VAT key.
#include "QlbDBRecSet.h"

class RecSetFestkonten : public QlbDBRecSet {
 public:
  explicit RecSetFestkonten(CDatabase* db = nullptr);

  int m_Nr = 0;
  LONG m_MwStKto = 0;
  LONG m_SkontoaufwandKto = 0;
  LONG m_VStKto = 0;
  LONG m_SkontoertragKto = 0;
  BOOL m_SammelbuchungJN = 0;
  int m_KontenklasseRA = 0;
  int m_KontenklasseWE = 0;
  int m_BeginnPeriode = 0;
  int m_BeginnJahr = 0;
  LONG m_ForderungInlandKto = 0;
  LONG m_ForderungAuslandKto = 0;
  LONG m_VerbindlInlandKto = 0;
  LONG m_VerbindlAuslandKto = 0;
  LONG m_SaldovortragKto = 0;
  LONG m_FehlerKto = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
