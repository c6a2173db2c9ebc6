/*
 * Lets the user choose a kind of database and a file, then passes both to the import or export
 * control. m_bExport, fixed in the constructor, selects the settings section, the texts, the
 * control and the variable behind Art(). DoDataExchange carries the input into these fields, so
 * the handlers call UpdateData before they use them. Choices are read from the settings in the
 * constructor and written back in OnCancel.
 */
#include "DlgDataport.h"

#include <filesystem>

#include "AppServices.h"
#include "DataExchange.h"
#include "ExchangeControls.h"
#include "Lfn.h"
#include "Messages.h"
#include "StaticHiLo.h"
#include "resource.h"

namespace {

// The kinds of foreign database by their index, which is also the value the
// controls take; the import offers all, the export all but the last.
constexpr const char* kArten[] = {"Access",     "Paradox 3.x", "Paradox 4.x", "Paradox 5.x",
                                  "DBase III",  "DBase  IV",   "DBase   V",   "FoxPro 2.0",
                                  "FoxPro 2.5", "FoxPro 2.6",  "FoxPro 3.0",  "ODBC"};
constexpr int kExportArten = 11;

constexpr const char* kFilter = "Access Datei *.mdb\n*.mdb\nAlle Dateien *.*\n*.*\n\n";

// Gives the folder of the user's settings file with a closing slash. An empty folder stays empty,
// since a lone slash would point to the root.
std::string benutzerOrdner() {
  std::string folder = std::filesystem::path(Qlb_IniUserPath()).parent_path().string();
  return folder.empty() ? folder : folder + "/";
}

}  // namespace

// m_bExport has to be declared before m_Ini in the class, because members are initialised in that
// order and the section name depends on it.
DlgDataport::DlgDataport(long moduleId)
    : QlbAppDlg(moduleId, IDD_DATAPORT, nullptr, moduleId, moduleId, nullptr, true),
      m_bExport(moduleId == KIV_MODUL_EXPORT),
      m_Ini(nullptr, m_bExport ? "DatenExport" : "DatenImport", QlbIni::kUserSettings),
      m_pImport(kiv::createDispatchControl("QlbDBImp")),
      m_pExport(kiv::createDispatchControl("QlbDBExp")) {
  char buffer[kMaxPfad + 1] = "";
  m_Ini.ReadStr("Inifile", "", buffer, sizeof buffer);
  m_strInifile = *buffer ? buffer : (m_bExport ? "DBExport.ini" : "DBImport.ini");
  Art() = static_cast<int>(m_Ini.ReadInt("Typ", 0));
  m_Ini.ReadStr("Datenquelle", "", buffer, sizeof buffer);
  m_strDatei = buffer;
}

BOOL DlgDataport::OnInitDialog() {
  QlbAppDlg::OnInitDialog();
  // Any answer but yes ends the dialog before its controls are filled. EndDialog does not pass
  // through OnCancel, so the settings stay as they were.
  if (Qlb_ModMsg(MSG_DATAPORT_FRAGE) != QLB_RESP_YES) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  CComboBox* art = static_cast<CComboBox*>(GetDlgItem(IDC_DATAPORT_ART));
  int anzahl = m_bExport ? kExportArten : static_cast<int>(std::size(kArten));
  for (int i = 0; i < anzahl; ++i) art->AddString(kArten[i]);
  // A stored kind that this direction does not offer selects nothing: 11 is ODBC for the import,
  // but the export lists only 0 to 10.
  art->SetCurSel(Art() < anzahl ? Art() : -1);
  m_nArt = art->GetCurSel();
  SetWindowText(Qlb_ModMsgGet(m_bExport ? MSG_DATAPORT_EXPORT_TITEL : MSG_DATAPORT_IMPORT_TITEL));
  SetDlgItemText(IDC_DATAPORT_ART_TEXT, Qlb_ModMsgGet(m_bExport ? MSG_DATAPORT_EXPORT_ART : MSG_DATAPORT_IMPORT_ART));
  SetDlgItemText(IDC_DATAPORT_DATEI_TEXT,
                 Qlb_ModMsgGet(m_bExport ? MSG_DATAPORT_EXPORT_DATEI : MSG_DATAPORT_IMPORT_DATEI));
  SetDlgItemText(IDC_DATAPORT_DATEI, m_strDatei);
  Freigeben();
  return TRUE;
}

void DlgDataport::DoDataExchange(CDataExchange* dx) {
  QlbAppDlg::DoDataExchange(dx);
  DDX_CBIndex(dx, IDC_DATAPORT_ART, m_nArt);
  DDX_Text(dx, IDC_DATAPORT_DATEI, m_strDatei);
  // The fields the run uses are set only when data moves from the controls to the members; the
  // other direction would overwrite the stored kind with m_nArt.
  if (dx->m_bSaveAndValidate) {
    Art() = m_nArt;
    std::string datei = static_cast<const char*>(m_strDatei);
    (m_bExport ? m_strExportDatei : m_strImportDatei) = datei.substr(0, 259);
  }
  Freigeben();
}

void DlgDataport::Freigeben() {
  // Without a window there are no controls that GetDlgItem could return.
  if (!m_hWnd) return;
  bool art = m_nArt >= 0;
  GetDlgItem(IDC_DATAPORT_SUCHEN)->EnableWindow(art);
  GetDlgItem(IDOK)->EnableWindow(art && !m_strDatei.IsEmpty());
}

void DlgDataport::OnSelChangeArt() { UpdateData(TRUE); }

// A path the settings would cut is refused here, so that a later run never
// names another file.
void DlgDataport::OnSuchen() {
  UpdateData(TRUE);
  char datei[260] = "";
  if (!Qlb_LfnDlgOpen(datei, Qlb_AppDataPath(), m_hWnd, "Datei Auswahl", kFilter)) return;
  if (std::char_traits<char>::length(datei) > kMaxPfad) {
    Qlb_ModMsg(MSG_DATAPORT_PFAD_ZU_LANG, kMaxPfad, datei);
    return;
  }
  m_strDatei = datei;
  SetDlgItemText(IDC_DATAPORT_DATEI, m_strDatei);
  UpdateData(TRUE);
}

// The dialog stays open for further runs.
void DlgDataport::OnOK() {
  UpdateData(TRUE);
  kiv::DispatchControl* control = m_bExport ? m_pExport.get() : m_pImport.get();
  bool geschlossen = false;
  if (Art() >= 0 && control) {
    // The properties have to be set before Invoke, which starts the run with them.
    control->PutProperty(kiv::kDispKind, static_cast<int32_t>(Art()));
    control->PutProperty(m_bExport ? kiv::kDispExpFile : kiv::kDispImpFile,
                         m_bExport ? m_strExportDatei : m_strImportDatei);
    control->PutProperty(m_bExport ? kiv::kDispExpFlag : kiv::kDispImpFlag, true);
    control->PutProperty(kiv::kDispDefinitions, benutzerOrdner() + m_strInifile);
    // The connection is closed as the last step before the run, and its text is kept because the
    // restore below needs it.
    m_strVerbindung = std::string(Qlb_AppConnectSaveClose()).substr(0, 2047);
    geschlossen = true;
    control->Invoke(m_bExport ? kiv::kDispExpRun : kiv::kDispImpRun);
  }
  if (geschlossen) Qlb_AppConnectRestore(m_strVerbindung.c_str());
}

void DlgDataport::OnCancel() {
  UpdateData(TRUE);
  m_Ini.WriteStr("Inifile", m_strInifile.c_str());
  m_Ini.WriteInt("Typ", Art());
  m_Ini.WriteStr("Datenquelle", m_strDatei);
  QlbAppDlg::OnCancel();
}

BEGIN_MESSAGE_MAP(DlgDataport, QlbAppDlg)
  ON_CBN_SELCHANGE(IDC_DATAPORT_ART, OnSelChangeArt)
  ON_BN_CLICKED(IDC_DATAPORT_SUCHEN, OnSuchen)
END_MESSAGE_MAP()
