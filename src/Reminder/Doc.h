#pragma once
// The document of the reminder window: it keeps no data and saves nothing;
// its batch recordset is the view's recordset, never opened.
#include "CDocument.h"
#include "CFrameWnd.h"
#include "Sets.h"

class Doc : public CDocument {
  DECLARE_DYNCREATE(Doc)
 public:
  StapelSet m_StapelSet;
};

class ChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(ChildFrame)
};
