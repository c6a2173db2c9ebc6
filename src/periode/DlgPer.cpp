/*
 * Runs the period change: it zeroes article statistics and deletes finished documents up to a
 * date. OnStart copies the controls into m_Belege, m_bPeriode and m_nJahr, then calls
 * ArtikelZuruecksetzen if wanted and Loeschen after it. Loeschen walks the document kinds with the
 * one record set m_Auf1 and has PositionenLoeschen remove the positions of the current head before
 * the head itself. Both steps report to the same progress window, where the user can cancel.
 */
#include "DlgPer.h"

#include <cstdio>

#include "AppGetConnect.h"
#include "Messages.h"
#include "QlbDBTrans.h"
#include "StaticHiLo.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgPer, QlbDlg)
  ON_BN_CLICKED(IDC_PER_START, OnStart)
  ON_BN_CLICKED(IDC_PER_PERIODE, OnPeriode)
END_MESSAGE_MAP()

namespace {

const char quelle[] = "periode\\DlgPer";

// The dialog rows in the order of the kinds 0, 1, 2, 4, 5 and 6; kind 3 (the
// 'FI' documents) follows the row of kind 2.
struct Zeile {
  int belegart;
  int auswahl;
  int datum;
};
const Zeile zeilen[6] = {
    {0, IDC_PER_AUFTRAG, IDC_PER_AUFTRAG_DATUM},
    {1, IDC_PER_LIEFERSCHEIN, IDC_PER_LIEFERSCHEIN_DATUM},
    {2, IDC_PER_RECHNUNG, IDC_PER_RECHNUNG_DATUM},
    {4, IDC_PER_BESTELLUNG, IDC_PER_BESTELLUNG_DATUM},
    {5, IDC_PER_BELIEFERSCHEIN, IDC_PER_BELIEFERSCHEIN_DATUM},
    {6, IDC_PER_BERECHNUNG, IDC_PER_BERECHNUNG_DATUM},
};
// Position of "löschen" in the combo boxes, given by the order of the AddString calls in
// OnInitDialog.
constexpr int AUSWAHL_LOESCHEN = 1;

// The progress texts, read once per process.
char belegTexte[PERIODE_BELEGARTEN][50];
char artikelTexte[2][20];

void LadeTexte() {
  static bool geladen = false;
  if (geladen) return;
  static const long belegMeldungen[PERIODE_BELEGARTEN] = {MSG_TEXT_AUFTRAEGE,    MSG_TEXT_LIEFERSCHEINE,
                                                          MSG_TEXT_RECHNUNGEN,   MSG_TEXT_FI_BELEGE,
                                                          MSG_TEXT_AUFTRAEGE,    MSG_TEXT_LIEFERSCHEINE,
                                                          MSG_TEXT_RECHNUNGEN};
  for (int art = 0; art < PERIODE_BELEGARTEN; ++art)
    Qlb_ModMsgGetBuf(belegMeldungen[art], belegTexte[art], sizeof belegTexte[art]);
  Qlb_ModMsgGetBuf(MSG_TEXT_PERIODE, artikelTexte[0], sizeof artikelTexte[0]);
  Qlb_ModMsgGetBuf(MSG_TEXT_PERIODE_JAHR, artikelTexte[1], sizeof artikelTexte[1]);
  geladen = true;
}

}  // namespace

DlgPer::DlgPer() : QlbDlg(IDD_PERIODE, nullptr, KIV_MODUL_PERIODE, KIV_MODUL_PERIODE, nullptr, true) {
  const QlbDate heute(true);
  for (Beleg& beleg : m_Belege) beleg.datum = heute;
}

void DlgPer::DoDataExchange(CDataExchange* pDX) {
  QlbDlg::DoDataExchange(pDX);
  for (int i = 0; i < 6; ++i) {
    DDX_Control(pDX, zeilen[i].datum, m_Datum[i]);
    DDX_Control(pDX, zeilen[i].auswahl, m_Auswahl[i]);
    // The date is stored under the row's kind, not its index: row 3 fills m_Belege[4].
    DDX_QlbDate(pDX, zeilen[i].datum, m_Belege[zeilen[i].belegart].datum);
  }
}

BOOL DlgPer::OnInitDialog() {
  if (!QlbDlg::OnInitDialog()) {
    EndDialog(IDCANCEL);
    return FALSE;
  }
  for (CComboBox& auswahl : m_Auswahl) {
    auswahl.AddString("übergehen");
    auswahl.AddString("löschen");
    // Skipping is the default, so a kind is deleted only after an explicit choice. A row hidden
    // below keeps this setting.
    auswahl.SetCurSel(0);
  }
  CheckDlgButton(IDC_PER_PERIODE, BST_CHECKED);
  // Setting the check mark by code sends no click message, so the handler is called directly to
  // bring the year box into step.
  OnPeriode();
  // The product variant without purchase invoices shows no row for them.
  const QLB_APP_VER* version = Qlb_AppVerInfo();
  if (version && version->variant == 0)
    for (int id : {IDC_PER_BERECHNUNG, IDC_PER_BERECHNUNG_DATUM, IDC_PER_BERECHNUNG_LABEL, IDC_PER_BERECHNUNG_BIS})
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
  return TRUE;
}

void DlgPer::OnPeriode() {
  if (CWnd* jahr = GetDlgItem(IDC_PER_JAHR)) jahr->EnableWindow(IsDlgButtonChecked(IDC_PER_PERIODE) == BST_CHECKED);
}

void DlgPer::OnStart() {
  m_bPeriode = IsDlgButtonChecked(IDC_PER_PERIODE) == BST_CHECKED;
  // The year box can still be checked while it is disabled; that has no effect, because m_nJahr is
  // read only inside the article reset.
  m_nJahr = IsDlgButtonChecked(IDC_PER_JAHR) == BST_CHECKED ? 1 : 0;
  for (int i = 0; i < 6; ++i)
    m_Belege[zeilen[i].belegart].loeschen = m_Auswahl[i].GetCurSel() == AUSWAHL_LOESCHEN ? 1 : 0;
  if (!UpdateData(TRUE)) return;
  // Kind 3 has no row of its own and takes the choice and date of the sales invoices. The copy
  // must follow UpdateData, which reads the date.
  m_Belege[3] = m_Belege[2];

  LadeTexte();
  // Keeps the user from changing the settings or pressing Start again during the run.
  EnableWindow(FALSE);
  bool erfolg;
  {
    QlbStat stat(nullptr, true, 0);
    // A failed or cancelled reset prevents the deletion. A reset that succeeded is already
    // committed and stays even if the deletion then fails.
    erfolg = m_bPeriode ? ArtikelZuruecksetzen(&stat) && Loeschen(stat) : Loeschen(stat);
    stat.End();
  }
  if (erfolg) Qlb_ModMsg(MSG_ERFOLG);
  EnableWindow(TRUE);
}

// All articles are reset in one transaction: a cancel or a failure half way
// leaves every article as it was.
bool DlgPer::ArtikelZuruecksetzen(QlbStat* stat) {
  if (Qlb__InternalError(stat == nullptr, 1, quelle, 416)) return false;
  if (Qlb__InternalError(!Qlb_AppGetConnect(&m_Artikel), 0, quelle, 420)) return false;
  QlbDBTrans trans;
  // The record set joins the transaction before it is opened and changed, so that its updates can
  // be rolled back together.
  if (!trans.TransAdd(&m_Artikel) || !trans.TransBegin()) return false;
  if (!m_Artikel.Open()) return false;

  bool abgebrochen = !stat->Begin(10, artikelTexte[m_nJahr ? 1 : 0], m_Artikel.GetRecordCount());
  bool fehler = false;
  for (long zeilen = 0; !abgebrochen && !m_Artikel.IsEOF(); ++zeilen) {
    if (!stat->SetPos(zeilen)) {
      abgebrochen = true;
      break;
    }
    // Edit must come before the members are changed, since Update writes the changes made after
    // it.
    m_Artikel.Edit();
    if (!m_Artikel.Succeeded()) {
      fehler = true;
      break;
    }
    m_Artikel.m_AnzahlPeriode = 0;
    m_Artikel.m_UmsatzPeriode = 0;
    if (m_nJahr) {
      m_Artikel.m_AnzahlJahr = 0;
      m_Artikel.m_UmsatzJahr = 0;
    }
    if (!m_Artikel.Update()) {
      fehler = true;
      break;
    }
    m_Artikel.MoveNext();
    if (!m_Artikel.Succeeded()) {
      fehler = true;
      break;
    }
    if (!stat->Delay(50)) abgebrochen = true;
  }
  // The last chance to cancel: after this wait the transaction is committed.
  if (!abgebrochen && !fehler && !stat->Delay(2000)) abgebrochen = true;
  const bool erfolg = !abgebrochen && !fehler && trans.TransEnd();
  // Reached with an active transaction after a cancel, an error or a failed commit; the rollback
  // then undoes the updates.
  if (trans.IsActive()) trans.TransAbort();
  m_Artikel.Close();
  stat->End();
  return erfolg;
}

// One transaction per kind: a kind whose deletion fails or is cancelled is
// rolled back whole, the kinds before it stay purged.
bool DlgPer::Loeschen(QlbStat& stat) {
  QlbDBTrans trans;
  if (!trans.TransAdd(&m_Auf1)) return false;
  bool fehler = false;
  bool abgebrochen = false;
  for (int art = 0; art < PERIODE_BELEGARTEN && !abgebrochen; ++art) {
    // The table depends on the kind, so the set is closed before SetBelegart changes it.
    if (m_Auf1.IsOpen()) m_Auf1.Close();
    if (!m_Belege[art].loeschen) continue;
    if (!trans.TransBegin()) {
      fehler = true;
      break;
    }
    CString vorlage = m_Auf1.SetBelegart(art) ? m_Auf1.GetStrFilterTemplate() : CString();
    if (vorlage.IsEmpty()) {
      trans.TransAbort();
      fehler = true;
      break;
    }
    const QlbDate& datum = m_Belege[art].datum;
    char escape[40];
    // Completes the filter with an ODBC date literal: 31 March 2024 gives {d '2024-03-31'}, and
    // documents of that day are included.
    std::snprintf(escape, sizeof escape, "{d '%04d-%02d-%02d'}", datum.year, datum.month, datum.day);
    m_Auf1.m_strFilter = vorlage + escape;
    if (!m_Auf1.Open()) {
      trans.TransAbort();
      fehler = true;
      break;
    }
    // A kind with nothing to delete is no error; its empty transaction is dropped and the next
    // kind follows.
    if (m_Auf1.IsEOF()) {
      trans.TransAbort();
      continue;
    }

    bool artFehler = !stat.Begin(8, belegTexte[art], m_Auf1.GetRecordCount());
    // A progress display that does not start counts as a cancel and ends the loop over the kinds.
    abgebrochen = artFehler;
    long geloescht = 0;
    m_Auf1.MoveFirst();
    while (!artFehler && !m_Auf1.IsEOF()) {
      // The positions go first, because their key is read from the head that is still current.
      if (!PositionenLoeschen()) {
        artFehler = true;
        break;
      }
      m_Auf1.Delete();
      if (!m_Auf1.Succeeded()) {
        artFehler = true;
        break;
      }
      ++geloescht;
      // The deleted head is skipped: the next remaining one comes first.
      m_Auf1.MoveFirst();
      if (!m_Auf1.Succeeded()) {
        artFehler = true;
        break;
      }
      if (!stat.SetPos(geloescht) || !stat.Delay(50)) {
        abgebrochen = artFehler = true;
        break;
      }
    }
    // The commit is tried only without an error. An error in one kind makes the whole run fail but
    // lets the later kinds run, while a cancel stops them.
    if (artFehler || !trans.TransEnd()) fehler = true;
    if (trans.IsActive()) trans.TransAbort();
    stat.End();
  }
  if (m_Auf1.IsOpen()) m_Auf1.Close();
  stat.End();
  m_Auf1.m_pDatabase = nullptr;
  return !fehler && !abgebrochen;
}

bool DlgPer::PositionenLoeschen() {
  char sql[160];
  // For sales order 4711 of 2024 this gives DELETE FROM Auftrag2 WHERE Nr = 4711 AND Jahr = 2024.
  // Both columns are needed, as the number alone does not select the year.
  std::snprintf(sql, sizeof sql, "DELETE FROM %s WHERE Nr = %ld AND Jahr = %d", m_Auf1.GetPositionTable(),
                static_cast<long>(m_Auf1.m_Nr), m_Auf1.m_Jahr);
  try {
    // Uses the head set's own database object, so the positions belong to the same transaction as
    // the head.
    m_Auf1.m_pDatabase->ExecuteSQL(sql);
    return true;
  } catch (const CDBException& e) {
    Qlb__MsgErr(quelle, 633, e.m_strError, e.m_strStateNativeOrigin, 0);
    return false;
  }
}
