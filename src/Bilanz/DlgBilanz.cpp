/*
 * Runs the dialog around one Bilanz object, which it owns. Opening it creates the print job, shows
 * the printer and reads the figures; the buttons then work on that same job.
 */
#include "DlgBilanz.h"

#include <new>

#include "Bilanz.h"
#include "BilanzPrn.h"
#include "Messages.h"
#include "StaticHiLo.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgBilanz, QlbDlg)
  ON_BN_CLICKED(IDC_BIL_EINRICHTEN, OnEinrichten)
END_MESSAGE_MAP()

DlgBilanz::DlgBilanz() : QlbDlg(IDD_BILANZ, nullptr, KIV_MODUL_BILANZ, KIV_MODUL_BILANZ), m_pBilanz(new (std::nothrow) Bilanz) {
  if (m_pBilanz) m_pBilanz->m_pDlg = this;
}

DlgBilanz::~DlgBilanz() { delete m_pBilanz; }

void DlgBilanz::DoDataExchange(CDataExchange* pDX) {
  QlbDlg::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_BIL_DRUCKER, m_strDrucker);
}

bool DlgBilanz::DruckerName() {
  char name[60] = {};
  m_pBilanz->m_pDruck->GetPName(name, sizeof name);
  m_strDrucker = name;
  UpdateData(FALSE);
  return *name != 0;
}

BOOL DlgBilanz::OnInitDialog() {
  QlbDlg::OnInitDialog();
  bool bereit = false;
  if (m_pBilanz) {
    m_pBilanz->m_pDruck = new BilanzPrn("Bilanzauswertung Aktiva", "p_bil_1", Bilanz::DruckDaten,
                                        reinterpret_cast<intptr_t>(m_pBilanz));
    // The order matters: each step runs only if the one before succeeded, so no figures are read
    // without a printer name and a yes.
    bereit = m_pBilanz->m_pDruck->Setup() && DruckerName() && Qlb_ModMsg(MSG_VERARBEITET) == QLB_RESP_YES &&
             m_pBilanz->Lesen();
  }
  if (!bereit) {
    // Posted rather than called, so the dialog finishes its initialisation before it closes.
    PostMessage(WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  GotoDlgCtrl(GetDlgItem(IDOK));
  // FALSE keeps the focus just set on the print button.
  return FALSE;
}

// The base OnOK is not called, so the dialog stays open for another print.
void DlgBilanz::OnOK() { m_pBilanz->Drucken(); }

void DlgBilanz::OnEinrichten() {
  if (m_pBilanz->m_pDruck->SetupDef()) DruckerName();
}
