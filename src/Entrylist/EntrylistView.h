/*
 * Declares a view that works on a recordset owned by its document and keeps its own sets for
 * deleting. The grid's events reach it through the event sink map and the toolbar through OnTool.
 */
#pragma once
// The list window's view: the read-only grid over Primanota in booking
// order, and the delete of the booking in the active row.
#include <vector>

#include "Chartbase.h"
#include "EventSink.h"
#include "CSpreadSheet.h"
#include "Gridlink.h"
#include "KivBuch.h"
#include "QlbTabRecView.h"

// A forward declaration is enough here, as the view holds only a pointer.
class PrimSet;

class EntrylistView : public QlbTabRecView {
  DECLARE_DYNCREATE(EntrylistView)
 public:
  EntrylistView();
  void OnInitialUpdate() override;
  BOOL OnTool(UINT toolId) override;

 protected:
  void OnDestroy();
  void OnQueryData(long row, long rowsNeeded, long* rowsLoaded, short direction, bool* atTop, bool* atBottom);
  void OnDblClick(long col, long row);
  void OnKeyDown(short* keyCode, short shift);

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  long CountRows();
  void ActivateRow(long row);
  void DeleteBooking();
  bool OpenBookingSets();
  void CloseBookingSets();
  void Rebuild();

  CSpreadSheet m_Spread;
  // Owned by the view: deleted in OnDestroy and replaced in Rebuild.
  Gridlink* m_pLink = nullptr;
  std::vector<GRIDLINK_DATAFLD> m_Fields;
  // Belongs to the document and is set in OnInitialUpdate; the view never deletes it.
  PrimSet* m_pSet = nullptr;
  Chartbase m_Chartbase;
  KivBPPrimRecSet m_BPPrim;
  KivBPKundenSet m_BPKunden;
  KivBPLieferantenSet m_BPLieferanten;
  KivBPSachkontSet m_BPSachkont;
  KivBPRechnun1Set m_BPRechnun1;
  KivBPBeRech1Set m_BPBeRech1;
};
