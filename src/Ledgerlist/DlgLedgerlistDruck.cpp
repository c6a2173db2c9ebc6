// The print run of the account statements: the accounts of the range in
// account order, each that moved, carries a balance or has journal rows in
// the periods handed to the page callback.
#include <cfloat>
#include <cmath>
#include <new>

#include "AfxMessageBox.h"
#include "AppGetConnect.h"
#include "DlgLedgerlist.h"
#include "Kontoauszug.h"
#include "Messages.h"
#include "QlbWindowHelpers.h"
#include "RecSetJournal.h"
#include "RecSetKonten.h"
#include "RecSetUmsatz.h"
#include "StaticHiLo.h"

namespace {

constexpr double EPS = DBL_EPSILON;

bool Null(double betrag) { return std::fabs(betrag) < EPS; }

// What message 35 names as the step that failed.
constexpr const char* FEHLER_DRUCKBEGINN = "der Druck konnte auf dem Drucker nicht begonnen werden";
constexpr const char* FEHLER_TABELLEN = "die Tabellen der Buchhaltung konnten nicht geöffnet werden";
constexpr const char* FEHLER_DRUCKER = "der Drucker nennt keine Seitengröße";
constexpr const char* FEHLER_UMSAETZE = "die Umsätze der Konten konnten nicht gelesen werden";
constexpr const char* FEHLER_JOURNAL = "das Journal des Kontos %d konnte nicht gelesen werden";
constexpr const char* FEHLER_NAME = "der Name des Kontos %d konnte nicht gelesen werden";
constexpr const char* FEHLER_KONTOAUSZUG = "der Kontoauszug des Kontos %d konnte nicht vollständig gedruckt werden";

CString Fehler(const char* text, LONG konto = 0) {
  CString f;
  f.Format(text, konto);
  return f;
}

// `keine`, where given, is a filter no row passes: every use of the set
// filters it anew, so its first open need not read the whole table.
template <typename Set>
bool Anlegen(Set*& set, CDatabase* db, const char* name, bool oeffnen, const char* keine = nullptr) {
  set = new (std::nothrow) Set(db);
  if (!set) {
    CString text;
    text.Format("Fehler: %s konnte nicht angelegt werden in DlgLedgerlist::RecSetsOpen()!", name);
    AfxMessageBox(text);
    return false;
  }
  if (keine) set->m_strFilter = keine;
  return !oeffnen || set->Open();
}

template <typename Set>
void Schliessen(Set*& set) {
  if (!set) return;
  if (set->IsOpen()) set->Close();
  delete set;
  set = nullptr;
}

}  // namespace

bool DlgLedgerlist::RecSetsOpen() {
  m_pDatabase = Qlb_AppGetConnect();
  return Anlegen(m_rsJournal, m_pDatabase, "m_rsJournal", true) &&
         Anlegen(m_rsUmsatz, m_pDatabase, "m_rsUmsatz", true, "Kto < 0") &&
         Anlegen(m_rsSachkonto, m_pDatabase, "m_rsSachkonto", true, "Nr < 0") &&
         Anlegen(m_rsKunde, m_pDatabase, "m_rsKunde", true, "Nr < 0") &&
         Anlegen(m_rsLieferant, m_pDatabase, "m_rsLieferant", true, "Nr < 0") &&
         Anlegen(m_pRecSet, m_pDatabase, "m_pRecSet", false);
}

void DlgLedgerlist::RecSetsClose() {
  Schliessen(m_rsJournal);
  Schliessen(m_rsUmsatz);
  Schliessen(m_rsKunde);
  Schliessen(m_rsLieferant);
  Schliessen(m_rsSachkonto);
  Schliessen(m_pRecSet);
}

bool DlgLedgerlist::Umsatztest() {
  const RecSetUmsatz& u = *m_rsUmsatz;
  bool bewegung = false;
  double soll = 0, haben = 0;
  for (int p = m_nPeriodeVon; p <= m_nPeriodeBis; ++p) {
    const double s = u.Betrag(u.m_Soll[p - 1]), h = u.Betrag(u.m_Haben[p - 1]);
    if (!Null(s) || !Null(h)) bewegung = true;
    soll += s;
    haben += h;
  }
  // Whichever test keeps the account, its statement starts from the balance
  // brought forward and the sums of the periods before the range.
  m_dSaldovortrag = u.Betrag(u.m_Saldovortrag);
  m_dSoll = m_dHaben = 0;
  for (int p = 1; p < m_nPeriodeVon; ++p) {
    m_dSoll += u.Betrag(u.m_Soll[p - 1]);
    m_dHaben += u.Betrag(u.m_Haben[p - 1]);
  }
  if (Null(m_dSaldovortrag) && Null(soll) && Null(haben)) return bewegung;
  return true;
}

bool DlgLedgerlist::JournalHatZeilen(bool& ja) {
  const LONG konto = m_rsUmsatz->m_Kto;
  m_pRecSet->m_strFilter.Format(
      "(Sollkonto = %d OR Habenkonto = %d) AND (Buchungsperiode >= %d AND Buchungsperiode <= %d)", konto, konto,
      m_nPeriodeVon, m_nPeriodeBis);
  // Whether there is a row at all: the first one answers, the rest stay in the database.
  m_pRecSet->SetMaxRows(1);
  if (!m_pRecSet->Open(AFX_DB_USE_DEFAULT_TYPE, "Journal", CRecordset::readOnly)) return false;
  ja = !m_pRecSet->IsEOF();
  m_pRecSet->Close();
  return true;
}

bool DlgLedgerlist::NameSuchen() {
  QlbDBRecSet* set = nullptr;
  const CString* name = nullptr;
  if (m_lKonto >= 100001 && m_lKonto <= 199999) {
    set = m_rsKunde;
    name = &m_rsKunde->m_Name1;
  } else if (m_lKonto >= 200001 && m_lKonto <= 299999) {
    set = m_rsLieferant;
    name = &m_rsLieferant->m_Name1;
  } else if (m_lKonto >= 300001 && m_lKonto <= 399999) {
    set = m_rsSachkonto;
    name = &m_rsSachkonto->m_Bezeichnung;
  } else {
    m_strName = "unbekannt";
    return true;
  }
  set->m_strFilter.Format("Nr = %d", m_lKonto);
  if (!set->Requery()) return false;
  if (set->IsEOF()) {
    Qlb_ModMsg(MSG_STAMMSATZ_FEHLT, m_lKonto);
    m_strName = "unbekannt";
  } else {
    m_strName = *name;
  }
  return true;
}

void DlgLedgerlist::Drucken() {
  int gedruckt = 0;  // statements printed whole
  CString fehler;
  auto lauf = [&]() -> bool {
    if (!Qlb_PrintBegin(m_pPrint, m_hWnd)) return (fehler = FEHLER_DRUCKBEGINN), false;
    Qlb_Busy();
    const bool offen = RecSetsOpen();
    Qlb_Unbusy();
    if (!offen) return (fehler = FEHLER_TABELLEN), false;
    if (!Qlb_PrintGetInfoEC(m_pPrint, &m_PrintInfo.metrics, nullptr, nullptr, 0))
      return (fehler = FEHLER_DRUCKER), false;
    m_rsUmsatz->m_strSort = "Kto";
    m_rsUmsatz->m_strFilter.Format("(Kto >= %d AND Kto <= %d)", m_lKontoVon, m_lKontoBis);
    if (!m_rsUmsatz->Requery()) return (fehler = FEHLER_UMSAETZE), false;
    while (!m_rsUmsatz->IsEOF()) {
      bool drucken = Umsatztest();
      if (!drucken && !JournalHatZeilen(drucken)) return (fehler = Fehler(FEHLER_JOURNAL, m_rsUmsatz->m_Kto)), false;
      if (drucken) {
        m_lKonto = m_rsUmsatz->m_Kto;
        if (!NameSuchen()) return (fehler = Fehler(FEHLER_NAME, m_lKonto)), false;
        const int vorher = m_nBaender;
        if (!Qlb_PrintStartThread(KontoauszugDrucken, reinterpret_cast<intptr_t>(this)))
          return (fehler = Fehler(FEHLER_KONTOAUSZUG, m_lKonto)), false;
        if (m_nBaender > vorher) ++gedruckt;
      }
      m_rsUmsatz->MoveNext();
      if (!m_rsUmsatz->Succeeded()) return (fehler = FEHLER_UMSAETZE), false;
    }
    return true;
  };
  const bool ok = lauf();
  // Ending the job drops a statement a failure left open, so that nothing
  // half listed reaches the printer.
  Qlb_PrintEnd(m_pPrint);
  RecSetsClose();
  if (!ok)
    Qlb_ModMsg(MSG_DRUCK_FEHLGESCHLAGEN, static_cast<const char*>(fehler), gedruckt);
  else if (!m_bFehler && m_nBaender == 0)
    Qlb_ModMsg(MSG_NICHTS_ZU_DRUCKEN, m_nPeriodeVon, m_nPeriodeBis, m_lKontoVon, m_lKontoBis);
}
