/*
 * Declares a recordset whose members hold one company record at a time; Chartbase opens it for a
 * single lookup and closes it again.
 */
#pragma once
// The company table as Chartbase reads it (for the company's country).
#include "CRecordset.h"

class ChartbaseFirmSet : public CRecordset {
 public:
  explicit ChartbaseFirmSet(CDatabase* db = nullptr);

  int m_Nr = 0;
  CString m_UStId;
  CString m_Name1;
  CString m_Name2;
  CString m_Name3;
  CString m_Name4;
  CString m_HandelsregisterNr;
  CString m_Geschaeftsleitung;
  CString m_Strasse;
  // Its address also names the column for IsFieldNull, which tells a country never entered from a
  // stored number.
  LONG m_LandNr = 0;
  CString m_Land;
  CString m_LandKurz;
  CString m_Bundesland;
  CString m_Postfach;
  CString m_PLZ;
  CString m_Ort;
  CString m_Vorwahl;
  CString m_Telefon1;
  CString m_Telefon2;
  CString m_Telefax;
  CString m_EMail;
  CString m_Internet;

  CString GetDefaultConnect() override;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
