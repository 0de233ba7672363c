// The real program checking a healthy middleware by a name of the host table,
// under a limit on its descriptors that leaves its look-up none to read the
// table: that is its own lack, so it ends with 70 and never counts a check
// against the middleware as a name not resolved. With room, the same name
// resolves and the checks pass. The host table is one of the test's own, in
// a mount namespace of the program's: a name every machine's table holds
// ("localhost") is answered by libcurl without a look-up.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "service/AboutScript.h"
#include "service/ServiceProcess.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What the child ends with when it could not have a host table of its own.
constexpr int kSemNamespace = 125;

// Starts `exe` with at most `descriptors` descriptors, its standard error to
// `stderrFile`, in a mount namespace where `hosts` is the host table; -1
// when it could not start.
pid_t LaunchWithHosts(const fs::path& exe, rlim_t descriptors, const fs::path& hosts,
                      const fs::path& stderrFile) {
  const int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (err < 0) return -1;
  std::string path = exe.string();
  char* argv[] = {path.data(), nullptr};
  const rlimit limit{descriptors, descriptors};
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(hosts.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0)
      ::_exit(kSemNamespace);
    if (::dup2(err, 2) < 0 || ::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(126);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
  }
  ::close(err);
  return pid;
}

class ServiceLookUpLimitProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(MARVEX_SERVICE_EXE, exe_);
    testing::WriteFile(dir_.path() / "hosts", "127.0.0.1 middleware-teste\n");
    testing::WriteFile(dir_.path() / "srKelvorServiceMonitor.ini",
                       "[Geral]\ntimeout=1\n[Server]\nhost=middleware-teste\nporta=" +
                           std::to_string(middleware_.Port()) +
                           "\n[App]\nfalhasaceitas=0\naplicacaokill=\nkill=true\nstart=true\n");
  }
  pid_t Launch(rlim_t descriptors) {
    return LaunchWithHosts(exe_, descriptors, dir_.path() / "hosts", dir_.path() / "stderr");
  }
  std::string Said() const {
    return testing::TodaysLog(dir_.path()) + testing::ReadFile(dir_.path() / "stderr");
  }

  const testing::AboutScript middleware_;
  testing::TempDir dir_;
  const fs::path exe_ = dir_.path() / "srKelvorServiceMonitor";
};

TEST_F(ServiceLookUpLimitProgramTest, ALookUpWithoutADescriptorEndsTheServiceNeverAFailedCheck) {
  // 10 and 11 leave the look-up its socket pair, not the table's descriptor.
  for (const rlim_t descriptors : {rlim_t{10}, rlim_t{11}}) {
    const pid_t pid = Launch(descriptors);
    ASSERT_GT(pid, 0);
    const int code = testing::AwaitExit(pid, 60s);
    if (code == kSemNamespace) GTEST_SKIP() << "no mount namespace here (it needs root)";
    const std::string said = Said();
    EXPECT_EQ(code, 70) << descriptors << " descriptors\n" << said;
    EXPECT_NE(
        said.find("O monitoramento do serviço terminou sem que o serviço fosse parado (Faltam "
                  "descritores de arquivo ao monitor ao resolver o nome do servidor: Too "
                  "many open files (EMFILE)): o processo termina com o código 70 para ser "
                  "reiniciado."),
        std::string::npos)
        << descriptors << " descriptors\n"
        << said;
    EXPECT_EQ(said.find("Erro ao executar verificação de situação do Serviço."), std::string::npos)
        << said;
    EXPECT_EQ(said.find("Could not resolve"), std::string::npos) << said;
  }
}

TEST_F(ServiceLookUpLimitProgramTest, WithRoomForTheLookUpTheSameNameIsCheckedAndAnswers) {
  const pid_t pid = Launch(64);
  ASSERT_GT(pid, 0);
  const bool checked = middleware_.AwaitCalls(2);
  ::kill(pid, SIGTERM);
  const int code = testing::AwaitExit(pid, 30s);
  if (code == kSemNamespace) GTEST_SKIP() << "no mount namespace here (it needs root)";
  const std::string said = Said();
  EXPECT_TRUE(checked) << said;
  EXPECT_EQ(code, 0) << said;
  EXPECT_EQ(said.find("Erro ao executar verificação de situação do Serviço."), std::string::npos)
      << said;
}

}  // namespace
}  // namespace marvex
