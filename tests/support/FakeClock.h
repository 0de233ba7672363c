#pragma once
// A clock that moves only when the test says so. Put in force for the life of
// the object; waits on it end when the test advances past their deadline, and
// at once when the waiting thread is abandoned. Nothing here wakes up to look:
// moving the time wakes every wait in progress.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/Clock.h"
#include "platform/DateTime.h"

namespace marvex::testing {

class FakeClock final : public platform::Clock {
 public:
  // Starts at `start` (local time) and puts itself in force.
  explicit FakeClock(TDateTime start = EncodeDateTime(2026, 12, 11, 14, 5, 9));
  ~FakeClock() override;

  std::chrono::system_clock::time_point Now() override;
  std::chrono::steady_clock::time_point SteadyNow() override;
  bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
               platform::Milliseconds timeout, const std::function<bool()>& done) override;
  bool WaitReadable(int fd, platform::Milliseconds timeout) override;
  // Counted apart from the other waits (Waiters, WaitsStarted), which tell
  // the steps of the code under test: these are what a library's transfer
  // makes of its own, as many as its sockets need.
  void WaitWakeable(platform::Milliseconds timeout,
                    const std::function<void(platform::Milliseconds)>& wait,
                    const std::function<void()>& wake) override;

  void Advance(platform::Milliseconds step);
  void SetNow(TDateTime local);
  // Number of threads waiting on this clock right now.
  int Waiters() const { return waiters_.load(); }
  // Blocks (in real time, up to `limit`) until at least `count` threads wait.
  bool AwaitWaiters(int count, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Number of waits begun on this clock so far, and the time-out of the last.
  int WaitsStarted() const { return waitsStarted_.load(); }
  platform::Milliseconds LastTimeout() const {
    return platform::Milliseconds(lastTimeoutMs_.load());
  }
  // Blocks (in real time, up to `limit`) until `count` waits have begun.
  bool AwaitWaitsStarted(int count, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Blocks (in real time, up to `limit`) until a WaitWakeable of exactly
  // `timeout` is in progress.
  bool AwaitWakeableWait(platform::Milliseconds timeout,
                         std::chrono::milliseconds limit = std::chrono::seconds(10));

 private:
  using Wake = std::function<void()>;
  // A wait in progress, known for as long as it lasts so that moving the time
  // can wake it. Made and ended without the waiter's own lock held.
  class Registration;
  void Begin(const Wake* wake, platform::Milliseconds timeout, bool wakeable);
  void End(const Wake* wake);
  int64_t DeadlineAfter(platform::Milliseconds timeout) const;
  void TimeMoved();

  std::atomic<int64_t> nowMs_;  // since the Unix epoch
  std::atomic<int> waiters_{0};
  std::atomic<int> waitsStarted_{0};
  std::atomic<int64_t> lastTimeoutMs_{0};
  std::mutex mutex_;  // guards waits_; held while a wake runs
  std::condition_variable waitsChanged_;
  struct Waiting {
    const Wake* wake;
    bool wakeable;
    int64_t timeoutMs;
  };
  std::vector<Waiting> waits_;
};

}  // namespace marvex::testing
