// The real program under a limit on its address space, from one too small to
// start it to one it runs in at ease: at every limit it either goes on
// checking or ends with a failure status, never stays up without watching,
// and never takes its own want of memory for a failure of the middleware.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "service/ServiceProcess.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::Not;

// Checks seen before a run counts as one that goes on checking.
constexpr size_t kVerificacoes = 3;

// One copy of the program, started under an address-space limit of
// `megabytes` MB, checking every second a port where nothing answers, with
// tracing on, so that every check is an entry (in the log, or on standard
// error when the log cannot take it).
struct LimitedRun {
  explicit LimitedRun(int pMegabytes) : megabytes(pMegabytes) {
    std::error_code ec;
    fs::create_hard_link(MARVEX_SERVICE_EXE, exe, ec);  // spares a copy per limit
    if (ec) fs::copy_file(MARVEX_SERVICE_EXE, exe);
    testing::WriteFile(dir.path() / "srKelvorServiceMonitor.ini",
                       "[Geral]\ntimeout=1\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=1\n"
                       "[App]\nfalhasaceitas=1000\nkill=true\nstart=true\n");
    const int err =
        ::open((dir.path() / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::string path = exe.string();
    char* argv[] = {path.data(), nullptr};
    const rlimit limit{static_cast<rlim_t>(megabytes) * 1000 * 1000,
                       static_cast<rlim_t>(megabytes) * 1000 * 1000};
    pid = ::fork();
    if (pid == 0) {
      // Only async-signal-safe calls between fork and exec.
      if (err < 0 || ::dup2(err, 2) < 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
      ::execve(argv[0], argv, environ);
      ::_exit(127);
    }
    if (err >= 0) ::close(err);
  }
  ~LimitedRun() {
    if (pid > 0 && !ended) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }

  std::string Said() const {
    return testing::TodaysLog(dir.path()) + testing::ReadFile(dir.path() / "stderr");
  }
  size_t Checks() const {
    const std::string said = Said();
    const std::string check = "Executa verificação de situação do Serviço.";
    size_t n = 0;
    for (size_t at = said.find(check); at != std::string::npos; at = said.find(check, at + 1)) ++n;
    return n;
  }
  // True once the run has shown what it does: ended (its status in
  // `status`) or gone on checking (then it is stopped).
  // The reason of each check logged as failed: the line after "Erro: " in
  // each failed check's entry, in the log or on standard error.
  std::vector<std::string> Failures() const {
    const std::string said = Said();
    const std::string failed = "Erro ao executar verificação de situação do Serviço.";
    std::vector<std::string> reasons;
    for (size_t at = said.find(failed); at != std::string::npos; at = said.find(failed, at + 1)) {
      const size_t error = said.find("Erro: ", at + failed.size());
      if (error == std::string::npos) break;
      reasons.push_back(said.substr(error, said.find_first_of("\r\n", error) - error));
    }
    return reasons;
  }
  bool Decided() {
    if (ended || checking) return true;
    int raw = 0;
    if (::waitpid(pid, &raw, WNOHANG) == pid) {
      ended = true;
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
      return true;
    }
    if (Checks() < kVerificacoes) return false;
    checking = true;
    ::kill(pid, SIGTERM);
    testing::AwaitExit(pid, 10s);
    ended = true;
    return true;
  }

  int megabytes;
  testing::TempDir dir;
  fs::path exe = dir.path() / "srKelvorServiceMonitor";
  pid_t pid = -1;
  bool ended = false;
  bool checking = false;
  int status = 0;  // exit code, or minus the signal that ended it
};

TEST(ServiceMemoryLimitProgramTest, UnderAnyMemoryLimitItGoesOnCheckingOrEndsWithAFailure) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not live within an address-space limit";
#endif
  // From too little to load the program to room enough; between them, limits
  // at which it starts but its checks fail to allocate. All run at once.
  std::vector<std::unique_ptr<LimitedRun>> runs;
  for (int megabytes = 20; megabytes <= 60; megabytes += 2)
    runs.push_back(std::make_unique<LimitedRun>(megabytes));
  const auto until = std::chrono::steady_clock::now() + 60s;
  for (bool all = false; !all && std::chrono::steady_clock::now() < until;) {
    all = true;
    for (auto& run : runs) all = run->Decided() && all;
    if (!all) std::this_thread::sleep_for(20ms);
  }
  bool checksRanOutOfMemory = false;
  for (auto& run : runs) {
    SCOPED_TRACE(std::to_string(run->megabytes) + " MB");
    ASSERT_GT(run->pid, 0);
    const std::string said = run->Said();
    EXPECT_TRUE(run->ended) << "still up after " << run->Checks() << " checks:\n" << said;
    if (run->ended && !run->checking) {
      EXPECT_NE(run->status, 0) << said;
    }
    // A check that cannot allocate is the monitor's failure, never counted
    // as the middleware's: enough of them would restart a healthy one. Here
    // every check fails (nothing answers on port 1), but only for that.
    for (const std::string& failure : run->Failures())
      EXPECT_THAT(failure,
                  Not(AnyOf(HasSubstr("bad_alloc"), HasSubstr("memória"), HasSubstr("memory"))))
          << said;
    if (said.find("Iniciando Thread de Monitoramento") != std::string::npos &&
        said.find("std::bad_alloc") != std::string::npos)
      checksRanOutOfMemory = true;
  }
  // Otherwise the range no longer holds the limits this test is about.
  EXPECT_TRUE(checksRanOutOfMemory);
}

}  // namespace
}  // namespace marvex
