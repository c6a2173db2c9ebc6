#pragma once
// The document of a payroll import window: the recordset over Primanota,
// and the window's say when a person closes it.
#include "CDocument.h"
#include "CFrameWnd.h"
#include "RecSet.h"

class Doc : public CDocument {
  DECLARE_DYNCREATE(Doc)
 public:
  RecSet m_RecSet;
  // While the window reads or imports, closing it ends that work first.
  BOOL CanCloseFrame(CFrameWnd* frame) override;
};

class ChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(ChildFrame)
};
