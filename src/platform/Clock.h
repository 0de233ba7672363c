#pragma once
// The platform clock: every "now", sleep and wait of the system goes through
// it, so that tests can replace it and move time themselves. Waits block until
// something happens (the condition, the time-out, the thread's abandon); none
// wakes up in between to look.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace marvex::platform {

using Milliseconds = std::chrono::milliseconds;

class Clock {
 public:
  virtual ~Clock() = default;

  // The current moment.
  virtual std::chrono::system_clock::time_point Now() = 0;

  // A moment to measure lengths of time from: it never jumps when the
  // machine's date is set, as Now() may.
  virtual std::chrono::steady_clock::time_point SteadyNow() = 0;

  // Waits on `cv` with `lock` held until `done()` is true or `timeout` has
  // passed on this clock, or the calling thread is abandoned; answers `done()`.
  // Negative timeouts wait not at all.
  // The caller notifies `cv` with the lock's mutex held, or after changing
  // what `done` reads under it.
  virtual bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
                       Milliseconds timeout, const std::function<bool()>& done) = 0;

  // Waits until `fd` can be read (or is hung up), `timeout` has passed on
  // this clock, or the calling thread is abandoned; answers whether `fd` is
  // ready. Negative timeouts wait not at all.
  virtual bool WaitReadable(int fd, Milliseconds timeout) = 0;

  // Runs `wait`, the caller's own wait on something this clock cannot see (a
  // library's sockets), so that it ends by `timeout` on this clock at the
  // latest. `wait` blocks for at most the real time it is given, or until
  // `wake` is called (from any thread; a call made before it blocks still
  // ends it), or until whatever else the caller watches happens, its
  // thread's abandon included. It may end early: the caller looks at the
  // time again and waits anew.
  virtual void WaitWakeable(Milliseconds timeout, const std::function<void(Milliseconds)>& wait,
                            const std::function<void()>& wake) = 0;
};

// The real clock of the machine.
Clock& SystemClock();

// The clock in force: the one given to SetClock, else the system clock.
Clock& CurrentClock();

// Puts `clock` in force (nullptr restores the system clock). The caller keeps
// it alive for as long as it is in force.
void SetClock(Clock* clock);

// Sleeps for `duration` on the clock in force; an abandon ends it at once.
void Sleep(Milliseconds duration);

// A manual-reset event: Set wakes every waiter and stays set until Reset.
class Event {
 public:
  void Set();
  void Reset();
  bool IsSet();
  // Waits up to `timeout` on the clock in force; true when the event was set.
  bool WaitFor(Milliseconds timeout);
  // Waits, with no time limit and no timed wake-up, until the event is set
  // or the calling thread is abandoned.
  void Wait();

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool set_ = false;
};

}  // namespace marvex::platform
