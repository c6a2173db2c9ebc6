/*
 * Lets the user choose a year or a quarter, stores the choice in the shared period record and
 * reads the figures before it closes. The dialog's result therefore tells how the reading went,
 * not just which button was pressed.
 */
#include "DlgZeitraum.h"

#include "Chartbase.h"
#include "Messages.h"
#include "ProfitcalcAppData.h"
#include "StaticHiLo.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgZeitraum, QlbDlg)
  ON_BN_CLICKED(IDC_ZR_JAHR, OnArt)
  ON_BN_CLICKED(IDC_ZR_QUARTAL, OnArt)
  // The year radio shares its id with the help button of the dialog base.
  ON_BN_CLICKED(IDC_ZR_AKTUELL, OnJahr)
END_MESSAGE_MAP()

// The dialog ends with IDOK after a successful reading, IDCANCEL when the
// user cancels, and IDABORT when the reading failed.
DlgZeitraum::DlgZeitraum(CWnd* parent, ProfitcalcAppData* daten)
    : QlbDlg(IDD_ZEITRAUM, parent, KIV_MODUL_GUV, KIV_MODUL_GUV), m_pDaten(daten) {}

void DlgZeitraum::DoDataExchange(CDataExchange* pDX) {
  QlbDlg::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_ZR_JAHR, m_nArt);
  DDX_Radio(pDX, IDC_ZR_AKTUELL, m_nJahr);
  DDX_Text(pDX, IDC_ZR_NUMMER, m_nQuartal);
  // Checked for a quarter only, so that an out-of-range number left in the disabled field does not
  // block the choice of the year.
  if (m_nArt == 1) DDV_MinMaxInt(pDX, m_nQuartal, 1, 4);
}

BOOL DlgZeitraum::OnInitDialog() {
  QlbDlg::OnInitDialog();
  if (Kiv_KonsIsFB()) SetWindowText(Qlb_ModMsgGet(MSG_TITEL_EUR));
  CheckRadioButton(IDC_ZR_JAHR, IDC_ZR_QUARTAL, IDC_ZR_QUARTAL);
  // Set by hand along with the radio button, because Freigeben goes by the member and not by the
  // control.
  m_nArt = 1;
  Freigeben();
  GotoDlgCtrl(GetDlgItem(IDC_ZR_NUMMER));
  // FALSE keeps the focus on the quarter number; TRUE would let Windows set it to the default
  // control.
  return FALSE;
}

void DlgZeitraum::Freigeben() {
  BOOL quartal = m_nArt == 1;
  for (int id : {IDC_ZR_NUMMER, IDC_ZR_TEXT_QUARTAL, IDC_ZR_TEXT_IM, IDC_ZR_AKTUELL, IDC_ZR_FOLGEJAHR})
    GetDlgItem(id)->EnableWindow(quartal);
}

void DlgZeitraum::OnJahr() {}

void DlgZeitraum::OnArt() {
  m_nArt = IsDlgButtonChecked(IDC_ZR_QUARTAL) == BST_CHECKED ? 1 : 0;
  Freigeben();
}

void DlgZeitraum::OnOK() {
  if (!UpdateData(TRUE)) return;
  S_per& per = *m_pDaten->m_pPer;
  // Lesen takes no arguments, so the whole choice has to be in the record before it runs. For the
  // second quarter of the following year with nBeginnJahr 2020, nQuartal becomes 2, bFolgejahr 1
  // and nJahr 2021; a whole year gives 0, 0 and 2020.
  per.nQuartal = m_nArt == 0 ? 0 : m_nQuartal;
  per.bFolgejahr = m_nArt == 0 ? 0 : m_nJahr;
  per.nJahr = per.nBeginnJahr + (m_nArt == 1 && m_nJahr == 1 ? 1 : 0);
  per.nEinzelPeriode = 0;
  m_pDaten->Reset();
  EndDialog(m_pDaten->Lesen() ? IDOK : IDABORT);
}
