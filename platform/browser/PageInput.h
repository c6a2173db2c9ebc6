#pragma once
// What a person does on the page, as the server hands it to the
// user-interface thread: one queue, filled by the server's thread and taken
// by the desktop, which alone touches the window model.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace kiv::browser {

struct PageInput {
  enum class Kind { Step, Answer, Printer, Start, Edit };
  Kind kind = Kind::Step;
  // The step in the script's words, the answer's name, the host entry to
  // start, or the edited file's new text.
  std::string text;
  std::string window;  // the window the person acted in (a step)
  long number = 0;     // the printer's index (-1 cancels), the module to start, or 1 to save an edit
};

class PageInputQueue {
 public:
  void push(PageInput input);
  // The next input, waiting at most `wait` (forever when negative); none
  // when the time ran out or the queue was closed.
  std::optional<PageInput> take(std::chrono::milliseconds wait);
  // The server stops: nothing more comes, and every wait ends at once.
  void close();
  bool closed() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<PageInput> inputs_;
  bool closed_ = false;
};

}  // namespace kiv::browser
