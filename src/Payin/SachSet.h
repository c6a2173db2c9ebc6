#pragma once
// One general-ledger account by its number: whether it exists, and its name.
#include "quelbdb.h"

class SachSet : public QlbDBRecSet {
 public:
  SachSet();
  LONG m_Nr = 0;
  CString m_Bezeichnung;
  BOOL m_Geldkonto = FALSE;
  CString m_JahresabschlussKennz;
  LONG lFilterParam = 0;

  CString GetDefaultSQL() override { return "[Sachkonten]"; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  // Looks the account up; false when the requery failed (the recordset is
  // then open again if it had been closed). gefunden tells whether it exists.
  bool Suchen(long nr, bool& gefunden);
};
