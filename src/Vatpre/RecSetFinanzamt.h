/*
 * Declares two record sets, each with one table as its default source and a member per column,
 * filled through DoFieldExchange.
 */
#pragma once
// The tax office of the company, and the federal states with the pattern of
// their tax numbers.
#include "CString.h"
#include "QlbDBRecSet.h"

class RecSetFinanzamt : public QlbDBRecSet {
  DECLARE_DYNAMIC(RecSetFinanzamt)
 public:
  explicit RecSetFinanzamt(CDatabase* pDatabase);

  long m_Nr = 0;
  CString m_Nachname, m_Vorname, m_Behoerde1, m_Behoerde2, m_Anrede;
  long m_LandNr = 0;
  // PLZ, Telefon and Steuernr are text, so leading zeros and separators survive.
  CString m_LandKurz, m_Land, m_Postfach, m_Strasse, m_PLZ, m_Ort, m_Vorwahl, m_Telefon, m_Telefax, m_Steuernr,
      m_Aktenzeichen;
  long m_FibuKonto = 0;
  long m_BankNr = 0;

  CString GetDefaultConnect() override { return ""; }
  CString GetDefaultSQL() override { return "[Finanzamt]"; }
  void DoFieldExchange(CFieldExchange* pFX) override;
};

class RecSetBundeland : public QlbDBRecSet {
  DECLARE_DYNAMIC(RecSetBundeland)
 public:
  explicit RecSetBundeland(CDatabase* pDatabase);

  CString m_Name;
  CString m_Ordnungsangaben;

  CString GetDefaultConnect() override { return ""; }
  CString GetDefaultSQL() override { return "[Bundeslaender]"; }
  void DoFieldExchange(CFieldExchange* pFX) override;
};
