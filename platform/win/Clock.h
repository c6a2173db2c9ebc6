#pragma once
// The one clock of a run. Timers, delays and GetTickCount read it. A normal
// run follows real time; a scripted run or a test switches to a virtual clock
// that only moves when told, so that a timer of 10,000 ms costs no real time.
#include <cstdint>

namespace kiv {

class Clock {
 public:
  static Clock& instance();

  // Milliseconds since the clock was started (or set virtual).
  int64_t now() const;

  // Virtual: the time stands still at its present value until advanced.
  void useVirtualTime();
  void useRealTime();
  bool isVirtual() const { return virtual_; }

  // Moves a virtual clock forward to `time`; a real clock ignores it.
  void moveTo(int64_t time);

 private:
  Clock();
  bool virtual_ = false;
  int64_t virtualNow_ = 0;
  int64_t realStart_ = 0;
};

}  // namespace kiv
