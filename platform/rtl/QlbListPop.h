#pragma once
// The runtime's list window: lines collected by a run (the accounts it
// created, the due items of a kind) shown under a heading, to be read and
// closed.
//
//   QlbListPop list(owner, heading, title);
//   list.AddElement("300100 Neues Konto");
//   list.Show(true, QLB_LISTPOP_DEFAULT, QLB_LISTPOP_DEFAULT, 0, 0);
#include <string>
#include <vector>

#include "win_types.h"

inline constexpr int QLB_LISTPOP_DEFAULT = -32768;  // the default position

class QlbListPop {
 public:
  QlbListPop() = default;
  QlbListPop(HWND owner, const char* text, const char* title) { Setup(owner, text, title); }

  // Owner window, the heading above the lines and the title (null: the product name).
  void Setup(HWND owner, const char* text, const char* title);
  void Reset() { lines_.clear(); }
  int AddElement(const char* line);
  int GetCount() const { return static_cast<int>(lines_.size()); }
  const std::vector<std::string>& Lines() const { return lines_; }

  // Shows the lines; with `modal` it returns when the person has closed the
  // window, else at once, leaving it open. x and y place the window (or
  // QLB_LISTPOP_DEFAULT), width and height 0 keep its size. A list without
  // lines shows nothing and gives false.
  bool Show(bool modal, int x = QLB_LISTPOP_DEFAULT, int y = QLB_LISTPOP_DEFAULT, int width = 0, int height = 0);
  // Closes a window shown without `modal`.
  void Close();

  ~QlbListPop();

 private:
  HWND owner_ = nullptr;
  std::string text_;
  std::string title_;
  std::vector<std::string> lines_;
  HWND open_ = nullptr;
};
