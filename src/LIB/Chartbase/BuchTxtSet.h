/*
 * Keeps the columns of the current record in members, which each move to another record
 * overwrites.
 */
#pragma once
// The standard bookings, for the selection dialog.
#include "QlbDBRecSet.h"

class BuchTxtSet : public QlbDBRecSet {
 public:
  explicit BuchTxtSet(CDatabase* db = nullptr);

  LONG m_Nr = 0;
  CString m_Buchungstext;
  LONG m_Sollkonto = 0;
  LONG m_Habenkonto = 0;
  BOOL m_GeldKtoJN = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
