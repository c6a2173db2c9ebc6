#include "DlgAbschluss.h"

#include "DlgAbschlussInfo.h"
#include "Messages.h"
#include "QlbIni.h"
#include "StaticHiLo.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgAbschluss, QlbDlg)
  ON_BN_CLICKED(IDC_ABSCHLUSS_STARTEN, OnStarten)
END_MESSAGE_MAP()

namespace {

CString Einstellung(const char* schluessel) {
  char wert[255];
  const char* gelesen = Qlb_IniAppValue(schluessel, "", wert, sizeof wert, "[DAYCLOSE]");
  return gelesen ? CString(gelesen) : CString();
}

}  // namespace

DlgAbschluss::DlgAbschluss(long modulId)
    : QlbDlg(IDD_ABSCHLUSS, nullptr, modulId, modulId, nullptr, true), m_nModulId(modulId) {}

void DlgAbschluss::DoDataExchange(CDataExchange* pDX) {
  QlbDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ABSCHLUSS_DATEI, m_Datei);
}

BOOL DlgAbschluss::OnInitDialog() {
  QlbDlg::OnInitDialog();
  m_strListeAuftrag = Einstellung("ListFileAuftrag");
  m_strListeBestell = Einstellung("ListFileBestell");
  const bool einkauf = m_nModulId == KIV_MODUL_TAGESABSCHLUSS_BES;
  m_strDatei = einkauf ? m_strListeBestell : m_strListeAuftrag;
  m_Datei.SetWindowText(m_strDatei);
  CString liste;
  liste.Format("%s (%s)", Qlb_ModMsgGet(einkauf ? MSG_LISTE_BESTELL : MSG_LISTE_AUFTRAG), m_strDatei.c_str());
  SetDlgItemText(IDC_ABSCHLUSS_LISTE, liste);
  return TRUE;
}

void DlgAbschluss::OnStarten() {
  DlgAbschlussInfo info(this, m_nModulId);
  info.DoModal();
}
