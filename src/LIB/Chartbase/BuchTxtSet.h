#pragma once
// The standard bookings, for the selection dialog. The accounts are held as
// the grid binder reads its long columns.
#include "QlbDBRecSet.h"

class BuchTxtSet : public QlbDBRecSet {
 public:
  explicit BuchTxtSet(CDatabase* db = nullptr);

  long m_Nr = 0;
  CString m_Buchungstext;
  long m_Sollkonto = 0;
  long m_Habenkonto = 0;
  BOOL m_GeldKtoJN = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
