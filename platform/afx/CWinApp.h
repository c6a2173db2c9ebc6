#pragma once
// The application as the modules see it: it keeps the document templates
// they hand over (AddDocTemplate) and the document windows open on them.
// There is one, in the class library, for every library of the process.
#include <vector>

#include "CDocTemplate.h"

class CWinApp : public CCmdTarget {
 public:
  void AddDocTemplate(CDocTemplate* docTemplate);
  // The template at this address, when it is one that was added; null otherwise.
  CDocTemplate* FindDocTemplate(const void* address) const;
  // Document windows open on any template.
  int OpenDocumentCount() const;
  // Closes every document window (the end of a run that stopped).
  void CloseAllDocuments();

 private:
  std::vector<CDocTemplate*> templates_;
};

CWinApp* AfxGetApp();
