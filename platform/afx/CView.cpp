#include "CView.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "DialogManager.h"
#include "ResourceChain.h"

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CFormView, CView)

CView::~CView() {
  if (m_pDocument) m_pDocument->RemoveView(this);
}

CFrameWnd* CView::GetParentFrame() const {
  CWnd* parent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
  return parent && parent->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(parent) : nullptr;
}

// The view is the template's dialog without its frame, filling the document
// window, which takes the template's caption and size.
BOOL CFormView::CreateView(CFrameWnd* frame, UINT) {
  const kiv::DialogTemplate* t = kiv::findDialogTemplate(static_cast<int>(templateId_));
  CREATESTRUCT cs{};
  if (!t || !PreCreateWindow(cs)) {
    delete this;
    return FALSE;
  }
  kiv::DialogTemplate inner = *t;
  inner.rect = {0, 0, t->rect.cx, t->rect.cy};
  inner.style = (t->style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)) | WS_CHILD | WS_VISIBLE;
  // A window that was made and went again has taken the view with it.
  return kiv::createDialog(inner, frame->GetSafeHwnd(), nullptr, 0, kiv::attachOnCreate, this) != nullptr;
}

void CFormView::OnInitialUpdate() { UpdateData(FALSE); }
