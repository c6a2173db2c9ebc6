/*
 * Collects and checks the settings of a statement run, then hands over to Drucken. Opening the
 * dialog reads the constants, works out the current period and creates the print object; a failure
 * in any of these closes the dialog again. The buttons only change fields and settings. The edit
 * fields stay the authority: OnDrucken reads them afresh, limits them and checks their order
 * before the run starts.
 */
#include "DlgLedgerlist.h"

#include "Chartbase.h"
#include "Messages.h"
#include "RecSetJournal.h"
#include "RecSetKonten.h"
#include "RecSetUmsatz.h"
#include "StaticHiLo.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgLedgerlist, QlbDlg)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_LL_SCHRIFT7, IDC_LL_SCHRIFT10, OnSchrift)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_LL_AKTUELL, IDC_LL_FOLGEJAHR, OnPeriode)
  ON_BN_CLICKED(IDC_LL_KONTO_KOPIE, OnKontoKopie)
  ON_BN_CLICKED(IDC_LL_PERIODE_KOPIE, OnPeriodeKopie)
  ON_BN_CLICKED(IDC_LL_EINRICHTEN, OnEinrichten)
  ON_BN_CLICKED(IDC_LL_DRUCKEN, OnDrucken)
END_MESSAGE_MAP()

namespace {

constexpr LONG ERSTES_SACHKONTO = 300001;
constexpr LONG LETZTES_SACHKONTO = 399999;
constexpr int KLEINSTE_SCHRIFT = 7;

// The number of a field, brought into the range the field accepts; the field
// shows the number taken.
long ImBereich(QuelbEd& feld) {
  // With a range of 1 to 25, an entry of 30 becomes 25 and 0 becomes 1. An invalid entry is
  // rewritten even if its number needed no change, so the field shows what the run uses.
  double min = 0, max = 0;
  feld.GetRange(min, max);
  const long wert = feld.GetLong();
  const long genommen = wert < min ? static_cast<long>(min) : wert > max ? static_cast<long>(max) : wert;
  if (genommen != wert || !feld.IsValid()) feld.SetLong(genommen);
  return genommen;
}

}  // namespace

DlgLedgerlist::DlgLedgerlist(bool archiv)
    : QlbDlg(IDD_LEDGERLIST, nullptr, KIV_MODUL_KONTOAUSZUG, KIV_MODUL_KONTOAUSZUG), m_bArchiv(archiv) {}

// Drucken closes the recordsets after each run; closing again here is harmless because
// RecSetsClose skips null pointers.
DlgLedgerlist::~DlgLedgerlist() {
  RecSetsClose();
  Qlb_PrintDelete(m_pPrint);
}

void DlgLedgerlist::DoDataExchange(CDataExchange* pDX) {
  QlbDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LL_DATUM, m_edDatum);
  DDX_Control(pDX, IDC_LL_KONTO_VON, m_edKontoVon);
  DDX_Control(pDX, IDC_LL_KONTO_BIS, m_edKontoBis);
  DDX_Control(pDX, IDC_LL_PERIODE_VON, m_edPeriodeVon);
  DDX_Control(pDX, IDC_LL_PERIODE_BIS, m_edPeriodeBis);
  DDX_Radio(pDX, IDC_LL_SCHRIFT7, m_nSchrift);
  DDX_Radio(pDX, IDC_LL_AKTUELL, m_nPeriode);
  DDX_Text(pDX, IDC_LL_DRUCKER, m_strDrucker);
}

BOOL DlgLedgerlist::OnInitDialog() {
  {
    // The block ends the life of this Chartbase before AktuellePeriode creates its own.
    int ok = 0;
    Chartbase konstanten(&ok);
    // Row 0 holds the flag and the accounts; a table without it is as
    // unreadable as a missing one.
    CString kontenrahmen;
    if (!ok || !konstanten.GetKontenrahmen(kontenrahmen)) {
      Qlb_ModMsg(MSG_KONSTANTEN_FEHLEN);
      EndDialog(IDCANCEL);
      return TRUE;
    }
    m_bSammelbuchung = konstanten.IsSammelbuchung() != 0;
    m_lSVKonto = static_cast<LONG>(konstanten.GetSVKonto());
  }
  if (m_lSVKonto < ERSTES_SACHKONTO || m_lSVKonto > LETZTES_SACHKONTO) {
    Qlb_ModMsg(MSG_SALDOVORTRAGSKONTO);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  int von = 0, bis = 0;
  // With the radio at its initial 0 this does not touch the period fields, which are attached to
  // their controls only by the base class call below.
  if (!PeriodenDesSchalters(von, bis)) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_pPrint = Qlb_PrintCreate(nullptr);
  if (!m_pPrint || Qlb_PrintInfoGet(m_pPrint, &m_PrintInfo) != 1) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // Set before the base class call, whose data exchange puts the name on screen; the edit fields
  // can be filled only after it.
  m_strDrucker = m_PrintInfo.szDevice;
  m_Datum = QlbDate(true);
  QlbDlg::OnInitDialog();
  m_edDatum.SetDate(m_Datum);
  m_edKontoVon.SetLong(100001);
  m_edKontoBis.SetLong(399999);
  PeriodenZeigen(von, bis);
  return TRUE;
}

bool DlgLedgerlist::AktuellePeriode(int& periode) {
  int ok = 0;
  Chartbase konstanten(&ok);
  if (!ok) return false;
  int monat = 0, jahr = 0;
  if (m_bArchiv) {
    // An archived year is shown as at its end.
    int beginnMonat = 0;
    konstanten.GetBeginGJ(&beginnMonat, &jahr);
    monat = 12;
  } else {
    const QlbDate heute(true);
    monat = heute.month;
    jahr = heute.year;
  }
  // The archive case asks for month 12 of the year in which the business year begins, the normal
  // case for today's month.
  periode = konstanten.WelchePeriode(monat, jahr, 0, 0);
  if (periode < 1) {
    Qlb_ModMsg(MSG_KEINE_PERIODE);
    return false;
  }
  return true;
}

bool DlgLedgerlist::PeriodenDesSchalters(int& von, int& bis) {
  switch (m_nPeriode) {
    case 0: {
      int periode = 0;
      if (!AktuellePeriode(periode)) return false;
      von = bis = periode;
      return true;
    }
    case 1:
      von = 1;
      bis = 13;
      return true;
    case 2:
      von = 14;
      bis = 25;
      return true;
    default:
      // Typed periods are taken as they stand; OnDrucken limits them later.
      von = static_cast<int>(m_edPeriodeVon.GetLong());
      bis = static_cast<int>(m_edPeriodeBis.GetLong());
      return true;
  }
}

void DlgLedgerlist::PeriodenZeigen(int von, int bis) {
  m_nPeriodeVon = von;
  m_nPeriodeBis = bis;
  m_edPeriodeVon.SetLong(von);
  m_edPeriodeBis.SetLong(bis);
}

void DlgLedgerlist::DruckerAnzeigen() {
  m_strDrucker = m_PrintInfo.szDevice;
  SetDlgItemText(IDC_LL_DRUCKER, m_strDrucker);
}

void DlgLedgerlist::OnSchrift(UINT id) {
  // The button IDs must be consecutive: the third button gives index 2 and so 9 points.
  m_nSchrift = static_cast<int>(id) - IDC_LL_SCHRIFT7;
  m_nSchriftgrad = KLEINSTE_SCHRIFT + m_nSchrift;
}

void DlgLedgerlist::OnPeriode(UINT) {
  // The exchange brings the new radio choice into m_nPeriode, which is why the button's ID is not
  // needed.
  if (!DlgToData()) return;
  int von = 0, bis = 0;
  if (PeriodenDesSchalters(von, bis)) PeriodenZeigen(von, bis);
}

void DlgLedgerlist::OnKontoKopie() {
  CString text;
  m_edKontoVon.GetWindowText(text);
  m_edKontoBis.SetWindowText(text);
}

void DlgLedgerlist::OnPeriodeKopie() {
  CString text;
  m_edPeriodeVon.GetWindowText(text);
  m_edPeriodeBis.SetWindowText(text);
}

void DlgLedgerlist::OnEinrichten() {
  if (!Qlb_PrintIsValid(m_pPrint)) {
    Qlb_PrintDelete(m_pPrint);
    m_pPrint = Qlb_PrintCreate(nullptr);
    if (!m_pPrint) return;
  }
  // The call gets the address of m_pPrint and may replace it, so the printer data is read again
  // afterwards.
  if (Qlb_PrintDlg(&m_pPrint, m_hWnd) && Qlb_PrintInfoGet(m_pPrint, &m_PrintInfo)) DruckerAnzeigen();
}

void DlgLedgerlist::OnCancel() {
  Qlb_PrintDelete(m_pPrint);
  // Cleared so that the destructor does not delete the same print object twice.
  m_pPrint = nullptr;
  QlbDlg::OnCancel();
}

void DlgLedgerlist::OnDrucken() {
  if (!m_edDatum.GetDate(m_Datum)) m_Datum = QlbDate();
  m_lKontoVon = static_cast<LONG>(ImBereich(m_edKontoVon));
  m_lKontoBis = static_cast<LONG>(ImBereich(m_edKontoBis));
  // Umsatztest uses the periods as array positions p - 1, so the fields must not accept anything
  // below 1.
  m_nPeriodeVon = static_cast<int>(ImBereich(m_edPeriodeVon));
  m_nPeriodeBis = static_cast<int>(ImBereich(m_edPeriodeBis));
  // Equal bounds are allowed and select a single account.
  if (m_lKontoBis < m_lKontoVon) {
    Qlb_ModMsg(MSG_KONTEN_VERKEHRT);
    m_edKontoVon.SetFocus();
    return;
  }
  if (m_nPeriodeBis < m_nPeriodeVon) {
    Qlb_ModMsg(MSG_PERIODEN_VERKEHRT);
    m_edPeriodeVon.SetFocus();
    return;
  }
  // The dialog survives a run, and Drucken decides from these two whether to report that there was
  // nothing to print.
  m_bFehler = false;
  m_nBaender = 0;
  Drucken();
}
