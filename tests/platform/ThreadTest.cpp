#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/Clock.h"

namespace marvex::platform {
namespace {

class Worker : public Thread {
 public:
  explicit Worker(std::atomic<int>* destroyed) : destroyed_(destroyed) {}
  ~Worker() override {
    if (destroyed_) ++*destroyed_;
  }
  Event wake;
  std::atomic<int> cycles{0};
  std::atomic<bool> abandonedSeen{false};
  std::atomic<bool> ended{false};

 protected:
  void Execute() override {
    while (!Terminated()) {
      ++cycles;
      if (wake.WaitFor(std::chrono::hours(1))) break;
      if (ThreadAbandoned()) {
        abandonedSeen = true;
        return;
      }
    }
    ended = true;
  }
  void TerminatedSet() override { wake.Set(); }

 private:
  std::atomic<int>* destroyed_;
};

TEST(Thread, TerminateSignalsTheWaitAndEndsTheBody) {
  Worker worker(nullptr);
  worker.Start();
  while (worker.cycles.load() == 0) std::this_thread::yield();
  worker.Terminate();  // ends the hour-long wait at once
  worker.WaitFor();
  EXPECT_EQ(worker.cycles.load(), 1);
}

// WaitFor returns once the body has ended, not before; on a thread never
// started it returns at once.
TEST(Thread, WaitForReturnsOnlyOnceTheBodyHasEnded) {
  Worker idle(nullptr);
  idle.WaitFor();

  Worker worker(nullptr);
  worker.Start();
  while (worker.cycles.load() == 0) std::this_thread::yield();
  std::thread ending([&] { worker.Terminate(); });
  worker.WaitFor();
  EXPECT_TRUE(worker.ended.load());
  ending.join();
}

TEST(Thread, AbandonedSelfFreeingThreadUnwindsAndFreesItself) {
  std::atomic<int> destroyed{0};
  auto* worker = new Worker(&destroyed);
  worker->SetFreeOnTerminate(true);
  const AbandonFlag flag = worker->AbandonHandle();
  worker->Start();
  flag->Raise();  // the object may be gone from here on
  EXPECT_TRUE(WaitForAllThreads(std::chrono::seconds(5)));
  EXPECT_EQ(destroyed.load(), 1);
}

}  // namespace
}  // namespace marvex::platform
