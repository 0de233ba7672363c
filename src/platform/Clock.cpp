#include "platform/Clock.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "platform/Abandon.h"

namespace marvex::platform {
namespace {

// A deadline decades away is as good as "never" and keeps the steady clock's
// arithmetic far from overflow.
constexpr Milliseconds kLongest = std::chrono::hours(24 * 365 * 10);

Milliseconds Clamped(Milliseconds timeout) {
  return std::clamp(timeout, Milliseconds::zero(), kLongest);
}

class RealClock final : public Clock {
 public:
  std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }

  std::chrono::steady_clock::time_point SteadyNow() override {
    return std::chrono::steady_clock::now();
  }

  bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
               Milliseconds timeout, const std::function<bool()>& done) override {
    const auto deadline = std::chrono::steady_clock::now() + Clamped(timeout);
    const AbandonWakesCondition wake(lock, cv);
    cv.wait_until(lock, deadline, [&] { return done() || ThreadAbandoned(); });
    return done();
  }

  bool WaitReadable(int fd, Milliseconds timeout) override {
    // poll counts in int milliseconds: a longer wait is cut into the longest
    // it takes, which only the rare wait of weeks ever meets.
    constexpr Milliseconds kPollLongest(std::numeric_limits<int>::max());
    const auto deadline = std::chrono::steady_clock::now() + Clamped(timeout);
    for (;;) {
      const auto left =
          std::chrono::ceil<Milliseconds>(deadline - std::chrono::steady_clock::now());
      const auto span = std::clamp(left, Milliseconds::zero(), kPollLongest);
      pollfd watched{fd, POLLIN, 0};
      const int ready = PollAbandonable(&watched, 1, static_cast<int>(span.count()));
      if (ready != 0 || left <= kPollLongest || ThreadAbandoned()) return ready > 0;
    }
  }

  // The machine's time is the caller's own: its wait measures the time-out.
  void WaitWakeable(Milliseconds timeout, const std::function<void(Milliseconds)>& wait,
                    const std::function<void()>&) override {
    wait(Clamped(timeout));
  }
};

std::atomic<Clock*> gClock{nullptr};

}  // namespace

Clock& SystemClock() {
  // Never destroyed: a thread still running when the program ends may be
  // inside one of its waits.
  static RealClock& clock = *new RealClock;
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

// Notified with the mutex held: a waiter that sees the event set may free it
// at once, so no notification may reach it afterwards.
void Event::Set() {
  std::lock_guard lock(mutex_);
  set_ = true;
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

void Event::Wait() {
  std::unique_lock lock(mutex_);
  const AbandonWakesCondition abandon(lock, cv_);
  cv_.wait(lock, [this] { return set_ || ThreadAbandoned(); });
}

}  // namespace marvex::platform
