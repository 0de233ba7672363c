#pragma once
// Ending a thread at once, without its end-of-life steps, is cooperative here:
// the thread carries an abandon state, every blocking step of the platform
// (waits, sleeps, HTTP transfers, reading a command's output) registers how to
// wake it, raising the state wakes the step in progress at once, and an
// abandoned thread writes nothing more to the log. Nothing polls the flag.

#include <poll.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace marvex::platform {

// Raised once, never cleared. Raise may come from any thread, any number of
// times; the owning thread registers its blocking steps one at a time.
class AbandonState {
 public:
  // Raises the flag and wakes the blocking step in progress, if any.
  void Raise();
  bool Raised() const { return raised_.load(); }

  // For tests, which must know that a thread's wait is under way before they
  // raise its flag: waits up to `limit` (real time) until `count` blocking
  // steps in all have registered on this flag; answers whether they have.
  [[nodiscard]] bool AwaitRegistered(int count, std::chrono::milliseconds limit);

 private:
  friend class AbandonWake;
  std::mutex mutex_;            // guards wake_ and registered_; held while wake_ runs
  std::function<void()> wake_;  // wakes the step in progress; empty between steps
  std::atomic<bool> raised_{false};
  int registered_ = 0;  // blocking steps registered so far, for AwaitRegistered
  std::condition_variable registeredChanged_;
};

using AbandonFlag = std::shared_ptr<AbandonState>;

// A new, clear flag.
AbandonFlag NewAbandonFlag();

// Makes `flag` the flag of the calling thread (an empty flag detaches it).
void SetThreadAbandonFlag(AbandonFlag flag);

// True once the calling thread's flag has been raised.
bool ThreadAbandoned();

// For the life of this object, raising the calling thread's flag runs `wake`
// on the raising thread, or here at once when the flag is raised already (a
// thread without a flag registers nothing). `wake` must be quick and must not
// take a lock that the calling thread holds while it creates or destroys this
// object; once the destructor returns, `wake` never runs again. A step nested
// in another wakes only itself, and the outer one's wake is back afterwards.
class AbandonWake {
 public:
  explicit AbandonWake(std::function<void()> wake);
  ~AbandonWake();
  AbandonWake(const AbandonWake&) = delete;
  AbandonWake& operator=(const AbandonWake&) = delete;

 private:
  AbandonFlag state_;
  std::function<void()> outer_;
};

// For a wait on `cv` under `lock`: for the life of this object, raising the
// calling thread's flag notifies `cv` with the lock's mutex taken, so that the
// wake cannot slip in between the waiter's check and its wait. Create and
// destroy it with `lock` held; it lets go of the lock meanwhile, as the wait
// itself would, so that a raise in progress cannot deadlock with it.
class AbandonWakesCondition {
 public:
  AbandonWakesCondition(std::unique_lock<std::mutex>& lock, std::condition_variable& cv);
  ~AbandonWakesCondition();
  AbandonWakesCondition(const AbandonWakesCondition&) = delete;
  AbandonWakesCondition& operator=(const AbandonWakesCondition&) = delete;

 private:
  std::unique_lock<std::mutex>& lock_;
  std::unique_ptr<AbandonWake> wake_;
};

// poll(2) on `fds` that the calling thread's abandon also ends: answers poll's
// count of ready descriptors (their revents filled in), 0 when `timeoutMs`
// passed (negative: no limit) or the thread is abandoned, -1 with errno when
// the wait could not be made.
[[nodiscard]] int PollAbandonable(pollfd* fds, nfds_t count, int timeoutMs);

}  // namespace marvex::platform
