#include "CDocTemplate.h"

#include <algorithm>

#include "CDocument.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {
kiv::DocumentTitleSource titleSource = nullptr;
}

void kiv::setDocumentTitleSource(DocumentTitleSource source) { titleSource = source; }

CDocTemplate::CDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : resourceId_(resourceId), documentClass_(documentClass), frameClass_(frameClass), viewClass_(viewClass) {}

CDocTemplate::~CDocTemplate() {
  for (CDocument* document : documents_) document->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::OpenDocumentFile(LPCTSTR, BOOL makeVisible) {
  CObject* made = documentClass_ ? documentClass_->CreateObject() : nullptr;
  CDocument* document = made ? dynamic_cast<CDocument*>(made) : nullptr;
  if (!document) {
    delete made;
    return nullptr;
  }
  document->m_pDocTemplate = this;
  documents_.push_back(document);
  if (titleSource) document->SetTitle(titleSource(resourceId_).c_str());
  if (!document->OnNewDocument()) {
    delete document;
    return nullptr;
  }
  made = frameClass_ ? frameClass_->CreateObject() : nullptr;
  CFrameWnd* frame = made ? dynamic_cast<CFrameWnd*>(made) : nullptr;
  if (!frame) {
    delete made;
    delete document;
    return nullptr;
  }
  if (!frame->LoadFrame(resourceId_, viewClass_, document)) {
    // The frame's window, if it was made, has taken the frame with it.
    if (!frame->GetSafeHwnd()) delete frame;
    return nullptr;
  }
  frame->InitialUpdateFrame(document, makeVisible);
  return document;
}

void CDocTemplate::RemoveDocument(CDocument* document) {
  documents_.erase(std::remove(documents_.begin(), documents_.end(), document), documents_.end());
}
