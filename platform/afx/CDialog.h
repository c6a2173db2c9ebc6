#pragma once
// The class library's dialog: made from a template of the resource chain,
// run modally (DoModal) or modeless (Create).
//
// DoModal: the template is looked up, PreCreateWindow may refuse the window
// (DoModal then returns -1 and nothing is shown), the dialog window and its
// controls are made, OnInitDialog runs, the dialog is shown and its modal
// loop runs; what OnInitDialog posted is handled once the dialog is shown.
// Enter clicks the default button (OnOK for IDOK), Escape sends IDCANCEL (OnCancel).
#include "CWnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);

  virtual INT_PTR DoModal();
  // A modeless dialog, shown when its template says so; the caller runs the loop.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  void EndDialog(int result);

  void SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
  DWORD GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }
  void NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, 0); }
  void PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, 0); }
  void GotoDlgCtrl(CWnd* control) { SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->GetSafeHwnd()), 1); }

  UINT m_nIDHelp = 0;      // the template id, and the help context unless set otherwise
  CWnd* m_pParentWnd = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Makes the window of the template; false when there is no such template,
  // the window was refused, or it could not be made.
  BOOL CreateFromTemplate(HWND owner);

  DECLARE_MESSAGE_MAP()

 private:
  UINT templateId_ = 0;
};
