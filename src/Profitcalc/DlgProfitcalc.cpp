/*
 * Runs the main window of the profit and loss. On opening it sets up the print job and posts
 * itself the command for the period dialog; a successful reading there enables the print button.
 * The window and the period dialog share m_pDaten, which holds the period, the figures and the
 * print job.
 */
#include "DlgProfitcalc.h"

#include <new>

#include "Chartbase.h"
#include "DlgZeitraum.h"
#include "Messages.h"
#include "ProfitcalcAppData.h"
#include "ProfitcalcPrn.h"
#include "QlbDelay.h"
#include "StaticHiLo.h"
#include "resource.h"
#include "tDruProfitcalc.h"

BEGIN_MESSAGE_MAP(DlgProfitcalc, QlbDlg)
  ON_BN_CLICKED(IDC_GUV_ZEITRAUM, OnZeitraum)
  ON_BN_CLICKED(IDC_GUV_EINRICHTEN, OnEinrichten)
END_MESSAGE_MAP()

DlgProfitcalc::DlgProfitcalc(bool archiv)
    : QlbDlg(IDD_PROFITCALC, nullptr, KIV_MODUL_GUV, KIV_MODUL_GUV),
      m_pDaten(new (std::nothrow) ProfitcalcAppData(ProfitcalcAppData::MODUS_DIALOG, archiv)),
      m_bArchiv(archiv) {}

// The data object belongs to this dialog; the period dialog only borrows the pointer.
DlgProfitcalc::~DlgProfitcalc() { delete m_pDaten; }

void DlgProfitcalc::DoDataExchange(CDataExchange* pDX) {
  QlbDlg::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_GUV_ZEITRAUM_TEXT, m_strZeitraum);
  DDX_Text(pDX, IDC_GUV_DRUCKER, m_strDrucker);
}

BOOL DlgProfitcalc::OnInitDialog() {
  QlbDlg::OnInitDialog();
  if (Kiv_KonsIsFB()) SetWindowText(Qlb_ModMsgGet(MSG_TITEL_EUR));
  Qlb_Delay(1000, m_hWnd);
  // OK is the print button here and stays disabled until a period has been read.
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  delete m_pDaten->m_pDruck;
  m_pDaten->m_pDruck =
      new ProfitcalcPrn("Gewinn und Verlust", "p_profitcalc", ProfitcalcDruckDaten, reinterpret_cast<intptr_t>(m_pDaten));
  char name[60] = {};
  if (m_pDaten->m_pDruck->Setup()) m_pDaten->m_pDruck->GetPName(name, sizeof name);
  // The name is still empty when Setup failed or gave no printer name; in both cases the dialog
  // cancels itself.
  if (*name) {
    m_strDrucker = name;
    UpdateData(FALSE);
    // Posted and not called, so that the period dialog opens only after this initialisation has
    // returned.
    PostMessage(WM_COMMAND, IDC_GUV_ZEITRAUM, 0);
  } else {
    PostMessage(WM_COMMAND, IDCANCEL, 0);
  }
  return TRUE;
}

void DlgProfitcalc::DruckerName() {
  char name[60] = {};
  m_pDaten->m_pDruck->GetPName(name, sizeof name);
  m_strDrucker = name;
  UpdateData(FALSE);
}

void DlgProfitcalc::ZeitraumText() {
  const S_per& per = *m_pDaten->m_pPer;
  // Quarter 0 stands for the whole year. Quarter 2 with bFolgejahr set gives "für 2. Quartal im
  // folgenden Jahr".
  if (per.nQuartal < 1) {
    m_strZeitraum.Format("für Jahr %d", per.nJahr);
  } else {
    m_strZeitraum.Format("für %d. Quartal ", per.nQuartal);
    m_strZeitraum += per.bFolgejahr ? "im folgenden Jahr" : "im aktuellen Jahr";
  }
  UpdateData(FALSE);
}

void DlgProfitcalc::OnZeitraum() {
  DlgZeitraum dlg(this, m_pDaten);
  INT_PTR ergebnis = dlg.DoModal();
  // Cancelling changes neither the figures nor the print button, so an earlier successful reading
  // can still be printed.
  if (ergebnis == IDCANCEL) return;
  CWnd* drucken = GetDlgItem(IDOK);
  if (ergebnis != IDOK) {
    // The reading failed: its partial figures are not printed under the
    // new choice; the caption stays that of the last printable reading.
    drucken->EnableWindow(FALSE);
    return;
  }
  drucken->EnableWindow(TRUE);
  CWnd* zeitraum = GetDlgItem(IDC_GUV_ZEITRAUM);
  zeitraum->EnableWindow(TRUE);
  zeitraum->ShowWindow(SW_SHOW);
  ZeitraumText();
  GotoDlgCtrl(drucken);
}

void DlgProfitcalc::OnEinrichten() {
  m_pDaten->m_pDruck->SetupDef();
  DruckerName();
}

// The base class is not called, so the window stays open and the same figures can be printed
// again.
void DlgProfitcalc::OnOK() { m_pDaten->m_pDruck->DoPrint(0); }

// Draws the form for one print job. The form object lives for this call only; false reports a
// missing job, a failed form setup or a failed drawing.
bool ProfitcalcDruckDaten(intptr_t argument) {
  auto* job = reinterpret_cast<tDruPrint*>(argument);
  if (!job) return false;
  tDruProfitcalc form(job->GetFormFile(), job);
  if (!form.Setup()) return false;
  return form.DrawForm();
}
