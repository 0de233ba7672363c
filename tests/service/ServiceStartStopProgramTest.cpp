// The real program's start and stop as an operator meets them: a stop sent
// from a shell is logged with its sender, as systemd's is, and a watching
// thread that cannot start is said in the log and on standard error.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "service/ServiceProcess.h"
#include "support/TempDir.h"

extern char** environ;

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ServiceStartStopProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy_file(MARVEX_SERVICE_EXE, exe); }

  std::string Log() const { return testing::TodaysLog(dir.path()); }

  testing::TempDir dir;
  fs::path exe = dir.path() / "srKelvorServiceMonitor";
};

// `kill -TERM` from a shell stops the service as `systemctl stop` does, and
// the entry before "Parando Serviço." names the signal and the shell: its
// id, its user and its name, which is the shell's own choice (here the name
// of its executable, holding a line break and an escape) and so stands
// escaped, as all outside text does.
TEST_F(ServiceStartStopProgramTest, AStopFromAShellIsLoggedWithItsSenderBeforeParandoServico) {
  const pid_t service = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
  ASSERT_GT(service, 0);
  ASSERT_TRUE(testing::AwaitTodaysLog(dir.path(), "\r\nIniciando Serviço.\r\n")) << Log();

  const fs::path shell = dir.path() / "k\r\nParando\x1b";
  fs::copy_file("/bin/sh", shell);
  fs::permissions(shell, fs::perms(0755));
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  std::string path = shell.string(), script = "kill -TERM \"$1\" && { read line; exit 0; }",
              zero = "sh", target = std::to_string(service);
  char* argv[] = {path.data(), const_cast<char*>("-c"), script.data(),
                  zero.data(), target.data(),           nullptr};
  const pid_t sender = ::fork();
  if (sender == 0) {
    // Only async-signal-safe calls: it stays until the test closes its input,
    // so that its name can still be read when the service asks.
    if (::dup2(input[0], 0) < 0 || ::close(input[1]) != 0) ::_exit(127);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
  }
  ::close(input[0]);
  const int status = testing::AwaitExit(service, 10s);
  ::close(input[1]);
  int shellStatus = 0;
  ::waitpid(sender, &shellStatus, 0);

  EXPECT_EQ(status, 0);
  EXPECT_TRUE(WIFEXITED(shellStatus) && WEXITSTATUS(shellStatus) == 0);
  const std::string entry = "\r\nSinal SIGTERM recebido do processo " + std::to_string(sender) +
                            R"( (k\r\nParando\x1B), do usuário de uid )" +
                            std::to_string(::getuid()) + ": o serviço será parado.\r\n";
  const std::string log = Log();
  const size_t said = log.find(entry);
  ASSERT_NE(said, std::string::npos) << log;
  EXPECT_EQ(testing::Occurrences(log, "Parando"), 2u) << log;  // the escaped name, and the stop
  EXPECT_TRUE(log.ends_with("\r\nParando Serviço.\r\n")) << log;
  EXPECT_EQ(testing::Occurrences(log, "\r\nParando Serviço.\r\n"), 1u) << log;
  EXPECT_LT(said, log.find("\r\nParando Serviço.\r\n"));
}

// A user with no process of its own, so that a limit of one process leaves
// the service no thread to start.
constexpr uid_t kUnusedUid = 64213;

// The watching thread cannot start (the system gives no thread: here a limit
// of one process for the service's user): the log and standard error say so
// and why, in the project's language, and the exit status is not 0, so that
// the unit starts it again.
TEST_F(ServiceStartStopProgramTest, AWatchingThreadThatCannotStartIsSaidAndEndsWithAFailure) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's runtime needs threads of its own";
#endif
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the service as a user with no process";
  ASSERT_EQ(::chown(dir.path().c_str(), kUnusedUid, kUnusedUid), 0);
  const fs::path errFile = dir.path() / "stderr";
  const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(err, 0);
  std::string path = exe.string();
  char* argv[] = {path.data(), nullptr};
  const rlimit one{1, 1};
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec. The limit comes
    // after the change of user, which would otherwise be refused by it.
    if (::dup2(err, 2) < 0 || ::setgroups(0, nullptr) != 0 || ::setgid(kUnusedUid) != 0 ||
        ::setuid(kUnusedUid) != 0 || ::setrlimit(RLIMIT_NPROC, &one) != 0)
      ::_exit(126);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
  }
  ::close(err);
  ASSERT_GT(pid, 0);
  const int status = testing::AwaitExit(pid, 10s);

  const std::string said =
      "O serviço srKelvorServiceMonitor não foi iniciado: a Thread de Monitoramento do Serviço "
      "não pôde ser iniciada. Faltam recursos do sistema (threads ou processos) ao monitor ao "
      "criar uma thread: Resource temporarily unavailable (EAGAIN).";
  EXPECT_EQ(status, 1);
  EXPECT_EQ(testing::ReadFile(errFile), said + "\n");
  const std::string log = Log();
  const size_t starting = log.find("\r\nIniciando Thread de Monitoramento do Serviço.\r\n");
  ASSERT_NE(starting, std::string::npos) << log;
  EXPECT_NE(log.find("\r\n" + said + "\r\n", starting), std::string::npos) << log;
}

}  // namespace
}  // namespace marvex
