#pragma once
// The document of a list window: the recordset over Primanota.
#include "CDocument.h"
#include "CFrameWnd.h"
#include "PrimSet.h"

class EntrylistDoc : public CDocument {
  DECLARE_DYNCREATE(EntrylistDoc)
 public:
  PrimSet m_PrimSet;
};

class ChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(ChildFrame)
};
