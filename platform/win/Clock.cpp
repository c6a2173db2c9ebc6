#include "Clock.h"

#include <chrono>

namespace kiv {

namespace {
int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Clock& Clock::instance() {
  static Clock clock;
  return clock;
}

Clock::Clock() : realStart_(steadyMs()) {}

int64_t Clock::now() const { return virtual_ ? virtualNow_ : steadyMs() - realStart_; }

void Clock::useVirtualTime() {
  if (virtual_) return;
  virtualNow_ = now();
  virtual_ = true;
}

void Clock::useRealTime() {
  if (!virtual_) return;
  // Time goes on from where the virtual clock stood, so it never runs backwards.
  realStart_ = steadyMs() - virtualNow_;
  virtual_ = false;
}

void Clock::moveTo(int64_t time) {
  if (virtual_ && time > virtualNow_) virtualNow_ = time;
}

}  // namespace kiv
