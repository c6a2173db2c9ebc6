#pragma once
// The frame of a document window: a top-level window holding one view. It
// shows the view's dialog id and the document's title, so a script and the
// transcript see a document window as they see a dialog. Closing it
// destroys the view, and the document with its last view, unless the
// document asks to stay (CDocument::CanCloseFrame).
#include "CWnd.h"

class CDocument;
class CView;

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
 public:
  // Makes the frame window and, inside it, a view of `viewClass` on
  // `document`; false when either cannot be made, and the document is then
  // gone with everything made for it.
  virtual BOOL LoadFrame(UINT resourceId, const CRuntimeClass* viewClass, CDocument* document);
  // Runs the view's initial update and shows the window.
  virtual void InitialUpdateFrame(CDocument* document, BOOL makeVisible = TRUE);

  CView* GetActiveView() const { return view_; }
  CDocument* GetActiveDocument() const;

 protected:
  void PostNcDestroy() override { delete this; }
  void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  CView* view_ = nullptr;
};

// A document window of the host: the host lists it in its window list, and
// activating it there sends it WM_MDIACTIVATE.
class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIChildWnd)
};
