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

void Nada(int) {}

// Waits (ten seconds at most) until process `pid` waits in a write to a pipe
// with no signal pending; false when /proc never shows it.
bool EsperaNumaEscrita(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  for (int i = 0; i < 10000; ++i) {
    std::ifstream wchan(proc + "/wchan"), status(proc + "/status");
    std::string onde, linha;
    std::getline(wchan, onde);
    bool pendente = false;
    while (std::getline(status, linha))
      if (linha.rfind("SigPnd:", 0) == 0 || linha.rfind("ShdPnd:", 0) == 0)
        pendente = pendente || linha.find_first_not_of("0\t ", 7) != std::string::npos;
    if (!pendente && onde.find("pipe_write") != std::string::npos) return true;
    ::usleep(1000);
  }
  return false;
}

// A signal that interrupts the write to standard error, before a byte is
// written (EINTR) or after the first (a short write), loses nothing: the
// write goes on with what is left. The pipe holds one page; `cheio` bytes
// are in it when the child writes, and it is emptied once the child waits.
TEST(ProcessTest, EndThisProcessGoesOnWritingAfterASignal) {
  const struct {
    const char* name;
    size_t cheio;
    std::string line;
  } cases[] = {
      {"interrupted before the first byte", 4096, "linha final"},
      {"interrupted after the first byte", 4095, "l" + std::string(4096, 'a')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    ASSERT_EQ(::fcntl(tubo[1], F_SETPIPE_SZ, 4096), 4096);
    const std::string antes(c.cheio, '.');
    ASSERT_EQ(::write(tubo[1], antes.data(), antes.size()), static_cast<ssize_t>(antes.size()));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      struct sigaction acao {};
      acao.sa_handler = Nada;  // and no SA_RESTART: the write answers at once
      ::sigaction(SIGUSR1, &acao, nullptr);
      ::alarm(30);
      ::dup2(tubo[1], STDERR_FILENO);
      ::close(tubo[0]);
      EndThisProcess(7, c.line);
    }
    ::close(tubo[1]);
    // Signalled only once it waits in the write (its handler is set by then),
    // and the pipe emptied only once the signal is taken and it waits again.
    bool espera = EsperaNumaEscrita(pid);
    if (espera) {
      ::kill(pid, SIGUSR1);
      espera = EsperaNumaEscrita(pid);
    }
    std::string escrito;
    char bloco[4096];
    ssize_t n;
    while (escrito.size() < 3 * 4096 && (n = ::read(tubo[0], bloco, sizeof bloco)) > 0)
      escrito.append(bloco, static_cast<size_t>(n));
    ::close(tubo[0]);
    int fim = 0;
    ASSERT_EQ(::waitpid(pid, &fim, 0), pid);
    EXPECT_EQ(escrito, antes + c.line + "\n");
    ASSERT_TRUE(WIFEXITED(fim)) << fim;
    EXPECT_EQ(WEXITSTATUS(fim), 7);
    // Where /proc does not name what a process waits in, it was not signalled.
    if (!espera) GTEST_SKIP() << "no process waiting in a pipe write seen in /proc";
  }
}

}  // namespace
}  // namespace marvex::platform
