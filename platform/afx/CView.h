#pragma once
// Views of a document: a window inside a document window's frame. CFormView
// is a view made from a dialog template, its controls and data exchange as
// in a dialog.
#include "CWnd.h"

class CDocument;
class CFrameWnd;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  ~CView() override;
  CDocument* GetDocument() const { return m_pDocument; }
  CFrameWnd* GetParentFrame() const;

  // Makes the view's window inside its frame; false when it cannot be
  // made, and the view is then gone.
  virtual BOOL CreateView(CFrameWnd* frame, UINT id) = 0;
  // The document is ready and the window exists: fill the view.
  virtual void OnInitialUpdate() {}

  CDocument* m_pDocument = nullptr;

 protected:
  CView() = default;
  void PostNcDestroy() override { delete this; }
};

class CFormView : public CView {
  DECLARE_DYNAMIC(CFormView)
 public:
  UINT GetTemplateId() const { return templateId_; }
  BOOL CreateView(CFrameWnd* frame, UINT id) override;
  void OnInitialUpdate() override;

 protected:
  explicit CFormView(UINT templateId) : templateId_(templateId) {}

 private:
  UINT templateId_;
};
