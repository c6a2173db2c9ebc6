#pragma once
// Records that Chartbase hands out. Text fields hold at most the number of
// characters their name gives; the buffers leave room for UTF-8.
#include "CString.h"
#include "win_types.h"

#define CHARTBASE_TEXT(chars) ((chars) * 4 + 1)

// One cached constants row; the fields marked slot 0 stay 0 in slots 1 to 9.
struct CHARTBASE_STRUCT {
  LONG Nr;
  double Nummernkreis;
  char ZahlungsbedText[CHARTBASE_TEXT(60)];
  char ZahlungsbedKennz[CHARTBASE_TEXT(2)];
  int Skontotage;
  double Skontoprozent;
  int Nettotage;
  LONG MwStKto;
  LONG VStKto;
  LONG SkontoaufwandKto;
  LONG SkontoertragKto;
  LONG SaldovortragKto;  // slot 0
  LONG FehlerKto;        // slot 0
  double Steuersatz;
  int KontenklasseRA;  // slot 0
  int KontenklasseWE;  // slot 0
  BOOL Bruttofakturierung;   // slot 0
  int VersandUStSchl;        // slot 0
  int VersicherungUStSchl;   // slot 0
  int VerpackungUStSchl;     // slot 0
  char Erloesgruppe[CHARTBASE_TEXT(19)];
  int BeginnPeriode;  // slot 0
  int BeginnJahr;     // slot 0
  BOOL Istversteuerung;   // slot 0
  LONG VersandkostenKto;  // slot 0
  LONG VersicherungKto;   // slot 0
  LONG VerpackungKto;     // slot 0
  BOOL EinnahmeUeberschuss;  // slot 0
};

// One VAT key; Nr -1 ends a list.
struct KIV_US_STRUCT {
  LONG Nr;
  double Steuersatz;
  LONG MwStKto;
  LONG VStKto;
  LONG SkontoaufwandKto;
  LONG SkontoertragKto;
};

// One VAT kind: 0 none ("-"), 1 sales VAT ("M"), 2 input VAT ("V"); Nr -1 ends the table.
struct KIV_UA_STRUCT {
  LONG Nr;
  char Kennz;
  char Kurztext[CHARTBASE_TEXT(9)];
  char Langtext[CHARTBASE_TEXT(24)];
};

struct KIV_KONS_FORD_VERB {
  LONG ForderungInlandKto;
  LONG ForderungAuslandKto;
  LONG VerbindlInlandKto;
  LONG VerbindlAuslandKto;
};

struct CHARTBASE_LAND {
  LONG Nr;
  char Land[CHARTBASE_TEXT(30)];
  char LandKurz[CHARTBASE_TEXT(4)];
  char DATEVLand[CHARTBASE_TEXT(2)];
  char Waehrung[CHARTBASE_TEXT(3)];
  char Waehrungstext[CHARTBASE_TEXT(32)];
  LONG Waehrungseinheit;
  double Waehrungsparitaet;
  BOOL EULandJN;
  BOOL EWULandJN;
  BOOL DrittlandJN;
  BOOL ZollfreigebietJN;
};

// One payment term; Nr -1 ends a list.
struct CHARTBASE_ZKD {
  LONG Nr;
  char ZahlungsbedText[CHARTBASE_TEXT(60)];
  char ZahlungsbedKennz[CHARTBASE_TEXT(2)];
  int Nettotage;
  int Skontotage;
  double Skontoprozent;
};

// One dunning text of at most 78 characters.
using CHARTBASE_MAHNTEXT = char[CHARTBASE_TEXT(78)];

// A standard booking chosen by the user.
struct CHARTBASE_STDBUCH {
  CString Buchungstext;
  LONG Sollkonto = 0;
  LONG Habenkonto = 0;
  BOOL GeldKto = 0;
};
