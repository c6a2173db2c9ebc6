#pragma once
// The class library's document: the data behind one document window, shown
// by one or more views. It goes when its last view goes.
#include <vector>

#include "CCmdTarget.h"
#include "CString.h"

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument() = default;
  ~CDocument() override;

  // A new, empty document was made by its template; false refuses the window.
  virtual BOOL OnNewDocument() { return TRUE; }
  // Closes every view's frame; the document goes with the last of them.
  virtual void OnCloseDocument();
  // Asked when a person closes the frame; false keeps it open (a document
  // at work that first ends its work, and then closes the frame itself).
  virtual BOOL CanCloseFrame(CFrameWnd* frame) { return TRUE; }

  const CString& GetTitle() const { return title_; }
  virtual void SetTitle(LPCTSTR title) { title_ = title; }
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  void AddView(CView* view);
  void RemoveView(CView* view);
  const std::vector<CView*>& views() const { return views_; }

  CDocTemplate* m_pDocTemplate = nullptr;

 private:
  CString title_;
  std::vector<CView*> views_;
};
