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
#include "support/ScopedEnv.h"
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
      service.OutsideText = [](const std::string& text) { return "<" + text + ">"; };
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

// The name the system gives this process (its executable's, cut to 15 bytes).
std::string OwnName() {
  std::string name = testing::ReadFile("/proc/self/comm");
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

// The stop entry for signal `name` sent by this test process.
std::string StopSaid(const char* name) {
  return std::string("log: Sinal ") + name + " recebido do processo " + std::to_string(::getpid()) +
         " (<" + OwnName() + ">), do usuário de uid " + std::to_string(::getuid()) +
         ": o serviço será parado.";
}

// "Não foi possível obter a trava ..." for `lock` and `why`.
std::string Unavailable(const fs::path& lock, const std::string& why) {
  return "Não foi possível obter a trava de cópia única " + lock.string() + ": " + why +
         "; o serviço segue sem ela.";
}

std::string Refusal(pid_t holder, const fs::path& lock) {
  return "O serviço svcTest já está em execução nesta pasta (PID " + std::to_string(holder) +
         ", trava " + lock.string() + "): esta cópia não será iniciada.";
}

std::string ModeOf(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "none";
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
  return mode;
}

class ServeTest : public ::testing::Test {
 protected:
  // The lock file of the service served from dir: named after that folder's
  // device and inode, as `stat -c '%d-%i'` shows them.
  fs::path Lock() const {
    struct stat st {};
    EXPECT_EQ(::stat(dir.path().c_str(), &st), 0);
    return locks / (std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino) + ".lock");
  }
  void MakeLocks() const {
    fs::create_directory(locks);
    fs::permissions(locks, fs::perms(0700));
  }

  testing::TempDir dir;
  testing::FakeModule module{dir.path(), "svc"};
  fs::path locks = dir.path() / "locks";
  testing::ScopedEnv lockFolder{"KELVOR_LOCK_DIR", locks.string()};
};

// Signals other than SIGTERM and SIGINT are logged and serving goes on; the
// stopping one is logged with its sender before the stop event. The lock file
// holds the server's id alone, whatever was there before; when absent it is
// made 0600, in a lock folder made 0700, under any umask, and it goes when
// serving ends. A service started with standard input closed has /dev/null
// there, never the lock. Writing to a closed pipe fails instead of ending the
// service. The start event runs with the served signals blocked and no other.
TEST_F(ServeTest, ServesUntilSigtermOrSigintAndLogsEveryOtherSignal) {
  const testing::ScopedUmask umask(0);
  struct Case {
    int stop;
    const char* name;
    std::optional<std::string> lockBefore;
    bool closeInput;
  } cases[] = {
      {SIGTERM, "SIGTERM", "98765432109\n", false},
      {SIGINT, "SIGINT", std::nullopt, false},
      {SIGTERM, "SIGTERM", std::nullopt, true},
  };
  for (const Case& c : cases) {
    fs::remove_all(locks);
    if (c.lockBefore) {
      MakeLocks();
      testing::WriteFile(Lock(), *c.lockBefore);
    }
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
    if (!c.lockBefore) {
      EXPECT_EQ(ModeOf(Lock()), "0600") << c.stop;
      EXPECT_EQ(ModeOf(locks), "0700") << c.stop;
    }
    for (const auto& [number, name] :
         {std::pair{SIGHUP, "SIGHUP"}, std::pair{SIGUSR1, "SIGUSR1"}, std::pair{SIGUSR2, "SIGUSR2"},
          std::pair{SIGALRM, "SIGALRM"}}) {
      child.Signal(number);
      EXPECT_EQ(child.Line(), ReloadHint(name)) << c.stop;
    }
    child.Signal(c.stop);
    EXPECT_EQ(child.Line(), StopSaid(c.name)) << c.stop;
    EXPECT_EQ(child.Line(), "stop 1") << c.stop;
    EXPECT_EQ(child.Line(), "returned 0") << c.stop;
    EXPECT_EQ(child.Wait(), 0) << c.stop;
    EXPECT_FALSE(fs::exists(Lock())) << c.stop;
  }
}

// The sender's name is the sender's own choice: without a way to show outside
// text it is not shown at all.
TEST_F(ServeTest, StopEntryShowsNoSenderNameWithoutAWayToShowOutsideText) {
  ServedChild child([](Service& s) { s.OutsideText = nullptr; });
  ASSERT_EQ(child.Line(), "start 1");
  child.Signal(SIGTERM);
  EXPECT_EQ(child.Line(), "log: Sinal SIGTERM recebido do processo " + std::to_string(::getpid()) +
                              " (nome não disponível), do usuário de uid " +
                              std::to_string(::getuid()) + ": o serviço será parado.");
  EXPECT_EQ(child.Line(), "stop 1");
  EXPECT_EQ(child.Line(), "returned 0");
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
       {"O serviço svcTest não foi iniciado: sem configurações",
        "log: O serviço svcTest não foi iniciado: sem configurações", "returned 1"},
       false,
       {},
       1},
      {"stop raises",
       [](Service& s) { s.OnStop = [](Service&, bool&) { throw Exception("já parado"); }; },
       {"start 1"},
       true,
       {StopSaid("SIGTERM"), "svcTest: já parado", "returned 0"},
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
    EXPECT_EQ(child.Line(), StopSaid("SIGTERM").substr(5));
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
  EXPECT_EQ(child.Line(), StopSaid("SIGTERM").substr(5));
  EXPECT_EQ(child.Line(), "(não registrado no log: disco cheio)");
  EXPECT_EQ(child.Line(), "stop 1");
  EXPECT_EQ(child.Line(), "returned 0");
}

constexpr uid_t kNobody = 65534;
// A group other than the user's own number: a uid read from the wrong line
// of a process's status shows.
constexpr gid_t kOtherGroup = 12345;

// A process holding a flock on `path` until the object ends, as user `uid`
// (this test's own when it is this test's), with `alsoOpen` open beside it
// when given. Handed over, the process that took the lock ends at once and
// a child of its own keeps it: the system then names a process that is gone.
// Pid() is the process that took the lock, -1 when it could not.
class LockHolder {
 public:
  LockHolder(const fs::path& path, int how, uid_t uid, const fs::path& alsoOpen = {},
             bool handOver = false) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const std::string name = path.string(), other = alsoOpen.string();
    const bool become = uid != ::geteuid();
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls: it holds the lock until it is killed.
      ::close(ready[0]);
      ::setpgid(0, 0);  // its keeper goes with it
      if (become && (::setgid(kOtherGroup) != 0 || ::setuid(uid) != 0)) ::_exit(1);
      const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
      // Waits for the lock: the keeper of an earlier holder, killed but
      // reaped by init, may still be letting it go.
      if (fd < 0 || ::flock(fd, how) != 0) ::_exit(1);
      if (!other.empty() && ::open(other.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600) < 0)
        ::_exit(1);
      if (handOver) {
        const pid_t keeper = ::fork();
        if (keeper < 0) ::_exit(1);
        if (keeper > 0) {
          // Gone before it says so; the keeper is reaped by init.
          static_cast<void>(::write(ready[1], "x", 1));
          ::_exit(0);
        }
        for (;;) ::pause();
      }
      if (::write(ready[1], "x", 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    const bool held = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (handOver && held) ::waitpid(pid_, nullptr, 0);  // gone for good: its id names nobody
    if (!held) Stop();
    handedOver_ = handOver;
  }
  ~LockHolder() { Stop(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  pid_t Pid() const { return pid_; }

 private:
  void Stop() {
    if (pid_ > 0) {
      ::kill(-pid_, SIGKILL);
      if (!handedOver_) ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  pid_t pid_ = -1;
  bool handedOver_ = false;
};

// A lock file held by a process of this user that has it open is a copy's: a
// second copy names that process on standard error and in the log (once,
// on standard error alone, without a log), neither starts nor touches the
// file.
TEST_F(ServeTest, SecondCopyNamesTheHolderAndDoesNotStart) {
  MakeLocks();
  for (const std::string content : {"4242\n", ""}) {
    testing::WriteFile(Lock(), content);
    const int held = ::open(Lock().c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const std::string refusal = Refusal(::getpid(), Lock());
    ServedChild child([](Service&) {});
    EXPECT_EQ(child.Line(), refusal) << content;
    EXPECT_EQ(child.Line(), "log: " + refusal) << content;
    EXPECT_EQ(child.Line(), "returned 1") << content;
    EXPECT_EQ(child.Wait(), 1) << content;
    EXPECT_EQ(testing::ReadFile(Lock()), content);
    ::close(held);
  }
  const int held = ::open(Lock().c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  ServedChild child([](Service& s) { s.LogMessage = nullptr; });
  EXPECT_EQ(child.Line(), Refusal(::getpid(), Lock()));
  EXPECT_EQ(child.Line(), "returned 1");
  ::close(held);
}

// A copy holds the executable's folder with its lock file open: removed,
// replaced by another file, by a link or by a pipe, the lock file keeps no
// second copy from being refused, naming that copy (a name that cannot be
// locked is said first). What the link names is never written.
TEST_F(ServeTest, AFolderHeldByACopyRefusesWhateverBecameOfTheLockFile) {
  MakeLocks();
  const fs::path elsewhere = dir.path() / "elsewhere";
  testing::WriteFile(elsewhere, "4242\n");
  const LockHolder copy(dir.path(), LOCK_EX, ::geteuid(), Lock());
  ASSERT_GT(copy.Pid(), 0);
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::string why;  // why the lock file cannot be locked, if it cannot
  } cases[] = {
      {"removed", [] {}, ""},
      {"a file with an id", [&] { testing::WriteFile(Lock(), "4242\n"); }, ""},
      {"a link to a file with an id", [&] { fs::create_symlink(elsewhere, Lock()); },
       std::generic_category().message(ELOOP)},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(Lock().c_str(), 0600), 0); }, "não é um arquivo comum"},
  };
  for (const Case& c : cases) {
    fs::remove(Lock());
    c.plant();
    ServedChild child([](Service&) {});
    if (!c.why.empty()) {
      EXPECT_EQ(child.Line(), Unavailable(Lock(), c.why)) << c.what;
      EXPECT_EQ(child.Line(), "log: " + Unavailable(Lock(), c.why)) << c.what;
    }
    EXPECT_EQ(child.Line(), Refusal(copy.Pid(), Lock())) << c.what;
    EXPECT_EQ(child.Line(), "log: " + Refusal(copy.Pid(), Lock())) << c.what;
    EXPECT_EQ(child.Line(), "returned 1") << c.what;
    EXPECT_EQ(child.Wait(), 1) << c.what;
  }
  EXPECT_EQ(testing::ReadFile(elsewhere), "4242\n");
}

// Something else at the lock's name, or a lock folder that another user owns
// or may write, is neither written through nor fatal: the service says it
// serves without the lock, and serves. What it opened there is closed at
// once, and only that (with standard input closed at start, /dev/null takes
// descriptor 0 and stays).
TEST_F(ServeTest, ServesWithoutTheLockWhenItsNameOrItsFolderIsNotItsOwn) {
  const fs::path target = dir.path() / "elsewhere";
  const auto fifo = [&] { ASSERT_EQ(::mkfifo(Lock().c_str(), 0600), 0); };
  const std::string folder = "a pasta " + locks.string();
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
      {"a file of another user",
       [&] {
         testing::WriteFile(Lock(), "");
         ASSERT_EQ(::chown(Lock().c_str(), kNobody, kNobody), 0);
       },
       "o arquivo pertence ao usuário de uid 65534"},
      {"a folder of another user", [&] { ASSERT_EQ(::chown(locks.c_str(), kNobody, kNobody), 0); },
       folder + " pertence ao usuário de uid 65534"},
      {"a folder its group may write", [&] { fs::permissions(locks, fs::perms(0770)); },
       "outro usuário pode gravar na pasta " + locks.string() + " (modo 0770)"},
      {"a folder anyone may write, sticky as /tmp",
       [&] { fs::permissions(locks, fs::perms(01777)); },
       "outro usuário pode gravar na pasta " + locks.string() + " (modo 1777)"},
      {"a link at the folder's name",
       [&] {
         fs::remove(locks);
         fs::create_directory_symlink(dir.path() / "real-locks", locks);
         fs::create_directory(dir.path() / "real-locks");
       },
       folder + " é um link simbólico"},
  };
  for (const Case& c : cases) {
    fs::remove_all(locks);
    fs::remove_all(dir.path() / "real-locks");
    MakeLocks();
    c.plant();
    const std::string said = Unavailable(Lock(), c.why);
    ServedChild child([&c](Service&) {
      if (c.closeInput) ::close(STDIN_FILENO);
    });
    EXPECT_EQ(child.Line(), said) << c.what;
    EXPECT_EQ(child.Line(), "log: " + said) << c.what;
    EXPECT_EQ(child.Line(), "start 1") << c.what;
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Line(), StopSaid("SIGTERM")) << c.what;
    EXPECT_EQ(child.Line(), "stop 1") << c.what;
    EXPECT_EQ(child.Line(), "returned 0") << c.what;
    EXPECT_FALSE(fs::exists(target)) << c.what;
    EXPECT_EQ(ModeOf(dir.path() / "real-locks" / Lock().filename()), "none") << c.what;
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
    fs::remove_all(locks);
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
    EXPECT_EQ(child.Line(), StopSaid("SIGTERM")) << c.limit;
    EXPECT_EQ(child.Line(), "stop 1") << c.limit;
    EXPECT_EQ(child.Line(), "returned 0") << c.limit;
  }
}

// How many of process `pid`'s descriptors are open on `path`.
int DescriptorsOn(pid_t pid, const fs::path& path) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    std::error_code ec;
    if (fs::read_symlink(entry.path(), ec) == path) ++count;
  }
  return count;
}

// A lock is a copy's only when a holder is identified as one. Another user's
// process (anyone who may read the folder, or a lock file made readable, may
// flock it), a process of this user that neither has the lock file open nor
// runs from the folder, and a process that has ended while a child of its
// own keeps the lock (its id names nobody, or anybody) are no copy: each is
// said, what was opened for that lock is closed, the other lock is still
// taken, and the service serves. A lock this user's copy shares with another
// user's process still refuses.
TEST_F(ServeTest, ALockNoCopyHoldsOrThatCannotBeTakenIsSaidAndTheOtherStillHolds) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hold a lock as another user";
  fs::permissions(dir.path(), fs::perms(0755));
  const auto another = [](pid_t holder) {
    return "presa pelo processo " + std::to_string(holder) +
           " do usuário de uid 65534, que não é uma cópia deste serviço";
  };
  const auto gone = [](pid_t holder) {
    return "presa pelo processo " + std::to_string(holder) +
           ", que já terminou ou não pôde ser examinado, e que por isso não é tido como uma "
           "cópia deste serviço";
  };
  const auto ours = [](pid_t holder) {
    return "presa pelo processo " + std::to_string(holder) +
           " do usuário de uid 0, que não é uma cópia deste serviço";
  };
  struct Case {
    const char* what;
    uid_t uid;
    bool handOver;
    std::function<std::string(pid_t)> why;
  } folderCases[] = {
      {"another user", kNobody, false, another},
      {"another user's process that has ended", kNobody, true, gone},
      {"this user's process that has ended", 0, true, gone},
      {"this user's process that is no copy", 0, false, ours},
  };
  for (const Case& c : folderCases) {
    SCOPED_TRACE(std::string("the folder held by ") + c.what);
    fs::remove_all(locks);
    const LockHolder holder(dir.path(), LOCK_EX, c.uid, {}, c.handOver);
    ASSERT_GT(holder.Pid(), 0);
    ServedChild child([](Service&) {});
    EXPECT_EQ(child.Line(), Unavailable(dir.path(), c.why(holder.Pid())));
    EXPECT_EQ(child.Line(), "log: " + Unavailable(dir.path(), c.why(holder.Pid())));
    EXPECT_EQ(child.Line(), "start 1");
    EXPECT_EQ(testing::ReadFile(Lock()), std::to_string(child.Pid()) + "\n");
    EXPECT_EQ(DescriptorsOn(child.Pid(), dir.path()), 0);
    EXPECT_EQ(DescriptorsOn(child.Pid(), Lock()), 1);
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Line(), StopSaid("SIGTERM"));
    EXPECT_EQ(child.Line(), "stop 1");
    EXPECT_EQ(child.Line(), "returned 0");
  }
  {
    SCOPED_TRACE("the file, made readable, held by another user");
    fs::remove_all(locks);
    MakeLocks();
    fs::permissions(locks, fs::perms(0755));
    testing::WriteFile(Lock(), "4242\n");
    fs::permissions(Lock(), fs::perms(0644));
    {
      const LockHolder holder(Lock(), LOCK_EX, kNobody);
      ASSERT_GT(holder.Pid(), 0);
      ServedChild child([](Service&) {});
      EXPECT_EQ(child.Line(), Unavailable(Lock(), another(holder.Pid())));
      EXPECT_EQ(child.Line(), "log: " + Unavailable(Lock(), another(holder.Pid())));
      EXPECT_EQ(child.Line(), "start 1");
      EXPECT_EQ(DescriptorsOn(child.Pid(), dir.path()), 1);
      EXPECT_EQ(DescriptorsOn(child.Pid(), Lock()), 0);
      child.Signal(SIGTERM);
      EXPECT_EQ(child.Line(), StopSaid("SIGTERM"));
      EXPECT_EQ(child.Line(), "stop 1");
      EXPECT_EQ(child.Line(), "returned 0");
      EXPECT_EQ(testing::ReadFile(Lock()), "4242\n");
    }
    // Shared with a process of this user that has it open: a copy's.
    const LockHolder shared(Lock(), LOCK_SH, kNobody);
    ASSERT_GT(shared.Pid(), 0);
    const int mine = ::open(Lock().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(mine, LOCK_SH | LOCK_NB), 0);
    ServedChild refused([](Service&) {});
    EXPECT_EQ(refused.Line(), Refusal(::getpid(), Lock()));
    EXPECT_EQ(refused.Line(), "log: " + Refusal(::getpid(), Lock()));
    EXPECT_EQ(refused.Line(), "returned 1");
    EXPECT_EQ(refused.Wait(), 1);
    ::close(mine);
  }
  {
    SCOPED_TRACE("the folder unreadable by the service's user");
    fs::remove_all(locks);
    MakeLocks();
    ASSERT_EQ(::chown(locks.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
    fs::permissions(dir.path(), fs::perms(0300));  // written and entered, never read
    ServedChild child([](Service&) {
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) Say(STDERR_FILENO, "not nobody");
    });
    const std::string why = Unavailable(dir.path(), std::generic_category().message(EACCES));
    EXPECT_EQ(child.Line(), why);
    EXPECT_EQ(child.Line(), "log: " + why);
    EXPECT_EQ(child.Line(), "start 1");
    EXPECT_EQ(testing::ReadFile(Lock()), std::to_string(child.Pid()) + "\n");
    EXPECT_EQ(DescriptorsOn(child.Pid(), Lock()), 1);
    child.Signal(SIGTERM);
    EXPECT_NE(child.Line().find("Sinal SIGTERM recebido do processo"), std::string::npos);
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
  EXPECT_EQ(child.Line(), StopSaid("SIGTERM"));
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
  EXPECT_EQ(child.Line(), StopSaid("SIGTERM"));
  EXPECT_EQ(child.Line(), "stop");
  EXPECT_EQ(child.Line(), "");
  EXPECT_EQ(child.Wait(), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(5));
}

}  // namespace
}  // namespace marvex::platform
