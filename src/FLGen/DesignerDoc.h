#pragma once
// The placeholder document window of a designer run: it stands in the
// host's window list for the designer while it runs.
#include "CDocument.h"
#include "CFrameWnd.h"
#include "QlbTabRecView.h"

class DesignerDoc : public CDocument {
  DECLARE_DYNCREATE(DesignerDoc)
};

class ChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(ChildFrame)
 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnClose();
  DECLARE_MESSAGE_MAP()
};

class RecView : public QlbTabRecView {
  DECLARE_DYNCREATE(RecView)
 public:
  RecView();

 protected:
  void OnButton() { OnToolClose(); }
  DECLARE_MESSAGE_MAP()
};
