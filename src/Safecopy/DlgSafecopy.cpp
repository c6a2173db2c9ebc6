/*
 * Reads the backup command from the user settings, starts it with the database connection closed
 * and opens the connection again when the dialog ends. Run decides first: without a program it
 * only offers the settings, otherwise it shows the dialog. m_bVerbindungGeschlossen links OnOK and
 * OnCancel, so that one closing is matched by one restore, and m_bEinstellungen carries the user's
 * wish from OnOK back to Run.
 */
#include "DlgSafecopy.h"

#include <algorithm>
#include <cctype>

#include "AppServices.h"
#include "CommandWords.h"
#include "QlbIni.h"
#include "ShellExecute.h"
#include "StaticHiLo.h"
#include "WinMessages.h"
#include "resource.h"

namespace {

constexpr const char* kKeinProgramm =
    "yncEs ist kein Programm für die Datensicherung definiert.\n"
    "Sie können ein Datensicherungsprogramm in den Benutzereinstellungen im Register 'Programm' definieren.\n\n"
    "Möchten Sie jetzt die Einstellung vornehmen?";
constexpr const char* kNichtGestartet =
    "ynDas Datensicherungsprogramm konnte nicht ausgeführt werden.\n"
    "Womöglich existiert es nicht oder die Angabe ist fehlerhaft.\n\n"
    "Überprüfen Sie die Einstellung in den Benutzereinstellungen im Register 'Programm'!\n\n"
    "Möchten Sie jetzt die Einstellung überprüfen?";
constexpr const char* kLaeuftNoch = "Die Datensicherung läuft noch; das Fenster schließt, sobald sie beendet ist.";
constexpr const char* kPlatzhalter = "{mandant}";

std::string lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // umlauts can have as plain char.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

void benutzereinstellungen() {
  Qlb_AppModAllowLoad();
  Qlb_AppModLoad(KIV_MODUL_BENUTZEREINSTELLUNGEN, 1, 0, false);
}

}  // namespace

DlgSafecopy::DlgSafecopy()
    : QlbAppDlg(KIV_MODUL_SICHERUNG, IDD_SAFECOPY, nullptr, IDD_SAFECOPY, KIV_MODUL_SICHERUNG, nullptr, true) {}

std::string DlgSafecopy::Argumente(const std::string& text, const std::string& datenordner) {
  std::vector<std::string> worte = kiv::splitWords(text);
  for (std::string& wort : worte) {
    // Lowering keeps the length, so the position also fits the original word. In "/src={Mandant}"
    // it is 5; the nine characters from there give way to the folder and "/src=" stays.
    size_t at = lower(wort).find(kPlatzhalter);
    if (at == std::string::npos) continue;
    wort.replace(at, std::char_traits<char>::length(kPlatzhalter), datenordner);
    break;
  }
  return kiv::joinWords(worte);
}

int DlgSafecopy::Run() {
  QlbIni ini(nullptr, "Programm", QlbIni::kUserSettings);
  char programm[261] = "";
  char argumente[513] = "";
  ini.ReadStr("Backup", "", programm, sizeof programm);
  ini.ReadStr("BackupArgs", "", argumente, sizeof argumente);
  m_strProgramm = programm;
  // Expanded once, before the dialog opens, so the arguments shown are exactly those passed at the
  // start.
  m_strArgumente = Argumente(argumente, Qlb_AppDataPath());
  if (!m_strProgramm.empty()) {
    int ergebnis = static_cast<int>(DoModal());
    // once the dialog is closed and the connection open again
    if (m_bEinstellungen) benutzereinstellungen();
    return ergebnis;
  }
  QLB_RESP antwort = Qlb_ModMsg(kKeinProgramm);
  if (antwort == QLB_RESP_YES) benutzereinstellungen();
  // Yes also returns QLB_RESP_CANCEL, after the settings have been started.
  return antwort == QLB_RESP_NO ? QLB_RESP_NO : QLB_RESP_CANCEL;
}

BOOL DlgSafecopy::OnInitDialog() {
  QlbAppDlg::OnInitDialog();
  SetDlgItemText(IDC_SAFECOPY_PROGRAMM, m_strProgramm.c_str());
  SetDlgItemText(IDC_SAFECOPY_ARGUMENTE, m_strArgumente.c_str());
  return TRUE;
}

// "Starten": the dialog stays open, the connection closed until it closes,
// also across several starts.
void DlgSafecopy::OnOK() {
  // On a second start the flag is already set and the connection is not closed twice. The base
  // OnOK is not called, which keeps the dialog open.
  if (!m_bVerbindungGeschlossen) {
    Qlb_AppConnectSaveClose();
    m_bVerbindungGeschlossen = true;
  }
  HINSTANCE gestartet =
      ShellExecuteA(nullptr, "open", m_strProgramm.c_str(), m_strArgumente.c_str(), Qlb_AppDataPath(), SW_SHOW);
  // ShellExecute reports success with a value above 32; a 2, for example, means file not found and
  // leads to the question below.
  if (reinterpret_cast<intptr_t>(gestartet) > 32) return;
  if (Qlb_ModMsg(kNichtGestartet) != QLB_RESP_YES) return;
  // Set before OnCancel ends the dialog, because Run reads it as soon as DoModal returns.
  m_bEinstellungen = true;
  OnCancel();
}

// The connection comes back only once the backup program has ended, so that
// it never copies a database that is being written.
void DlgSafecopy::OnCancel() {
  if (kiv::startedProgramsRunning()) {
    // Set before the wait starts, so that the user can see why the window stays open.
    SetDlgItemText(IDC_SAFECOPY_HINWEIS, kLaeuftNoch);
    kiv::waitForStartedPrograms();
  }
  // Without a start the connection was never closed, and there is nothing to restore.
  if (m_bVerbindungGeschlossen) {
    Qlb_AppConnectRestore(nullptr);
    m_bVerbindungGeschlossen = false;
  }
  QlbAppDlg::OnCancel();
}
