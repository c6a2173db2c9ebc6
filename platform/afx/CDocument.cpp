#include "CDocument.h"

#include <algorithm>

#include "CDocTemplate.h"
#include "CView.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument() {
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::AddView(CView* view) {
  views_.push_back(view);
  view->m_pDocument = this;
}

// The last view leaving ends the document, as closing its last window does.
void CDocument::RemoveView(CView* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
  view->m_pDocument = nullptr;
  if (views_.empty()) delete this;
}

void CDocument::OnCloseDocument() {
  std::vector<HWND> frames;
  for (CView* view : views_)
    if (HWND frame = ::GetParent(view->GetSafeHwnd())) frames.push_back(frame);
  // Each frame takes its view, and the last view this document.
  for (HWND frame : frames)
    if (::IsWindow(frame)) ::DestroyWindow(frame);
}
