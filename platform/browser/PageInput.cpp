/*
 * Hands input from one thread to another through a mutex-guarded queue; pushing or closing wakes a
 * waiting taker.
 */
#include "PageInput.h"

namespace kiv::browser {

void PageInputQueue::push(PageInput input) {
  {
    std::lock_guard lock(mutex_);
    // After a close, input is dropped silently.
    if (closed_) return;
    inputs_.push_back(std::move(input));
  }
  arrived_.notify_one();
}

std::optional<PageInput> PageInputQueue::take(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  auto ready = [&] { return closed_ || !inputs_.empty(); };
  if (wait.count() < 0) arrived_.wait(lock, ready);
  else arrived_.wait_for(lock, wait, ready);
  // A timeout and a close both end here, since close empties the queue.
  if (inputs_.empty()) return std::nullopt;
  PageInput input = std::move(inputs_.front());
  inputs_.pop_front();
  return input;
}

void PageInputQueue::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    inputs_.clear();
  }
  arrived_.notify_all();
}

bool PageInputQueue::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

}  // namespace kiv::browser
