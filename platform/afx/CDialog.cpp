#include "CDialog.h"

#include <cstdio>

#include "DialogManager.h"
#include "ResourceChain.h"
#include "Transcript.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_pParentWnd(parent), templateId_(templateId) {}

BOOL CDialog::CreateFromTemplate(HWND owner) {
  const kiv::DialogTemplate* t = kiv::findDialogTemplate(static_cast<int>(templateId_));
  if (!t) {
    std::string text = "dialog " + std::to_string(templateId_) + " is in no attached library";
    std::fprintf(stderr, "%s\n", text.c_str());
    kiv::Transcript::instance().record("internal-error", {{"source", "CDialog"}, {"line", "0"}, {"text", text}});
    return FALSE;
  }
  const kiv::DialogUnits u = t->rect;
  const RECT r = kiv::dialogPixels(u.x, u.y, u.x + u.cx, u.y + u.cy);
  CREATESTRUCT cs{nullptr, nullptr, nullptr, owner, r.bottom - r.top, r.right - r.left, r.top, r.left,
                  static_cast<LONG>(t->style), t->caption.c_str(), "#32770", 0};
  if (!PreCreateWindow(cs)) return FALSE;
  return kiv::createDialog(*t, owner, nullptr, 0, kiv::attachOnCreate, this) != nullptr;
}

INT_PTR CDialog::DoModal() {
  HWND owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : ::GetActiveWindow();
  if (!CreateFromTemplate(owner)) return -1;
  return kiv::runModal(m_hWnd);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  templateId_ = templateId;
  if (!m_nIDHelp) m_nIDHelp = templateId;
  m_pParentWnd = parent;
  return CreateFromTemplate(parent ? parent->GetSafeHwnd() : ::GetActiveWindow());
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return OnInitDialog();
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }
