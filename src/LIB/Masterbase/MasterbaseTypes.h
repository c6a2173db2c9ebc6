#pragma once
// What a master-data lookup reads, and the records of the lookup caches.
#include "CString.h"
#include "win_types.h"

// Values 0 to 10 are lists of tables of their own, 12 to 18 text columns of
// the constants rows, 20 their price unit; every other value is unsupported.
enum KIV_KONS_TYPE : int {
  KIV_KONS_ANREDEN = 0,
  KIV_KONS_EINHEITEN = 1,
  KIV_KONS_INTERESSENTENGRUPPEN = 2,
  KIV_KONS_INTERESSENTSELEKTION = 3,
  KIV_KONS_KUNDENGRUPPEN = 4,
  KIV_KONS_KUNDENSELEKTION = 5,
  KIV_KONS_LIEFERANTENGRUPPEN = 6,
  KIV_KONS_LIEFERANTSELEKTION = 7,
  KIV_KONS_LAENDER = 8,
  KIV_KONS_LAGERNAMEN = 9,
  KIV_KONS_WARENGRUPPEN = 10,
  KIV_KONS_VERSANDART = 12,
  KIV_KONS_LIEFERBEDINGUNG = 13,
  KIV_KONS_ERLOESGRUPPE = 14,
  KIV_KONS_KOSTENSTELLE = 15,
  KIV_KONS_ZAHLUNGSBEDTEXT = 16,
  KIV_KONS_ZAHLUNGSBEDKENNZ = 17,
  KIV_KONS_MAHNTEXT = 18,
  KIV_KONS_PREISEINHEIT = 20,
};

// One entry of a list of types 0 to 10.
struct KIV_KONS_2 {
  LONG Nr = 0;
  CString Name;
};

// One constants row; the text of type t is Text[t - 12], the eighth slot stays empty.
struct KIV_KONS_SYSTEM {
  int Nr = 0;
  CString Text[8];
  double Preiseinheit = 0;
  double Nummernkreis = 0;
  BYTE Reserved[32] = {};
};

struct KIV_KONS_VERTRETER {
  LONG Nr = 0;
  CString Name;
  double Provision = 0;
  CString Selektion;
  BOOL KundenProvisionJN = 0;
  CString Reserved;
};

struct KIV_KONS_WARENUNTERGRUPPE {
  LONG WarengruppeNr = 0;
  LONG Nr = 0;
  CString Bezeichnung;
};

struct KIV_KONS_BUNDESLAND {
  CString Name;
  CString Ordnungsangaben;
};

// The company record: the first row of the company table.
struct KIV_KONS_FIRMA {
  int Nr = 0;
  CString UStId;
  CString Name1;
  CString Name2;
  CString Name3;
  CString Name4;
  CString HandelsregisterNr;
  CString Geschaeftsleitung;
  CString Strasse;
  LONG LandNr = 0;
  CString Land;
  CString LandKurz;
  CString Bundesland;
  CString Postfach;
  CString PLZ;
  CString Ort;
  CString Vorwahl;
  CString Telefon1;
  CString Telefon2;
  CString Telefax;
  CString EMail;
  CString Internet;
  LONG LieferadresseNr = 0;
  LONG BankNr = 0;
};
