#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "platform/Abandon.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;

// The descriptors this process has open now.
std::vector<std::string> OpenDescriptors() {
  std::vector<std::string> names;
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) return names;
  const std::string own = std::to_string(::dirfd(dir));  // the listing's own
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != ".." && name != own) names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// A pipe, closed with the object.
struct Pipe {
  Pipe() { EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0); }
  ~Pipe() {
    ::close(ends[0]);
    ::close(ends[1]);
  }
  int ends[2] = {-1, -1};
};

// The wait answers what poll answers, and 0 once abandoned, whether the flag
// was raised before the wait or during it; it fills in only the entries it
// was given, leaves no descriptor behind, and a stale EINTR left in errno by
// an earlier call does not make it wait again.
TEST(Abandon, PollAnswersAsPollDoesAndZeroOnceAbandoned) {
  Pipe idle, ready;
  ASSERT_EQ(::write(ready.ends[1], "x", 1), 1);
  const std::vector<std::string> before = OpenDescriptors();
  for (const bool withFlag : {false, true}) {
    SCOPED_TRACE(withFlag ? "with a flag" : "without a flag");
    SetThreadAbandonFlag(withFlag ? NewAbandonFlag() : nullptr);
    // One entry given; the one after it is the caller's and stays as it is.
    pollfd fds[2] = {{ready.ends[0], POLLIN, 0}, {-1, 0, 0x55}};
    EXPECT_EQ(PollAbandonable(fds, 1, 10000), 1);
    EXPECT_EQ(fds[0].revents, POLLIN);
    EXPECT_EQ(fds[1].revents, 0x55);

    fds[0] = {idle.ends[0], POLLIN, 0};
    errno = EINTR;
    const auto start = steady_clock::now();
    EXPECT_EQ(PollAbandonable(fds, 1, 30), 0);
    EXPECT_GE(steady_clock::now() - start, milliseconds(30));
    EXPECT_EQ(fds[0].revents, 0);
  }
  SetThreadAbandonFlag(nullptr);
  EXPECT_EQ(OpenDescriptors(), before);

  // A wait that cannot be made (more entries than the process may have
  // descriptors) answers -1 with the system's reason, flag or none.
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  const rlimit low{64, limit.rlim_max};
  std::vector<pollfd> many(100, pollfd{-1, 0, 0});
  for (const bool withFlag : {false, true}) {
    SCOPED_TRACE(withFlag ? "with a flag" : "without a flag");
    SetThreadAbandonFlag(withFlag ? NewAbandonFlag() : nullptr);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    errno = 0;
    const int answer = PollAbandonable(many.data(), many.size(), 0);
    const int error = errno;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(error, EINVAL);
  }
  SetThreadAbandonFlag(nullptr);
  EXPECT_EQ(OpenDescriptors(), before);

  // Raised before the wait: it answers 0 at once, even with data waiting.
  const AbandonFlag flag = NewAbandonFlag();
  SetThreadAbandonFlag(flag);
  flag->Raise();
  pollfd fds[2] = {{ready.ends[0], POLLIN, 0}, {-1, 0, 0x55}};
  EXPECT_EQ(PollAbandonable(fds, 1, 600000), 0);
  EXPECT_EQ(fds[1].revents, 0x55);
  fds[0] = {idle.ends[0], POLLIN, 0};
  EXPECT_EQ(PollAbandonable(fds, 1, -1), 0);
  SetThreadAbandonFlag(nullptr);
  EXPECT_EQ(OpenDescriptors(), before);

  // Raised during the wait, from another thread.
  const AbandonFlag later = NewAbandonFlag();
  auto waiting = std::async(std::launch::async, [&] {
    SetThreadAbandonFlag(later);
    pollfd idleFd{idle.ends[0], POLLIN, 0};
    return PollAbandonable(&idleFd, 1, -1);
  });
  ASSERT_TRUE(later->AwaitRegistered(1, seconds(10)));
  later->Raise();
  ASSERT_EQ(waiting.wait_for(seconds(10)), std::future_status::ready);
  EXPECT_EQ(waiting.get(), 0);
}

void NoteSignal(int) {}

// A signal the process catches interrupts the system's wait, not the
// caller's: the wait goes on to its time-out, with a flag or without, and
// signals that keep coming never stretch it past that time-out.
TEST(Abandon, ACaughtSignalDoesNotEndTheWait) {
  struct sigaction note {
  }, before{};
  note.sa_handler = NoteSignal;
  ASSERT_EQ(::sigaction(SIGUSR1, &note, &before), 0);
  Pipe idle;
  for (const bool withFlag : {false, true}) {
    SCOPED_TRACE(withFlag ? "with a flag" : "without a flag");
    const AbandonFlag flag = withFlag ? NewAbandonFlag() : nullptr;
    std::promise<pthread_t> waiter;
    auto waiting = std::async(std::launch::async, [&] {
      SetThreadAbandonFlag(flag);
      waiter.set_value(::pthread_self());
      pollfd fds{idle.ends[0], POLLIN, 0};
      const auto start = steady_clock::now();
      const int answer = PollAbandonable(&fds, 1, 300);
      return std::make_pair(answer, steady_clock::now() - start);
    });
    const pthread_t thread = waiter.get_future().get();
    if (flag) {
      ASSERT_TRUE(flag->AwaitRegistered(1, seconds(10)));
    }
    // Signals 20 ms apart for as long as the wait lasts (10 s at most).
    for (int i = 0; i < 500 && waiting.wait_for(milliseconds(20)) != std::future_status::ready; ++i)
      ::pthread_kill(thread, SIGUSR1);
    ASSERT_EQ(waiting.wait_for(seconds(10)), std::future_status::ready);
    const auto [answer, took] = waiting.get();
    EXPECT_EQ(answer, 0);
    EXPECT_GE(took, milliseconds(300));
    EXPECT_LT(took, seconds(5));
  }
  ::sigaction(SIGUSR1, &before, nullptr);
}

// A blocking step nested in another wakes only itself while it lasts; the
// outer step's wake is back once it ends, and none runs after its own end.
TEST(Abandon, ANestedStepWakesOnlyItselfAndTheOuterOneIsBackAfterwards) {
  for (const bool raiseInside : {true, false}) {
    SCOPED_TRACE(raiseInside ? "raised inside" : "raised after");
    const AbandonFlag flag = NewAbandonFlag();
    SetThreadAbandonFlag(flag);
    int outer = 0, inner = 0;
    {
      const AbandonWake outerWake([&] { ++outer; });
      {
        const AbandonWake innerWake([&] { ++inner; });
        if (raiseInside) flag->Raise();
      }
      if (!raiseInside) flag->Raise();
      EXPECT_EQ(outer, raiseInside ? 0 : 1);
      EXPECT_EQ(inner, raiseInside ? 1 : 0);
    }
    flag->Raise();  // again: no step is registered any more
    EXPECT_EQ(outer, raiseInside ? 0 : 1);
    EXPECT_EQ(inner, raiseInside ? 1 : 0);
    EXPECT_TRUE(ThreadAbandoned());
    // A step that starts once the flag is raised wakes at once.
    int late = 0;
    {
      const AbandonWake lateWake([&] { ++late; });
    }
    EXPECT_EQ(late, 1);
    SetThreadAbandonFlag(nullptr);
    EXPECT_FALSE(ThreadAbandoned());
  }
  // A thread without a flag registers nothing and is never abandoned.
  int none = 0;
  {
    const AbandonWake wake([&] { ++none; });
  }
  EXPECT_EQ(none, 0);
}

// AwaitRegistered counts every step registered so far: it answers once as
// many have, and not before.
TEST(Abandon, AwaitRegisteredCountsTheStepsSoFar) {
  const AbandonFlag flag = NewAbandonFlag();
  SetThreadAbandonFlag(flag);
  EXPECT_FALSE(flag->AwaitRegistered(1, milliseconds(0)));
  {
    const AbandonWake one([] {});
  }
  {
    const AbandonWake two([] {});
  }
  SetThreadAbandonFlag(nullptr);
  EXPECT_TRUE(flag->AwaitRegistered(2, milliseconds(0)));
  EXPECT_FALSE(flag->AwaitRegistered(3, milliseconds(0)));
}

}  // namespace
}  // namespace marvex::platform
