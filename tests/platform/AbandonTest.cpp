#include "platform/Abandon.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "support/Pipe.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;

using testing::Pipe;

struct Poll {
  int ready;
  short revents;
};

// Polls the pipe's read end on a thread of its own, with or without an
// abandon flag in force (never raised); `tid` receives the thread's id.
std::future<Poll> PollOnThread(Pipe& pipe, bool withFlag, int timeoutMs, std::atomic<pid_t>& tid) {
  return std::async(std::launch::async, [&pipe, withFlag, timeoutMs, &tid] {
    if (withFlag) SetThreadAbandonFlag(NewAbandonFlag());
    tid = ::gettid();
    pollfd fd{pipe.ReadEnd(), POLLIN, 0};
    errno = EINTR;  // left over from an earlier call: no sign of an interrupted wait
    const int ready = PollAbandonable(&fd, 1, timeoutMs);
    SetThreadAbandonFlag(nullptr);
    return Poll{ready, fd.revents};
  });
}

// True once thread `tid` is blocked in poll(2) or ppoll(2), as the kernel
// tells; false when that does not happen within 5 s.
bool AwaitInPoll(pid_t tid) {
  const auto limit = steady_clock::now() + seconds(5);
  while (steady_clock::now() < limit) {
    std::ifstream syscall("/proc/self/task/" + std::to_string(tid) + "/syscall");
    std::string number;
    syscall >> number;
    if (number == "7" || number == "271") return true;
    std::this_thread::yield();
  }
  return false;
}

std::atomic<int> gSignals{0};

// A flag in force that nobody raises changes nothing: the poll waits for its
// descriptor or its time, however it is interrupted by a signal.
TEST(PollAbandonable, ASignalOrAnUnraisedFlagEndsNothing) {
  struct sigaction action {};
  struct sigaction previous {};
  action.sa_handler = [](int) { ++gSignals; };
  ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);
  for (const bool withFlag : {false, true}) {
    SCOPED_TRACE(withFlag ? "with a flag" : "without a flag");
    Pipe pipe;
    const auto before = steady_clock::now();
    std::atomic<pid_t> tid{0};
    const Poll timedOut = PollOnThread(pipe, withFlag, 100, tid).get();
    EXPECT_EQ(timedOut.ready, 0);
    EXPECT_GE(steady_clock::now() - before, milliseconds(100));

    tid = 0;
    auto waiting = PollOnThread(pipe, withFlag, 20000, tid);
    while (tid.load() == 0) std::this_thread::yield();
    ASSERT_TRUE(AwaitInPoll(tid));
    const int signals = gSignals;
    ASSERT_EQ(::tgkill(::getpid(), tid, SIGUSR1), 0);
    while (gSignals == signals) std::this_thread::yield();
    EXPECT_TRUE(AwaitInPoll(tid));  // back in the wait, not out of it
    pipe.Write();
    const Poll readable = waiting.get();
    EXPECT_EQ(readable.ready, 1);
    EXPECT_EQ(readable.revents, POLLIN);
  }
  ::sigaction(SIGUSR1, &previous, nullptr);
}

// Raising the flag ends the poll at once with 0, whatever time it had left.
TEST(PollAbandonable, RaisingTheFlagEndsThePollWithZero) {
  Pipe pipe;
  const AbandonFlag flag = NewAbandonFlag();
  auto waiting = std::async(std::launch::async, [&] {
    SetThreadAbandonFlag(flag);
    pollfd fd{pipe.ReadEnd(), POLLIN, 0};
    const int ready = PollAbandonable(&fd, 1, 20000);
    SetThreadAbandonFlag(nullptr);
    return ready;
  });
  ASSERT_TRUE(flag->AwaitRegistered(1, seconds(5)));
  flag->Raise();
  ASSERT_EQ(waiting.wait_for(seconds(5)), std::future_status::ready);
  EXPECT_EQ(waiting.get(), 0);
}

// Without a descriptor left for its wake-up, the wait is not made: -1 and the
// system's reason, as poll(2) answers a wait it cannot make.
TEST(PollAbandonable, WithoutADescriptorForItsWakeUpItAnswersMinusOneAndWhy) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's own checks need descriptors the test takes away";
#endif
  Pipe pipe;
  const int free = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(free, 0);
  ::close(free);
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  SetThreadAbandonFlag(NewAbandonFlag());
  rlimit none = before;
  none.rlim_cur = static_cast<rlim_t>(free);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
  pollfd fd{pipe.ReadEnd(), POLLIN, 0};
  const int ready = PollAbandonable(&fd, 1, 0);
  const int error = errno;
  ::setrlimit(RLIMIT_NOFILE, &before);
  SetThreadAbandonFlag(nullptr);
  EXPECT_EQ(ready, -1);
  EXPECT_EQ(error, EMFILE);
}

}  // namespace
}  // namespace marvex::platform
