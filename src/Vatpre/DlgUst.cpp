/*
 * Runs the dialog around one Vatpremeldung, which it creates and deletes. Opening sets up the
 * print job, then has the period chosen and computed; printing is enabled once both have
 * succeeded. The Vatpremeldung gets a pointer back to the dialog and writes printer name and
 * period text into it.
 */
#include "DlgUst.h"

#include <new>

#include "Chartbase.h"
#include "Messages.h"
#include "StaticHiLo.h"
#include "VatprePrn.h"
#include "Vatpremeldung.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgUst, QlbDlg)
  ON_BN_CLICKED(IDC_UST_ZEITRAUM, OnZeitraum)
  ON_BN_CLICKED(IDC_UST_EINRICHTEN, OnEinrichten)
END_MESSAGE_MAP()

DlgUst::DlgUst() : QlbDlg(IDD_UST, nullptr, KIV_MODUL_USTVA, KIV_MODUL_USTVA) {
  m_pUst = new (std::nothrow) Vatpremeldung;
  if (m_pUst)
    m_pUst->m_pDlg = this;
  else
    Qlb_ModMsg(MSG_KEIN_PLATZ);
}

DlgUst::~DlgUst() { delete m_pUst; }

void DlgUst::DoDataExchange(CDataExchange* pDX) {
  QlbDlg::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_UST_ZEITRAUM_TEXT, m_strZeitraum);
  DDX_Text(pDX, IDC_UST_DRUCKER, m_strDrucker);
}

BOOL DlgUst::OnInitDialog() {
  QlbDlg::OnInitDialog();
  int monat = 1, jahr = 0;
  Chartbase(nullptr, nullptr).GetBeginGJ(&monat, &jahr);
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  // A start month outside 1 to 12 becomes 1, since Kalendermonat takes off 12 once at most.
  if (m_pUst) m_pUst->m_nBeginnMonat = monat >= 1 && monat <= 12 ? monat : 1;
  if (m_pUst && m_pUst->DruckEinrichten()) {
    m_pUst->DruckerName();
    if (m_pUst->ZeitraumWaehlen()) {
      m_pUst->ZeitraumText();
      CWnd* zeitraum = GetDlgItem(IDC_UST_ZEITRAUM);
      zeitraum->EnableWindow(TRUE);
      zeitraum->ShowWindow(SW_SHOW);
      Druckbereit();
      // FALSE because Druckbereit has set the focus; TRUE would let Windows move it to the first
      // control.
      return FALSE;
    }
  }
  PostMessage(WM_COMMAND, IDCANCEL, 0);
  return TRUE;
}

void DlgUst::Druckbereit() {
  CWnd* drucken = GetDlgItem(IDOK);
  drucken->EnableWindow(TRUE);
  GotoDlgCtrl(drucken);
}

void DlgUst::OnZeitraum() {
  if (!m_pUst->ZeitraumWaehlen()) return;
  Druckbereit();
  m_pUst->ZeitraumText();
}

void DlgUst::OnOK() { m_pUst->SeitenDrucken(); }

void DlgUst::OnEinrichten() {
  if (m_pUst->m_pJob && m_pUst->m_pJob->SetupDef()) m_pUst->DruckerName();
}
