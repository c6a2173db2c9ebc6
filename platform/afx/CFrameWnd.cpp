/*
 * Builds a document window in steps: a view object, the frame window, then the view's own window
 * inside it. LoadFrame has to come first, since it sets view_; the initial update and the closing
 * question go through that pointer and are skipped while it is null.
 */
#include "CFrameWnd.h"

#include "CDocument.h"
#include "CView.h"
#include "Window.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

void CFrameWnd::OnClose() {
  CDocument* document = GetActiveDocument();
  if (document && !document->CanCloseFrame(this)) return;
  Default();
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, const CRuntimeClass* viewClass, CDocument* document) {
  CObject* made = viewClass ? viewClass->CreateObject() : nullptr;
  CView* view = made ? dynamic_cast<CView*>(made) : nullptr;
  if (!view) {
    // The document has no view to go with yet, so it is deleted here directly, along with an
    // object that turned out not to be a CView.
    delete made;
    delete document;
    return FALSE;
  }
  // From here the view holds the document: it goes with the view.
  document->AddView(view);
  DWORD exStyle = IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) ? WS_EX_MDICHILD : 0;
  if (!CreateEx(exStyle, "KivFrame", document->GetTitle(), WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, nullptr, nullptr)) {
    delete view;
    return FALSE;
  }
  if (!view->CreateView(this, resourceId)) {
    // This leads to PostNcDestroy, which deletes the frame, so no member may be touched
    // afterwards.
    DestroyWindow();
    return FALSE;
  }
  view_ = view;
  // The frame takes the view's size where its PreCreateWindow left none.
  RECT frame, inner;
  GetWindowRect(&frame);
  view->GetWindowRect(&inner);
  // Width and height are decided separately: a frame from 0 to 0 around a view 400 wide becomes
  // 400 wide.
  int width = frame.right > frame.left ? frame.right - frame.left : inner.right - inner.left;
  int height = frame.bottom > frame.top ? frame.bottom - frame.top : inner.bottom - inner.top;
  MoveWindow(frame.left, frame.top, width, height, FALSE);
  if (auto* form = dynamic_cast<CFormView*>(view)) m_hWnd->resourceId = static_cast<int>(form->GetTemplateId());
  return TRUE;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible) {
  if (view_) view_->OnInitialUpdate();
  if (makeVisible && ::IsWindow(m_hWnd)) {
    ShowWindow(SW_SHOW);
    ::SetActiveWindow(m_hWnd);
  }
}

CDocument* CFrameWnd::GetActiveDocument() const { return view_ ? view_->GetDocument() : nullptr; }
