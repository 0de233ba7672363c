#include "support/FakeClock.h"

#include <algorithm>
#include <thread>

#include "platform/Abandon.h"

namespace marvex::testing {

using namespace std::chrono;

FakeClock::FakeClock(TDateTime start)
    : nowMs_(duration_cast<milliseconds>(ToTimePoint(start).time_since_epoch()).count()) {
  platform::SetClock(this);
}

FakeClock::~FakeClock() { platform::SetClock(nullptr); }

system_clock::time_point FakeClock::Now() {
  return system_clock::time_point(milliseconds(nowMs_.load()));
}

bool FakeClock::WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                        platform::Milliseconds timeout, const std::function<bool()>& done) {
  const int64_t deadline = nowMs_.load() + std::max<int64_t>(timeout.count(), 0);
  lastTimeoutMs_ = timeout.count();
  ++waiters_;
  ++waitsStarted_;
  // Polls in short real-time slices: the test moves time from another thread
  // and has no handle on this waiter's condition variable.
  while (!done() && !platform::ThreadAbandoned() && nowMs_.load() < deadline) cv.wait_for(lock, milliseconds(1));
  --waiters_;
  return done();
}

void FakeClock::Advance(platform::Milliseconds step) { nowMs_ += step.count(); }

void FakeClock::SetNow(TDateTime local) {
  nowMs_ = duration_cast<milliseconds>(ToTimePoint(local).time_since_epoch()).count();
}

bool FakeClock::AwaitWaiters(int count, milliseconds limit) {
  const auto until = steady_clock::now() + limit;
  while (waiters_.load() < count) {
    if (steady_clock::now() > until) return false;
    std::this_thread::sleep_for(milliseconds(1));
  }
  return true;
}

bool FakeClock::AwaitWaitsStarted(int count, milliseconds limit) {
  const auto until = steady_clock::now() + limit;
  while (waitsStarted_.load() < count) {
    if (steady_clock::now() > until) return false;
    std::this_thread::sleep_for(milliseconds(1));
  }
  return true;
}

}  // namespace marvex::testing
