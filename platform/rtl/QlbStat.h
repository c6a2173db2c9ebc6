#pragma once
// The runtime's progress window: a text, the progress of a count, and a
// cancel button. It is modeless: the work goes on while it is shown, and a
// click on cancel takes effect at the next SetPos, Step or Delay, which let
// pending input through and then tell whether the person cancelled.
//
//   QlbStat stat(0, 1, 0);                       // no parent, cancel allowed, no count yet
//   if (!stat.Begin(10, text, set.GetRecordCount())) ...   // not opened: counts as cancelled
//   while (...) { if (!stat.SetPos(done)) break; ... }
//   stat.End();
#include <cstdint>
#include <memory>

#include "MessageStore.h"
#include "win_types.h"

class QlbStatWindow;

class QlbStat {
 public:
  explicit QlbStat(HWND parent = nullptr, bool cancelAllowed = true, long count = 0);
  ~QlbStat();
  QlbStat(const QlbStat&) = delete;
  QlbStat& operator=(const QlbStat&) = delete;

  // Shows the window (or, when it is shown, changes its text and count).
  // The kind is the caller's and kept as given. False when the window
  // cannot be shown; the work then counts as cancelled.
  bool Begin(int kind, const char* text, long count = 0);
  // The same with a message of a set (null: the common store) or an inline text.
  bool Open(QLB_MSG set, intptr_t message, long count = 0);
  void End();
  bool IsOpen() const;

  void SetText(const char* text);
  void SetCount(long count);
  // Lets pending input through, then shows the position; false once cancelled.
  bool SetPos(long position);
  bool Step(long by = 1);
  // Waits on the run's clock with the windows alive; false once cancelled.
  bool Delay(int ms);
  void EnableCancel(bool enable);
  bool IsCancelled() const { return cancelled_; }

  int GetKind() const { return kind_; }
  long GetPos() const { return position_; }
  HWND GetSafeHwnd() const;

 private:
  friend class QlbStatWindow;
  void showProgress();

  HWND parent_;
  bool cancelAllowed_;
  long count_;
  long position_ = 0;
  int kind_ = 0;
  bool cancelled_ = false;
  std::unique_ptr<QlbStatWindow> window_;
};
