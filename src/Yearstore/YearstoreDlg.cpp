/*
 * Lists the archive folders of the company and runs a print on the chosen one while the
 * application's connection points to that archive. Each button handler gives its start call to
 * Drucken, which switches to the archive, runs the call and switches back. SwitchConnection has
 * BuildConnect assemble the archive's connect string while the host connection is still open,
 * because missing parts are asked from it. Only then is the host connection closed and its string
 * kept in m_Saved for the way back.
 */
#include "YearstoreDlg.h"

#include <cstring>

#include "AppGetConnect.h"
#include "Chartbase.h"
#include "Connect.h"
#include "FLSel.h"
#include "QlbDBInfo.h"
#include "StaticHiLo.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(YearstoreDlg, QlbAppDlg)
  ON_BN_CLICKED(IDC_YS_KONTOAUSZUEGE, OnKontoauszuege)
  ON_BN_CLICKED(IDC_YS_JOURNAL, OnJournal)
  ON_BN_CLICKED(IDC_YS_BILANZ, OnBilanz)
  ON_BN_CLICKED(IDC_YS_PROFITCALC, OnProfitcalc)
END_MESSAGE_MAP()

namespace {

const char quelle[] = "Yearstore\\YearstoreDlg";
constexpr unsigned PFAD = 260;

// Copies at most groesse - 1 characters and sets the last byte itself, because strncpy writes no
// terminator when the text fills the buffer. A null text gives an empty string.
void Kopiere(char* ziel, unsigned groesse, const char* text) {
  std::strncpy(ziel, text ? text : "", groesse - 1);
  ziel[groesse - 1] = '\0';
}

}  // namespace

YearstoreDlg::YearstoreDlg()
    : QlbAppDlg(KIV_MODUL_YEARSTORE, IDD_YEARSTORE, nullptr, KIV_MODUL_YEARSTORE, KIV_MODUL_YEARSTORE, nullptr,
                true) {}

void YearstoreDlg::DoDataExchange(CDataExchange* pDX) {
  QlbAppDlg::DoDataExchange(pDX);
  // The list box exchange needs a CString, so the fixed buffer m_Archiv passes through a local one
  // in both directions.
  CString archiv = m_Archiv;
  DDX_LBString(pDX, IDC_YS_ARCHIV, archiv);
  Kopiere(m_Archiv, sizeof m_Archiv, archiv);
}

BOOL YearstoreDlg::OnInitDialog() {
  // A company without archives also ends here: ArchivListe has then shown its message and the
  // dialog closes.
  if (!QlbAppDlg::OnInitDialog() || !ArchivListe()) {
    EndDialog(IDCANCEL);
    return FALSE;
  }
  return TRUE;
}

bool YearstoreDlg::ArchivListe() {
  CListBox* liste = static_cast<CListBox*>(GetDlgItem(IDC_YS_ARCHIV));
  if (!liste) return false;
  char muster[PFAD];
  char gefunden[PFAD];
  Qlb_LfnNameMake(muster, Qlb_AppDataPath(), "FIBU*.*", nullptr);
  for (bool weiter = Qlb_LfnDirFindFirst(muster, gefunden, sizeof gefunden); weiter;
       weiter = Qlb_LfnDirFindNext(gefunden, sizeof gefunden)) {
    char name[PFAD], ext[PFAD];
    Qlb_LfnNameSplit(gefunden, nullptr, name, ext);
    CString eintrag = name;
    // Name "FIBU" and extension "001" are listed as "FIBU.001", the full folder name that
    // SwitchConnection later joins to the data folder.
    if (*ext) eintrag = eintrag + "." + ext;
    const int zeile = liste->AddString(eintrag);
    // A list box that takes no more rows ends the search, but the archives added so far stay
    // selectable.
    if (Qlb__InternalError(zeile == LB_ERR || zeile == LB_ERRSPACE, 1, quelle, 220)) break;
  }
  liste->SetCurSel(0);
  const bool archive = liste->GetCount() > 0;
  if (!archive) {
    Qlb_ModMsg("Für diesen Mandanten existieren keine Fibu-Archive.");
    return false;
  }
  // The dialog template creates the print buttons disabled; they are released once at least one
  // archive is listed.
  for (int id : {IDC_YS_KONTOAUSZUEGE, IDC_YS_JOURNAL, IDC_YS_BILANZ, IDC_YS_PROFITCALC})
    if (CWnd* knopf = GetDlgItem(id)) knopf->EnableWindow(TRUE);
  // Revenue-surplus accounting knows no balance sheet and no profit and loss.
  if (Kiv_KonsIsFB())
    for (int id : {IDC_YS_BILANZ, IDC_YS_PROFITCALC})
      if (CWnd* knopf = GetDlgItem(id)) knopf->EnableWindow(FALSE);
  return true;
}

// The started module or print worker has ended when the start returns; its
// result is not looked at.
template <class Druck>
void YearstoreDlg::Drucken(Druck druck) {
  // No switch back is needed on failure, because SwitchConnection tries to restore the host
  // connection itself when the archive does not open.
  if (!SwitchConnection(true)) return;
  Qlb_AppModAllowLoad();
  druck();
  SwitchConnection(false);
}

void YearstoreDlg::OnKontoauszuege() {
  Drucken([] { Qlb_AppModLoad(KIV_MODUL_KONTOAUSZUEGE, 1, 0, false); });
}
void YearstoreDlg::OnJournal() {
  Drucken([this] { Qlb_FLPrintList(this, "Journal.l13", QLB_FLP_DEVICE_NONE); });
}
void YearstoreDlg::OnBilanz() {
  Drucken([] { Qlb_AppModLoad(KIV_MODUL_BILANZ, 1, 0, false); });
}
void YearstoreDlg::OnProfitcalc() {
  Drucken([] { Qlb_AppModLoad(KIV_MODUL_PROFITCALC, 1, 0, false); });
}

bool YearstoreDlg::SwitchConnection(bool toArchive) {
  // An empty m_Saved means that no connection was put aside, so there is nothing to restore.
  if (!toArchive) return m_Saved[0] && Qlb_AppConnectRestore(m_Saved);

  if (!Qlb_AppGetConnect()) return false;
  m_Connect[0] = '\0';
  m_Saved[0] = '\0';
  Kopiere(m_Ordner, sizeof m_Ordner, Qlb_AppDataPath());
  // Brings the current selection into m_Archiv through DoDataExchange; with no row selected it is
  // empty and the switch stops before touching the connection.
  UpdateData(TRUE);
  if (!m_Archiv[0]) return false;
  char pfad[PFAD], gefunden[PFAD];
  Qlb_LfnNameMake(pfad, m_Ordner, m_Archiv, nullptr);
  // A folder removed since the list was made starts nothing.
  if (!Qlb_LfnDirFindFirst(pfad, gefunden, sizeof gefunden)) return false;

  char datei[30];
  char datenbank[PFAD] = "";
  Qlb_IniAppValue("DsnDBFileName", "", datei, sizeof datei, nullptr);
  if (datei[0]) Qlb_LfnNameMake(datenbank, pfad, datei, nullptr);
  // The null driver is read from DSN.INI and the null user is taken from the host connection. The
  // archive folder serves as both data and dictionary path. An empty datenbank is not null, so the
  // host's database name is not used in its place.
  if (!BuildConnect(m_Connect, nullptr, datenbank, nullptr, pfad, pfad)) return false;

  // This step closes the host connection, so every check that can fail without touching it comes
  // before.
  Kopiere(m_Saved, sizeof m_Saved, Qlb_AppConnectSaveClose());
  if (Qlb_AppConnect(m_Connect, true, false)) return true;
  Qlb_AppConnectRestore(m_Saved);
  return false;
}

bool YearstoreDlg::BuildConnect(char* connect, const char* driver, const char* database, const char* user,
                                const char* dataPath, const char* ddPath) {
  if (!connect) return false;
  CDatabase* host = Qlb_AppGetConnect();
  if (!host || !host->m_hdbc) return false;
  connect[0] = '\0';
  int laenge = 0;

  char treiber[100];
  if (!driver) {
    QlbIni dsn("DSN.INI", "Settings", QlbIni::kProgramSettings);
    driver = dsn.ReadStr("DefaultDriver", "", treiber, sizeof treiber);
  }
  if (!Qlb_ConnectAdd(connect, laenge, driver, "Driver")) return false;

  char name[100];
  if (!database) {
    if (!QlbDB_SQLGetInfo(name, sizeof name, SQL_DATABASE_NAME, host->m_hdbc)) return false;
    database = name;
  }
  if (!Qlb_ConnectAdd(connect, laenge, database, "DBQ")) return false;

  char benutzer[100];
  if (!user) {
    if (!QlbDB_SQLGetInfo(benutzer, sizeof benutzer, SQL_USER_NAME, host->m_hdbc)) return false;
    user = benutzer;
  }
  if (!Qlb_ConnectAdd(connect, laenge, user, "UID")) return false;

  char woerterbuch[PFAD];
  Kopiere(woerterbuch, sizeof woerterbuch, ddPath ? ddPath : Qlb_AppDDPath());
  if (!Qlb_ConnectAdd(connect, laenge, woerterbuch, "DDFPATH")) return false;

  char daten[PFAD];
  Kopiere(daten, sizeof daten, dataPath ? dataPath : Qlb_AppDataPath());
  return Qlb_ConnectAdd(connect, laenge, daten, "DATAPATH");
}
