#pragma once
// Worker threads in the manner of the family's platform: a body (Execute)
// that watches a terminated flag, a notification when termination is asked,
// objects that free themselves when their body ends, and ending a thread at
// once (Abandon) without its end-of-life steps.

#include <atomic>
#include <chrono>

#include "platform/Abandon.h"

namespace marvex::platform {

class Thread {
 public:
  Thread();
  virtual ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Begins Execute on a new thread. Call once, after construction completes.
  // When the system has no thread to give (EAGAIN: a limit on threads,
  // processes or memory for its stack) raises EResourceExhausted and runs
  // nothing; the object is then neither started nor freed by itself.
  void Start();

  // Asks the body to end: sets the terminated flag, then calls TerminatedSet.
  void Terminate();
  bool Terminated() const { return terminated_.load(); }

  // When set before Start, the object deletes itself once its body ends;
  // nobody may touch it after that.
  void SetFreeOnTerminate(bool value) { freeOnTerminate_ = value; }

  // Ends the thread at once, without waiting: every blocking step of the body
  // returns early and the thread writes nothing more. A self-freeing object
  // is still freed (its destructor then writes nothing either).
  void Abandon();
  // The flag that Abandon raises; holding it lets a caller abandon the thread
  // later without touching an object that may have freed itself.
  AbandonFlag AbandonHandle() const { return abandon_; }

  // Blocks until the body has ended (not for self-freeing objects).
  void WaitFor();

 protected:
  virtual void Execute() = 0;
  virtual void TerminatedSet() {}

 private:
  void Run();

  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  bool freeOnTerminate_ = false;
  bool started_ = false;
  AbandonFlag abandon_;
};

// Waits up to `limit` for every platform thread of the process to end;
// answers whether they all did.
[[nodiscard]] bool WaitForAllThreads(std::chrono::milliseconds limit);

}  // namespace marvex::platform
