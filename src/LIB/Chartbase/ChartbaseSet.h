/*
 * Holds the current constants row and the value for a filter. Chartbase sets m_strFilter and the
 * parameter, calls Requery, and then reads or edits the members.
 */
#pragma once
// The constants table as Chartbase binds it: all 40 columns, and one
// parameter for the filters "Nr = ?".
#include "CRecordset.h"

class ChartbaseSet : public CRecordset {
 public:
  explicit ChartbaseSet(CDatabase* db = nullptr);

  // One row serves several purposes by column: row 0 holds general settings, rows 1 to 12 hold
  // dunning texts, and row 12 also keeps the first open period in Nummernkreis.
  int m_Nr = 0;
  CString m_Versandart;
  CString m_Lieferbedingung;
  double m_Preiseinheit = 0;
  double m_Nummernkreis = 0;
  CString m_Erloesgruppe;
  CString m_ZahlungsbedText;
  CString m_ZahlungsbedKennz;
  int m_Skontotage = 0;
  double m_Skontoprozent = 0;
  int m_Nettotage = 0;
  LONG m_MwStKto = 0;
  LONG m_SkontoaufwandKto = 0;
  double m_Steuersatz = 0;
  LONG m_VStKto = 0;
  LONG m_SkontoertragKto = 0;
  BOOL m_SammelbuchungJN = 0;
  BOOL m_Bruttofakturierung = 0;
  BOOL m_Istversteuerung = 0;
  int m_KontenklasseRA = 0;
  int m_KontenklasseWE = 0;
  int m_BeginnPeriode = 0;
  int m_BeginnJahr = 0;
  LONG m_ForderungInlandKto = 0;
  LONG m_ForderungAuslandKto = 0;
  LONG m_VerbindlInlandKto = 0;
  LONG m_VerbindlAuslandKto = 0;
  LONG m_SaldovortragKto = 0;
  LONG m_FehlerKto = 0;
  LONG m_VersandkostenKto = 0;
  LONG m_VerpackungKto = 0;
  LONG m_VersicherungKto = 0;
  int m_VersandUStSchl = 0;
  int m_VerpackungUStSchl = 0;
  int m_VersicherungUStSchl = 0;
  CString m_Mahntext;
  CString m_Kostenstelle;
  BOOL m_StandardUStSchl = 0;
  CString m_Kontenrahmen;
  BOOL m_EinnahmeUeberschuss = 0;

  // Set before Requery. It is separate from m_Nr because each fetch overwrites m_Nr.
  int m_iFilterParamNr = 0;

  CString GetDefaultConnect() override;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
