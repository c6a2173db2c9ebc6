/*
 * Turns one line of the booking file into a Lohnbuchung, checking length, date, period and
 * accounts in that order. LOHN_HALT means that reading cannot go on, LOHN_ABGEWIESEN that an
 * account is missing, LOHN_GUELTIG that the booking is complete. The caller gets the line with its
 * leading zeros back even when a check fails.
 */
#include "Lohnbuchung.h"

#include <cstdint>

#include "Chartbase.h"
#include "Lohnzeile.h"
#include "Messages.h"
#include "QlbCurrency.h"
#include "SachSet.h"

namespace {

template <typename... A>
void melden(QLB_MSG set, long nummer, const A&... werte) {
  Qlb__Msg(set, static_cast<intptr_t>(nummer), kiv::messageArgs(werte...), 0, QLB_MSG_DEFINED);
}

}  // namespace

LohnErgebnis LohnLeser::Lesen(const std::string& zeile, int zeilenNr, Lohnbuchung& b, std::string& gelesen) {
  // Nothing of the previous line may survive an early return.
  b = Lohnbuchung();
  gelesen = Lohn_FuehrendeNullen(zeile);
  // Lohn_Zerlegen cuts fixed columns without checking the length, so this test must come first.
  if (gelesen.size() < lohnspalte::kMindestLaenge) {
    melden(meldungen, MSG_ZEILE_ZU_KURZ, zeilenNr, static_cast<int>(gelesen.size()));
    return LOHN_HALT;
  }
  const LohnZeile z = Lohn_Zerlegen(gelesen, bezugsjahr);
  // A date the calendar does not have would be stored as it stands.
  if (!z.DatumGueltig()) {
    melden(meldungen, MSG_KEIN_DATUM, zeilenNr, Lohn_DatumText(gelesen));
    return LOHN_HALT;
  }
  b.Buchungstext = z.text.c_str();
  b.Belegdatum = QlbDate(z.jahr, z.monat, z.tag);

  // Negative results are failures: -1 lies after the fiscal year, -2 before it, and -3 ends
  // without a message from here.
  int periode = konstanten.WelchePeriode(z.monat, z.jahr, 0, 0);
  if (periode == -1 || periode == -2) {
    melden(meldungen, periode == -1 ? MSG_NACH_GESCHAEFTSJAHR : MSG_VOR_GESCHAEFTSJAHR, z.tag, z.monat, z.jahr);
    return LOHN_HALT;
  }
  if (periode == -3) return LOHN_HALT;
  const int ersteOffene = static_cast<int16_t>(konstanten.GetFirstOpenPeriod());
  // A booking for a closed period moves to the first open one: period 2 becomes 4 when 4 is the
  // first open period.
  if (periode < ersteOffene) periode = ersteOffene;
  if (periode >= 26) {
    melden(meldungen, MSG_NACH_GESCHAEFTSJAHR, z.tag, z.monat, z.jahr);
    return LOHN_HALT;
  }
  b.Periode = periode;
  b.Seite = z.seite;
  b.Sollkonto = z.sollkonto;
  b.Habenkonto = z.habenkonto;

  bool fehlt = false;
  if (konten) {
    for (long konto : {b.Sollkonto, b.Habenkonto}) {
      bool gefunden = false;
      // A failed search is different from an account not found and stops the reading.
      if (!konten->Suchen(konto, gefunden)) return LOHN_HALT;
      if (!gefunden) fehlt = true;
    }
  }
  if (fehlt) {
    // Counts lines, not accounts: a line that lacks both accounts adds one.
    ++fehlendeKonten;
    // An import needs no more of a rejected line; a test goes on, so that amount and currency are
    // filled in as well.
    if (import) return LOHN_ABGEWIESEN;
  }
  b.Sollbetrag = b.Habenbetrag = z.betrag;
  const QLBCRR_WAEHRUNG* w = z.waehrung.empty() ? nullptr : waehrungen.GetWaehrung(CString(z.waehrung.c_str()));
  // No code, or one the table does not know, falls back to the number from GetHWNr.
  b.LandNr = w ? w->Nr : waehrungen.GetHWNr();
  return fehlt ? LOHN_ABGEWIESEN : LOHN_GUELTIG;
}
