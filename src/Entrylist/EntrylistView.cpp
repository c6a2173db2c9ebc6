/*
 * Shows the bookings in a virtual grid and deletes the one in the active row. OnInitialUpdate
 * opens the document's recordset, counts its rows and ties its fields to the columns through a
 * Gridlink, which then answers the grid's QueryData events. Toolbar and Delete key both lead to
 * DeleteBooking, which opens the booking sets, asks, deletes, closes them and has Rebuild load the
 * grid anew. Recordset, field table and link depend on each other, so the link is dropped before
 * the others change or go.
 */
#include "EntrylistView.h"

#include "AppServices.h"
#include "EntrylistDoc.h"
#include "QlbDelay.h"
#include "QlbModMsg.h"
#include "QlbSprd.h"
#include "QlbTabRecView.h"

namespace {

// The event map repeats this id as a plain number, so both have to change together.
constexpr int kGrid = 1001;
constexpr long kModule = 10057;
constexpr UINT kToolClose = 101, kToolDelete = 102, kToolHelp = 103;
constexpr OLE_COLOR windowColour = 0xFFFFFF;

}  // namespace

IMPLEMENT_DYNCREATE(EntrylistView, QlbTabRecView)

BEGIN_MESSAGE_MAP(EntrylistView, QlbTabRecView)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(EntrylistView, QlbTabRecView)
  ON_EVENT(EntrylistView, 1001, 21 /* QueryData */, OnQueryData, VTS_I4 VTS_I4 VTS_PI4 VTS_I2 VTS_PBOOL VTS_PBOOL)
  ON_EVENT(EntrylistView, 1001, 11 /* DblClick */, OnDblClick, VTS_I4 VTS_I4)
  ON_EVENT(EntrylistView, 1001, -602 /* KeyDown */, OnKeyDown, VTS_PI2 VTS_I2)
END_EVENTSINK_MAP()

EntrylistView::EntrylistView() : QlbTabRecView(101) {}

// Counts by walking from the current record to the end, so the set must stand on its first record.
// Afterwards it goes back there; an empty set returns 0 without being moved.
long EntrylistView::CountRows() {
  long rows = 0;
  if (m_pSet->IsEOF()) return 0;
  while (!m_pSet->IsEOF()) {
    ++rows;
    m_pSet->MoveNext();
  }
  m_pSet->MoveFirst();
  return rows;
}

// Row and column come first, because the action applies to the cell they select.
void EntrylistView::ActivateRow(long row) {
  m_Spread.SetRow(row);
  m_Spread.SetCol(1);
  m_Spread.SetAction(0);
}

void EntrylistView::OnInitialUpdate() {
  m_pSet = &static_cast<EntrylistDoc*>(GetDocument())->m_PrimSet;
  QlbTabRecView::OnInitialUpdate();
  // The grid can be attached only after the base class call, when the dialog's controls exist.
  m_Spread.SubclassDlgItem(kGrid, this);
  Qlb_AppGetConnect(m_pSet);
  m_pSet->m_strSort = "Buchungsnr, Position";
  // The document's set may be open already and is then queried again, so that the sort order takes
  // effect. On failure the view stays without a link, and OnQueryData ignores the grid's requests.
  if (m_pSet->IsOpen() ? !m_pSet->Requery() : !m_pSet->Open()) return;
  m_Spread.SetVirtualMaxRows(CountRows());
  PrimSet& s = *m_pSet;
  // The entries follow the grid's columns from left to right and point into the document's
  // recordset. The null entry ends the list.
  m_Fields = {{&s.m_Buchungsnr, GRIDLINK_LONG, 0},   {&s.m_Position, GRIDLINK_LONG, 0},
              {&s.m_Buchungsperiode, GRIDLINK_LONG, 0}, {&s.m_BK, GRIDLINK_CSTRING, 0},
              {&s.m_Buchungstext, GRIDLINK_CSTRING, 0}, {&s.m_Sollkonto, GRIDLINK_LONG, 0},
              {&s.m_Sollbetrag, GRIDLINK_DOUBLE, 0},  {&s.m_Habenbetrag, GRIDLINK_DOUBLE, 0},
              {&s.m_Habenkonto, GRIDLINK_LONG, 0},    {&s.m_Belegnr, GRIDLINK_LONG, 0},
              {&s.m_Belegdatum, GRIDLINK_DATE, 0},    {&s.m_UStArt, GRIDLINK_CSTRING, 0},
              {&s.m_UStSchl, GRIDLINK_LONG, 0},       {&s.m_LandNr, GRIDLINK_LONG, 0},
              {nullptr, 0, 0}};
  m_pLink = new Gridlink(&m_Spread, nullptr, m_Fields.data(), m_pSet, 0, -1, false, false);
  // The list opens on its last row, the highest booking number.
  if (m_Spread.GetSafeHwnd()) ActivateRow(m_Spread.GetVirtualMaxRows());
  // Row and column -1 address the whole sheet, so the colour applies to every cell.
  m_Spread.SetRow(-1);
  m_Spread.SetCol(-1);
  m_Spread.SetBackColor(windowColour);
  m_Spread.SetGrayAreaBackColor(windowColour);
}

void EntrylistView::OnDestroy() {
  // The link goes before the field table it was given.
  delete m_pLink;
  m_pLink = nullptr;
  m_Fields.clear();
  QlbTabRecView::OnDestroy();
}

void EntrylistView::OnQueryData(long row, long rowsNeeded, long* rowsLoaded, short direction, bool* atTop,
                                bool* atBottom) {
  // Events can arrive while there is no link, before the set is open or during a Rebuild, and are
  // then dropped.
  if (m_pLink) m_pLink->OnQueryDataSpread(row, rowsNeeded, rowsLoaded, direction, atTop, atBottom);
}

void EntrylistView::OnDblClick(long, long row) {
  // Leaves edit mode, so that a double click only selects the row.
  m_Spread.SetEditMode(FALSE);
  ActivateRow(row);
}

void EntrylistView::OnKeyDown(short* keyCode, short) {
  if (*keyCode == 46 /* Delete */) DeleteBooking();
}

BOOL EntrylistView::OnTool(UINT toolId) {
  switch (toolId) {
    case kToolClose: Close(); return TRUE;
    case kToolDelete: DeleteBooking(); return TRUE;
    case kToolHelp: Qlb_AppHelp(kModule, 1); return TRUE;
  }
  return FALSE;
}

// Sets that are open already are kept as they are. The first one that fails to open ends the
// attempt.
bool EntrylistView::OpenBookingSets() {
  for (QlbDBRecSet* set : std::initializer_list<QlbDBRecSet*>{&m_BPPrim, &m_BPKunden, &m_BPLieferanten, &m_BPSachkont,
                                                               &m_BPRechnun1, &m_BPBeRech1})
    if (!set->IsOpen() && !set->Open()) return false;
  return true;
}

void EntrylistView::CloseBookingSets() {
  for (QlbDBRecSet* set : std::initializer_list<QlbDBRecSet*>{&m_BPPrim, &m_BPKunden, &m_BPLieferanten, &m_BPSachkont,
                                                               &m_BPRechnun1, &m_BPBeRech1})
    if (set->IsOpen()) set->Close();
}

void EntrylistView::DeleteBooking() {
  // The number comes from column 1, so any row of a booking stands for the whole booking.
  const long nr = Qlb_SprdGetLong(m_Spread, m_Spread.GetActiveRow(), 1);
  if (!OpenBookingSets()) return;
  bool deleted = false;
  if (Qlb_ModMsg("ynSoll die Buchung Nr %ld gelöscht werden?", nr) == QLB_RESP_YES)
    deleted = Kiv_BPDelPrimanota(nr, &m_Spread, &m_BPPrim, nullptr, &m_BPKunden, &m_BPLieferanten, &m_BPSachkont,
                                 &m_BPRechnun1, &m_BPBeRech1, &m_Chartbase, 0, nullptr, nullptr, 0) != 0;
  // The sets are closed after a no as well. Rebuild runs only after a successful deletion and
  // comes last, since the view may be gone when it returns.
  CloseBookingSets();
  if (deleted) Rebuild();
}

// The waits let the user's input through, which may close the window and
// with it this view: after each one, nothing of the view is touched unless
// its window is still there.
void EntrylistView::Rebuild() {
  // The handle is copied to a local, because m_hWnd must not be read once the view is gone.
  const HWND self = m_hWnd;
  const long remembered = m_Spread.GetActiveRow();
  // With no rows the grid has nothing to request while set and link are being replaced.
  m_Spread.SetVirtualMaxRows(0);
  m_pSet->m_strFilter.Empty();
  m_pSet->m_strSort = "Buchungsnr, Position";
  if (!m_pSet->Requery()) return;
  const long rows = CountRows();
  ActivateRow(1);
  delete m_pLink;
  m_pLink = nullptr;
  Qlb_Delay(100, nullptr);
  if (!::IsWindow(self)) return;
  m_pLink = new Gridlink(&m_Spread, nullptr, m_Fields.data(), m_pSet, 0, -1, false, false);
  Qlb_Delay(100, nullptr);
  if (!::IsWindow(self)) return;
  // The row count returns only after the new link exists, since from here on the grid requests
  // data again.
  m_Spread.SetVirtualMaxRows(rows);
  Qlb_Delay(300, nullptr);
  if (!::IsWindow(self)) return;
  ActivateRow(rows);
  // The old row is taken again if it lies before the last one. With row 9 of 10 active and a
  // booking of two rows deleted, 8 rows remain and the last one stays active.
  if (remembered < rows) ActivateRow(remembered);
}
