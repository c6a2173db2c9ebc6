#pragma once
// A journal row as the posting run writes the rows it generates. The journal
// has the columns of the unposted rows but two: it keeps the row's position
// in `Status` and its reference in `Bezug`.
#include "QlbDBRecSet.h"
#include "QlbDate.h"

class RecSetBuchung : public QlbDBRecSet {
 public:
  LONG m_Buchungsnr = 0;
  int m_Position = 0;
  int m_Buchungsperiode = 0;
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
  int m_UStSchl = 0;
  LONG m_LandNr = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

 protected:
  RecSetBuchung(CDatabase* db, const char* table, const char* position, const char* bezug);

 private:
  const char* m_pszTabelle;
  const char* m_pszPosition;
  const char* m_pszBezug;
};

class RecSetJournal : public RecSetBuchung {
 public:
  explicit RecSetJournal(CDatabase* db = nullptr);
};
