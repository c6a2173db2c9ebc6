/*
 * Keeps the placeholder frame out of sight and refuses to close it during a run. OK and Cancel of
 * its view share one handler.
 */
#include "DesignerDoc.h"

#include "FLSel.h"
#include "Resources.h"

IMPLEMENT_DYNCREATE(DesignerDoc, CDocument)
IMPLEMENT_DYNCREATE(ChildFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(RecView, QlbTabRecView)

BEGIN_MESSAGE_MAP(ChildFrame, CMDIChildWnd)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL ChildFrame::PreCreateWindow(CREATESTRUCT& cs) {
  // A height of 80 at -100 ends at -20, above the visible area, and without WS_VISIBLE the frame
  // is not shown on creation.
  cs.cy = 80;
  cs.y = -100;
  cs.style &= ~static_cast<LONG>(WS_VISIBLE);
  return CMDIChildWnd::PreCreateWindow(cs);
}

// While the designer runs, its placeholder stays: the run says so.
void ChildFrame::OnClose() {
  if (Qlb_FLPrintIsActive(true)) return;
  CMDIChildWnd::OnClose();
}

BEGIN_MESSAGE_MAP(RecView, QlbTabRecView)
  ON_BN_CLICKED(IDOK, OnButton)
  ON_BN_CLICKED(IDCANCEL, OnButton)
END_MESSAGE_MAP()

RecView::RecView() : QlbTabRecView(IDD_PLACEHOLDER) {}
