#pragma once
// The accounts and amounts of the unposted rows of one period read as the
// database holds them, as text. A number column of a row written by another
// program may hold a text ("zwölf"), which a number member would read as 0:
// the run would post it as 0.00 and unbalance the journal.
#include "QlbDBRecSet.h"

class RecSetZahlenPruefung : public QlbDBRecSet {
 public:
  explicit RecSetZahlenPruefung(CDatabase* db = nullptr);

  // The first of the period's rows (in booking order) whose account or
  // amount is no number: true with its booking number, position and column;
  // false when every row is readable. `ok` is false when the rows could
  // not be read at all.
  bool ErsteUnlesbare(int periode, LONG& buchungsnr, int& position, CString& spalte, CString& wert, bool& ok);

  LONG m_Buchungsnr = 0;
  int m_Position = 0;
  CString m_Werte[4];  // Sollkonto, Sollbetrag, Habenkonto, Habenbetrag
  int m_paramPeriode = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
