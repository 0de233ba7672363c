#include "support/FakeClock.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Abandon.h"

namespace marvex::testing {

using namespace std::chrono;

class FakeClock::Registration {
 public:
  Registration(FakeClock& clock, Wake wake, platform::Milliseconds timeout, bool wakeable = false)
      : clock_(clock), wake_(std::move(wake)) {
    clock_.Begin(&wake_, timeout, wakeable);
  }
  ~Registration() { clock_.End(&wake_); }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

 private:
  FakeClock& clock_;
  const Wake wake_;
};

FakeClock::FakeClock(TDateTime start)
    : nowMs_(duration_cast<milliseconds>(ToTimePoint(start).time_since_epoch()).count()) {
  platform::SetClock(this);
}

FakeClock::~FakeClock() { platform::SetClock(nullptr); }

system_clock::time_point FakeClock::Now() {
  return system_clock::time_point(milliseconds(nowMs_.load()));
}

steady_clock::time_point FakeClock::SteadyNow() {
  return steady_clock::time_point(milliseconds(nowMs_.load()));
}

int64_t FakeClock::DeadlineAfter(platform::Milliseconds timeout) const {
  const int64_t now = nowMs_.load();
  return now + std::clamp<int64_t>(timeout.count(), 0, std::numeric_limits<int64_t>::max() - now);
}

bool FakeClock::WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                        platform::Milliseconds timeout, const std::function<bool()>& done) {
  const int64_t deadline = DeadlineAfter(timeout);
  std::mutex* mutex = lock.mutex();
  lock.unlock();
  {
    const Registration registration(
        *this,
        [mutex, &cv] {
          std::lock_guard held(*mutex);
          cv.notify_all();
        },
        timeout);
    lock.lock();
    {
      const platform::AbandonWakesCondition abandon(lock, cv);
      cv.wait(lock,
              [&] { return done() || platform::ThreadAbandoned() || nowMs_.load() >= deadline; });
    }
    lock.unlock();
  }
  lock.lock();
  return done();
}

bool FakeClock::WaitReadable(int fd, platform::Milliseconds timeout) {
  const int64_t deadline = DeadlineAfter(timeout);
  const int moved = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (moved < 0) return false;
  bool ready = false;
  {
    const Registration registration(
        *this,
        [moved] {
          const std::uint64_t one = 1;
          [[maybe_unused]] const ssize_t n = ::write(moved, &one, sizeof one);
        },
        timeout);
    for (;;) {
      const bool over = nowMs_.load() >= deadline || platform::ThreadAbandoned();
      pollfd watched[] = {{fd, POLLIN, 0}, {moved, POLLIN, 0}};
      const int count = platform::PollAbandonable(watched, 2, over ? 0 : -1);
      if (count > 0 && watched[0].revents != 0) {
        ready = true;
        break;
      }
      if (over || count < 0) break;
      std::uint64_t times = 0;
      [[maybe_unused]] const ssize_t n = ::read(moved, &times, sizeof times);
    }
  }
  ::close(moved);
  return ready;
}

// Registered before the time is looked at: time moved after that look wakes
// the wait, even before it blocks.
void FakeClock::WaitWakeable(platform::Milliseconds timeout,
                             const std::function<void(platform::Milliseconds)>& wait,
                             const std::function<void()>& wake) {
  const int64_t deadline = DeadlineAfter(timeout);
  const Registration registration(*this, wake, timeout, true);
  // The real time given is only a bound on the caller's wait; the wake ends it.
  wait(nowMs_.load() >= deadline ? platform::Milliseconds::zero() : hours(1));
}

void FakeClock::Begin(const Wake* wake, platform::Milliseconds timeout, bool wakeable) {
  std::lock_guard held(mutex_);
  waits_.push_back({wake, wakeable, timeout.count()});
  if (!wakeable) {
    lastTimeoutMs_ = timeout.count();
    ++waiters_;
    ++waitsStarted_;
  }
  waitsChanged_.notify_all();
}

void FakeClock::End(const Wake* wake) {
  std::lock_guard held(mutex_);
  const auto it =
      std::find_if(waits_.begin(), waits_.end(), [&](const Waiting& w) { return w.wake == wake; });
  if (!it->wakeable) --waiters_;
  waits_.erase(it);
  waitsChanged_.notify_all();
}

void FakeClock::TimeMoved() {
  std::lock_guard held(mutex_);
  for (const Waiting& waiting : waits_) (*waiting.wake)();
}

void FakeClock::Advance(platform::Milliseconds step) {
  nowMs_ += step.count();
  TimeMoved();
}

void FakeClock::SetNow(TDateTime local) {
  nowMs_ = duration_cast<milliseconds>(ToTimePoint(local).time_since_epoch()).count();
  TimeMoved();
}

bool FakeClock::AwaitWaiters(int count, milliseconds limit) {
  std::unique_lock held(mutex_);
  return waitsChanged_.wait_for(held, limit, [&] { return waiters_.load() >= count; });
}

bool FakeClock::AwaitWakeableWait(platform::Milliseconds timeout, milliseconds limit) {
  std::unique_lock held(mutex_);
  return waitsChanged_.wait_for(held, limit, [&] {
    return std::any_of(waits_.begin(), waits_.end(), [&](const Waiting& w) {
      return w.wakeable && w.timeoutMs == timeout.count();
    });
  });
}

bool FakeClock::AwaitWaitsStarted(int count, milliseconds limit) {
  std::unique_lock held(mutex_);
  return waitsChanged_.wait_for(held, limit, [&] { return waitsStarted_.load() >= count; });
}

}  // namespace marvex::testing
