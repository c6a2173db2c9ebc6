#include "DlgAbschlussInfo.h"

#include <memory>
#include <new>

#include "Buchen.h"
#include "Messages.h"
#include "QlbDelay.h"
#include "StaticHiLo.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgAbschlussInfo, QlbDlg)
  ON_BN_CLICKED(IDC_INFO_START, OnStart)
END_MESSAGE_MAP()

DlgAbschlussInfo::DlgAbschlussInfo(CWnd* parent, long modulId)
    : QlbDlg(IDD_ABSCHLUSS_INFO, parent, modulId, 0, nullptr, true), m_nModulId(modulId) {}

BOOL DlgAbschlussInfo::OnInitDialog() {
  QlbDlg::OnInitDialog();
  SetDlgItemText(IDC_INFO_GELESEN, "0");
  SetDlgItemText(IDC_INFO_GEBUCHT, "0");
  m_nZustand = BEREIT;
  // The run starts once the dialog is on the screen.
  PostMessage(WM_COMMAND, IDC_INFO_START, 0);
  return TRUE;
}

void DlgAbschlussInfo::OnStart() {
  m_nZustand = LAEUFT;
  std::unique_ptr<RechnungenBuchen> lauf(new (std::nothrow) RechnungenBuchen(this));
  if (!lauf)
    Qlb_ModMsg(MSG_KEIN_LAUF);
  else
    lauf->Verarbeiten();
  EndDialog(0);
}

bool DlgAbschlussInfo::Fortschritt(int which, long count) {
  Qlb_Delay(0, nullptr);
  CString text;
  text.Format("%lu", static_cast<unsigned long>(count));
  if (which == 1) SetDlgItemText(IDC_INFO_GELESEN, text);
  if (which == 2) SetDlgItemText(IDC_INFO_GEBUCHT, text);
  return m_nZustand != ABGEBROCHEN;
}

// Cancel and Escape only ask the run to stop; the dialog closes itself after it.
void DlgAbschlussInfo::OnCancel() { m_nZustand = ABGEBROCHEN; }
