/*
 * Lets the user pick a standard booking from a grid that loads its rows on demand. OnInitDialog
 * opens the recordset and ties its members to the grid columns through a Gridlink; the grid then
 * asks for rows by its QueryData event, which is passed on to that link. A double-click or OK
 * copies the chosen row from the grid into the caller's result.
 */
#include "DlgStdBuchung.h"

#include <string>

#include "ChartbaseText.h"
#include "QlbSprd.h"
#include "AppGetConnect.h"
#include "QuelbRtl.h"

namespace {

// The system's colour of window backgrounds.
constexpr OLE_COLOR windowColour = 0xFFFFFF;

}  // namespace

BEGIN_MESSAGE_MAP(DlgStdBuchung, QlbDlg)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(DlgStdBuchung, QlbDlg)
  ON_EVENT(DlgStdBuchung, 1001, 21 /* QueryData */, OnQueryData, VTS_I4 VTS_I4 VTS_PI4 VTS_I2 VTS_PBOOL VTS_PBOOL)
  ON_EVENT(DlgStdBuchung, 1001, 11 /* DblClick */, OnDblClick, VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

DlgStdBuchung::DlgStdBuchung(CHARTBASE_STDBUCH* result)
    : QlbDlg(28054, nullptr, 0, 0, nullptr, true), m_Fields{}, m_pLink(nullptr), m_nRows(0), m_pResult(result) {}

DlgStdBuchung::~DlgStdBuchung() { delete m_pLink; }

bool DlgStdBuchung::openSet() {
  bool opened = false;
  if (m_Set.IsOpen()) {
    opened = m_Set.Requery();
  } else {
    m_Set.m_strSort = "Nr";
    opened = Qlb_AppGetConnect(&m_Set) && m_Set.Open();
  }
  if (!opened)
    Chartbase_ShowText(m_Set.GetDefaultSQL().str() + " konnte nicht geöffnet weren\n" + m_Set.LastError().str());
  return opened;
}

BOOL DlgStdBuchung::OnInitDialog() {
  QlbDlg::OnInitDialog();
  m_Spread.SubclassDlgItem(1001, this);
  m_Spread.SetRow(-1);
  m_Spread.SetCol(-1);
  m_Spread.SetBackColor(windowColour);
  m_Spread.SetGrayAreaBackColor(windowColour);
  // Without a set the dialog ends at once; m_nRows stays 0 and no link exists, so no row can be
  // taken.
  if (!openSet()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  m_nRows = m_Set.GetRecordCount();
  m_Spread.SetVirtualMaxRows(m_nRows);
  // The entries follow grid columns 1 to 4, the numbers that takeRow uses. They point into m_Set,
  // so each fetch changes what they show.
  m_Fields = {{{&m_Set.m_Buchungstext, GRIDLINK_CSTRING, 0},
               {&m_Set.m_Sollkonto, GRIDLINK_LONG, 0},
               {&m_Set.m_Habenkonto, GRIDLINK_LONG, 0},
               {&m_Set.m_GeldKtoJN, GRIDLINK_INT, 0},
               {nullptr, 0, 0}}};
  m_pLink = new Gridlink(&m_Spread, nullptr, m_Fields.data(), &m_Set, 0, -1, false, false);
  return TRUE;
}

void DlgStdBuchung::OnQueryData(long row, long rowsNeeded, long* rowsLoaded, short direction, bool* atTop,
                                bool* atBottom) {
  // The grid exists before the link does and may outlive it in OnDestroy, so an event can arrive
  // while there is none.
  if (m_pLink) m_pLink->OnQueryDataSpread(row, rowsNeeded, rowsLoaded, direction, atTop, atBottom);
}

void DlgStdBuchung::OnDblClick(long, long row) {
  if (takeRow(row)) EndDialog(IDOK);
}

// If no valid row is active, the dialog stays open.
void DlgStdBuchung::OnOK() {
  if (takeRow(m_Spread.GetActiveRow())) QlbDlg::OnOK();
}

// Only a row that holds a booking can be taken; the money-account mark reads
// as set unless its cell is empty or begins with "0".
bool DlgStdBuchung::takeRow(long row) {
  // Rows count from 1, so an empty table, with m_nRows at 0, lets none through. The result is left
  // untouched on refusal.
  if (!m_pResult || row < 1 || row > m_nRows) return false;
  *m_pResult = CHARTBASE_STDBUCH{};
  if (const char* text = Qlb_SprdGetString(m_Spread, row, 1, 0)) m_pResult->Buchungstext = text;
  m_pResult->Sollkonto = Qlb_SprdGetLong(m_Spread, row, 2);
  m_pResult->Habenkonto = Qlb_SprdGetLong(m_Spread, row, 3);
  m_Spread.SetCol(4);
  CString mark = m_Spread.GetValue();
  m_pResult->GeldKto = !mark.IsEmpty() && mark[0] != '0';
  return true;
}

void DlgStdBuchung::OnDestroy() {
  if (m_Set.IsOpen()) m_Set.Close();
  delete m_pLink;
  // The destructor deletes the link too, for a dialog whose window was never destroyed; null makes
  // that second delete harmless.
  m_pLink = nullptr;
  QlbDlg::OnDestroy();
}
