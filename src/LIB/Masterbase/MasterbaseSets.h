/*
 * Holds the current row of a master-data source in plain members, following the MFC recordset
 * scheme: GetDefaultSQL names the source when an open passes none, and DoFieldExchange moves the
 * columns into the members. Moving to another row overwrites those members, so a loader has to
 * copy what it wants to keep before it moves on. The numeric members are zero until a row is read.
 */
#pragma once
// The recordsets the lookup caches read; every loader binds them to the
// host's connection before it opens them.
#include "QlbDBRecSet.h"

class BundeslaenderSet : public QlbDBRecSet {
 public:
  BundeslaenderSet();
  CString m_Name;
  CString m_Ordnungsangaben;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

// The members match KIV_KONS_FIRMA name for name and in the same order, so a column added here
// needs a counterpart there to reach the company record.
class FirmendatenSet : public QlbDBRecSet {
 public:
  FirmendatenSet();
  int m_Nr = 0;
  CString m_UStId;
  CString m_Name1;
  CString m_Name2;
  CString m_Name3;
  CString m_Name4;
  CString m_HandelsregisterNr;
  CString m_Geschaeftsleitung;
  CString m_Strasse;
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
  LONG m_LieferadresseNr = 0;
  LONG m_BankNr = 0;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

// The lookup types do not follow the member order: m_Mahntext stands last here, yet as type 18 it
// belongs in Text[6] of KIV_KONS_SYSTEM, and m_Preiseinheit, between the texts, is type 20.
class KonstantenSet : public QlbDBRecSet {
 public:
  KonstantenSet();
  int m_Nr = 0;
  CString m_Versandart;
  CString m_Lieferbedingung;
  double m_Preiseinheit = 0;
  double m_Nummernkreis = 0;
  CString m_Erloesgruppe;
  CString m_Kostenstelle;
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
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

class VertreterSet : public QlbDBRecSet {
 public:
  VertreterSet();
  LONG m_Nr = 0;
  CString m_Name;
  double m_Provision = 0;
  CString m_Selektion;
  BOOL m_KundenProvisionJN = 0;
  CString m_Reserved;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

class WarenuntergruppenSet : public QlbDBRecSet {
 public:
  WarenuntergruppenSet();
  LONG m_WarengruppeNr = 0;
  LONG m_Nr = 0;
  CString m_Bezeichnung;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
