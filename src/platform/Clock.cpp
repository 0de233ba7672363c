#include "platform/Clock.h"

#include <algorithm>
#include <atomic>

#include "platform/Abandon.h"

namespace marvex::platform {
namespace {

class RealClock final : public Clock {
 public:
  std::chrono::system_clock::time_point Now() override {
    return std::chrono::system_clock::now();
  }

  bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
               Milliseconds timeout, const std::function<bool()>& done) override {
    // A deadline decades away is as good as "never" and keeps the steady
    // clock's arithmetic far from overflow.
    constexpr Milliseconds kLongest = std::chrono::hours(24 * 365 * 10);
    if (timeout < Milliseconds::zero()) timeout = Milliseconds::zero();
    if (timeout > kLongest) timeout = kLongest;
    // Waits in slices so that an abandoned thread stops waiting promptly.
    constexpr Milliseconds kSlice(50);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done() && !ThreadAbandoned()) {
      const auto left = std::chrono::duration_cast<Milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left <= Milliseconds::zero()) break;
      cv.wait_for(lock, std::min(left, kSlice));
    }
    return done();
  }
};

std::atomic<Clock*> gClock{nullptr};

}  // namespace

Clock& SystemClock() {
  static RealClock clock;
  return clock;
}

Clock& CurrentClock() {
  Clock* clock = gClock.load();
  return clock ? *clock : SystemClock();
}

void SetClock(Clock* clock) { gClock.store(clock); }

void Sleep(Milliseconds duration) {
  std::mutex mutex;
  std::condition_variable cv;
  std::unique_lock lock(mutex);
  CurrentClock().WaitFor(lock, cv, duration, [] { return false; });
}

void Event::Set() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  cv_.notify_all();
}

void Event::Reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

bool Event::IsSet() {
  std::lock_guard lock(mutex_);
  return set_;
}

bool Event::WaitFor(Milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return CurrentClock().WaitFor(lock, cv_, timeout, [this] { return set_; });
}

}  // namespace marvex::platform
