/*
 * Opens with the list file of its side taken from the settings, lets the user choose or type
 * another, and prints it or starts the run. The file field is what counts for printing; m_strDatei
 * only follows the settings and the file selection.
 */
#include "DlgAbschluss.h"

#include <cstring>

#include "DlgAbschlussInfo.h"
#include "FLSel.h"
#include "Messages.h"
#include "QlbIni.h"
#include "StaticHiLo.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgAbschluss, QlbDlg)
  ON_BN_CLICKED(IDC_ABSCHLUSS_STARTEN, OnStarten)
  ON_BN_CLICKED(IDC_ABSCHLUSS_DRUCKEN, OnDrucken)
  ON_BN_CLICKED(IDC_ABSCHLUSS_WAEHLEN, OnWaehlen)
END_MESSAGE_MAP()

namespace {

// A missing key gives an empty string. The result is copied into a CString because the buffer ends
// with the function.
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
  // Every module id but the purchase one is treated as sales, as in SeiteVon.
  const bool einkauf = m_nModulId == KIV_MODUL_TAGESABSCHLUSS_BES;
  m_strDatei = einkauf ? m_strListeBestell : m_strListeAuftrag;
  m_Datei.SetWindowText(m_strDatei);
  CString liste;
  liste.Format("%s (%s)", Qlb_ModMsgGet(einkauf ? MSG_LISTE_BESTELL : MSG_LISTE_AUFTRAG), m_strDatei.c_str());
  SetDlgItemText(IDC_ABSCHLUSS_LISTE, liste);
  return TRUE;
}

// The device 0 keeps the output device the user saved for the list.
void DlgAbschluss::OnDrucken() {
  CString datei;
  m_Datei.GetWindowText(datei);
  Qlb_FLPrintList(this, datei, QLB_FLP_DEVICE_NONE);
}

// The file chosen serves this dialog only; the settings keep theirs.
void DlgAbschluss::OnWaehlen() {
  CString text;
  m_Datei.GetWindowText(text);
  // The zeroed buffer and the copy of at most 259 characters keep the name terminated; a longer
  // one is cut.
  char datei[260] = {};
  std::strncpy(datei, text.c_str(), sizeof datei - 1);
  if (!Qlb_FLPrintListSelFile(&datei, 0)) return;
  m_strDatei = datei;
  m_Datei.SetWindowText(m_strDatei);
}

void DlgAbschluss::OnStarten() {
  // DoModal returns only when the run has ended, so two runs can't overlap from this dialog.
  DlgAbschlussInfo info(this, m_nModulId);
  info.DoModal();
}
