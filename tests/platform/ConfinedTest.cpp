#include "platform/Confined.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>
#include <vector>

#include "platform/Abandon.h"
#include "support/ChildRun.h"
#include "support/TempDir.h"
#include "support/X11Session.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;
using End = ConfinedResult::End;

const ConfinedAccount kNobody{testing::DesktopUid(), testing::DesktopGid()};

// The report of a run that must not fail; one that does fails the test.
ConfinedResult Ran(Result<ConfinedResult> run) {
  if (!run.Ok()) {
    ADD_FAILURE() << "the confined run failed: " << run.Why();
    return ConfinedResult{ConfinedResult::End::kAnswered, "falhou: " + run.Why()};
  }
  return std::move(run).Value();
}

// A listening socket of this process, to be reached (or not) from the child.
class Listener {
 public:
  Listener(int family, const std::string& abstractName = "") {
    fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (family == AF_INET) {
      inet_.sin_family = AF_INET;
      inet_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      socklen_t size = sizeof inet_;
      ::bind(fd_, reinterpret_cast<sockaddr*>(&inet_), size);
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&inet_), &size);
    } else {
      unix_.sun_family = AF_UNIX;
      std::memcpy(unix_.sun_path + 1, abstractName.data(), abstractName.size());
      unixSize_ = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + abstractName.size());
      ::bind(fd_, reinterpret_cast<sockaddr*>(&unix_), unixSize_);
    }
    ::listen(fd_, 4);
  }
  ~Listener() { ::close(fd_); }

  // "reached" when a connection from the calling process gets through.
  std::string Reach() const {
    const bool inet = inet_.sin_family == AF_INET;
    const int fd = ::socket(inet ? AF_INET : AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int status = inet ? ::connect(fd, reinterpret_cast<const sockaddr*>(&inet_), sizeof inet_)
                            : ::connect(fd, reinterpret_cast<const sockaddr*>(&unix_), unixSize_);
    ::close(fd);
    return status == 0 ? "reached" : "unreachable";
  }

 private:
  int fd_ = -1;
  sockaddr_in inet_{};
  sockaddr_un unix_{};
  socklen_t unixSize_ = 0;
};

TEST(ConfinedTest, TheBodyRunsAsTheAccountAndReachesNoNetwork) {
  const Listener loopback(AF_INET);
  const Listener abstract(AF_UNIX, "marvex-confinado-" + std::to_string(::getpid()));
  ASSERT_EQ(loopback.Reach(), "reached");
  ASSERT_EQ(abstract.Reach(), "reached");
  const ConfinedResult result = Ran(RunConfined(kNobody, seconds(10), [&] {
    uid_t r, e, s;
    gid_t gr, ge, gs;
    ::getresuid(&r, &e, &s);
    ::getresgid(&gr, &ge, &gs);
    gid_t groups[8];
    const int count = ::getgroups(8, groups);
    return std::to_string(r) + " " + std::to_string(e) + " " + std::to_string(s) + " " +
           std::to_string(gr) + " " + std::to_string(ge) + " " + std::to_string(gs) + " " +
           std::to_string(count) + " " + loopback.Reach() + " " + abstract.Reach();
  }));
  ASSERT_EQ(result.end, End::kAnswered) << result.answer;
  const std::string u = std::to_string(kNobody.uid), g = std::to_string(kNobody.gid);
  EXPECT_EQ(result.answer,
            u + " " + u + " " + u + " " + g + " " + g + " " + g + " 1 unreachable unreachable");
}

// True while process `pid` runs (a zombie has ended).
bool Runs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const size_t close = line.rfind(')');
  return close != std::string::npos && line.size() > close + 2 && line[close + 2] != 'Z';
}

// The child that never answers is ended at the limit, with what it started.
TEST(ConfinedTest, TheLimitEndsTheChildAndEverythingItStarted) {
  testing::TempDir dir;
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  const std::string pidFile = (dir.path() / "ids").string();
  const auto start = steady_clock::now();
  const ConfinedResult result = Ran(RunConfined(kNobody, milliseconds(700), [&] {
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      for (;;) ::pause();
    }
    std::ofstream(pidFile) << ::getpid() << " " << grandchild;
    for (;;) ::pause();
    return std::string();
  }));
  const auto took = steady_clock::now() - start;
  EXPECT_EQ(result.end, End::kTimeLimit);
  EXPECT_GE(took, milliseconds(700));
  EXPECT_LT(took, seconds(15));  // ended at the limit, not by the body, however loaded
  pid_t child = 0, grandchild = 0;
  std::ifstream(pidFile) >> child >> grandchild;
  ASSERT_GT(grandchild, 0);
  // The child was reaped before the call returned: no zombie is left.
  EXPECT_NE(::kill(child, 0), 0) << "the child was not reaped";
  // SIGKILL is delivered at once, but the end of a process takes a moment:
  // its pidfd turns readable when it has ended.
  const int ended = static_cast<int>(::syscall(SYS_pidfd_open, grandchild, 0));
  if (ended >= 0) {
    pollfd watched{ended, POLLIN, 0};
    ::poll(&watched, 1, 30000);
    ::close(ended);
  }
  EXPECT_FALSE(Runs(grandchild)) << "a process the child started still runs";
}

// The descriptors open in the calling process, in order.
std::string OpenDescriptors() {
  std::string open;
  for (int fd = 0; fd < 1024; ++fd)
    if (::fcntl(fd, F_GETFD) != -1) open += std::to_string(fd) + " ";
  return open;
}

// The child keeps none of the caller's descriptors but the standard three
// (and its own answer); the caller keeps none of the child's.
TEST(ConfinedTest, TheChildHoldsNoneOfTheCallersDescriptors) {
  int secret[2];
  ASSERT_EQ(::pipe(secret), 0);
  // Descriptors of the caller on both sides of the child's answer: the two
  // freed here are the ones the call takes for it.
  int around[5];
  for (int& fd : around) fd = ::dup(secret[0]);
  ::close(around[1]);
  ::close(around[3]);
  const std::string before = OpenDescriptors();
  const ConfinedResult result = Ran(RunConfined(kNobody, seconds(10), [&] {
    return std::to_string(::fcntl(secret[0], F_GETFD)) + " " +
           std::to_string(::fcntl(secret[1], F_GETFD)) + " | " + OpenDescriptors();
  }));
  EXPECT_EQ(OpenDescriptors(), before);
  for (const int fd : {secret[0], secret[1], around[0], around[2], around[4]}) ::close(fd);
  EXPECT_EQ(result.answer.substr(0, 14), "-1 -1 | 0 1 2 ") << result.answer;
  // The answer's own descriptor, and nothing more.
  EXPECT_EQ(std::count(result.answer.begin(), result.answer.end(), ' '), 7) << result.answer;
}

// However much the child says, the caller keeps its first 64 KiB (and at
// most one read more).
TEST(ConfinedTest, ALongAnswerIsCutAtItsFirst64KiB) {
  const ConfinedResult result =
      Ran(RunConfined(kNobody, seconds(10), [] { return std::string(1 << 20, 'x'); }));
  EXPECT_EQ(result.end, End::kAnswered);
  EXPECT_GE(result.answer.size(), 64u * 1024 - 1);
  EXPECT_LE(result.answer.size(), 64u * 1024 - 1 + 4095);
  EXPECT_EQ(result.answer.find_first_not_of('x'), std::string::npos);
}

TEST(ConfinedTest, RootIsNeverTheAccountAndAFailingBodyIsReported) {
  // Neither root's user nor root's group.
  for (const ConfinedAccount& account :
       {ConfinedAccount{0, 0}, ConfinedAccount{kNobody.uid, 0}, ConfinedAccount{0, kNobody.gid}}) {
    bool ran = false;
    const Result<ConfinedResult> root = RunConfined(account, seconds(5), [&] {
      ran = true;
      return std::string("x");
    });
    EXPECT_FALSE(root.Ok()) << account.uid << ":" << account.gid;
    EXPECT_EQ(root.Why(), "a conta de execução não pode ser a do root");
    EXPECT_FALSE(ran);
  }

  const struct {
    std::function<std::string()> body;
    std::string answer;
  } failures[] = {
      {[]() -> std::string { throw std::runtime_error("falhou aqui"); }, "falhou aqui"},
      {[]() -> std::string { throw 42; }, "falha desconhecida"},
      {[]() -> std::string { _exit(0); }, "o processo auxiliar terminou sem resposta"},
  };
  for (const auto& f : failures) {
    const Result<ConfinedResult> failed = RunConfined(kNobody, seconds(5), f.body);
    EXPECT_FALSE(failed.Ok()) << f.answer;
    EXPECT_EQ(failed.Why(), f.answer);
  }
}

// Runs RunConfined in a child of the test that lacks capability `cap`, and
// answers the child's result as "<end> <answer>", or "falhou: <why>".
std::string RunConfinedWithout(int cap) {
  return testing::RunInChild([cap] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2] = {};
    if (::syscall(SYS_capget, &header, caps) != 0) _exit(1);
    caps[cap / 32].effective &= ~(1u << (cap % 32));
    caps[cap / 32].permitted &= ~(1u << (cap % 32));
    if (::syscall(SYS_capset, &header, caps) != 0) _exit(1);
    const Result<ConfinedResult> result =
        RunConfined(kNobody, seconds(10), [] { return std::string("o corpo rodou"); });
    if (!result.Ok()) return "falhou: " + result.Why();
    return std::to_string(static_cast<int>(result.Value().end)) + " " + result.Value().answer;
  });
}

// A child that cannot drop a right says which one and runs nothing.
TEST(ConfinedTest, AChildThatCannotBeConfinedRunsNothing) {
  const std::string failed = "falhou: ";
  const std::string denied = std::string(": ") + std::strerror(EPERM);
  EXPECT_EQ(RunConfinedWithout(CAP_SYS_ADMIN), failed + "unshare(CLONE_NEWNET)" + denied);
  EXPECT_EQ(RunConfinedWithout(CAP_SETGID), failed + "setgroups" + denied);
  EXPECT_EQ(RunConfinedWithout(CAP_SETUID), failed + "setresuid" + denied);
}

// The child goes with the process that made it, even one killed outright.
TEST(ConfinedTest, TheChildEndsWithItsCaller) {
  testing::TempDir dir;
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  const std::string fifo = (dir.path() / "pid").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(fifo.c_str(), 0666), 0);
  const pid_t caller = ::fork();
  if (caller == 0) {
    // Ended from outside: nobody reads what it answers.
    static_cast<void>(RunConfined(kNobody, seconds(60), [&] {
      std::ofstream(fifo) << ::getpid();
      for (;;) ::pause();
      return std::string();
    }));
    _exit(0);
  }
  // The child's id, once it has written it (a FIFO nobody writes to yet
  // reads as empty, not as ended).
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  pollfd written{reader, POLLIN, 0};
  ::poll(&written, 1, 30000);
  char id[32] = {};
  const ssize_t n = ::read(reader, id, sizeof id - 1);
  ::close(reader);
  const pid_t child = n > 0 ? static_cast<pid_t>(std::atoi(id)) : 0;
  if (child <= 0) {
    ::kill(caller, SIGKILL);
    ::waitpid(caller, nullptr, 0);
  }
  ASSERT_GT(child, 0);
  const int ended = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
  ::kill(caller, SIGKILL);
  ::waitpid(caller, nullptr, 0);
  ASSERT_GE(ended, 0);
  pollfd watched{ended, POLLIN, 0};
  const bool gone = ::poll(&watched, 1, 10000) == 1;
  EXPECT_TRUE(gone) << "the child outlived its caller";
  if (!gone) ::syscall(SYS_pidfd_send_signal, ended, SIGKILL, nullptr, 0);
  ::close(ended);
}

TEST(ConfinedTest, AnAbandonedCallerEndsTheChildAtOnce) {
  const AbandonFlag flag = NewAbandonFlag();
  auto running = std::async(std::launch::async, [flag] {
    SetThreadAbandonFlag(flag);
    return RunConfined(kNobody, seconds(30), [] {
      for (;;) ::pause();
      return std::string();
    });
  });
  ASSERT_TRUE(flag->AwaitRegistered(1, seconds(10)));
  const auto raised = steady_clock::now();
  flag->Raise();
  ASSERT_EQ(running.wait_for(seconds(20)), std::future_status::ready);
  EXPECT_EQ(Ran(running.get()).end, End::kAbandoned);
  EXPECT_LT(steady_clock::now() - raised, seconds(15));  // long before the 30-s limit
}

}  // namespace
}  // namespace marvex::platform
