#include "Buchen.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "AfxMessageBox.h"
#include "CDatabase.h"
#include "DlgInfo.h"
#include "KivBuch.h"
#include "Messages.h"
#include "QlbCurrency.h"
#include "QuelbRtl.h"
#include "quelbdb.h"
#include "QlbListPop.h"
#include "RecSetBWLKennzahlen.h"
#include "RecSetBuchung.h"
#include "RecSetFirmenland.h"
#include "RecSetPeriodenzeilen.h"
#include "RecSetStammumsatz.h"
#include "StaticHiLo.h"
#include "Umsatzspeicher.h"

namespace {

// Counter account of the rows the run generates; it has no master row.
constexpr int32_t GEGENKONTO = 300000;

bool IstSachkonto(int32_t konto) { return konto >= 300001 && konto <= 399999; }
bool IstKunde(int32_t konto) { return konto >= 100001 && konto <= 199999; }
bool IstLieferant(int32_t konto) { return konto >= 200001 && konto <= 299999; }

// An amount below the smallest step of a double at 1.0 counts as zero.
bool Signifikant(double betrag) { return std::fabs(betrag) >= DBL_EPSILON; }

// A sum of many amounts carries the binary rest of every addition; a sum
// that should be 0.01 may come out as 0.0099999999998, and one that should
// be 0 as 3e-14. Six decimals keep every amount a booking can carry and
// drop that rest, so a sum is judged by what it is worth.
double OhneRest(double summe) { return std::round(summe * 1e6) / 1e6; }

// Progress kinds of the progress dialog.
enum : int { AUTOMATIK = 1, SAMMEL = 2, BUCHUNGEN = 3, FEHLERKONTO = 4, KENNZAHLEN = 5 };

// The moved-rows counter is shown after the first row and then every this
// many rows (and at the end): often enough that it moves and a cancel takes
// effect at once, rarely enough that showing it costs nothing beside the
// posting.
constexpr int FORTSCHRITT_ZEILEN = 64;

}  // namespace

IMPLEMENT_DYNCREATE(Buchen, CObject)

Buchen::Buchen() : Buchen(nullptr) {}

Buchen::Buchen(DlgInfo* owner) : m_pOwner(owner) {
  QlbCurrency waehrung(nullptr);
  m_nHauswaehrung = waehrung.GetHWNr();
}

Buchen::~Buchen() {
  Schliessen();
  delete m_pListe;
}

bool Buchen::VerarbeitenBuchungen() {
  bool ok = false;
  m_bKeineBuchungen = false;
  if (m_pOwner && m_Festkonten.m_bGeladen && m_Sammeltabelle.Anlegen()) {
    m_nPeriode = m_pOwner->Periode();
    m_Belegdatum = m_pOwner->Belegdatum();
    m_pDatabase = Qlb_AppGetConnect();
    if (!m_pDatabase || !m_pDatabase->IsOpen()) {
      AfxMessageBox("Fehler: Qlb_AppGetConnect() in Buchen::VerarbeitenBuchungen()!", MB_OK);
    } else {
      m_nFirmenland = RecSetFirmenland(m_pDatabase).Land();
      m_pDatabase->ClearError();
      m_Spalten[0] = "[Saldovortrag]";
      m_Spalten[1].Format("[P%dSoll]", m_nPeriode);
      m_Spalten[2].Format("[P%dHaben]", m_nPeriode);
      m_Spalten[3] = m_pOwner->ErsteHaelfte() ? "[P1_P13_SollSumme]" : "[P14_P25_SollSumme]";
      m_Spalten[4] = m_pOwner->ErsteHaelfte() ? "[P1_P13_HabenSumme]" : "[P14_P25_HabenSumme]";
      m_pZeilen = std::make_unique<RecSetPeriodenzeilen>();
      m_pJournal = std::make_unique<RecSetJournal>();
      m_pUmsatz = std::make_unique<RecSetStammumsatz>(nullptr, m_Spalten);
      m_pUmsaetze = std::make_unique<Umsatzspeicher>(*m_pUmsatz);

      QlbDBTrans trans;
      if (trans.TransAdd(m_pZeilen.get()) && trans.TransAdd(m_pJournal.get()) &&
          trans.TransAdd(m_pUmsatz.get()) && trans.TransBegin()) {
        if (Oeffnen()) {
          const CString text = Qlb_AppMsgLoad(APPMSG_LISTE_TEXT);
          const CString titel = Qlb_AppMsgLoad(APPMSG_LISTE_TITEL);
          m_pListe = new QlbListPop(m_pOwner->GetSafeHwnd(), text, titel);
          ok = VerschiebeBuchungen() && SchreibeSammelbuchungen() && m_pUmsaetze->Schreiben() && trans.TransEnd();
        }
        if (!ok) {
          trans.TransAbort();
          delete m_pListe;
          m_pListe = nullptr;
        }
      }
    }
  }
  Schliessen();

  if (ok && m_nBuchungen > 0) AktualisiereKennzahlen();

  if (!m_bKeineBuchungen) {
    Fortschritt(ok ? MSG_STATUS_OK : MSG_STATUS_FEHLER, 0);
    if (!ok) ZeigeFehlergrund();
    if (m_pListe) m_pListe->Show(true, QLB_LISTPOP_DEFAULT, QLB_LISTPOP_DEFAULT, 0, 0);
    if (m_nFehlerkonto != 0) Qlb_ModMsg(MSG_AUF_FEHLERKONTO, m_nFehlerkonto);
  }
  return ok;
}

// The unposted rows are read only for the run's period, and the journal is
// opened without reading a row of it: the run only appends, and the journal
// grows with every year.
bool Buchen::Oeffnen() {
  m_pZeilen->m_paramPeriode = m_nPeriode;
  m_pJournal->m_strFilter = "1 = 0";
  m_pUmsatz->m_strFilter = "Kto = ?";
  m_pUmsatz->m_paramKto = 0;
  return m_pZeilen->Open(CRecordset::snapshot, nullptr, CRecordset::readOnly) && m_pJournal->Open() &&
         m_pUmsatz->Open() && m_Konten.Laden(m_pDatabase);
}

// A failure the database met (a read-only or full database, a missing table
// or column, another user's lock) is shown with the database's own words.
void Buchen::ZeigeFehlergrund() {
  if (!m_pDatabase || m_pDatabase->LastError().IsEmpty()) return;
  if (m_pDatabase->LastErrorIsLock())
    Qlb_ModMsg(MSG_ANDERER_BENUTZER);
  else
    Qlb_ModMsg(MSG_DATENBANKFEHLER, m_pDatabase->LastError());
}

void Buchen::Schliessen() {
  m_Sammeltabelle.Freigeben();
  for (QlbDBRecSet* set : {static_cast<QlbDBRecSet*>(m_pZeilen.get()), static_cast<QlbDBRecSet*>(m_pJournal.get()),
                           static_cast<QlbDBRecSet*>(m_pUmsatz.get())})
    if (set && set->IsOpen()) set->Close();
  m_pUmsaetze.reset();
  m_pZeilen.reset();
  m_pJournal.reset();
  m_pUmsatz.reset();
  m_Ersetzungen.clear();
}

// Posts both sides of every row of the period, then copies the rows into
// the journal and removes them in one statement each. A text in a number
// column stops the run here, before anything is written.
bool Buchen::VerschiebeBuchungen() {
  RecSetPeriodenzeilen& p = *m_pZeilen;
  if (p.IsEOF()) {
    Qlb_ModMsg(MSG_KEINE_BUCHUNGEN, m_nPeriode);
    m_bKeineBuchungen = true;
    return true;
  }
  for (; !p.IsEOF(); p.MoveNext()) {
    CString spalte, wert;
    if (!p.Lesbar(spalte, wert)) {
      Qlb_ModMsg(MSG_KEINE_ZAHL, p.m_Buchungsnr, p.m_Position, spalte, wert);
      return false;
    }
    if (!BucheSeite(true) || !BucheSeite(false)) return false;
    ++m_nBuchungen;
    if ((m_nBuchungen == 1 || m_nBuchungen % FORTSCHRITT_ZEILEN == 0) &&
        (!Fortschritt(BUCHUNGEN, m_nBuchungen) || !Fortschritt(FEHLERKONTO, m_nFehlerkonto)))
      return false;
  }
  if (!p.Succeeded()) return false;
  if (!KopiereInsJournal()) {
    // The journal refused the rows, so none of them was moved and none of
    // their postings to the error account counts.
    m_nFehlerkonto = 0;
    return false;
  }
  return Fortschritt(BUCHUNGEN, m_nBuchungen) && Fortschritt(FEHLERKONTO, m_nFehlerkonto);
}

// The journal copy of each row: Position into Status, Bezugnr into Bezug,
// the run's period, the accounts as the posting replaced them; a NULL number
// as 0 and a NULL text as empty, as the row's fields read them. The copies
// are appended in booking order.
bool Buchen::KopiereInsJournal() {
  const std::string periode = std::to_string(m_nPeriode);
  try {
    for (const Ersetzung& e : m_Ersetzungen)
      m_pDatabase->ExecuteSQL(("UPDATE [Primanota] SET " + std::string(e.Haben ? "[Habenkonto]" : "[Sollkonto]") +
                               " = " + std::to_string(m_Festkonten.FehlerKto) + " WHERE [Nr] = " + std::to_string(e.Nr))
                                  .c_str());
    m_pDatabase->ExecuteSQL(
        ("INSERT INTO [Journal] ([Buchungsnr], [Status], [Buchungsperiode], [BK], [Buchungstext], [Belegnr], [Bezug], "
         "[Belegdatum], [Sollkonto], [Sollbetrag], [Habenkonto], [Habenbetrag], [UStArt], [UStSchl], [LandNr]) "
         "SELECT COALESCE([Buchungsnr], 0), COALESCE([Position], 0), " + periode +
         ", COALESCE([BK], ''), COALESCE([Buchungstext], ''), COALESCE([Belegnr], 0), COALESCE([Bezugnr], 0), "
         "[Belegdatum], COALESCE([Sollkonto], 0), COALESCE([Sollbetrag], 0), COALESCE([Habenkonto], 0), "
         "COALESCE([Habenbetrag], 0), COALESCE([UStArt], ''), COALESCE([UStSchl], 0), COALESCE([LandNr], 0) "
         "FROM [Primanota] WHERE [Buchungsperiode] = " + periode + " ORDER BY [Buchungsnr], [Position], [Nr]")
            .c_str());
    m_pDatabase->ExecuteSQL(("DELETE FROM [Primanota] WHERE [Buchungsperiode] = " + periode).c_str());
  } catch (const CDBException&) {
    return false;  // the connection keeps the reason
  }
  return true;
}

bool Buchen::BucheSeite(bool haben) {
  RecSetPeriodenzeilen& p = *m_pZeilen;
  const LONG kontoDerZeile = haben ? p.m_Habenkonto : p.m_Sollkonto;
  const double betrag = haben ? p.m_Habenbetrag : p.m_Sollbetrag;

  BUCHUNGSSATZ satz;
  satz.Konto = kontoDerZeile;
  satz.UStArt = p.m_UStArt;
  satz.UStSchl = p.m_UStSchl;
  double& seite = haben ? satz.Haben : satz.Soll;
  bool buchen;
  if (p.m_BK == "EB") {
    buchen = true;
    if (satz.Konto != m_Festkonten.SaldovortragKto)
      satz.EB = haben ? -betrag : betrag;
    else
      seite = betrag;
  } else {
    buchen = Signifikant(betrag);
    if (buchen) seite = betrag;
  }

  int32_t land = 0;
  if (m_Konten.Vorhanden(satz.Konto, &land)) {
    satz.StammInland = m_nFirmenland == 0 || land == 0 || land == m_nFirmenland;
    if (buchen && !SchreibeUmsatz(satz)) return false;
    return Sammle(satz);
  }
  // A new account always gets its totals row, even from a side without amount.
  if (IstSachkonto(satz.Konto) && Kiv_BPNewSachkonto(satz.Konto, nullptr, m_pListe)) {
    m_Konten.Angelegt(satz.Konto);
    if (!SchreibeUmsatz(satz)) return false;
    return Sammle(satz);
  }

  satz.Konto = m_Festkonten.FehlerKto;
  if (buchen && !BucheFehlerkonto(satz)) return false;
  m_Ersetzungen.push_back({p.m_Nr, haben});
  return Sammle(satz);
}

bool Buchen::SchreibeUmsatz(const BUCHUNGSSATZ& satz) {
  const Umsatzspeicher::Betraege dazu = {satz.EB, satz.Soll, satz.Haben, satz.Soll, satz.Haben};
  return m_pUmsaetze->Buche(satz.Konto, dazu);
}

bool Buchen::BucheFehlerkonto(const BUCHUNGSSATZ& satz) {
  const int32_t fehlerKto = m_Festkonten.FehlerKto;
  if (!m_Konten.IstSachkonto(fehlerKto)) {
    Qlb_ModMsg(MSG_FEHLERKONTO_FEHLT, fehlerKto);
    return false;
  }
  BUCHUNGSSATZ aufFehlerkonto = satz;
  aufFehlerkonto.Konto = fehlerKto;
  if (!SchreibeUmsatz(aufFehlerkonto)) return false;
  ++m_nFehlerkonto;
  return Fortschritt(FEHLERKONTO, m_nFehlerkonto);
}

bool Buchen::Sammle(BUCHUNGSSATZ& satz) {
  int32_t konto;
  if (IstSachkonto(satz.Konto)) {
    if (!m_Festkonten.IstSchluesselkonto(satz.Konto)) return true;
    satz.Art = 2;
    konto = satz.Konto;
  } else {
    satz.Art = 1;
    // "M" and "V" are domestic, "m" and "v" foreign; any other kind ("-" of
    // a payment or of an invoice without VAT, empty) is what the account's
    // master row says.
    const bool inland = satz.UStArt == "M" || satz.UStArt == "V" ||
                        (satz.UStArt != "m" && satz.UStArt != "v" && satz.StammInland);
    const Festkonten& f = m_Festkonten;
    if (IstKunde(satz.Konto))
      konto = inland ? f.ForderungInlandKto : f.ForderungAuslandKto;
    else if (IstLieferant(satz.Konto))
      konto = inland ? f.VerbindlInlandKto : f.VerbindlAuslandKto;
    else
      konto = 0;
  }
  if (m_Sammeltabelle.Sammle(konto, satz.Art, satz.EB, satz.Soll, satz.Haben)) return true;
  Qlb_ModMsg(MSG_SAMMELTABELLE);
  return false;
}

bool Buchen::NeueJournalzeile() {
  RecSetJournal& j = *m_pJournal;
  if (!j.IsOpen()) return false;
  j.AddNew();
  if (!j.Succeeded()) return false;
  j.m_Buchungsnr = 0;
  j.m_Position = 0;
  j.m_Buchungsperiode = m_nPeriode;
  j.m_Belegnr = 0;
  j.m_Bezugnr = 0;
  j.m_Belegdatum = m_Belegdatum;
  j.m_Sollbetrag = 0;
  j.m_Habenbetrag = 0;
  j.m_UStArt = "-";
  j.m_UStSchl = 0;
  j.m_LandNr = m_nHauswaehrung;
  return true;
}

// One generated row: the amount on the account's debit or credit side, the
// counter account on the other; `zaehler` counts the rows written.
bool Buchen::SchreibeSammelzeile(const CString& bk, const CString& text, int32_t konto, bool haben, double betrag,
                                 int& zaehler) {
  if (!NeueJournalzeile()) return false;
  RecSetJournal& j = *m_pJournal;
  j.m_BK = bk;
  j.m_Buchungstext = text;
  j.m_Sollkonto = haben ? GEGENKONTO : konto;
  j.m_Habenkonto = haben ? konto : GEGENKONTO;
  (haben ? j.m_Habenbetrag : j.m_Sollbetrag) = betrag;
  if (!j.Update()) return false;
  ++zaehler;
  return true;
}

bool Buchen::SchreibeSammelbuchungen() {
  const CString bkSchluessel = Qlb_ModMsgGet(MSG_BK_SCHLUESSELKONTO);
  const CString bkSammel = Qlb_ModMsgGet(MSG_BK_SAMMELKONTO);
  const CString textSchluessel = Qlb_ModMsgGet(MSG_TEXT_SCHLUESSELKONTO);
  const CString textSammel = Qlb_ModMsgGet(MSG_TEXT_SAMMELKONTO);
  const CString textSammelEB = Qlb_ModMsgGet(MSG_TEXT_SAMMELKONTO_EB);

  for (int i = 0; i < m_Sammeltabelle.Anzahl(); ++i) {
    const SAMMELEINTRAG& e = m_Sammeltabelle[i];
    const double soll = OhneRest(e.Soll);
    const double haben = OhneRest(e.Haben);
    if (e.Art == 2) {
      // The totals of these accounts were written row by row.
      if (Signifikant(soll) && !SchreibeSammelzeile(bkSchluessel, textSchluessel, e.Konto, false, soll, m_nSammel))
        return false;
      if (Signifikant(haben) && !SchreibeSammelzeile(bkSchluessel, textSchluessel, e.Konto, true, haben, m_nSammel))
        return false;
    } else {
      const double eb = OhneRest(e.EB);
      const int vorher = m_nAutomatik;
      if (Signifikant(soll) && !SchreibeSammelzeile(bkSammel, textSammel, e.Konto, false, soll, m_nAutomatik))
        return false;
      if (Signifikant(haben) && !SchreibeSammelzeile(bkSammel, textSammel, e.Konto, true, haben, m_nAutomatik))
        return false;
      // An opening sum of less than a cent either way gives no row.
      const bool ebSoll = Signifikant(eb) && eb >= 0.01, ebHaben = Signifikant(eb) && eb <= -0.01;
      if ((ebSoll || ebHaben) &&
          !SchreibeSammelzeile(bkSammel, textSammelEB, e.Konto, ebHaben, std::fabs(eb), m_nAutomatik))
        return false;
      if (m_nAutomatik > vorher) {
        BUCHUNGSSATZ summen;
        summen.Konto = e.Konto;
        summen.Art = 1;
        summen.EB = eb;
        summen.Soll = soll;
        summen.Haben = haben;
        if (m_Konten.IstSachkonto(e.Konto) ? !SchreibeUmsatz(summen) : !BucheFehlerkonto(summen)) return false;
      }
    }
    if (!Fortschritt(AUTOMATIK, m_nAutomatik) || !Fortschritt(SAMMEL, m_nSammel)) return false;
  }
  return true;
}

// Runs after the posting transaction has ended. The figures are derived from
// the totals and may be refreshed again by any later run, so a failure only
// ends the refresh; the changes made so far are kept, in one commit.
bool Buchen::AktualisiereKennzahlen() {
  RecSetBWLKennzahlen set(m_pDatabase);
  set.m_strFilter = "AktivPassivKonto = 1";
  QlbDBTrans trans;
  if (!trans.TransAdd(&set) || !trans.TransBegin()) return false;
  if (!set.Open()) {
    trans.TransAbort();
    return false;
  }
  bool ok = true;
  while (ok && !set.IsEOF()) {
    const double saldovortrag = set.IsFieldNull(&set.m_Saldovortrag) ? 0.0 : set.m_Saldovortrag;
    const double soll = set.IsFieldNull(&set.m_P1_P13_SollSumme) ? 0.0 : set.m_P1_P13_SollSumme;
    const double haben = set.IsFieldNull(&set.m_P1_P13_HabenSumme) ? 0.0 : set.m_P1_P13_HabenSumme;
    const double s = OhneRest(saldovortrag + soll - haben);
    int kennzahl = 0;
    if (!Signifikant(s))
      kennzahl = 0;
    else if (s >= 0.01)
      kennzahl = 1;
    else if (s <= -0.01)
      kennzahl = 2;
    if (set.m_AktivPassivSaldo != kennzahl) {
      set.Edit();
      ok = set.Succeeded();
      if (ok) {
        set.SetFieldNull(&set.m_AktivPassivSaldo, FALSE);
        set.m_AktivPassivSaldo = kennzahl;
        ok = set.Update();
      }
      if (ok) ok = Fortschritt(KENNZAHLEN, ++m_nKennzahlen);
    }
    if (ok) {
      set.MoveNext();
      ok = set.Succeeded();
    }
  }
  const bool festgeschrieben = trans.TransEnd();
  set.Close();
  return ok && festgeschrieben;
}

bool Buchen::Fortschritt(int typ, int wert) {
  return m_pOwner ? m_pOwner->Fortschritt(typ, static_cast<unsigned long>(wert)) : true;
}
