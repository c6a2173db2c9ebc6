/*
 * Shows and edits one user's rights at a time through a single record set, m_Set. BenutzerListe
 * runs it over the users to fill the combo box; Laden narrows it to one name, decrypts that row
 * into the controls and has Merken keep a copy. Geaendert compares the controls with that copy,
 * and Speichern writes them to the row m_Set stands on, so a change must be saved before another
 * user is loaded. Freigeben then locks what may not be changed for the user shown.
 */
#include "DlgPermsets.h"

#include <sodium.h>

#include <cstring>

#include "InternalError.h"
#include "Lfn.h"
#include "QlbFileCopy.h"
#include "QlbIni.h"
#include "SqlText.h"
#include "StaticHiLo.h"
#include "AppServices.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgPermsets, QlbAppDlg)
  ON_CBN_SELCHANGE(IDC_PERM_BENUTZER, OnSelchangeBenutzer)
  ON_BN_CLICKED(IDC_PERM_NEU, OnNeu)
  ON_BN_CLICKED(IDC_PERM_LOESCHEN, OnLoeschen)
  ON_BN_CLICKED(IDC_PERM_KENNWORT, OnKennwort)
END_MESSAGE_MAP()

namespace {

constexpr int kAppMax = QLB_USR_APP_MAX;

// Bounded by the stored count and by the array size, so a count above kAppMax reads nothing past
// the array. Null means the user has no entry for that module.
const QLB_USR_APP_ENTRY* eintrag(const QLB_USR_DB_STRUCT& daten, long id) {
  for (int i = 0; i < daten.nAnzahl && i < kAppMax; ++i)
    if (daten.Apps[i].lAppId == id) return &daten.Apps[i];
  return nullptr;
}

}  // namespace

DlgPermsets::DlgPermsets()
    : QlbAppDlg(KIV_MODUL_RECHTE, IDD_PERMSETS, nullptr, KIV_MODUL_RECHTE, KIV_MODUL_RECHTE, nullptr, true) {}

DlgPermsets::~DlgPermsets() {
  if (m_Set.IsOpen()) m_Set.Close();
}

std::string DlgPermsets::NameBei(int index) {
  CString text;
  m_Benutzer.GetLBText(index, text);
  return std::string(static_cast<const char*>(text));
}

// Empty when nothing is selected, as GetCurSel then gives a negative index.
std::string DlgPermsets::Gewaehlt() {
  int index = m_Benutzer.GetCurSel();
  return index < 0 ? std::string() : NameBei(index);
}

BOOL DlgPermsets::OnInitDialog() {
  QlbAppDlg::OnInitDialog();
  m_Benutzer.SubclassDlgItem(IDC_PERM_BENUTZER, this);
  m_Admin.SubclassDlgItem(IDC_PERM_ADMIN, this);
  if (m_strAngemeldet.empty()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_strGewaehlt = m_strAngemeldet;
  if (!BenutzerListe(m_strAngemeldet)) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_Set.m_strFilter = CString("Name = ") + SqlQuote(m_strAngemeldet.c_str());
  m_Set.m_strSort = "";
  // BenutzerListe has already opened the set for an administrator, so a requery applies the new
  // filter; for other users it returned early and the set is opened here.
  bool offen = m_Set.IsOpen() ? m_Set.Requery() : m_Set.Open();
  if (!offen || !RechteListe()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_Benutzer.SelectString(-1, m_strGewaehlt.c_str());
  Laden(m_strGewaehlt);
  Freigeben(m_strGewaehlt);
  return TRUE;
}

// Without administrator status the list holds the logged-on user alone and is disabled, and m_Set
// is not touched.
bool DlgPermsets::BenutzerListe(const std::string& angemeldet) {
  if (!Qlb_UsrHasAdminStatus(angemeldet.c_str())) {
    m_Benutzer.ResetContent();
    m_Benutzer.AddString(angemeldet.c_str());
    m_Benutzer.SetCurSel(0);
    m_Benutzer.EnableWindow(FALSE);
    return true;
  }
  m_Set.m_strFilter = "";
  m_Set.m_strSort = "Name";
  if (!(m_Set.IsOpen() ? m_Set.Requery() : m_Set.Open())) return false;
  m_Benutzer.ResetContent();
  for (bool ok = m_Set.FetchFirst(1); ok && !m_Set.IsEOF(); ok = m_Set.FetchNext(1))
    m_Benutzer.AddString(m_Set.m_Name);
  m_Benutzer.EnableWindow(TRUE);
  m_Benutzer.SetFocus();
  return true;
}

bool DlgPermsets::RechteListe() {
  if (!m_Rechte.GetSafeHwnd() && !m_Rechte.SubclassDlgItem(IDC_PERM_RECHTE, this)) return false;
  for (int i = 0; i < kAppMax; ++i) {
    const QLB_USR_APP_MODINFO* modul = Qlb_UsrAppModInfoFromIndex(i);
    // A gap in the module table is skipped; an entry with id 0 ends it.
    if (!modul) continue;
    if (modul->lAppId == 0) break;
    int index = m_Rechte.AddString(modul->pszName);
    m_Rechte.SetCheck(index, 1);
  }
  return true;
}

void DlgPermsets::Merken(const QLB_USR_DB_STRUCT& daten) {
  m_strGeladen = static_cast<const char*>(m_Set.m_Name);
  m_bAdmin = daten.nAdmin != 0;
  m_Stand = daten;
}

// When the query fails or finds no such user, the controls, m_Stand and m_strGeladen keep their
// former values.
void DlgPermsets::Laden(const std::string& name) {
  m_Set.m_strFilter = CString("Name = ") + SqlQuote(name.c_str());
  if (!m_Set.Requery() || m_Set.IsEOF()) return;
  QLB_USR_DB_STRUCT daten{};
  m_Set.DeCryptData(&daten);
  // Has to run before the entries are looked up by lAppId, here and later in Geaendert on the
  // copy.
  Qlb_UsrFixAppIds(&daten);
  m_strGewaehlt = static_cast<const char*>(m_Set.m_Name);
  m_Admin.SetCheck(daten.nAdmin ? BST_CHECKED : BST_UNCHECKED);
  for (int i = 0; i < m_Rechte.GetCount(); ++i)
    if (const QLB_USR_APP_ENTRY* e = eintrag(daten, Qlb_UsrAppIdGetAt(i))) m_Rechte.SetCheck(i, e->bErlaubt ? 1 : 0);
  Merken(daten);
}

// A save the database refuses is told, and the shown user stays unsaved, so
// that closing asks again instead of losing the changes.
bool DlgPermsets::Speichern() {
  if (!m_Set.IsOpen() && !m_Set.Open()) return false;
  QLB_USR_DB_STRUCT daten{};
  // Starts from the stored row and lays only the controls over it, so that entries without a list
  // item are written back with the right they had.
  m_Set.DeCryptData(&daten);
  Qlb_UsrFixAppIds(&daten);
  daten.nAdmin = m_Admin.GetCheck() == BST_CHECKED;
  for (int i = 0; i < m_Rechte.GetCount(); ++i)
    for (int k = 0; k < daten.nAnzahl; ++k)
      if (daten.Apps[k].lAppId == Qlb_UsrAppIdGetAt(i)) daten.Apps[k].bErlaubt = m_Rechte.GetCheck(i) ? 1 : 0;
  if (!m_Set.UpdateUser(&daten)) {
    Qlb_ModMsg("#Der Benutzer %s konnte nicht gespeichert werden:\n%s", static_cast<const char*>(m_Set.m_Name),
               static_cast<const char*>(m_Set.LastError()));
    return false;
  }
  if (m_strAngemeldet == static_cast<const char*>(m_Set.m_Name)) Qlb_UsrSetCurrent(m_strAngemeldet.c_str(), nullptr);
  Merken(daten);
  return true;
}

// Each list item against the remembered entry of its own module, whatever
// the order of the entries.
bool DlgPermsets::Geaendert() {
  if ((m_Admin.GetCheck() == BST_CHECKED) != m_bAdmin) return true;
  for (int i = 0; i < m_Rechte.GetCount(); ++i) {
    const QLB_USR_APP_ENTRY* e = eintrag(m_Stand, Qlb_UsrAppIdGetAt(i));
    // Both sides are reduced to yes or no first, so a stored right of any nonzero value equals a
    // check mark. A module without an entry never counts as changed.
    if (e && (m_Rechte.GetCheck(i) != 0) != (e->bErlaubt != 0)) return true;
  }
  return false;
}

// The status and rights controls are locked for a user Qlb_UsrIsAdmin confirms, and the logged-on
// user cannot be deleted.
void DlgPermsets::Freigeben(const std::string& name) {
  BOOL aendern = !Qlb_UsrIsAdmin(name.c_str());
  m_Admin.EnableWindow(aendern);
  m_Rechte.EnableWindow(aendern);
  if (CWnd* loeschen = GetDlgItem(IDC_PERM_LOESCHEN)) loeschen->EnableWindow(name != m_strAngemeldet);
}

// The base class is not called, so the button saves and the dialog stays open.
void DlgPermsets::OnOK() { Speichern(); }

void DlgPermsets::OnSelchangeBenutzer() {
  // The combo box already shows the new user, but m_Set still stands on the former one, so the
  // save goes to the right row only before Laden.
  if (Geaendert() && Qlb_ModMsg(MSG_AENDERUNGEN_SPEICHERN) == QLB_RESP_YES) Speichern();
  m_strGewaehlt = Gewaehlt();
  Laden(m_strGewaehlt);
  Freigeben(m_strGewaehlt);
}

void DlgPermsets::OnNeu() {
  char name[QLB_USR_NAME_LEN + 1] = "";
  char zweiter[QLB_USR_NAME_LEN + 1] = "";
  if (!Qlb_UsrPwdDlgNew(name, zweiter)) return;
  bool gefunden = false;
  if (BenutzerListe(m_strAngemeldet)) {
    // The refilled list has to hold the new name before that user is loaded and gets a folder.
    int index = m_Benutzer.FindStringExact(-1, name);
    gefunden = index >= 0;
    if (gefunden) {
      m_Benutzer.SetCurSel(index);
      m_strGewaehlt = name;
      Laden(m_strGewaehlt);
    }
  }
  if (gefunden) {
    char vorlage[QlbIni::kValueSize];
    // Without this setting no folder is copied. The source is made from the program folder and the
    // setting, the target from the folder of the user's ini file and the new name.
    if (const char* wert = Qlb_IniAppValue("UserInst", "User", vorlage, sizeof vorlage, nullptr)) {
      char programm[260];
      char quelle[260];
      Qlb_LfnProgDirName(programm, sizeof programm, nullptr);
      Qlb_LfnNameMake(quelle, programm, wert, nullptr, sizeof quelle);
      char ordner[260] = "";
      Qlb_LfnNameSplit(Qlb_IniUserPath(), ordner, nullptr, nullptr);
      char ziel[260];
      Qlb_LfnNameMake(ziel, ordner, name, nullptr, sizeof ziel);
      QlbFileCopy kopie;
      if (kopie.SetFolders(quelle, ziel)) kopie.TreeCopy("*.*");
    }
  }
  Freigeben(m_strGewaehlt);
}

void DlgPermsets::OnLoeschen() {
  int index = m_Benutzer.GetCurSel();
  if (index < 0) return;
  std::string name = NameBei(index);
  if (Qlb_ModMsg(MSG_BENUTZER_LOESCHEN) != QLB_RESP_YES) return;
  // The user is deleted first and leaves the list only after that succeeded.
  if (!Qlb_UsrDelete(name.c_str())) return;
  if (m_Benutzer.DeleteString(static_cast<UINT>(index)) < 0) {
    Qlb__InternalError(true, 2, "Permset\\DlgPermsets", 627);
    return;
  }
  int anzahl = m_Benutzer.GetCount();
  if (anzahl > 0) {
    // The next user moves up to the same index; after the last one the new last is taken. Of three
    // users, deleting index 2 selects 1, deleting index 0 selects 0 again.
    m_Benutzer.SetCurSel(index < anzahl ? index : anzahl - 1);
    m_strGewaehlt = Gewaehlt();
    Laden(m_strGewaehlt);
  }
  Freigeben(m_strGewaehlt);
}

// The module never shows, keeps or logs a password: the token is the stored
// hash, wiped once the change dialog has checked against it.
void DlgPermsets::OnKennwort() {
  std::string name = Gewaehlt();
  char token[QLB_USR_TOKEN_SIZE] = "";
  char neu[31] = "";
  if (Qlb_UsrPwdGet(token, name.c_str())) Qlb_UsrPwdDlgChange(name.c_str(), token, neu);
  sodium_memzero(token, sizeof token);
  sodium_memzero(neu, sizeof neu);
}

void DlgPermsets::OnCancel() {
  UpdateData(TRUE);
  if (Geaendert()) {
    QLB_RESP antwort = Qlb_ModMsg(MSG_AENDERUNGEN_SPEICHERN);
    // Yes closes only after a successful save, No drops the changes, and any other answer keeps
    // the dialog open.
    if (antwort == QLB_RESP_YES) {
      if (!Speichern()) return;
    } else if (antwort != QLB_RESP_NO) {
      return;
    }
  }
  QlbAppDlg::OnCancel();
}
