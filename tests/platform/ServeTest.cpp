// Serving a service: the start and stop events, the signals, the log hook and
// the single-copy lock. Serving blocks signals and waits for them, and may end
// the process, so each service here is served in a child process of its own.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Exception.h"
#include "platform/Service.h"
#include "platform/Thread.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

// " (no input)" when standard input is closed, "" otherwise.
std::string InputNote() { return ::fcntl(STDIN_FILENO, F_GETFD) == -1 ? " (no input)" : ""; }

// What standard input is open on.
std::string InputTarget() {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/fd/0", ec).string();
}

void Say(int fd, const std::string& line) {
  const std::string text = line + "\n";
  EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// A service served in a child process. The child's standard output and
// error go to one pipe, where its events also say what happens, a line each:
// "start <done as given>", "stop <done as given>", "log: <message>" for each
// log call, and "returned <code>" once RunServiceApplication answers (the
// child then ends with that code). "start" and "returned" are followed by
// " (no input)" when standard input is closed by then.
class ServedChild {
 public:
  using Setup = std::function<void(Service&)>;

  explicit ServedChild(const Setup& setup, std::vector<std::string> args = {}) {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      ::dup2(ends[1], STDOUT_FILENO);
      ::dup2(ends[1], STDERR_FILENO);
      ::close(ends[1]);
      Service service("svcTest");
      service.OnStart = [](Service&, bool& done) {
        Say(STDERR_FILENO, "start " + std::to_string(done) + InputNote());
      };
      service.OnStop = [](Service&, bool& done) {
        Say(STDERR_FILENO, "stop " + std::to_string(done));
      };
      service.LogMessage = [](Service&, const std::string& message) {
        Say(STDERR_FILENO, "log: " + message);
      };
      setup(service);
      const int code = RunServiceApplication(service, args);
      std::fflush(nullptr);
      Say(STDERR_FILENO, "returned " + std::to_string(code) + InputNote());
      ::_exit(code);
    }
    ::close(ends[1]);
    out_ = ends[0];
  }
  ~ServedChild() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(out_);
  }
  ServedChild(const ServedChild&) = delete;
  ServedChild& operator=(const ServedChild&) = delete;

  pid_t Pid() const { return pid_; }

  // The child's next line, without its "\n"; what is left when the child
  // ends before one. A child that says nothing for 10 s is stuck: the test
  // fails rather than hangs.
  std::string Line() {
    std::string line;
    char c;
    for (;;) {
      pollfd ready{out_, POLLIN, 0};
      if (::poll(&ready, 1, 10000) != 1) return line + "(nothing more for 10 s)";
      if (::read(out_, &c, 1) != 1 || c == '\n') return line;
      line += c;
    }
  }

  void Signal(int number) { EXPECT_EQ(::kill(pid_, number), 0); }

  // Waits for the child to end and answers its exit code (-signal when a
  // signal ended it).
  int Wait() {
    int status = 0;
    EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

std::string ReloadHint(const char* signal) {
  return std::string("log: Sinal ") + signal +
         " recebido: o serviço continua em execução. As configurações são lidas somente quando "
         "o serviço inicia; para aplicá-las, execute \"systemctl restart svcTest\".";
}

class ServeTest : public ::testing::Test {
 protected:
  fs::path Lock() const { return dir.path() / "svc.lock"; }

  testing::TempDir dir;
  testing::FakeModule module{dir.path(), "svc"};
};

// Signals other than SIGTERM and SIGINT are logged and serving goes on. The
// lock holds the server's id alone, whatever was there before; when absent it
// is made 0644 under any umask. A service started with standard input closed
// has /dev/null there, never the lock. Writing to a closed pipe fails instead
// of ending the service. The start event runs with the served signals
// blocked and no other.
TEST_F(ServeTest, ServesUntilSigtermOrSigintAndLogsEveryOtherSignal) {
  const testing::ScopedUmask umask(0);
  struct Case {
    int stop;
    std::optional<std::string> lockBefore;
    bool closeInput;
  } cases[] = {
      {SIGTERM, "98765432109\n", false},
      {SIGINT, std::nullopt, false},
      {SIGTERM, std::nullopt, true},
  };
  for (const Case& c : cases) {
    fs::remove(Lock());
    if (c.lockBefore) testing::WriteFile(Lock(), *c.lockBefore);
    ServedChild child([&c](Service& service) {
      if (c.closeInput) ::close(STDIN_FILENO);
      service.OnStart = [&c](Service&, bool& done) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        ::close(ends[0]);
        const bool failed = ::write(ends[1], "x", 1) < 0 && errno == EPIPE;
        sigset_t blocked;
        pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
        std::string others;  // blocked signals other than those served
        for (int number = 1; number < SIGRTMIN; ++number)
          if (sigismember(&blocked, number) &&
              !(number == SIGTERM || number == SIGINT || number == SIGHUP || number == SIGUSR1 ||
                number == SIGUSR2 || number == SIGALRM))
            others += " " + std::to_string(number);
        Say(STDERR_FILENO, "start " + std::to_string(done) + (failed ? " EPIPE" : "") +
                               (others.empty() ? "" : " blocked" + others) +
                               (c.closeInput ? " input " + InputTarget() : ""));
      };
    });
    ASSERT_EQ(child.Line(), c.closeInput ? "start 1 EPIPE input /dev/null" : "start 1 EPIPE")
        << c.stop;
    EXPECT_EQ(testing::ReadFile(Lock()), std::to_string(child.Pid()) + "\n");
    struct stat st {};
    EXPECT_EQ(::stat(Lock().c_str(), &st), 0);
    if (!c.lockBefore) {
      EXPECT_EQ(st.st_mode & 07777, 0644u) << c.stop;
    }
    for (const auto& [number, name] :
         {std::pair{SIGHUP, "SIGHUP"}, std::pair{SIGUSR1, "SIGUSR1"}, std::pair{SIGUSR2, "SIGUSR2"},
          std::pair{SIGALRM, "SIGALRM"}}) {
      child.Signal(number);
      EXPECT_EQ(child.Line(), ReloadHint(name)) << c.stop;
    }
    child.Signal(c.stop);
    EXPECT_EQ(child.Line(), "stop 1") << c.stop;
    EXPECT_EQ(child.Line(), "returned 0") << c.stop;
    EXPECT_EQ(child.Wait(), 0) << c.stop;
  }
}

TEST_F(ServeTest, StartEventThatFailsEndsServingWithCode1AndAFailingStopEventIsSaid) {
  struct Case {
    const char* what;
    ServedChild::Setup setup;
    std::vector<std::string> said;  // before the stop signal, or to the end
    bool serves;
    std::vector<std::string> saidAtStop;
    int code;
  } cases[] = {
      {"start refused",
       [](Service& s) { s.OnStart = [](Service&, bool& done) { done = false; }; },
       {"returned 1"},
       false,
       {},
       1},
      {"start raises",
       [](Service& s) {
         s.OnStart = [](Service&, bool&) { throw Exception("sem configurações"); };
       },
       {"svcTest: sem configurações", "returned 1"},
       false,
       {},
       1},
      {"stop raises",
       [](Service& s) { s.OnStop = [](Service&, bool&) { throw Exception("já parado"); }; },
       {"start 1"},
       true,
       {"svcTest: já parado", "returned 0"},
       0},
  };
  for (const Case& c : cases) {
    ServedChild child(c.setup);
    for (const std::string& line : c.said) EXPECT_EQ(child.Line(), line) << c.what;
    if (c.serves) child.Signal(SIGTERM);
    for (const std::string& line : c.saidAtStop) EXPECT_EQ(child.Line(), line) << c.what;
    EXPECT_EQ(child.Line(), "") << c.what;
    EXPECT_EQ(child.Wait(), c.code) << c.what;
  }
}

// Without a log the message goes to standard error; a log that fails loses
// no message either.
TEST_F(ServeTest, SignalMessageGoesToStandardErrorWhenTheLogIsMissingOrFails) {
  const std::string hint = ReloadHint("SIGHUP").substr(5);
  {
    ServedChild child([](Service& s) { s.LogMessage = nullptr; });
    ASSERT_EQ(child.Line(), "start 1");
    child.Signal(SIGHUP);
    EXPECT_EQ(child.Line(), hint);
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Line(), "stop 1");
  }
  ServedChild child([](Service& s) {
    s.LogMessage = [](Service&, const std::string&) { throw std::runtime_error("disco cheio"); };
  });
  ASSERT_EQ(child.Line(), "start 1");
  child.Signal(SIGHUP);
  EXPECT_EQ(child.Line(), hint);
  EXPECT_EQ(child.Line(), "(não registrado no log: disco cheio)");
  child.Signal(SIGTERM);
  EXPECT_EQ(child.Line(), "stop 1");
  EXPECT_EQ(child.Line(), "returned 0");
}

// A second copy reads the holder's id from the lock, says it on standard
// error and in the log, and neither starts nor touches the file.
TEST_F(ServeTest, SecondCopyNamesTheHolderAndDoesNotStart) {
  struct Case {
    std::string content;
    std::string pid;
  } cases[] = {
      {"4242\n", "4242"},
      {"", "desconhecido"},
      {"9070x1\n", "9070"},
      {"x12\n", "desconhecido"},
      {"1234567890123456789012345678901234567890", "1234567890123456789012345678901"},
  };
  for (const Case& c : cases) {
    testing::WriteFile(Lock(), c.content);
    const int held = ::open(Lock().c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const std::string refusal = "O serviço svcTest já está em execução nesta pasta (PID " + c.pid +
                                ", trava " + Lock().string() + "): esta cópia não será iniciada.";
    ServedChild child([](Service&) {});
    EXPECT_EQ(child.Line(), refusal) << c.content;
    EXPECT_EQ(child.Line(), "log: " + refusal) << c.content;
    EXPECT_EQ(child.Line(), "returned 1") << c.content;
    EXPECT_EQ(child.Wait(), 1) << c.content;
    EXPECT_EQ(testing::ReadFile(Lock()), c.content);
    ::close(held);
  }
  // Without a log it is said once, on standard error alone.
  const int held = ::open(Lock().c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  ServedChild child([](Service& s) { s.LogMessage = nullptr; });
  EXPECT_NE(child.Line().find("já está em execução"), std::string::npos);
  EXPECT_EQ(child.Line(), "returned 1");
  ::close(held);
}

// The executable's folder held by another copy refuses this one whatever is
// at the lock file's name, which it neither creates nor writes; the holder
// is the id a plain file there holds, if any (a pipe there is never waited on).
TEST_F(ServeTest, AFolderHeldByAnotherCopyRefusesWhateverTheLockFileIs) {
  const fs::path elsewhere = dir.path() / "elsewhere";
  testing::WriteFile(elsewhere, "4242\n");
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::string pid;
  } cases[] = {
      {"no file", [] {}, "desconhecido"},
      {"a file with an id", [&] { testing::WriteFile(Lock(), "4242\n"); }, "4242"},
      {"a link to a file with an id", [&] { fs::create_symlink(elsewhere, Lock()); },
       "desconhecido"},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(Lock().c_str(), 0600), 0); }, "desconhecido"},
  };
  const int folder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  ASSERT_EQ(::flock(folder, LOCK_EX | LOCK_NB), 0);
  for (const Case& c : cases) {
    fs::remove(Lock());
    c.plant();
    const fs::file_status before = fs::symlink_status(Lock());
    const std::string refusal = "O serviço svcTest já está em execução nesta pasta (PID " + c.pid +
                                ", trava " + Lock().string() + "): esta cópia não será iniciada.";
    ServedChild child([](Service&) {});
    EXPECT_EQ(child.Line(), refusal) << c.what;
    EXPECT_EQ(child.Line(), "log: " + refusal) << c.what;
    EXPECT_EQ(child.Line(), "returned 1") << c.what;
    EXPECT_EQ(child.Wait(), 1) << c.what;
    EXPECT_EQ(fs::symlink_status(Lock()).type(), before.type()) << c.what;
  }
  EXPECT_EQ(testing::ReadFile(elsewhere), "4242\n");
  ::close(folder);
}

// Something else at the lock's name is neither written through nor fatal:
// the service says it serves without the lock, and serves. What it opened
// there is closed at once, and only that (with standard input closed at
// start, /dev/null takes descriptor 0 and stays).
TEST_F(ServeTest, ServesWithoutTheLockWhenItsNameHoldsSomethingElse) {
  const fs::path target = dir.path() / "elsewhere";
  const auto fifo = [&] { ASSERT_EQ(::mkfifo(Lock().c_str(), 0600), 0); };
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::string why;
    bool closeInput = false;
  } cases[] = {
      {"a pipe", fifo, "não é um arquivo comum"},
      {"a pipe, standard input closed", fifo, "não é um arquivo comum", true},
      {"a folder", [&] { fs::create_directory(Lock()); }, std::generic_category().message(EISDIR)},
      {"a link", [&] { fs::create_symlink(target, Lock()); },
       std::generic_category().message(ELOOP)},
  };
  for (const Case& c : cases) {
    fs::remove(Lock());
    c.plant();
    const std::string said = "Não foi possível obter a trava de cópia única " + Lock().string() +
                             ": " + c.why + "; o serviço segue sem ela.";
    ServedChild child([&c](Service&) {
      if (c.closeInput) ::close(STDIN_FILENO);
    });
    EXPECT_EQ(child.Line(), said) << c.what;
    EXPECT_EQ(child.Line(), "log: " + said) << c.what;
    EXPECT_EQ(child.Line(), "start 1") << c.what;
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Line(), "stop 1") << c.what;
    EXPECT_EQ(child.Line(), "returned 0") << c.what;
    EXPECT_FALSE(fs::exists(target)) << c.what;
  }
}

// A lock whose id cannot be written (here: a file size limit) is still held;
// the failure is said, and serving goes on.
TEST_F(ServeTest, ServesWhenItsIdCannotBeWrittenToTheLock) {
  struct Case {
    rlim_t limit;
    std::string why;
  } cases[] = {
      {0, std::generic_category().message(EFBIG)},
      {1, "gravação incompleta"},
  };
  for (const Case& c : cases) {
    fs::remove(Lock());
    const std::string said =
        "Não foi possível gravar o PID do serviço em " + Lock().string() + ": " + c.why + ".";
    ServedChild child([&c](Service&) {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{c.limit, c.limit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(child.Line(), said) << c.limit;
    EXPECT_EQ(child.Line(), "log: " + said) << c.limit;
    EXPECT_EQ(child.Line(), "start 1") << c.limit;
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Line(), "stop 1") << c.limit;
    EXPECT_EQ(child.Line(), "returned 0") << c.limit;
  }
}

constexpr uid_t kNobody = 65534;
// A group other than the user's own number: a uid read from the wrong line
// of a process's status shows.
constexpr gid_t kOtherGroup = 12345;

// A process of another user (nobody) holding a flock on `path` until the
// object ends; Pid() is -1 when it could not take it.
class OtherUsersLock {
 public:
  OtherUsersLock(const fs::path& path, int how) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const std::string name = path.string();
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls: it holds the lock until it is killed.
      ::close(ready[0]);
      const int fd = ::setgid(kOtherGroup) == 0 && ::setuid(kNobody) == 0
                         ? ::open(name.c_str(), O_RDONLY | O_CLOEXEC)
                         : -1;
      if (fd < 0 || ::flock(fd, how | LOCK_NB) != 0 || ::write(ready[1], "x", 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    const bool held = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (!held) Stop();
  }
  ~OtherUsersLock() { Stop(); }
  OtherUsersLock(const OtherUsersLock&) = delete;
  OtherUsersLock& operator=(const OtherUsersLock&) = delete;

  pid_t Pid() const { return pid_; }

 private:
  void Stop() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  pid_t pid_ = -1;
};

// How many of process `pid`'s descriptors are open on `path`.
int DescriptorsOn(pid_t pid, const fs::path& path) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    std::error_code ec;
    if (fs::read_symlink(entry.path(), ec) == path) ++count;
  }
  return count;
}

// A lock another user's process holds (anyone who may read the folder or
// the file may flock it) is no copy of this service, and a folder the
// service's user may not read cannot be locked: either is said, what was
// opened for that lock is closed, the other lock is still taken, and the
// service serves. A lock this user's process shares with another user's
// still refuses the copy.
TEST_F(ServeTest, ALockAnotherUserHoldsOrThatCannotBeTakenIsSaidAndTheOtherStillHolds) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hold a lock as another user";
  fs::permissions(dir.path(), fs::perms(0755));
  const auto said = [](const fs::path& lock, const std::string& why) {
    return "Não foi possível obter a trava de cópia única " + lock.string() + ": " + why +
           "; o serviço segue sem ela.";
  };
  const auto another = [](pid_t holder) {
    return "presa pelo processo " + std::to_string(holder) +
           " do usuário de uid 65534, que não é uma cópia deste serviço";
  };
  {
    SCOPED_TRACE("the folder held by another user");
    fs::remove(Lock());
    const OtherUsersLock holder(dir.path(), LOCK_EX);
    ASSERT_GT(holder.Pid(), 0);
    ServedChild child([](Service&) {});
    EXPECT_EQ(child.Line(), said(dir.path(), another(holder.Pid())));
    EXPECT_EQ(child.Line(), "log: " + said(dir.path(), another(holder.Pid())));
    EXPECT_EQ(child.Line(), "start 1");
    EXPECT_EQ(testing::ReadFile(Lock()), std::to_string(child.Pid()) + "\n");
    EXPECT_EQ(DescriptorsOn(child.Pid(), dir.path()), 0);
    EXPECT_EQ(DescriptorsOn(child.Pid(), Lock()), 1);
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Line(), "stop 1");
    EXPECT_EQ(child.Line(), "returned 0");
  }
  {
    SCOPED_TRACE("the file held by another user");
    testing::WriteFile(Lock(), "4242\n");
    fs::permissions(Lock(), fs::perms(0644));
    const OtherUsersLock holder(Lock(), LOCK_EX);
    ASSERT_GT(holder.Pid(), 0);
    ServedChild child([](Service&) {});
    EXPECT_EQ(child.Line(), said(Lock(), another(holder.Pid())));
    EXPECT_EQ(child.Line(), "log: " + said(Lock(), another(holder.Pid())));
    EXPECT_EQ(child.Line(), "start 1");
    EXPECT_EQ(DescriptorsOn(child.Pid(), dir.path()), 1);
    EXPECT_EQ(DescriptorsOn(child.Pid(), Lock()), 0);
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Line(), "stop 1");
    EXPECT_EQ(child.Line(), "returned 0");
    EXPECT_EQ(testing::ReadFile(Lock()), "4242\n");
  }
  for (const fs::path& shared : {dir.path(), Lock()}) {
    SCOPED_TRACE("shared with this user: " + shared.string());
    testing::WriteFile(Lock(), "4242\n");
    const OtherUsersLock holder(shared, LOCK_SH);
    ASSERT_GT(holder.Pid(), 0);
    const int mine = ::open(shared.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(mine, LOCK_SH | LOCK_NB), 0);
    const std::string refusal =
        "O serviço svcTest já está em execução nesta pasta (PID 4242, trava " + Lock().string() +
        "): esta cópia não será iniciada.";
    ServedChild child([](Service&) {});
    EXPECT_EQ(child.Line(), refusal);
    EXPECT_EQ(child.Line(), "log: " + refusal);
    EXPECT_EQ(child.Line(), "returned 1");
    EXPECT_EQ(child.Wait(), 1);
    ::close(mine);
  }
  {
    SCOPED_TRACE("the folder unreadable by the service's user");
    fs::remove(Lock());
    ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
    fs::permissions(dir.path(), fs::perms(0300));  // written and entered, never read
    ServedChild child([](Service&) {
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) Say(STDERR_FILENO, "not nobody");
    });
    const std::string why = said(dir.path(), std::generic_category().message(EACCES));
    EXPECT_EQ(child.Line(), why);
    EXPECT_EQ(child.Line(), "log: " + why);
    EXPECT_EQ(child.Line(), "start 1");
    EXPECT_EQ(testing::ReadFile(Lock()), std::to_string(child.Pid()) + "\n");
    EXPECT_EQ(DescriptorsOn(child.Pid(), Lock()), 1);
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Line(), "stop 1");
    EXPECT_EQ(child.Line(), "returned 0");
    ASSERT_EQ(::chown(dir.path().c_str(), 0, 0), 0);
    fs::permissions(dir.path(), fs::perms(0700));
  }
}

// Serving that ends lets both locks go as it returns, whatever the process
// does next: serving again in the same process starts.
TEST_F(ServeTest, ServingThatEndsLetsItsLocksGo) {
  ServedChild child([](Service&) {
    Service first("svcTest");
    first.OnStart = [](Service&, bool& done) { done = false; };
    Say(STDERR_FILENO, "first returned " + std::to_string(RunServiceApplication(first, {})));
  });
  std::string line = child.Line();
  for (int skipped = 0; line.rfind("first returned ", 0) != 0 && skipped < 5; ++skipped)
    line = child.Line();
  EXPECT_EQ(line, "first returned 1");
  EXPECT_EQ(child.Line(), "start 1");
  EXPECT_EQ(testing::ReadFile(Lock()), std::to_string(child.Pid()) + "\n");
  child.Signal(SIGTERM);
  EXPECT_EQ(child.Line(), "stop 1");
  EXPECT_EQ(child.Line(), "returned 0");
}

// A thread that blocks until the process ends.
class Stuck : public Thread {
 protected:
  void Execute() override {
    int ends[2];
    if (::pipe(ends) != 0) return;
    char c;
    while (::read(ends[0], &c, 1) != 0) {
    }
  }
};

// The one test that waits the real 5 s: a platform thread still running
// after the stop event ends the process with code 0 once that time is up,
// with what was written flushed.
TEST_F(ServeTest, ThreadStillRunningAfterStopEndsTheProcessWithCode0) {
  ServedChild child([](Service& s) {
    s.OnStart = [](Service&, bool&) {
      (new Stuck)->Start();
      Say(STDERR_FILENO, "start");
    };
    s.OnStop = [](Service&, bool&) { std::printf("stop\n"); };
  });
  ASSERT_EQ(child.Line(), "start");
  const auto stopped = std::chrono::steady_clock::now();
  child.Signal(SIGTERM);
  EXPECT_EQ(child.Line(), "stop");
  EXPECT_EQ(child.Line(), "");
  EXPECT_EQ(child.Wait(), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(5));
}

}  // namespace
}  // namespace marvex::platform
