/*
 * Books the selected invoices of one side, sales or purchases, inside a single transaction.
 * Verarbeiten loads the constants, checks whether there is anything to do, and then walks the
 * invoice heads. For each head that is not locked, NaechsteRechnung prepares the amounts, and
 * RechnungBearbeiten collects the positions, checks them, books and marks the head. These steps
 * hand their results on through members such as m_dFaktor, m_Zellen and m_bUebergehen, so their
 * order matters. A result of false ends the run and undoes it, while m_bUebergehen leaves out one
 * invoice.
 */
#include "Buchen.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "AppGetConnect.h"
#include "Chartbase.h"
#include "DlgAbschlussInfo.h"
#include "Masterbase.h"
#include "Messages.h"
#include "Money.h"
#include "QlbCurrency.h"
#include "QlbDBTrans.h"
#include "StaticHiLo.h"

using namespace Abschluss;

namespace {

// Progress kinds of the progress dialog.
enum : int { GELESEN = 1, GEBUCHT = 2 };

double Gerundet(double betrag) { return Qlb_MoneyRound(&betrag); }

}  // namespace

RechnungenBuchen::RechnungenBuchen(DlgAbschlussInfo* owner)
    : m_pOwner(owner), m_nModulId(owner->GetModulId()), m_pSeite(&SeiteVon(m_nModulId)) {}

RechnungenBuchen::~RechnungenBuchen() { Schliessen(); }

// True also covers a run with nothing to book and one the user cancelled; false means that setup,
// the database or the booking failed.
bool RechnungenBuchen::Verarbeiten() {
  if (!Einrichten()) return false;
  bool nichts = false;
  if (!NichtsZuBuchen(nichts)) return false;
  if (nichts) return true;

  bool ok = false;
  {
    QlbDBTrans trans;
    // Both record sets that write, the heads and the new rows, join before the transaction begins,
    // so that rows and marks are committed or undone together.
    if (trans.TransAdd(&m_Koepfe) && trans.TransAdd(&m_Schreiber) && trans.TransBegin()) {
      // A cancel or an invoice left unbooked ends nothing: what was booked
      // whole before is committed. Only a failure of the database or of the
      // booking itself undoes the run.
      ok = Oeffnen() && RechnungenDurchlaufen() && trans.TransEnd();
      if (!ok) trans.TransAbort();
    }
    // The sets are closed while they still belong to the transaction object, and only then removed
    // from it.
    Schliessen();
    trans.TransRemove(&m_Schreiber);
    trans.TransRemove(&m_Koepfe);
  }
  // After a cancel the dialog closes without a further word.
  if (ok && !m_bAbgebrochen) Schlussmeldungen();
  return ok;
}

// Loads what stays the same for the whole run. It comes before the transaction, so a refusal here
// has nothing to undo.
bool RechnungenBuchen::Einrichten() {
  int ok = 0;
  m_pKonstanten = std::make_unique<Chartbase>(&ok, nullptr);
  if (!ok) return false;
  Chartbase& k = *m_pKonstanten;

  const KIV_KONS_FIRMA* firma = Kiv_KonsGetFirma();
  if (!firma) {
    Qlb_ModMsg(MSG_KEINE_FIRMA);
    return false;
  }
  m_strLand = firma->LandKurz.IsEmpty() ? CString("D") : firma->LandKurz;

  const KIV_US_STRUCT* liste = k.GetUSs();
  m_nSchluessel = 0;
  // At most ten keys are copied, and the end mark -1 follows the last one. With ten keys it lands
  // at index 10, so m_Schluessel needs eleven places.
  while (m_nSchluessel < 10 && liste[m_nSchluessel].Nr != -1) {
    m_Schluessel[m_nSchluessel] = liste[m_nSchluessel];
    ++m_nSchluessel;
  }
  m_Schluessel[m_nSchluessel].Nr = -1;

  m_bBrutto = k.IsBruttoFaktu() != 0;
  m_bIst = k.IsIstVersteuerung() != 0;

  {
    RecSetVVV vvv;
    vvv.m_pDatabase = Qlb_AppGetConnect();
    if (!vvv.Open()) return Datenbankfehler(vvv);
    // The position of a row, not a number stored in it, decides its array index. An account that
    // is NULL becomes 0.
    for (int i = 0; i < 10 && !vvv.IsEOF(); ++i) {
      auto konto = [&](LONG& feld) { return vvv.IsFieldNull(&feld) ? 0L : static_cast<long>(feld); };
      m_VersandKto[i] = konto(vvv.m_VersandkostenKto);
      m_VerpackungKto[i] = konto(vvv.m_VerpackungKto);
      m_VersicherungKto[i] = konto(vvv.m_VersicherungKto);
      vvv.MoveNext();
      if (!vvv.Succeeded()) return Datenbankfehler(vvv);
    }
    vvv.Close();
  }

  m_nFehlerKto = k.GetFehlerKonto();
  m_nVerpackSchl = k.GetVerpackSchl();
  m_nVersichSchl = k.GetVersichSchl();
  m_nVersandSchl = k.GetVersandSchl();
  m_nKlasseRA = k.GetKontenklasseRA();
  m_nKlasseWE = k.GetKontenklasseWE();
  m_nKlasse = m_pSeite->einkauf ? m_nKlasseWE : m_nKlasseRA;

  int beginnMonat = 0, beginnJahr = 0;
  k.GetBeginGJ(&beginnMonat, &beginnJahr);
  m_nErsteOffene = k.GetFirstOpenPeriod();
  // The period has to lie within 1 to 25, and the same range is asked of today's date below.
  if (m_nErsteOffene < 1 || m_nErsteOffene > 25) {
    Qlb_ModMsg(MSG_PERIODE_UNGUELTIG, beginnMonat, beginnJahr);
    return false;
  }
  const QlbDate heute(true);
  m_nHeute = k.WelchePeriode(heute.month, heute.year, 0, 0);
  if (m_nHeute < 1 || m_nHeute > 25) {
    if (m_nHeute == -1)
      Qlb_ModMsg(MSG_PERIODE_UNGUELTIG, beginnMonat, beginnJahr);
    else
      Qlb_ModMsg(MSG_VOR_GESCHAEFTSJAHR);
    return false;
  }

  // Only the rows of the highest booking are read, not the whole table.
  m_Puffer.m_strFilter = "Buchungsnr = (SELECT MAX(Buchungsnr) FROM Primanota)";
  if (!m_Puffer.Open()) return Datenbankfehler(m_Puffer);
  // An empty journal starts at number 1; otherwise numbering goes on after the highest, so 417
  // leads to 418. The rows read share that highest number, so it does not matter which of them is
  // last.
  if (m_Puffer.IsEOF()) {
    m_nBuchungsnr = 1;
  } else {
    m_Puffer.MoveLast();
    if (!m_Puffer.Succeeded()) return Datenbankfehler(m_Puffer);
    m_nBuchungsnr = m_Puffer.m_Buchungsnr + 1;
  }
  m_Puffer.Close();
  m_Puffer.Uebernehmen(RecSetPrimanota());

  m_Koepfe.SetModulId(m_nModulId);
  m_Positionen.SetModulId(m_nModulId);
  // For purchases the side cost accounts are converted once, here. This has to follow both the
  // reading of the accounts and the setting of m_nKlasseWE.
  if (m_pSeite->einkauf)
    for (long* tabelle : {m_VerpackungKto, m_VersicherungKto, m_VersandKto})
      for (int i = 0; i < 10; ++i) tabelle[i] = InKontenklasse(tabelle[i], m_nKlasseWE);

  m_strErwerbText = Qlb_ModMsgGet(MSG_TEXT_ERWERB);
  m_pWaehrung = std::make_unique<QlbCurrency>(nullptr);
  return true;
}

// Shared by the check beforehand and the run itself, so both use the same selection. With m_bIst
// set, booked invoices stay in it, because a later payment can make a further part bookable.
void RechnungenBuchen::FilterSetzen() {
  m_Koepfe.m_strFilter = m_pSeite->auswahl;
  if (!m_bIst) m_Koepfe.m_strFilter += " AND Gebucht = 0";
  m_Koepfe.m_strSort = "Nr";
}

// The result tells whether the query worked; whether it found anything is reported through nichts.
bool RechnungenBuchen::NichtsZuBuchen(bool& nichts) {
  FilterSetzen();
  if (!m_Koepfe.Open()) return Datenbankfehler(m_Koepfe);
  nichts = m_Koepfe.IsEOF();
  m_Koepfe.Close();
  if (nichts) Qlb_ModMsg(MSG_NICHTS_ZU_BUCHEN);
  return true;
}

bool RechnungenBuchen::Oeffnen() {
  FilterSetzen();
  if (!m_Koepfe.Open()) return Datenbankfehler(m_Koepfe);
  // The position query takes its parameters from the first head. PositionenSammeln sets them again
  // for each invoice and repeats the query.
  if (!m_Koepfe.IsEOF()) {
    m_Positionen.m_ParamNr = m_Koepfe.m_Nr;
    m_Positionen.m_ParamJahr = m_Koepfe.m_Jahr;
  }
  if (!m_Positionen.Open()) return Datenbankfehler(m_Positionen);
  // The writer only adds rows: it reads none of those already there and
  // keeps none of those it adds.
  m_Schreiber.m_strFilter = "1 = 0";
  if (!m_Schreiber.Open(AFX_DB_USE_DEFAULT_TYPE, nullptr, CRecordset::appendOnly))
    return Datenbankfehler(m_Schreiber);
  // Takes the width of the booking text from the column itself. If no column matches or it reports
  // no width, m_nTextBreite keeps its value.
  for (short i = 0; i < m_Schreiber.GetODBCFieldCount(); ++i) {
    CODBCFieldInfo info;
    m_Schreiber.GetODBCFieldInfo(i, info);
    if (info.m_strName.CompareNoCase("Buchungstext") == 0 && info.m_nPrecision > 0)
      m_nTextBreite = static_cast<int>(info.m_nPrecision);
  }
  return true;
}

// Closes only what is open, so the second call from the destructor does no harm after Verarbeiten
// has already closed the sets.
void RechnungenBuchen::Schliessen() {
  for (QlbDBRecSet* set : {static_cast<QlbDBRecSet*>(&m_Koepfe), static_cast<QlbDBRecSet*>(&m_Positionen),
                           static_cast<QlbDBRecSet*>(&m_Puffer), static_cast<QlbDBRecSet*>(&m_Schreiber)})
    if (set->IsOpen()) set->Close();
}

bool RechnungenBuchen::Datenbankfehler(const QlbDBRecSet& set) {
  Qlb_ModMsg(MSG_DATENBANK, set.LastError().c_str());
  return false;
}

// Returns true at the end of the heads and after a cancel, false only when the run has to be
// undone.
bool RechnungenBuchen::RechnungenDurchlaufen() {
  m_bErsteZeile = true;
  for (;;) {
    if (!NaechsteRechnung()) return false;
    if (!m_bVorhanden) return true;
    if (!m_bUebergehen) {
      ++m_nGelesen;
      if (!m_pOwner->Fortschritt(GELESEN, m_nGelesen)) return Abgebrochen();
    }
    // Locked heads count as read and are totalled for the closing message. This test has to come
    // before the booking, because their amounts were never prepared.
    if (m_Koepfe.m_Gesperrt) {
      ++m_nGesperrt;
      continue;
    }
    // An invoice found unbookable while it was read is not booked at all:
    // rows written without marking its head would be booked again next time.
    if (m_bUebergehen) continue;
    switch (RechnungBearbeiten()) {
      case Ergebnis::Abbruch: return false;
      case Ergebnis::Gebucht:
        // The number moves on only after a booked invoice, so one that is passed over leaves its
        // number to the next.
        ++m_nBuchungsnr;
        ++m_nGebucht;
        break;
      case Ergebnis::Uebergangen: continue;
    }
    if (!m_pOwner->Fortschritt(GEBUCHT, m_nGebucht)) return Abgebrochen();
  }
}

// True lets the caller commit: a cancel after three booked invoices keeps those three. The flag
// suppresses the closing messages.
bool RechnungenBuchen::Abgebrochen() {
  m_bAbgebrochen = true;
  return true;
}

// The checks of positions, rounding and bookability come before RechnungBuchen, and the head is
// marked last, once its rows have been booked.
RechnungenBuchen::Ergebnis RechnungenBuchen::RechnungBearbeiten() {
  if (!PositionenSammeln()) return Ergebnis::Uebergangen;
  const RecSetRA1& r = m_Koepfe;
  if (!RundungVerteilen(m_Zellen, m_nPositionen, m_dFaktor * r.m_GesamtBruttobetrag,
                        m_dVerpackung + m_dVersand + m_dVersicherung, m_MwSt)) {
    Qlb_ModMsg(MSG_RUNDUNG, r.m_Relation.c_str(), static_cast<long>(r.m_Nr));
    return Ergebnis::Uebergangen;
  }
  if (!IstBuchbar(m_bIst, m_dFaktor, r.m_Mahnkennz)) return Ergebnis::Uebergangen;
  if (!RechnungBuchen()) return Ergebnis::Abbruch;
  if (m_bUebergehen) return Ergebnis::Uebergangen;
  if (!RechnungMarkieren()) {
    Datenbankfehler(m_Koepfe);
    return Ergebnis::Abbruch;
  }
  return Ergebnis::Gebucht;
}

// False is kept for database errors. The end of the heads shows as m_bVorhanden being false, and
// an unusable invoice as m_bUebergehen being true, so the run can go on to the next one.
bool RechnungenBuchen::NaechsteRechnung() {
  m_bUebergehen = m_bErwerb = m_bVorhanden = false;
  RecSetRA1& r = m_Koepfe;
  // After Open the first head is already current; a MoveNext here would skip it.
  if (m_bErsteZeile) {
    m_bErsteZeile = false;
  } else {
    r.MoveNext();
    if (!r.Succeeded()) return Datenbankfehler(r);
  }
  if (r.IsEOF()) return true;
  r.NullBetraegeAlsNull();
  m_bVorhanden = true;
  // The amounts are left alone here and still belong to the invoice before, so a locked head must
  // not be booked.
  if (r.m_Gesperrt) return true;

  // With m_bIst the share to book comes from the payments; otherwise the invoice is booked whole,
  // with factor 1 and a paid amount of 0.
  const Anteil anteil = m_bIst ? AnteilBerechnen(r.m_Relation, r.m_Mahnkennz, r.m_GesamtBruttobetrag, r.m_OPBetrag,
                                                 r.m_SchonGebucht)
                               : Anteil{1.0, 0.0};
  m_dFaktor = anteil.faktor;
  m_dBezahlt = anteil.bezahlt;

  const QLBCRR_WAEHRUNG* waehrung = m_pWaehrung->GetWaehrung(r.m_Waehrung);
  if (!waehrung) {
    Qlb_ModMsg(MSG_WAEHRUNG, r.m_Waehrung.c_str(), r.m_Relation.c_str(), static_cast<long>(r.m_Nr));
    m_bUebergehen = true;
    return true;
  }
  m_nWaehrung = waehrung->Nr;
  // Tax and side costs are scaled and rounded one by one: with a factor of 0.5, a tax of 190
  // becomes 95. Rounding differences against the scaled gross total are left to RundungVerteilen.
  for (int k = 0; k < SCHLUESSEL; ++k) m_MwSt[k] = Gerundet(r.m_MwSt[k] * m_dFaktor);
  m_dVerpackung = Gerundet(r.m_Verpackung * m_dFaktor);
  m_dVersicherung = Gerundet(r.m_Versicherung * m_dFaktor);
  m_dVersand = Gerundet(r.m_Versand * m_dFaktor);
  // Needs both the EU mark and a foreign country: with home country D, an invoice to D is not
  // treated as EU even if marked.
  m_bEU = r.m_EULandJN && r.m_Land != m_strLand;

  if (!m_pSeite->einkauf && m_bBrutto && r.m_MwStJN) {
    const struct {
      int schluessel;
      double* betrag;
    } nebenkosten[] = {{m_nVerpackSchl, &m_dVerpackung}, {m_nVersichSchl, &m_dVersicherung},
                       {m_nVersandSchl, &m_dVersand}};
    for (const auto& n : nebenkosten) {
      if (n.schluessel == -1 || n.schluessel >= m_nSchluessel) continue;
      const KIV_US_STRUCT* us = Steuerschluessel(n.schluessel);
      if (!us) {
        Qlb_ModMsg(MSG_SCHLUESSEL_FEHLT, n.schluessel, r.m_Relation.c_str(), static_cast<long>(r.m_Nr));
        m_bUebergehen = true;
        return true;
      }
      *n.betrag = Gerundet(Qlb_FloatBetrag(*n.betrag, us->Steuersatz, true, false));
    }
  }
  return true;
}

// Sums the positions into cells by revenue group and tax key. An invoice without a position that
// counts gives false and is passed over.
bool RechnungenBuchen::PositionenSammeln() {
  RecSetRA1& r = m_Koepfe;
  RecSetRA2& p = m_Positionen;
  p.m_ParamNr = r.m_Nr;
  p.m_ParamJahr = r.m_Jahr;
  if (!p.Requery()) return Datenbankfehler(p);
  // The cells are added to, so sums left from the invoice before would flow into this one.
  std::memset(m_Zellen, 0, sizeof m_Zellen);
  std::memset(m_Summen, 0, sizeof m_Summen);
  m_nPositionen = 0;
  Zellenregel regel;
  regel.bruttoVerkauf = !m_pSeite->einkauf && m_bBrutto;
  regel.mwstJN = r.m_MwStJN != FALSE;
  regel.istVersteuerung = m_bIst;
  regel.faktor = m_dFaktor;
  while (!p.IsEOF()) {
    if (IstGebuchtePosition(p.m_Positionsart)) {
      // NULL is read as 0, so a position without an amount still counts as a position but adds no
      // value.
      const double betrag = p.IsFieldNull(&p.m_Betrag) ? 0.0 : p.m_Betrag;
      const double satz = p.IsFieldNull(&p.m_Prozent) ? 0.0 : p.m_Prozent;
      const int k = p.m_Schluessel;
      // The key is a cell index: a key outside 0 to 9 has no cell.
      if (k < 0 || k >= SCHLUESSEL) {
        Qlb_ModMsg(MSG_SCHLUESSEL_BEREICH, r.m_Relation.c_str(), static_cast<long>(r.m_Nr), k);
        return false;
      }
      const int g = Zellengruppe(p.m_ErloesgruppeNr);
      InZelle(m_Zellen[g][k], m_Summen[g][k], NachRabatt(betrag, r.m_Rabatt), satz, regel);
      ++m_nPositionen;
    }
    p.MoveNext();
    if (!p.Succeeded()) return false;
  }
  return m_nPositionen > 0;
}

bool RechnungenBuchen::RechnungMarkieren() {
  RecSetRA1& r = m_Koepfe;
  // A head that is already marked and whose paid amount has not changed needs no write.
  if (r.m_Gebucht && std::fabs(m_dBezahlt - r.m_SchonGebucht) < DBL_EPSILON) return true;
  r.Edit();
  if (!r.Succeeded()) return false;
  // The NULL marks are taken off first, so that the row stores the values set below.
  r.SetFieldNull(&r.m_SchonGebucht, FALSE);
  r.SetFieldNull(&r.m_Gebucht, FALSE);
  r.m_SchonGebucht = m_dBezahlt;
  r.m_Gebucht = TRUE;
  return r.Update();
}

// Shows at most one message, and locked invoices come first: with two locked and five booked, only
// the locked ones are reported. The last case arises because the selection for m_bIst can hold
// invoices of which nothing is bookable.
void RechnungenBuchen::Schlussmeldungen() {
  if (m_nGesperrt == 1)
    Qlb_ModMsg(MSG_GESPERRTE_EINE);
  else if (m_nGesperrt > 1)
    Qlb_ModMsg(MSG_GESPERRTE, m_nGesperrt);
  else if (m_nGebucht > 0)
    Qlb_ModMsg(MSG_GEBUCHT);
  else if (m_bIst)
    Qlb_ModMsg(MSG_NICHTS_ZU_BUCHEN);
}

// Searches by key number, which need not equal the index in the table. An unknown number gives
// null, which the caller has to check.
const KIV_US_STRUCT* RechnungenBuchen::Steuerschluessel(int nr) const {
  for (int i = 0; i < m_nSchluessel; ++i)
    if (m_Schluessel[i].Nr == nr) return &m_Schluessel[i];
  return nullptr;
}
