#pragma once
// The daily closing run of one side: every invoice that still has to be
// booked becomes one booking of the unposted rows, and its head is marked,
// all in one transaction. With cash-basis VAT the part paid since the last
// run is booked.
#include <memory>

#include "CString.h"
#include "ChartbaseTypes.h"
#include "RecSets.h"
#include "Rechnen.h"

class Chartbase;
class DlgAbschlussInfo;
class QlbCurrency;

class RechnungenBuchen {
 public:
  explicit RechnungenBuchen(DlgAbschlussInfo* owner);
  ~RechnungenBuchen();
  RechnungenBuchen(const RechnungenBuchen&) = delete;
  RechnungenBuchen& operator=(const RechnungenBuchen&) = delete;

  // The whole run; true when it committed or found nothing to book.
  bool Verarbeiten();

 private:
  // What became of one invoice.
  enum class Ergebnis { Gebucht, Uebergangen, Abbruch };

  bool Einrichten();
  bool NichtsZuBuchen(bool& nichts);
  void FilterSetzen();
  bool Oeffnen();
  bool RechnungenDurchlaufen();
  // A cancel ends the loop as a success: what was booked is kept.
  bool Abgebrochen();
  bool NaechsteRechnung();
  bool PositionenSammeln();
  Ergebnis RechnungBearbeiten();
  bool RechnungMarkieren();
  void Schlussmeldungen();
  void Schliessen();
  bool Datenbankfehler(const QlbDBRecSet& set);

  // The booking rows of one invoice.
  bool RechnungBuchen();
  bool Positionszeilen();
  bool Steuerzeilen();
  bool Nebenkostenzeilen();
  bool Erwerbszeile(int schluessel, double zelle);
  bool ZeileSchreiben();
  long Mwstkonto(int schluessel, bool& weiter);
  bool Sachkonto(int uva, long& konto, bool& gefunden);
  const KIV_US_STRUCT* Steuerschluessel(int nr) const;
  void Gegenseite(long konto, double betrag, double partnerBetrag);

  DlgAbschlussInfo* m_pOwner;
  long m_nModulId;
  const Seite* m_pSeite;

  Abschluss::Zellen m_Zellen = {};
  Abschluss::Zellen m_Summen = {};
  KIV_US_STRUCT m_Schluessel[11] = {};
  int m_nSchluessel = 0;
  bool m_bBrutto = false;
  bool m_bIst = false;
  long m_VerpackungKto[10] = {};
  long m_VersicherungKto[10] = {};
  long m_VersandKto[10] = {};
  long m_nFehlerKto = 0;
  int m_nVerpackSchl = -1;
  int m_nVersichSchl = -1;
  int m_nVersandSchl = -1;
  int m_nKlasseRA = 0;
  int m_nKlasseWE = 0;
  int m_nKlasse = 0;

  // The current invoice.
  double m_dFaktor = 1.0;
  double m_dBezahlt = 0;
  double m_MwSt[Abschluss::SCHLUESSEL] = {};
  double m_dVerpackung = 0;
  double m_dVersicherung = 0;
  double m_dVersand = 0;
  long m_nWaehrung = 0;
  bool m_bVorhanden = false;
  bool m_bEU = false;
  int m_nPositionen = 0;
  bool m_bUebergehen = false;
  bool m_bErwerb = false;
  bool m_bPruefen = false;
  int m_nArt = 0;
  double m_dSoll = 0;   // row sums of the check pass
  double m_dHaben = 0;
  bool m_bPartnerZeile = false;

  int m_nErsteOffene = 0;
  int m_nHeute = 0;
  LONG m_nBuchungsnr = 0;
  long m_nGelesen = 0;
  long m_nGebucht = 0;
  long m_nGesperrt = 0;
  bool m_bErsteZeile = true;
  bool m_bAbgebrochen = false;
  CString m_strLand;
  CString m_strErwerbText;
  int m_nTextBreite = 255;

  std::unique_ptr<Chartbase> m_pKonstanten;
  std::unique_ptr<QlbCurrency> m_pWaehrung;
  RecSetRA1 m_Koepfe;
  RecSetRA2 m_Positionen;
  RecSetPrimanota m_Puffer;
  RecSetPrimanota m_Schreiber;
};
