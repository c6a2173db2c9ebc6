// The view's work on the booking file: the test, the import, and writing
// the grid's corrections back.
#include <cstdint>

#include "AppGetConnect.h"
#include "Chartbase.h"
#include "Lohnbuchung.h"
#include "Lohnzeile.h"
#include "Messages.h"
#include "QlbCurrency.h"
#include "QlbDBTrans.h"
#include "QlbSprd.h"
#include "QlbStat.h"
#include "RecSet.h"
#include "RecView.h"
#include "SachSet.h"
#include "resource.h"

namespace {

// One above the highest booking number; an empty table starts at 1, since
// 0 is no booking number. -1 when the recordset is not open.
long naechsteBuchungsnr(RecSet& rs) {
  if (!rs.IsOpen()) return -1;
  if (rs.IsEOF() && rs.IsBOF()) return 1;
  rs.MoveLast();
  return rs.IsEOF() ? 1 : rs.m_Buchungsnr + 1;
}

// An open recordset is queried again and a closed one opened, so both callers get current rows
// whatever state an earlier run left behind.
bool oeffnen(QlbDBRecSet& rs) { return rs.IsOpen() ? rs.Requery() : rs.Open(); }

// A number the table does not know falls back to the home currency, and without that to an empty
// text. The pointer leads into the entry GetWaehrung returned, so it lasts no longer than that
// entry.
const char* waehrungscode(QlbCurrency& w, long nr) {
  const QLBCRR_WAEHRUNG* gefunden = w.GetWaehrung(nr);
  if (!gefunden) gefunden = w.GetWaehrung(static_cast<long>(w.GetHWNr()));
  return gefunden ? gefunden->Waehrung.c_str() : "";
}

}  // namespace

// A dry run of the import: the lines go through the same reader and onto the grid, but nothing is
// added to Primanota. The result is true also when a line halts the reader or the window closes
// midway; false means that the file or a table could not be opened.
bool RecView::Pruefen() {
  Arbeit arbeit(m_bArbeitet);
  QlbStat stat(::GetParent(m_hWnd), false);
  stat.Open(m_hMsg, MSG_STATUS_PRUEFEN);
  if (!DateiFinden()) return false;
  SachSet konten;
  Qlb_AppGetConnect(&konten);
  if (!konten.Open() || !oeffnen(Primanota())) return false;
  Qlb_SprdReset(m_Spread, 0);
  m_lGueltig = m_lFehlerhaft = 0;
  // Cleared while the grid stands for no file and set again once the lines are read, so that
  // Zurueckschreiben does nothing in between.
  m_bZeilenDerDatei = false;
  ZaehlerZeigen();
  DateiZeilen zeilen;
  if (!Lohn_DateiLesen(m_Datei, zeilen)) {
    Meldung(MSG_DATEI_OEFFNEN, m_Datei);
    return false;
  }
  m_bZeilenDerDatei = true;
  stat.SetCount(static_cast<long>(zeilen.size()));
  Chartbase konstanten;
  QlbCurrency waehrungen;
  LohnLeser leser{m_hMsg, konstanten, waehrungen, &konten, false, QlbDate(true).year};
  long nr = naechsteBuchungsnr(Primanota());
  for (size_t i = 0; i < zeilen.size() && !m_bFensterZu; ++i) {
    Lohnbuchung b;
    std::string gelesen;
    const LohnErgebnis ergebnis = leser.Lesen(zeilen[i].inhalt, static_cast<int>(i + 1), b, gelesen);
    if (ergebnis == LOHN_HALT) break;
    b.Buchungsnr = nr++;
    ZeileZeigen(static_cast<long>(i + 1), b, ergebnis == LOHN_ABGEWIESEN, waehrungscode(waehrungen, b.LandNr));
    ++(ergebnis == LOHN_GUELTIG ? m_lGueltig : m_lFehlerhaft);
    ZaehlerZeigen();
    stat.SetPos(static_cast<long>(i + 1));
  }
  stat.End();
  if (leser.fehlendeKonten && !m_bFensterZu) Meldung(MSG_FEHLT_NACH_PRUEFEN, static_cast<int>(leser.fehlendeKonten));
  return true;
}

// Lays the grid's text, date, accounts and side over a copy of the lines; without rows that belong
// to the file the copy stays as read. After false the copy may be half corrected and must not be
// written.
bool RecView::MitKorrekturen(const DateiZeilen& zeilen, DateiZeilen& korrigiert) {
  korrigiert = zeilen;
  if (!m_bZeilenDerDatei) return true;
  const long rows = m_Spread.GetMaxRows();
  // Row n shows line n; lines after the last row (a test that stopped) stay as they are.
  for (long row = 1; row <= rows && static_cast<size_t>(row) <= korrigiert.size(); ++row) {
    LohnGridZeile g;
    g.text = Qlb_SprdGetString(m_Spread, row, SP_TEXT, 0);
    g.datum = *Qlb_SprdGetDate(m_Spread, row, SP_DATUM);
    g.sollkonto = Qlb_SprdGetLong(m_Spread, row, SP_SOLLKONTO);
    g.habenkonto = Qlb_SprdGetLong(m_Spread, row, SP_HABENKONTO);
    g.seite = Qlb_SprdGetString(m_Spread, row, SP_SEITE, 0);
    long zuLang = 0;
    // Rows count from 1 and the vector from 0, so row 1 corrects element 0.
    if (!Lohn_Einsetzen(korrigiert[static_cast<size_t>(row - 1)].inhalt, g, &zuLang)) {
      Meldung(MSG_KONTO_ZU_LANG, zuLang);
      return false;
    }
  }
  return true;
}

// If the temporary file cannot be written, the booking file is not touched. Importieren does these
// two steps itself, because its commit has to come between them.
bool RecView::Ersetzen(const DateiZeilen& zeilen) {
  DateiErsatz ersatz(m_Datei, m_Temp);
  std::string warum;
  if (!ersatz.Schreiben(zeilen, warum)) {
    Meldung(MSG_TEMPDATEI, m_Temp, warum);
    return false;
  }
  if (!ersatz.Uebernehmen(warum)) {
    Meldung(MSG_DATEI_ERSETZEN, m_Datei, warum);
    return false;
  }
  return true;
}

void RecView::Zurueckschreiben() {
  if (!m_bZeilenDerDatei || !DateiFinden()) return;
  DateiZeilen zeilen, korrigiert;
  if (!Lohn_DateiLesen(m_Datei, zeilen)) {
    Meldung(MSG_DATEI_OEFFNEN, m_Datei);
    return;
  }
  // The file is written only when a line really differs, so an edit that ends with the same
  // contents leaves it alone.
  if (MitKorrekturen(zeilen, korrigiert) && korrigiert != zeilen) Ersetzen(korrigiert);
}

// The booking file ends with the lines that are not in Primanota: the
// rejected ones, then the one that stopped the import and all after it.
// Its new contents are on the disk before the commit and take its place
// after it, so that no line is in both or in neither.
bool RecView::Importieren() {
  Arbeit arbeit(m_bArbeitet);
  QlbStat stat(::GetParent(m_hWnd), true);
  stat.Open(m_hMsg, MSG_STATUS_IMPORT);
  if (!DateiFinden()) return false;
  DateiZeilen zeilen, korrigiert;
  if (!Lohn_DateiLesen(m_Datei, zeilen)) {
    Meldung(MSG_DATEI_OEFFNEN, m_Datei);
    return false;
  }
  // Must come before the reset below, which clears the grid the corrections are read from.
  if (!MitKorrekturen(zeilen, korrigiert)) return false;
  Qlb_SprdReset(m_Spread, 0);
  m_lGueltig = m_lFehlerhaft = 0;
  // From here on the rows are booked lines and no longer match the file by position. With the flag
  // set, an edit would be laid over the wrong line.
  m_bZeilenDerDatei = false;
  ZaehlerZeigen();
  stat.SetCount(static_cast<long>(korrigiert.size()));

  RecSet& rs = Primanota();
  // Set before the recordset is opened, because naechsteBuchungsnr takes the last row for the
  // highest number.
  rs.m_strSort = "Buchungsnr, Position";
  QlbDBTrn trn;
  trn.TransAdd(&rs);
  // The highest number is read under the write lock the transaction holds,
  // so a second import at the same time numbers after this one.
  if (!trn.TransBegin()) {
    Meldung(MSG_DATENBANKFEHLER, "Die Datenbank nimmt keine Änderungen an.");
    return false;
  }
  if (!oeffnen(rs)) {
    Meldung(MSG_DATENBANKFEHLER, rs.LastError());
    return false;
  }
  SachSet konten;
  Qlb_AppGetConnect(&konten);
  if (!konten.Open()) {
    Meldung(MSG_DATENBANKFEHLER, konten.LastError());
    return false;
  }
  Chartbase konstanten;
  QlbCurrency waehrungen;
  LohnLeser leser{m_hMsg, konstanten, waehrungen, &konten, true, QlbDate(true).year};
  long nr = naechsteBuchungsnr(rs);
  DateiZeilen rest;
  bool abgebrochen = false, fehler = false;
  size_t i = 0;
  for (; i < korrigiert.size(); ++i) {
    if (m_bFensterZu || !stat.SetPos(static_cast<long>(i))) {
      abgebrochen = true;
      break;
    }
    Lohnbuchung b;
    std::string gelesen;
    const LohnErgebnis ergebnis = leser.Lesen(korrigiert[i].inhalt, static_cast<int>(i + 1), b, gelesen);
    // Leaves i on the halting line, so the loop that fills rest below keeps this line too. A
    // failed update does the same.
    if (ergebnis == LOHN_HALT) break;
    if (ergebnis == LOHN_ABGEWIESEN) {
      // The line goes back as the reader returned it in gelesen, with its own line ending.
      rest.push_back({gelesen, korrigiert[i].ende});
      ++m_lFehlerhaft;
      continue;
    }
    b.Buchungsnr = nr++;
    rs.AddNew();
    rs.m_Buchungsnr = static_cast<LONG>(b.Buchungsnr);
    rs.m_Position = 0;
    rs.m_Buchungsperiode = b.Periode;
    rs.m_BK = b.BK;
    rs.m_Buchungstext = b.Buchungstext;
    rs.m_Belegnr = 0;
    rs.m_Bezugnr = 0;
    rs.m_Belegdatum = b.Belegdatum;
    rs.m_Sollkonto = static_cast<LONG>(b.Sollkonto);
    rs.m_Sollbetrag = b.Sollbetrag;
    rs.m_Habenkonto = static_cast<LONG>(b.Habenkonto);
    rs.m_Habenbetrag = b.Habenbetrag;
    rs.m_UStArt = b.UStArt;
    rs.m_UStSchl = b.UStSchl;
    rs.m_LandNr = static_cast<LONG>(b.LandNr);
    if (!rs.Succeeded() || !rs.Update()) {
      fehler = true;
      Meldung(MSG_DATENBANKFEHLER, rs.LastError());
      break;
    }
    ++m_lGueltig;
    ZeileZeigen(m_lGueltig, b, false, waehrungscode(waehrungen, b.LandNr));
    ZaehlerZeigen();
  }
  // The loop asks before each line, so a cancel during the last one is noticed only here.
  if (m_bFensterZu || stat.IsCancelled()) abgebrochen = true;
  for (; i < korrigiert.size(); ++i) rest.push_back(korrigiert[i]);
  stat.End();

  bool gebucht = false;
  // Without a booked line there is nothing to commit, and the file keeps its lines, the rejected
  // ones included.
  if (!abgebrochen && !fehler && m_lGueltig > 0) {
    DateiErsatz ersatz(m_Datei, m_Temp);
    std::string warum;
    if (!ersatz.Schreiben(rest, warum)) {
      Meldung(MSG_TEMPDATEI, m_Temp, warum);
    } else if (!trn.TransEnd()) {
      Meldung(MSG_DATENBANKFEHLER, "Die Änderungen können nicht gespeichert werden.");
    } else if (!ersatz.Uebernehmen(warum)) {
      // The commit has gone through, so the import counts as done although the old file, with the
      // booked lines in it, is still in place. The message tells the user so.
      gebucht = true;
      Meldung(MSG_GEBUCHT_DATEI_BLEIBT, m_Datei, warum);
    } else {
      gebucht = true;
    }
  }
  if (!gebucht) {
    if (trn.IsActive()) trn.TransAbort();
    // The rows counted so far went with the transaction.
    m_lGueltig = 0;
    ZaehlerZeigen();
    // The grid's corrections stay in the file with every line.
    if (korrigiert != zeilen) Ersetzen(korrigiert);
  }
  konten.Close();
  rs.Close();
  if (leser.fehlendeKonten && !m_bFensterZu) Meldung(MSG_FEHLT_NACH_IMPORT, static_cast<int>(leser.fehlendeKonten));
  return gebucht;
}

// Mode 0 is the end of an edit. The change goes into the file at once, because Pruefen and
// Importieren read the file anew.
void RecView::OnEditMode(long, long, short mode, BOOL changeMade) {
  if (mode == 0 && changeMade) Zurueckschreiben();
}

void RecView::OnRightClick(short, long col, long row, long, long) {
  if (col == SP_SOLLKONTO || col == SP_HABENKONTO) KontoZeigen(col, row);
}

// Accepts 300001 to 399999, both included; 300000 gets the message.
void RecView::KontoZeigen(long col, long row) {
  const long nr = Qlb_SprdGetLong(m_Spread, row, col);
  if (nr < 300001 || nr > 399999) {
    Meldung(MSG_KEIN_SACHKONTO, nr);
    return;
  }
  SachSet konto;
  Qlb_AppGetConnect(&konto);
  if (!konto.Open()) return;
  bool gefunden = false;
  // A failed query and an unknown number both end without a message. The text is handed to Meldung
  // in place of a message number.
  if (konto.Suchen(nr, gefunden) && gefunden)
    Meldung(reinterpret_cast<intptr_t>(col == SP_SOLLKONTO ? "Sollkonto %ld:\n\"%s\"" : "Habenkonto %ld:\n\"%s\""),
            konto.m_Nr, konto.m_Bezeichnung);
  konto.Close();
}
