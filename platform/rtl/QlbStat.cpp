/*
 * Shows a modeless progress window while work runs in the same thread. Begin creates the window or
 * reuses an open one, SetPos and Step write the position, and Qlb_Delay inside them lets a click
 * on cancel arrive. The click sets cancelled_ in the owner, and the work learns of it from the
 * next return value. End destroys the window, also from the destructor.
 */
#include "QlbStat.h"

#include <string>

#include "AppServices.h"
#include "QlbDelay.h"
#include "QlbDlg.h"
#include "RuntimeDialogs.h"

class QlbStatWindow : public CDialog {
 public:
  explicit QlbStatWindow(QlbStat& owner) : owner_(owner) {}

 protected:
  // Cancel (the button, Escape, the close box) stops the work; the window
  // stays until the work ends it.
  void OnCancel() override {
    // The flag is tested here because Escape and the close box do not depend on the disabled
    // button.
    if (owner_.cancelAllowed_) owner_.cancelled_ = true;
  }
  // Empty, so that Enter does not close the window while the work runs.
  void OnOK() override {}

 private:
  QlbStat& owner_;
};

QlbStat::QlbStat(HWND parent, bool cancelAllowed, long count)
    : parent_(parent), cancelAllowed_(cancelAllowed), count_(count) {}

QlbStat::~QlbStat() { End(); }

bool QlbStat::Begin(int kind, const char* text, long count) {
  kind_ = kind;
  count_ = count;
  position_ = 0;
  // Only a new window clears cancelled_; Begin on an open one keeps an earlier cancel.
  if (!window_) {
    cancelled_ = false;
    auto window = std::make_unique<QlbStatWindow>(*this);
    if (!window->Create(QLB_STAT_DIALOG, CWnd::FromHandle(parent_ ? parent_ : ::GetActiveWindow()))) {
      cancelled_ = true;
      return false;
    }
    window_ = std::move(window);
    window_->SetWindowText(Qlb_AppVerInfo()->productName);
    EnableCancel(cancelAllowed_);
    window_->ShowWindow(SW_SHOW);
  }
  SetText(text);
  showProgress();
  return true;
}

bool QlbStat::Open(QLB_MSG set, intptr_t message, long count) {
  char text[QLB_MSG_BUFSIZE];
  Qlb_MsgHGet(set, message, text, sizeof text);
  return Begin(kind_, text, count);
}

void QlbStat::End() {
  if (window_ && window_->m_hWnd) window_->DestroyWindow();
  window_.reset();
}

bool QlbStat::IsOpen() const { return window_ && window_->m_hWnd; }

HWND QlbStat::GetSafeHwnd() const { return IsOpen() ? window_->m_hWnd : nullptr; }

void QlbStat::SetText(const char* text) {
  if (IsOpen()) window_->SetDlgItemText(QLB_STAT_TEXT, text ? text : "");
}

void QlbStat::SetCount(long count) {
  count_ = count;
  showProgress();
}

void QlbStat::showProgress() {
  if (!IsOpen()) return;
  std::string text;
  // Position 3 of 10 shows "3 von 10"; without a count the line is empty.
  if (count_ > 0) text = std::to_string(position_) + " von " + std::to_string(count_);
  window_->SetDlgItemText(QLB_STAT_PROGRESS, text.c_str());
}

bool QlbStat::SetPos(long position) {
  position_ = position;
  showProgress();
  Qlb_Delay(0, nullptr);
  return !cancelled_;
}

bool QlbStat::Step(long by) { return SetPos(position_ + by); }

bool QlbStat::Delay(int ms) {
  Qlb_Delay(ms, GetSafeHwnd());
  return !cancelled_;
}

void QlbStat::EnableCancel(bool enable) {
  cancelAllowed_ = enable;
  if (IsOpen())
    if (CWnd* cancel = window_->GetDlgItem(IDCANCEL)) cancel->EnableWindow(enable);
}
