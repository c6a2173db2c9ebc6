/*
 * Keeps a list of document templates without duplicates, held by pointer, and counts or closes the
 * documents open on them.
 */
#include "CWinApp.h"

#include <algorithm>

#include "CDocument.h"

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
  if (docTemplate && !FindDocTemplate(docTemplate)) templates_.push_back(docTemplate);
}

// Compares addresses only, so the pointer asked about is not dereferenced.
CDocTemplate* CWinApp::FindDocTemplate(const void* address) const {
  auto it = std::find(templates_.begin(), templates_.end(), address);
  return it == templates_.end() ? nullptr : *it;
}

int CWinApp::OpenDocumentCount() const {
  size_t count = 0;
  for (const CDocTemplate* t : templates_) count += t->documents().size();
  return static_cast<int>(count);
}

void CWinApp::CloseAllDocuments() {
  for (CDocTemplate* t : templates_) {
    // A copy, so the loop stays valid even if closing a document changes the template's own list.
    std::vector<CDocument*> open = t->documents();
    for (CDocument* document : open) document->OnCloseDocument();
  }
}

CWinApp* AfxGetApp() {
  static CWinApp app;
  return &app;
}
