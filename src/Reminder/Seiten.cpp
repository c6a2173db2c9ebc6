/*
 * Runs both pages through one base class, which fills the grid when the page opens, refills it on
 * a timer and answers the row buttons. Each derived page supplies Pruefen, which chooses the
 * recordsets that CheckAll receives: module 0 stands for the whole page, another id for a single
 * kind. The timer is off while a refill or a button's work runs and is set again afterwards.
 */
#include "Seiten.h"

#include "AppServices.h"
#include "Checks.h"
#include "DataExchange.h"
#include "QlbSprd.h"
#include "RecView.h"

namespace {

constexpr int kGrid = 1000;
constexpr UINT kIntervall = 10000;
// These follow the column order of the page template; column 4 carries the module id that a button
// click reads back from its row.
enum : long { kSpalteDetails = 2, kSpalteStarten = 3, kSpalteModul = 4 };

}  // namespace

BEGIN_MESSAGE_MAP(ReminderSeite, QlbTabDlg)
  ON_WM_TIMER()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(ReminderSeite, QlbTabDlg)
  ON_EVENT(ReminderSeite, 1000, 3 /* ButtonClicked */, OnButtonClicked, VTS_I4 VTS_I4 VTS_I2)
END_EVENTSINK_MAP()

void ReminderSeite::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, kGrid, m_Spread); }

BOOL ReminderSeite::OnInitDialog() {
  QlbTabDlg::OnInitDialog();
  UpdateData(FALSE);
  m_List.Setup(m_hWnd, "a", nullptr);
  if (m_Spread.GetSafeHwnd()) {
    Faerben();
    m_Spread.SetMaxRows(0);
    // Only this first run can reach Melden; the timer's runs just refill the grid. Melden uses
    // m_pView, so SetView has to be called before the page is created.
    if (Pruefen(0)) Melden();
  }
  TimerStarten();
  return TRUE;
}

void ReminderSeite::Faerben() {
  m_Spread.SetRow(-1);
  for (long spalte : {kSpalteStarten, kSpalteDetails}) {
    m_Spread.SetCol(spalte);
    m_Spread.SetTypeButtonColor(GetSysColor(COLOR_BTNFACE));
    m_Spread.SetTypeButtonDarkColor(GetSysColor(COLOR_BTNSHADOW));
    m_Spread.SetTypeButtonLightColor(GetSysColor(COLOR_BTNHIGHLIGHT));
  }
  m_Spread.SetCol(kSpalteStarten);
  m_Spread.SetBackColor(GetSysColor(COLOR_WINDOW));
}

BOOL ReminderSeite::TimerStarten() { return SetTimer(m_nTimer, kIntervall) != 0; }

void ReminderSeite::OnTimer(UINT_PTR id) {
  if (id == m_nTimer) {
    // With the timer off during the check, the next ten seconds count from its end, however long
    // it took.
    KillTimer(m_nTimer);
    Pruefen(0);
    TimerStarten();
  }
  QlbTabDlg::OnTimer(id);
}

void ReminderSeite::OnDestroy() {
  QlbTabDlg::OnDestroy();
  KillTimer(m_nTimer);
}

BOOL ReminderSeite::OnButtonClicked(long col, long row, short) {
  KillTimer(m_nTimer);
  // Kept on the stack because the page object itself may be gone after the calls below; until
  // IsWindow has answered, no member may be read.
  const HWND selbst = m_hWnd;
  const long modul = Qlb_SprdGetLong(m_Spread, row, kSpalteModul);
  if (col == kSpalteDetails) Pruefen(modul);
  else if (col == kSpalteStarten) Qlb_AppModLoad(modul, 1, 0, false);
  // The list and the module started let the user's input through, which may
  // have closed the window with this page.
  if (!::IsWindow(selbst)) return FALSE;
  return TimerStarten();
}

DlgBuchhaltung::DlgBuchhaltung() : ReminderSeite(13310, 500) {}

bool DlgBuchhaltung::Pruefen(long modul) {
  if (modul == 0)
    return CheckAll(&m_Spread, &m_Stapel, &m_Rechnung, &m_Lager, &m_Budget, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr);
  // Lets a set through only for the kind asked for: with KIV_MODUL_ARTIKEL, CheckAll gets &m_Lager
  // and null for the other seven sets.
  auto nur = [modul](long art, auto* set) { return modul == art ? set : nullptr; };
  // An id of the other page stops here; otherwise CheckAll would run with eight null sets.
  if (modul != KIV_MODUL_UNGEBUCHT && modul != KIV_MODUL_OP_LIEFERANTEN && modul != KIV_MODUL_ARTIKEL &&
      modul != KIV_MODUL_SACHKONTEN)
    return false;
  return CheckAll(&m_Spread, nur(KIV_MODUL_UNGEBUCHT, &m_Stapel), nur(KIV_MODUL_OP_LIEFERANTEN, &m_Rechnung),
                  nur(KIV_MODUL_ARTIKEL, &m_Lager), nur(KIV_MODUL_SACHKONTEN, &m_Budget), nullptr, nullptr, nullptr,
                  nullptr, m_hWnd, &m_List);
}

void DlgBuchhaltung::Melden() { m_pView->SetBuchhaltungFaellig(); }

DlgTermine::DlgTermine() : ReminderSeite(13311, 501) {}

bool DlgTermine::Pruefen(long modul) {
  if (modul == 0)
    return CheckAll(&m_Spread, nullptr, nullptr, nullptr, nullptr, &m_Kunden, &m_Lieferanten, &m_Interessenten,
                    &m_Steuerberater, nullptr, nullptr);
  auto nur = [modul](long art, auto* set) { return modul == art ? set : nullptr; };
  if (modul != KIV_MODUL_KUNDEN && modul != KIV_MODUL_LIEFERANTEN && modul != KIV_MODUL_INTERESSENTEN &&
      modul != KIV_MODUL_FIRMA)
    return false;
  // The window and the list go along only for details; the grid run above passes null for both.
  return CheckAll(&m_Spread, nullptr, nullptr, nullptr, nullptr, nur(KIV_MODUL_KUNDEN, &m_Kunden),
                  nur(KIV_MODUL_LIEFERANTEN, &m_Lieferanten), nur(KIV_MODUL_INTERESSENTEN, &m_Interessenten),
                  nur(KIV_MODUL_FIRMA, &m_Steuerberater), m_hWnd, &m_List);
}

void DlgTermine::Melden() { m_pView->SetTermineFaellig(); }
