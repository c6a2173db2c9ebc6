#pragma once
// One booking row as the posting run reads it from the unposted rows and
// writes it to the journal. Both tables have the same columns but two: the
// journal keeps the row's position in `Status` and its reference in `Bezug`.
#include "QlbDBRecSet.h"

class RecSetBuchung : public QlbDBRecSet {
 public:
  LONG m_Buchungsnr = 0;
  int m_Position = 0;
  int m_Buchungsperiode = 0;
  CString m_BK;
  CString m_Buchungstext;
  LONG m_Belegnr = 0;
  LONG m_Bezugnr = 0;
  // As stored: the journal copy keeps a text the date class cannot read
  // ("2026-02-31", "05.11.2026") instead of losing it.
  CString m_Belegdatum;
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

class RecSetPrimanota : public RecSetBuchung {
 public:
  explicit RecSetPrimanota(CDatabase* db = nullptr);
};

class RecSetJournal : public RecSetBuchung {
 public:
  explicit RecSetJournal(CDatabase* db = nullptr);
};
