#pragma once
// The period totals of the accounts that carry a line of the VAT return:
// Sachkonten joined with Umsatz, with the amount columns of one period or of
// the three periods of a quarter.
#include "CString.h"
#include "QlbDBRecSet.h"

class RecSet : public QlbDBRecSet {
  DECLARE_DYNAMIC(RecSet)
 public:
  explicit RecSet(CDatabase* pDatabase);

  // Names the Soll and Haben columns of the periods from erste on: three for
  // a quarter, one for a single period (the column count goes down to 5).
  void Spalten(int erste, int anzahl);

  long m_Nr = 0;
  int m_UVA1 = 0;
  long m_Kto = 0;
  double m_Betrag[6] = {};  // Soll, Haben of each period

  CString GetDefaultConnect() override { return ""; }
  CString GetDefaultSQL() override { return "[Sachkonten],[Umsatz]"; }
  void DoFieldExchange(CFieldExchange* pFX) override;

 private:
  CString m_strSpalte[6];
};
