// Processes of the machine seen through /proc: a child of the test, renamed,
// ended, left unreaped, and moved between control groups as the service
// manager places its services.

#include "platform/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

// A child process named `nome` (its "comm") that waits until the object goes,
// or ends at once when `fica` is false.
class Filho {
 public:
  explicit Filho(const char* nome, bool fica = true) {
    int fim[2];
    if (::pipe2(fim, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only system calls here: the test program may run other threads.
      ::close(fim[1]);
      ::prctl(PR_SET_NAME, nome);
      char c;
      if (fica) (void)!::read(fim[0], &c, 1);
      _exit(0);
    }
    ::close(fim[0]);
    fim_ = fim[1];
  }
  ~Filho() {
    if (fim_ >= 0) ::close(fim_);
    Reap();
  }
  Filho(const Filho&) = delete;
  Filho& operator=(const Filho&) = delete;

  ProcessId id() const { return static_cast<ProcessId>(pid_); }
  // Waits until the child has ended without reaping it: it stays a zombie.
  bool WaitEnded() {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) == 0;
  }
  // Reaps the child; its status, or -1.
  int Reap() {
    int status = -1;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int fim_ = -1;
};

TEST(ProcessTest, ANamedChildShowsTheExecutableItRunsNotItsName) {
  Filho filho("outro-nome");
  const std::string executavel = fs::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(ProcessExecutablePath(filho.id()), executavel);
  EXPECT_EQ(ProcessExecutableName(filho.id()), fs::path(executavel).filename().string());
}

TEST(ProcessTest, AProcessWhoseExecutableCannotBeSeenShowsItsName) {
  // An ended process not yet reaped has no executable any more.
  Filho filho("sem-executavel", false);
  ASSERT_TRUE(filho.WaitEnded());
  EXPECT_EQ(ProcessExecutablePath(filho.id()), "");
  EXPECT_EQ(ProcessExecutableName(filho.id()), "sem-executavel");
}

TEST(ProcessTest, TerminateEndsAProcessAtOnceAndFailsForOneThatIsGone) {
  Filho filho("a-terminar");
  ASSERT_TRUE(TerminateProcess(filho.id()));
  const int status = filho.Reap();
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_FALSE(TerminateProcess(filho.id()));
  // Ids beyond the signed range would name process groups: refused.
  EXPECT_FALSE(TerminateProcess(static_cast<ProcessId>(INT_MAX) + 1));
  EXPECT_FALSE(TerminateProcess(UINT32_MAX));
}

// Puts a process in control groups of the two hierarchies the system reads
// services from, making the groups it needs and removing them at the end.
// Only root may; ok() is false where the hierarchies cannot be written.
class Grupos {
 public:
  static constexpr const char* kSystemd = "/sys/fs/cgroup/systemd";
  static constexpr const char* kUnificada = "/sys/fs/cgroup/unified";

  Grupos() {
    ok_ = ::geteuid() == 0 && fs::exists(fs::path(kSystemd) / "cgroup.procs") &&
          fs::exists(fs::path(kUnificada) / "cgroup.procs");
  }
  ~Grupos() {
    for (auto it = feitos_.rbegin(); it != feitos_.rend(); ++it) ::rmdir(it->c_str());
  }
  bool ok() const { return ok_; }

  // Moves `pid` to group `relativo` ("" is the root) of hierarchy `raiz`.
  bool Move(const char* raiz, const std::string& relativo, ProcessId pid) {
    fs::path grupo = raiz;
    for (const auto& parte : fs::path(relativo)) {
      grupo /= parte;
      std::error_code erro;
      if (fs::create_directory(grupo, erro)) feitos_.push_back(grupo);
      if (erro) return false;
    }
    std::ofstream procs(grupo / "cgroup.procs");
    procs << pid << std::flush;
    return static_cast<bool>(procs);
  }

 private:
  bool ok_ = false;
  std::vector<fs::path> feitos_;
};

TEST(ProcessTest, TheServiceIsTheSystemUnitOfTheProcessControlGroup) {
  Filho filho("num-servico");
  const std::string unico = "marvex-teste-" + std::to_string(::getpid());
  {
    Grupos grupos;
    if (!grupos.ok()) GTEST_SKIP() << "no writable control groups here";
    const struct {
      std::string systemd, unificada, servico;
    } casos[] = {
        {"system.slice/" + unico + ".service", "", unico},
        {"system.slice/" + unico + ".service/parte", "", unico},
        {"", "system.slice/" + unico + "-u.service", unico + "-u"},
        {"system.slice/" + unico + ".scope", "", ""},
        {"system.slice/.service", "", ""},
        {"user.slice/" + unico + ".service", "", ""},
        {"", "", ""},
    };
    for (const auto& caso : casos) {
      SCOPED_TRACE(caso.systemd + " " + caso.unificada);
      ASSERT_TRUE(grupos.Move(Grupos::kSystemd, caso.systemd, filho.id()));
      ASSERT_TRUE(grupos.Move(Grupos::kUnificada, caso.unificada, filho.id()));
      EXPECT_EQ(ProcessServiceName(filho.id()), caso.servico);
    }
    // A service in another controller's hierarchy is no service of the process.
    Grupos outro;
    if (fs::exists("/sys/fs/cgroup/pids/cgroup.procs")) {
      ASSERT_TRUE(
          outro.Move("/sys/fs/cgroup/pids", "system.slice/" + unico + ".service", filho.id()));
      EXPECT_EQ(ProcessServiceName(filho.id()), "");
      ASSERT_TRUE(outro.Move("/sys/fs/cgroup/pids", "", filho.id()));
    }
  }
}

// Ends a child forked here with EndThisProcess(status, line), its standard
// error being `erro` (closed when -1); an alarm ends a child that does not
// end by itself.
pid_t EndsAChild(int erro, int status, std::string_view line) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::alarm(30);
    if (erro < 0)
      ::close(STDERR_FILENO);
    else
      ::dup2(erro, STDERR_FILENO);
    EndThisProcess(status, line);
  }
  return pid;
}

TEST(ProcessTest, EndThisProcessWritesTheLineOnceAndEndsWithTheStatus) {
  for (const int status : {0, 7}) {
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t pid = EndsAChild(tubo[1], status, "linha final");
    ::close(tubo[1]);
    // Read until the child ends, or until it has written more than the line
    // and its end: then it would write for ever.
    std::string escrito;
    char bloco[256];
    ssize_t n;
    while (escrito.size() < 100 && (n = ::read(tubo[0], bloco, sizeof bloco)) > 0)
      escrito.append(bloco, static_cast<size_t>(n));
    if (escrito.size() >= 100) ::kill(pid, SIGKILL);
    ::close(tubo[0]);
    int fim = 0;
    ASSERT_EQ(::waitpid(pid, &fim, 0), pid);
    EXPECT_EQ(escrito, "linha final\n");
    ASSERT_TRUE(WIFEXITED(fim)) << fim;
    EXPECT_EQ(WEXITSTATUS(fim), status);
  }
}

TEST(ProcessTest, EndThisProcessEndsWithTheStatusWhenStandardErrorIsClosed) {
  const pid_t pid = EndsAChild(-1, 5, "linha final");
  int fim = 0;
  ASSERT_EQ(::waitpid(pid, &fim, 0), pid);
  ASSERT_TRUE(WIFEXITED(fim)) << "signal " << (WIFSIGNALED(fim) ? WTERMSIG(fim) : 0);
  EXPECT_EQ(WEXITSTATUS(fim), 5);
}

}  // namespace
}  // namespace marvex::platform
