/*
 * Declares a dialog whose grid asks for its rows through an event, with a recordset held by the
 * dialog as the source. The row taken is handed back through the pointer given to the constructor,
 * so that structure has to outlive the dialog.
 */
#pragma once
// 28054: the standard bookings in a grid; a double click or OK takes the row.
#include <array>

#include "BuchTxtSet.h"
#include "CSpreadSheet.h"
#include "EventSink.h"
#include "ChartbaseTypes.h"
#include "Gridlink.h"
#include "QlbDlg.h"

class DlgStdBuchung : public QlbDlg {
 public:
  explicit DlgStdBuchung(CHARTBASE_STDBUCH* result);
  ~DlgStdBuchung() override;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnDestroy();
  void OnQueryData(long row, long rowsNeeded, long* rowsLoaded, short direction, bool* atTop, bool* atBottom);
  void OnDblClick(long col, long row);
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  bool openSet();
  bool takeRow(long row);

  CSpreadSheet m_Spread;
  BuchTxtSet m_Set;
  std::array<GRIDLINK_DATAFLD, 5> m_Fields;
  Gridlink* m_pLink;
  long m_nRows;
  CHARTBASE_STDBUCH* m_pResult;
};
