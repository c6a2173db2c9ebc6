/*
 * Declares a recordset whose members hold one journal row at a time. Moving to another row
 * overwrites them, so values needed later have to be copied out first.
 */
#pragma once
// The journal rows a statement lists.
#include "QlbDBRecSet.h"
#include "QlbDate.h"

class RecSetJournal : public QlbDBRecSet {
 public:
  explicit RecSetJournal(CDatabase* db = nullptr);

  LONG m_Nr = 0;
  LONG m_Buchungsnr = 0;
  int m_Status = 0;
  int m_Buchungsperiode = 0;
  CString m_BK;
  CString m_Buchungstext;
  LONG m_Belegnr = 0;
  LONG m_Bezug = 0;
  QlbDate m_Belegdatum;
  LONG m_Sollkonto = 0;
  double m_Sollbetrag = 0;
  LONG m_Habenkonto = 0;
  double m_Habenbetrag = 0;
  CString m_UStArt;
  int m_UStSchl = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
