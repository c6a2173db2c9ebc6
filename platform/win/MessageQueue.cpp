/*
 * Holds the message queue and the timers and drives both. Posted messages wait in queue until a
 * pump sends them to their windows, and timers run when Clock reaches their due time. pumpPending
 * does one bounded round, runModalLoop repeats until its condition holds, and advanceTime lets a
 * span of real or virtual time pass. In all of them posted messages go ahead of timers.
 */
#include "MessageQueue.h"

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

#include "Clock.h"
#include "Desktop.h"
#include "Window.h"

namespace kiv {

namespace {

std::deque<MSG> queue;

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  int64_t interval;
  int64_t due;
  TIMERPROC proc;
};
std::vector<Timer> timers;
UINT_PTR nextThreadTimerId = 0x7FFF0000;

// Windows never fires a timer more often than every 10 ms; an interval of 0
// would otherwise fire without end while virtual time stands still.
constexpr int64_t kMinimumInterval = 10;

DWORD tick() { return static_cast<DWORD>(Clock::instance().now()); }

bool dispatchOne() {
  if (queue.empty()) return false;
  // Copied and removed before dispatch, because the handler may post, discard or pump messages
  // itself.
  MSG msg = queue.front();
  queue.pop_front();
  DispatchMessage(&msg);
  return true;
}

// On equal due times the timer registered first wins. The pointer is good only until the timers
// vector changes.
Timer* earliestTimer() {
  Timer* first = nullptr;
  for (Timer& t : timers)
    if (!first || t.due < first->due) first = &t;
  return first;
}

bool fireDueTimer() {
  Timer* t = earliestTimer();
  int64_t now = Clock::instance().now();
  if (!t || t->due > now) return false;
  // Rescheduled from now, before the handler runs, so missed periods are not made up: with
  // interval 100 and due 1000, firing at 1350 sets the next due time to 1450.
  t->due = now + t->interval;
  Timer fired = *t;  // the handler may kill or reset the timer
  if (fired.proc) fired.proc(fired.hwnd, WM_TIMER, fired.id, tick());
  else SendMessage(fired.hwnd, WM_TIMER, fired.id, 0);
  return true;
}

}  // namespace

bool pumpPending() {
  bool any = false;
  // The count is taken beforehand, so handlers that keep posting cannot hold this loop for ever.
  // The second check is needed because a handler may empty the queue.
  for (size_t pending = queue.size(); pending > 0 && !queue.empty(); --pending) any = dispatchOne() || any;
  // Each timer that is due fires once, as a WM_TIMER waits behind posted messages.
  for (size_t due = timers.size(); due > 0 && fireDueTimer(); --due) any = true;
  return any;
}

void runModalLoop(const std::function<bool()>& finished) {
  // The condition is tested before each message or timer, so nothing more is dispatched once it
  // holds.
  while (!finished()) {
    if (dispatchOne()) continue;
    if (fireDueTimer()) continue;
    desktop().waitForInput(GetActiveWindow());
  }
}

void advanceTime(int64_t ms) {
  Clock& clock = Clock::instance();
  int64_t target = clock.now() + std::max<int64_t>(ms, 0);
  if (!clock.isVirtual()) {
    while (clock.now() < target) {
      pumpPending();
      // Sleeps at most 10 ms at a time, so that messages and timers are served during the wait.
      int64_t wait = std::min<int64_t>(target - clock.now(), 10);
      if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    pumpPending();
    return;
  }
  for (;;) {
    while (dispatchOne()) {
    }
    Timer* t = earliestTimer();
    if (!t || t->due > target) break;
    // Virtual time jumps from timer to timer. Advancing 250 ms from 0 with a 100 ms timer stops at
    // 100 and 200, then goes on to 250, and handlers see their own due time on the clock.
    clock.moveTo(t->due);
    fireDueTimer();
  }
  clock.moveTo(target);
  pumpPending();
}

void delay(int ms) {
  pumpPending();
  desktop().poll(GetActiveWindow());
  pumpPending();
  if (ms > 0) advanceTime(ms);
}

int64_t untilNextTimer() {
  Timer* t = earliestTimer();
  if (!t) return -1;
  // An overdue timer gives 0, which keeps -1 free to mean that there is no timer.
  return std::max<int64_t>(t->due - Clock::instance().now(), 0);
}

// Drops both messages and timers, so that neither is later delivered to this window handle.
void discardMessagesFor(HWND hwnd) {
  queue.erase(std::remove_if(queue.begin(), queue.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
              queue.end());
  timers.erase(std::remove_if(timers.begin(), timers.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
               timers.end());
}

}  // namespace kiv

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !kiv::window(hwnd)) return FALSE;
  kiv::queue.push_back(MSG{hwnd, message, wParam, lParam, kiv::tick()});
  return TRUE;
}

void PostQuitMessage(int exitCode) { kiv::queue.push_back(MSG{nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0, kiv::tick()}); }

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  for (auto it = kiv::queue.begin(); it != kiv::queue.end(); ++it) {
    // A null hwnd accepts messages for any window; otherwise those of its child windows count too.
    if (hwnd && it->hwnd != hwnd && !IsChild(hwnd, it->hwnd)) continue;
    // The range applies unless both ends are 0. Skipped messages keep their place in the queue.
    if ((first || last) && (it->message < first || it->message > last)) continue;
    if (msg) *msg = *it;
    if (remove & PM_REMOVE) kiv::queue.erase(it);
    return TRUE;
  }
  return FALSE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !kiv::window(hwnd)) return 0;
  // Without a window the caller's id is ignored and a fresh one is returned, which KillTimer then
  // needs.
  if (!hwnd) id = kiv::nextThreadTimerId++;
  int64_t interval = std::max<int64_t>(elapse, kiv::kMinimumInterval);
  int64_t due = kiv::Clock::instance().now() + interval;
  for (kiv::Timer& t : kiv::timers) {
    // Setting an existing window timer again restarts its period instead of adding a second one.
    if (t.hwnd == hwnd && t.id == id) {
      t.interval = interval;
      t.due = due;
      t.proc = proc;
      return hwnd ? id : t.id;
    }
  }
  kiv::timers.push_back(kiv::Timer{hwnd, id, interval, due, proc});
  return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& timers = kiv::timers;
  auto it = std::find_if(timers.begin(), timers.end(), [&](const kiv::Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}

DWORD GetTickCount() { return kiv::tick(); }
