#include "QlbTabRecView.h"

#include "CFrameWnd.h"
#include "Desktop.h"
#include "Toolbar.h"

IMPLEMENT_DYNAMIC(QlbTabRecView, CFormView)

void QlbTabRecView::Close() {
  // Posted, so that a tool's handler that closes the window returns into a
  // view that is still there.
  if (HWND frame = ::GetParent(m_hWnd)) ::PostMessage(frame, WM_CLOSE, 0, 0);
}

BOOL QlbTabRecView::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == kiv::toolbar::kToolClicked && lParam) {
    OnTool(LOWORD(wParam));
    return TRUE;
  }
  return CFormView::OnCommand(wParam, lParam);
}

void Qlb_AppHelp(long context, int command) { kiv::desktop().showHelp(context, command); }
