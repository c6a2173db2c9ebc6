#pragma once
// The recordsets of the daily closing: invoice heads and positions of either
// side (the module id chooses table and columns), the packaging, shipping
// and insurance accounts of the constants, the general-ledger accounts of a
// VAT-return line, and the unposted booking rows.
#include "QlbDBRecSet.h"
#include "QlbDate.h"
#include "Rechnen.h"

// The side's names; the sales side is module 10052, the purchase side 10055.
struct Seite {
  const char* kopf;
  const char* positionen;
  const char* auswahl;
  const char* mwstJN;
  const char* partner;
  const char* name;
  const char* land;
  const char* rabatt;
  const char* mwstGesamt;
  const char* mwstBetrag[Abschluss::SCHLUESSEL];
  const char* schluessel;
  const char* prozent;
  bool einkauf;
};
const Seite& SeiteVon(long modulId);

class RecSetRA1 : public QlbDBRecSet {
 public:
  RecSetRA1();
  void SetModulId(long modulId);
  // NULL amounts read as 0.
  void NullBetraegeAlsNull();

  LONG m_Nr = 0;
  int m_Jahr = 0;
  QlbDate m_Datum;
  double m_GesamtBruttobetrag = 0;
  double m_OPBetrag = 0;
  QlbDate m_Zahldatum;
  BOOL m_EULandJN = FALSE;
  BOOL m_EWULandJN = FALSE;
  BOOL m_DrittlandJN = FALSE;
  double m_Waehrungsparitaet = 0;
  BOOL m_Gebucht = FALSE;
  int m_Faktor = 0;
  BOOL m_Gesperrt = FALSE;
  double m_SchonGebucht = 0;
  LONG m_BezugNrRechnung = 0;
  int m_Mahnkennz = 0;
  BOOL m_ZollfreigebietJN = FALSE;
  CString m_Relation;
  CString m_Waehrung;
  double m_Versicherung = 0;
  double m_Versand = 0;
  double m_Verpackung = 0;
  BOOL m_MwStJN = FALSE;
  LONG m_Partner = 0;
  CString m_Name;
  CString m_Land;
  double m_Rabatt = 0;
  double m_MwStGesamt = 0;
  double m_MwSt[Abschluss::SCHLUESSEL] = {};

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

  const Seite* m_pSeite;
};

class RecSetRA2 : public QlbDBRecSet {
 public:
  RecSetRA2();
  void SetModulId(long modulId);

  LONG m_Artikelnr = 0;
  double m_Betrag = 0;
  int m_ErloesgruppeNr = 0;
  int m_Positionsart = 0;
  int m_Schluessel = 0;
  double m_Prozent = 0;
  LONG m_ParamNr = 0;
  int m_ParamJahr = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

 private:
  const Seite* m_pSeite;
};

class RecSetVVV : public QlbDBRecSet {
 public:
  RecSetVVV();

  int m_Nr = 0;
  LONG m_VersandkostenKto = 0;
  LONG m_VerpackungKto = 0;
  LONG m_VersicherungKto = 0;
  int m_VersandUStSchl = 0;
  int m_VerpackungUStSchl = 0;
  int m_VersicherungUStSchl = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

class RecSetSachkonten : public QlbDBRecSet {
 public:
  RecSetSachkonten();
  LONG m_Nr = 0;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

class RecSetPrimanota : public QlbDBRecSet {
 public:
  RecSetPrimanota();
  // Every column of the other set's current row into this one's, the row's
  // own number excepted.
  void Uebernehmen(const RecSetPrimanota& von);

  LONG m_Nr = 0;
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
};
