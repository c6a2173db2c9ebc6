#pragma once
// The balance key figure of the balance-sheet accounts, read and written
// through the saved query of the database.
#include "QlbDBRecSet.h"

class RecSetBWLKennzahlen : public QlbDBRecSet {
 public:
  explicit RecSetBWLKennzahlen(CDatabase* db = nullptr);

  int m_AktivPassivSaldo = 0;
  double m_Saldovortrag = 0;
  double m_P1_P13_SollSumme = 0;
  double m_P1_P13_HabenSumme = 0;
  BOOL m_AktivPassivKonto = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
