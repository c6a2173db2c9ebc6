#pragma once
// The unposted booking rows, all 16 columns: the rows the import adds, and
// the highest booking number so far.
#include "QlbDate.h"
#include "quelbdb.h"

class RecSet : public QlbDBRecSet {
 public:
  RecSet();
  LONG m_Nr = 0;
  LONG m_Buchungsnr = 0;
  LONG m_Position = 0;
  LONG m_Buchungsperiode = 0;
  CString m_BK;
  CString m_Buchungstext;
  LONG m_Belegnr = 0;
  LONG m_Bezugnr = 0;
  QlbDate m_Belegdatum;
  LONG m_Sollkonto = 0;
  double m_Sollbetrag = 0;
  LONG m_Habenkonto = 0;
  double m_Habenbetrag = 0;
  CString m_UStArt;
  LONG m_UStSchl = 0;
  LONG m_LandNr = 0;

  CString GetDefaultSQL() override { return "[Primanota]"; }
  void DoFieldExchange(CFieldExchange* pFX) override;
};
