// The real program under a limit on its descriptors, restarting a middleware
// whose stop and start commands each leave a program running that keeps the
// output it was given: each such program holds one descriptor of the
// service. Once the service lacks one, for a check or for a command, that is
// its own failure: it ends with 70 after a line naming the resource, and no
// check is ever counted against the middleware for it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "service/AboutScript.h"
#include "service/ServiceProcess.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Starts `exe` with at most `descriptors` descriptors, its standard error
// to `stderrFile`; -1 when it could not start.
pid_t LaunchWithDescriptors(const fs::path& exe, rlim_t descriptors, const fs::path& stderrFile) {
  const int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (err < 0) return -1;
  std::string path = exe.string();
  char* argv[] = {path.data(), nullptr};
  const rlimit limit{descriptors, descriptors};
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    if (::dup2(err, 2) < 0 || ::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(126);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
  }
  ::close(err);
  return pid;
}

// Ends the programs whose ids the commands wrote to `file`, one a line.
void EndPrograms(const fs::path& file) {
  std::istringstream ids(testing::ReadFile(file));
  for (pid_t id; ids >> id;) ::kill(id, SIGKILL);
}

TEST(ServiceResourceLimitProgramTest, RunningOutOfDescriptorsEndsTheServiceAndIsNeverAFailedCheck) {
  const testing::AboutScript middleware([](int) { return false; });
  testing::TempDir dir;
  const fs::path exe = dir.path() / "srKelvorServiceMonitor";
  fs::copy_file(MARVEX_SERVICE_EXE, exe);
  const std::string leaves = "sleep 1000 & echo $! >>deixados";
  testing::WriteFile(
      dir.path() / "srKelvorServiceMonitor.ini",
      "[Geral]\ntimeout=1\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
          "\n[App]\nfalhasaceitas=0\naplicacaokill=\nkill=" + leaves + "\nstart=" + leaves + "\n");
  // Room for what the service holds from its start, a few programs left
  // running and one check or command at a time.
  const pid_t pid = LaunchWithDescriptors(exe, 16, dir.path() / "stderr");
  ASSERT_GT(pid, 0);
  const int code = testing::AwaitExit(pid, 120s);
  EndPrograms(dir.path() / "deixados");
  const std::string stderrText = testing::ReadFile(dir.path() / "stderr");
  const std::string said = testing::TodaysLog(dir.path()) + stderrText;
  EXPECT_EQ(code, 70) << said;

  // The line says which resource ran out, and where.
  const std::string end =
      "O monitoramento do serviço terminou sem que o serviço fosse parado (Faltam descritores de "
      "arquivo ao monitor ao ";
  const size_t at = stderrText.find(end);
  ASSERT_NE(at, std::string::npos) << said;
  EXPECT_NE(stderrText.find(": Too many open files (EMFILE)): o processo termina com o código 70 "
                            "para ser reiniciado.",
                            at),
            std::string::npos)
      << said;
  // Programs were left running before: the limit was reached by them.
  EXPECT_GE(testing::Occurrences(testing::ReadFile(dir.path() / "deixados"), "\n"), 2u) << said;
  // Each failed check is one the middleware answered with its failure:
  // none is the service's own lack of a descriptor.
  EXPECT_EQ(testing::Occurrences(said, "Erro ao executar verificação de situação do Serviço."),
            static_cast<size_t>(middleware.Calls()))
      << said;
  EXPECT_EQ(said.find("Couldn't connect"), std::string::npos) << said;
  EXPECT_EQ(said.find("Erro ao comando"), std::string::npos) << said;
}

}  // namespace
}  // namespace marvex
