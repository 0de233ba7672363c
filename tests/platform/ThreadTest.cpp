#include "platform/Thread.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include "platform/Clock.h"
#include "platform/ResourceExhausted.h"
#include "support/ChildRun.h"
#include "support/Raises.h"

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

// A user with no process of its own, so that a limit of one process leaves it
// none to spare: only the one that takes the limit.
constexpr uid_t kUnusedUid = 64213;

// With no thread to be had (here: a limit of one process for a user that
// already runs one), Start says so as the monitor's own lack of a resource,
// runs nothing and counts nothing: the process has no thread left to wait for.
TEST(Thread, StartWithoutAThreadToBeHadRaisesResourceExhaustedAndRunsNothing) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's own thread needs room under the limit";
#endif
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become a user with no process";
  const std::string said = testing::RunInChild([] {
    const rlimit one{1, 1};
    if (::setgid(kUnusedUid) != 0 || ::setuid(kUnusedUid) != 0 ||
        ::setrlimit(RLIMIT_NPROC, &one) != 0)
      ::_exit(3);
    Worker worker(nullptr);
    std::string result;
    try {
      worker.Start();
      result = "started";
    } catch (const EResourceExhausted& e) {
      result = e.what();
    }
    worker.WaitFor();  // returns at once: nothing was started
    return result + (WaitForAllThreads(std::chrono::milliseconds(0)) ? "; none left" : "; left");
  });
  EXPECT_EQ(said,
            "Faltam recursos do sistema (threads ou processos) ao monitor ao criar uma thread: "
            "Resource temporarily unavailable (EAGAIN).; none left");
}

}  // namespace
}  // namespace marvex::platform
