/*
 * Places a dialog from the caller's state record when it opens and writes its position back when
 * it is destroyed, so a record that is passed in must outlive the window.
 */
#include "QlbDlg.h"

#include "AppServices.h"

IMPLEMENT_DYNAMIC(QlbDlg, CDialog)
IMPLEMENT_DYNAMIC(QlbAppDlg, QlbDlg)

BEGIN_MESSAGE_MAP(QlbDlg, CDialog)
  ON_COMMAND(IDHELP, OnHelp)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

QlbDlg::QlbDlg(UINT dialogId, CWnd* parent, UINT helpId, long moduleId, QLBDLG_DLGINFO* dialogInfo, bool center)
    : CDialog(dialogId, parent), moduleId_(moduleId), dialogInfo_(dialogInfo), center_(center) {
  m_nIDHelp = helpId;
}

BOOL QlbDlg::OnInitDialog() {
  BOOL result = CDialog::OnInitDialog();
  RECT r;
  GetWindowRect(&r);
  // A kept position wins over centring. Width and height come from the current rectangle, so the
  // dialog moves without changing size.
  if (dialogInfo_ && (dialogInfo_->flags & QLBDLG_POSITION))
    MoveWindow(dialogInfo_->left, dialogInfo_->top, r.right - r.left, r.bottom - r.top);
  else if (center_ && GetOwner())
    CenterWindow();
  return result;
}

void QlbDlg::OnHelp() {
  // The help is the host's; a modal dialog lets the start through first.
  Qlb_AppModAllowLoad();
  Qlb_AppModLoad(QLB_HELP_MODULE, static_cast<intptr_t>(m_nIDHelp), moduleId_, false);
}

void QlbDlg::OnDestroy() {
  if (dialogInfo_) {
    RECT r;
    GetWindowRect(&r);
    dialogInfo_->left = r.left;
    dialogInfo_->top = r.top;
    dialogInfo_->flags |= QLBDLG_POSITION;
  }
  CDialog::OnDestroy();
}
