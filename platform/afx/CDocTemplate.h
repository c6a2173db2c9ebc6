#pragma once
// Document templates: what a document window is made of (the document, frame
// and view classes, and the resource id), and the documents open on it. A
// window module makes its template once and hands it to the host, which
// opens a document window from it (CWinApp).
#include <string>
#include <vector>

#include "CCmdTarget.h"

class CDocument;

namespace kiv {
// The title of a new document of the template with this resource id; the
// host names it after its module. Empty without a source.
using DocumentTitleSource = std::string (*)(UINT resourceId);
void setDocumentTitleSource(DocumentTitleSource source);
}  // namespace kiv

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)
 public:
  ~CDocTemplate() override;

  // Opens a new document window; null when it cannot be made (the document
  // refused, or the frame or view could not be created).
  virtual CDocument* OpenDocumentFile(LPCTSTR pathName, BOOL makeVisible = TRUE);
  void RemoveDocument(CDocument* document);
  const std::vector<CDocument*>& documents() const { return documents_; }
  UINT GetResourceId() const { return resourceId_; }

 protected:
  CDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);

 private:
  UINT resourceId_;
  CRuntimeClass* documentClass_;
  CRuntimeClass* frameClass_;
  CRuntimeClass* viewClass_;
  std::vector<CDocument*> documents_;
};

// A template of which several documents can be open at once, each in its own window.
class CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)
 public:
  CMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                    CRuntimeClass* viewClass)
      : CDocTemplate(resourceId, documentClass, frameClass, viewClass) {}
};
