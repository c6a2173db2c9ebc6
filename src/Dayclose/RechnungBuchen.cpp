// The booking rows of one invoice: a check pass that writes nothing and asks
// where accounts are missing, then the real pass, so that an invoice is
// booked whole or not at all.
#include <cmath>
#include <cstdio>

#include "Buchen.h"
#include "Chartbase.h"
#include "Messages.h"
#include "Money.h"
#include "StaticHiLo.h"
#include "Utf8.h"

using namespace Abschluss;

namespace {

// Takes its argument by value and rounds that copy through its address, so callers can pass an
// expression and their own value stays unchanged.
double Gerundet(double betrag) { return Qlb_MoneyRound(&betrag); }

// VAT-return lines of the acquisition rows: the input-VAT counter account and
// the tax of keys 1, 2 and 3.
constexpr int UVA_ERWERB_VORSTEUER = 26;
// The last branch gives 48 to every key but 1 and 2. Erwerbszeile turns away keys outside 1 to 3
// before it calls this, so only key 3 gets there.
int UvaErwerbSteuer(int schluessel) { return schluessel == 1 ? 15 : schluessel == 2 ? 16 : 48; }

}  // namespace

// A result of true does not mean that rows were written: a skipped invoice also returns true, with
// m_bUebergehen set. False means that WelchePeriode gave -3, that Belegart knew no kind for the
// relation, or that the real pass failed.
bool RechnungenBuchen::RechnungBuchen() {
  RecSetPrimanota& b = m_Puffer;
  const RecSetRA1& r = m_Koepfe;
  const char* relation = r.m_Relation.c_str();
  const long nr = r.m_Nr;

  b.m_Buchungsnr = m_nBuchungsnr;
  b.m_Position = 0;
  // The payment date picks the booking period only if m_bIst is set and the date is filled. The
  // row's document date stays m_Datum in either case.
  const bool nachZahlung = m_bIst && !r.IsFieldNull(&r.m_Zahldatum) && !r.m_Zahldatum.IsNull();
  const QlbDate datum = nachZahlung ? r.m_Zahldatum : r.m_Datum;
  int periode = m_pKonstanten->WelchePeriode(datum.month, datum.year, 0, 0);
  if (periode == -3) return false;
  // A yes moves the booking to the first open period, any other answer skips the invoice. If
  // period 5 is the first open one and the date falls in 3, yes books into 5.
  if (periode == -2 || periode == -1 || periode < m_nErsteOffene) {
    if (Qlb_ModMsg(MSG_VOR_ERSTER_PERIODE, relation, nr, static_cast<int>(datum.day), static_cast<int>(datum.month),
                   static_cast<int>(datum.year), m_nErsteOffene, m_nErsteOffene) != QLB_RESP_YES) {
      m_bUebergehen = true;
      return true;
    }
    periode = m_nErsteOffene;
  }
  b.m_Buchungsperiode = periode;

  m_nArt = Belegart(relation);
  if (m_nArt == 0) return false;

  b.m_BK = r.m_Relation;
  b.m_Buchungstext = CString(kiv::utf8Head(r.m_Name.str(), static_cast<size_t>(m_nTextBreite)));
  b.m_Belegnr = r.m_Nr;
  b.m_Bezugnr = IstNegiert(m_nArt) ? r.m_BezugNrRechnung : 0;
  b.m_Belegdatum = r.m_Datum;
  b.m_LandNr = m_nWaehrung;
  // The partner's account is set once for all rows. Gegenseite fills only the opposite account and
  // the two amounts, so whatever overwrites this field in between has to restore it.
  if (PartnerImSoll(m_nArt))
    b.m_Sollkonto = r.m_Partner;
  else
    b.m_Habenkonto = r.m_Partner;
  b.m_UStArt = UStArt(m_nArt, r.m_Land != m_strLand, r.m_MwStJN != FALSE);

  // Both passes run the same three methods, and m_bPruefen alone decides whether ZeileSchreiben
  // adds up or writes. The totals and the partner flag start afresh for each invoice, because the
  // checks below judge this invoice alone.
  m_bPruefen = true;
  m_dSoll = m_dHaben = 0;
  m_bPartnerZeile = false;
  const bool geprueft = Positionszeilen() && Steuerzeilen() && Nebenkostenzeilen();
  m_bPruefen = false;
  if (!geprueft) {
    m_bUebergehen = true;
    return true;
  }
  // Without a row that carries the partner's amount, or with rows that do
  // not balance, the booking would leave the accounts out of balance.
  if (!m_bPartnerZeile) {
    Qlb_ModMsg(MSG_OHNE_BETRAG, relation, nr);
    m_bUebergehen = true;
    return true;
  }
  // The amounts are rounded one by one, so their sum may miss the partner's amount slightly. The
  // tolerated difference depends on m_nPositionen.
  if (std::fabs(Gerundet(m_dSoll - m_dHaben)) > Rundungsgrenze(m_nPositionen)) {
    Qlb_ModMsg(MSG_NICHT_AUSGEGLICHEN, relation, nr, m_dSoll, m_dHaben);
    m_bUebergehen = true;
    return true;
  }

  // The check pass has counted the positions up as well, so the rows to be written start at 0
  // again.
  b.m_Position = 0;
  return Positionszeilen() && Steuerzeilen() && Nebenkostenzeilen();
}

// Puts the partner's amount on the partner's side and the account with its amount on the other.
// Both amounts are set on every call, so nothing is left over from the row before.
void RechnungenBuchen::Gegenseite(long konto, double betrag, double partnerBetrag) {
  RecSetPrimanota& b = m_Puffer;
  if (PartnerImSoll(m_nArt)) {
    b.m_Sollbetrag = partnerBetrag;
    b.m_Habenkonto = konto;
    b.m_Habenbetrag = betrag;
  } else {
    b.m_Habenbetrag = partnerBetrag;
    b.m_Sollkonto = konto;
    b.m_Sollbetrag = betrag;
  }
}

bool RechnungenBuchen::Positionszeilen() {
  const RecSetRA1& r = m_Koepfe;
  // Returning true without a row leaves m_bPartnerZeile false, and RechnungBuchen then skips the
  // invoice with MSG_OHNE_BETRAG.
  if (IstNull(r.m_GesamtBruttobetrag)) return true;
  const double vorzeichen = IstNegiert(m_nArt) ? -1.0 : 1.0;
  // The whole gross total goes into the first row, later rows carry 0 for the partner. With a
  // factor of 1, a total of 119, one cell of 100 and tax of 19, the partner's side gets 119 and 0,
  // the other side 100 and 19, and both add up to 119.
  const double partner = Gerundet(m_dFaktor * r.m_GesamtBruttobetrag) * vorzeichen;
  bool erste = true;
  for (int g = 0; g < GRUPPEN; ++g)
    for (int k = 0; k < SCHLUESSEL; ++k) {
      const double zelle = m_Zellen[g][k];
      if (IstNull(zelle)) continue;
      const Kontowahl wahl = ErloesKontoWahl(r.m_MwStJN != FALSE, m_pSeite->einkauf, m_bEU, k);
      if (wahl.erwerb) m_bErwerb = true;
      Gegenseite(ErloesKonto(m_nKlasse, g, wahl.schluessel, wahl.euZiffer), zelle * vorzeichen, erste ? partner : 0.0);
      m_Puffer.m_UStSchl = k;
      if (erste) m_bPartnerZeile = true;
      erste = false;
      if (!ZeileSchreiben()) return false;
      // The position moves on before the acquisition row, which takes the next number and then
      // counts on itself. The cell is handed over without the sign, as Erwerbszeile applies its
      // own.
      ++m_Puffer.m_Position;
      if (wahl.erwerb && !Erwerbszeile(k, zelle)) return false;
    }
  return true;
}

bool RechnungenBuchen::Steuerzeilen() {
  if (IstNull(m_Koepfe.m_MwStGesamt)) return true;
  const double vorzeichen = IstNegiert(m_nArt) ? -1.0 : 1.0;
  for (int k = 0; k < SCHLUESSEL; ++k) {
    if (IstNull(m_MwSt[k])) continue;
    bool weiter = true;
    const long konto = Mwstkonto(k, weiter);
    if (!weiter) return false;
    Gegenseite(konto, m_MwSt[k] * vorzeichen, 0.0);
    m_Puffer.m_UStSchl = k;
    if (!ZeileSchreiben()) return false;
    ++m_Puffer.m_Position;
  }
  return true;
}

// Falls back to m_nFehlerKto if the key is unknown or its account is no Sachkonto. Only the check
// pass asks about it, and an answer other than yes clears weiter, which ends the pass. The real
// pass takes the same fallback without asking again.
long RechnungenBuchen::Mwstkonto(int schluessel, bool& weiter) {
  const KIV_US_STRUCT* us = Steuerschluessel(schluessel);
  const long konto = us ? (m_pSeite->einkauf ? us->VStKto : us->MwStKto) : 0;
  if (IstSachkonto(konto)) return konto;
  if (m_bPruefen)
    weiter = Qlb_ModMsg(m_pSeite->einkauf ? MSG_VST_KONTO : MSG_MWST_KONTO, schluessel, m_Koepfe.m_Relation.c_str(),
                        static_cast<long>(m_Koepfe.m_Nr)) == QLB_RESP_YES;
  return m_nFehlerKto;
}

bool RechnungenBuchen::Nebenkostenzeilen() {
  const RecSetRA1& r = m_Koepfe;
  const bool mwst = r.m_MwStJN != FALSE;
  const double vorzeichen = IstNegiert(m_nArt) ? -1.0 : 1.0;
  struct Nebenkosten {
    int schluessel;
    const long* konten;
    double betrag;
    long meldung;
  } arten[] = {
      {mwst ? m_nVerpackSchl : 0, m_VerpackungKto, m_dVerpackung, MSG_VERPACKUNG_KONTO},
      {mwst ? m_nVersandSchl : 0, m_VersandKto, m_dVersand, MSG_VERSAND_KONTO},
      {mwst ? m_nVersichSchl : 0, m_VersicherungKto, m_dVersicherung, MSG_VERSICHERUNG_KONTO},
  };
  long konten[3];
  // Every account is checked, also for an amount of 0.
  for (int i = 0; i < 3; ++i) {
    const Nebenkosten& n = arten[i];
    // A key outside the table takes the error account instead of reading past the array.
    long konto = n.schluessel >= 0 && n.schluessel < SCHLUESSEL ? n.konten[n.schluessel] : m_nFehlerKto;
    if (!IstSachkonto(konto)) {
      if (m_bPruefen) {
        Qlb_ModMsg(n.meldung, n.schluessel, r.m_Relation.c_str(), static_cast<long>(r.m_Nr));
        return false;
      }
      konto = m_nFehlerKto;
    }
    // The EU variant is taken only for an invoice without VAT, and only after the plain account
    // has passed the check.
    konten[i] = !mwst && m_bEU ? EUVariante(konto) : konto;
  }
  for (int i = 0; i < 3; ++i) {
    const Nebenkosten& n = arten[i];
    if (IstNull(n.betrag)) continue;
    Gegenseite(konten[i], n.betrag * vorzeichen, 0.0);
    m_Puffer.m_UStSchl = n.schluessel;
    if (!ZeileSchreiben()) return false;
    ++m_Puffer.m_Position;
  }
  return true;
}

// Takes the first account whose UVA1 matches. False stands for a database error only; a missing
// account is reported through gefunden and leaves konto as it was.
bool RechnungenBuchen::Sachkonto(int uva, long& konto, bool& gefunden) {
  RecSetSachkonten set;
  set.m_strFilter.Format("UVA1 = %d", uva);
  if (!set.Open()) return Datenbankfehler(set);
  gefunden = !set.IsEOF();
  if (gefunden) konto = set.m_Nr;
  set.Close();
  return true;
}

// Adds the tax row that follows an acquisition row. Keys outside 1 to 3 need none and count as
// success. A missing key or account fails both passes, but the message appears only in the check
// pass.
bool RechnungenBuchen::Erwerbszeile(int schluessel, double zelle) {
  if (schluessel < 1 || schluessel > 3) return true;
  const RecSetRA1& r = m_Koepfe;
  const char* relation = r.m_Relation.c_str();
  const long nr = r.m_Nr;
  const KIV_US_STRUCT* us = Steuerschluessel(schluessel);
  if (!us) {
    if (m_bPruefen) Qlb_ModMsg(MSG_SCHLUESSEL_FEHLT, schluessel, relation, nr);
    return false;
  }
  char satz[32];
  std::snprintf(satz, sizeof satz, "%2.2lf", us->Steuersatz);
  long gegenkonto = 0, steuerkonto = 0;
  bool gefunden = false;
  if (!Sachkonto(UVA_ERWERB_VORSTEUER, gegenkonto, gefunden)) return false;
  if (!gefunden) {
    if (m_bPruefen) Qlb_ModMsg(MSG_ERWERB_GEGENKONTO, satz, UVA_ERWERB_VORSTEUER, relation, nr);
    return false;
  }
  const int uva = UvaErwerbSteuer(schluessel);
  if (!Sachkonto(uva, steuerkonto, gefunden)) return false;
  if (!gefunden) {
    if (m_bPruefen) Qlb_ModMsg(MSG_ERWERB_STEUERKONTO, satz, uva, relation, nr);
    return false;
  }

  RecSetPrimanota& b = m_Puffer;
  // The buffer still holds the row just written, and the rows after it rely on its partner
  // account, BK and text. These fields are put back below even if the write fails.
  const CString bk = b.m_BK, text = b.m_Buchungstext;
  const LONG soll = b.m_Sollkonto, haben = b.m_Habenkonto;
  const double sollBetrag = b.m_Sollbetrag, habenBetrag = b.m_Habenbetrag;

  double betrag = Gerundet(Qlb_FloatProzBetrag(zelle, us->Steuersatz, false));
  // Kind 6 swaps the two accounts and keeps the sign, kind 4 keeps the accounts and turns the
  // sign. The same amount stands on both sides, so this row never shifts the balance that the
  // check pass measures.
  if (m_nArt == 6) {
    b.m_Sollkonto = steuerkonto;
    b.m_Habenkonto = gegenkonto;
  } else {
    b.m_Sollkonto = gegenkonto;
    b.m_Habenkonto = steuerkonto;
  }
  if (m_nArt == 4) betrag = -betrag;
  b.m_BK = "";
  b.m_Buchungstext = m_strErwerbText;
  b.m_Sollbetrag = b.m_Habenbetrag = betrag;
  const bool geschrieben = ZeileSchreiben();

  b.m_BK = bk;
  b.m_Buchungstext = text;
  b.m_Sollkonto = soll;
  b.m_Habenkonto = haben;
  b.m_Sollbetrag = sollBetrag;
  b.m_Habenbetrag = habenBetrag;
  if (geschrieben) ++b.m_Position;
  return geschrieben;
}

// In the check pass the row only adds to m_dSoll and m_dHaben. In the real pass it becomes a new
// record, and a failure of AddNew or Update is passed to Datenbankfehler.
bool RechnungenBuchen::ZeileSchreiben() {
  if (m_bPruefen) {
    m_dSoll += m_Puffer.m_Sollbetrag;
    m_dHaben += m_Puffer.m_Habenbetrag;
    return true;
  }
  m_Schreiber.AddNew();
  if (!m_Schreiber.Succeeded()) return Datenbankfehler(m_Schreiber);
  m_Schreiber.Uebernehmen(m_Puffer);
  if (!m_Schreiber.Update()) return Datenbankfehler(m_Schreiber);
  return true;
}
