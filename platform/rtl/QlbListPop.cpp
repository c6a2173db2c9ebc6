/*
 * Shows the collected lines in a dialog, either modally from the stack or as a modeless window on
 * the heap that deletes itself once destroyed. QlbListPop remembers only the handle of the
 * modeless window, and closes it before showing another and in its destructor.
 */
#include "QlbListPop.h"

#include "AfxWin.h"
#include "AppServices.h"
#include "RuntimeDialogs.h"

namespace {

class ListWindow : public CDialog {
 public:
  ListWindow(const QlbListPop& list, const std::string& text, const std::string& title, int x, int y, int width,
             int height)
      : CDialog(QLB_LISTPOP_DIALOG), list_(list), text_(text), title_(title), x_(x), y_(y), width_(width),
        height_(height) {}

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetWindowText(title_.empty() ? Qlb_AppVerInfo()->productName : title_.c_str());
    SetDlgItemText(QLB_LISTPOP_TEXT, text_.c_str());
    auto* lines = static_cast<CListBox*>(GetDlgItem(QLB_LISTPOP_LIST));
    // The lines are handed over once, when the window opens; elements added later do not appear in
    // it.
    for (const std::string& line : list_.Lines()) lines->AddString(line.c_str());
    RECT r;
    GetWindowRect(&r);
    int width = width_ > 0 ? width_ : r.right - r.left, height = height_ > 0 ? height_ : r.bottom - r.top;
    // Each coordinate falls back on its own, so x can be given while y keeps the dialog's
    // position.
    MoveWindow(x_ != QLB_LISTPOP_DEFAULT ? x_ : r.left, y_ != QLB_LISTPOP_DEFAULT ? y_ : r.top, width, height);
    return TRUE;
  }

  // A modeless list window goes when closed; the object goes with it.
  void OnOK() override { finish(); }
  void OnCancel() override { finish(); }
  void PostNcDestroy() override {
    // The modal window lives on the stack of Show and must not be deleted here.
    if (!modal_) delete this;
  }

 public:
  // Must be set to false before Create, as it decides how the window closes and who frees it.
  bool modal_ = true;

 private:
  void finish() {
    if (modal_) EndDialog(IDOK);
    else DestroyWindow();
  }

  // A reference, so the list must outlive the window; text and title are copies.
  const QlbListPop& list_;
  std::string text_, title_;
  int x_, y_, width_, height_;
};

}  // namespace

void QlbListPop::Setup(HWND owner, const char* text, const char* title) {
  owner_ = owner;
  text_ = text ? text : "";
  title_ = title ? title : "";
}

int QlbListPop::AddElement(const char* line) {
  lines_.emplace_back(line ? line : "");
  return GetCount() - 1;
}

bool QlbListPop::Show(bool modal, int x, int y, int width, int height) {
  // Checked before Close, so an empty list leaves a window that is already open alone.
  if (lines_.empty()) return false;
  Close();
  if (modal) {
    ListWindow window(*this, text_, title_, x, y, width, height);
    window.m_pParentWnd = CWnd::FromHandle(owner_);
    return window.DoModal() != -1;
  }
  auto* window = new ListWindow(*this, text_, title_, x, y, width, height);
  window->modal_ = false;
  if (!window->Create(QLB_LISTPOP_DIALOG, CWnd::FromHandle(owner_))) {
    delete window;
    return false;
  }
  window->ShowWindow(SW_SHOW);
  open_ = window->m_hWnd;
  return true;
}

void QlbListPop::Close() {
  // The person may have closed the window already, so the kept handle is tested before use.
  if (IsWindow(open_)) DestroyWindow(open_);
  open_ = nullptr;
}

QlbListPop::~QlbListPop() { Close(); }
