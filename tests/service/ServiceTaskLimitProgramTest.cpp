// The real program in a pids control group of its own, whose task limit a
// start command fills with the programs it leaves running: once the group is
// full, the command's interpreter still starts but cannot start its next
// program ("Cannot fork"). That is the service's own lack, not the
// command's failure: the watching ends with 70 after a line naming the group
// and its limit. Root only, where this machine lets a pids group be made;
// skipped, saying why, elsewhere.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "service/AboutScript.h"
#include "service/ServiceProcess.h"
#include "support/PidsGroup.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Starts `exe` as a member of the control group whose "cgroup.procs" is
// `procs`, its standard error to `stderrFile`; -1 when it could not start.
pid_t LaunchInGroup(const fs::path& exe, const std::string& procs, const fs::path& stderrFile) {
  const int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (err < 0) return -1;
  const int group = ::open(procs.c_str(), O_WRONLY | O_CLOEXEC);
  if (group < 0) {
    ::close(err);
    return -1;
  }
  std::string path = exe.string();
  char* argv[] = {path.data(), nullptr};
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec: "0" moves the
    // writing process itself.
    if (::dup2(err, 2) < 0 || ::write(group, "0", 1) != 1) ::_exit(126);
    ::execve(argv[0], argv, environ);
    ::_exit(127);
  }
  ::close(err);
  ::close(group);
  return pid;
}

TEST(ServiceTaskLimitProgramTest, ACommandStoppedByTheGroupsTaskLimitEndsTheWatchingWith70) {
  testing::PidsGroup pids;
  if (pids.folder.empty()) GTEST_SKIP() << pids.why;
  ASSERT_TRUE(testing::WriteGroupFile(pids.folder + "/pids.max", "40"));
  const testing::AboutScript middleware([](int) { return false; });
  testing::TempDir dir;
  const fs::path exe = dir.path() / "srKelvorServiceMonitor";
  fs::copy_file(MARVEX_SERVICE_EXE, exe);
  // The start command leaves programs running until the group can take no
  // more.
  const std::string start = "while :; do sleep 1000 </dev/null >/dev/null 2>&1 & done";
  testing::WriteFile(
      dir.path() / "srKelvorServiceMonitor.ini",
      "[Geral]\ntimeout=1\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
          "\n[App]\nfalhasaceitas=0\naplicacaokill=\nkill=true\nstart=" + start + "\n");
  const pid_t pid = LaunchInGroup(exe, pids.folder + "/cgroup.procs", dir.path() / "stderr");
  ASSERT_GT(pid, 0);
  // The start command comes after the failed check and the pause.
  EXPECT_EQ(testing::AwaitExit(pid, 60s), 70);

  const std::string log = testing::TodaysLog(dir.path());
  const std::string line =
      "O monitoramento do serviço terminou sem que o serviço fosse parado (Faltam processos ao "
      "monitor ao executar um comando: o grupo de controle \"" +
      pids.group +
      "\" chegou ao seu limite de tarefas (40 de 40), e o comando terminou com o código de saída "
      "2): o processo termina com o código 70 para ser reiniciado.";
  EXPECT_NE(log.find("\r\nExecuta o comando de start: " + start + "\r\n"), std::string::npos)
      << log;
  EXPECT_NE(log.find("\r\n" + line + "\r\n"), std::string::npos) << log;
  EXPECT_NE(testing::ReadFile(dir.path() / "stderr").find(line), std::string::npos);
  EXPECT_EQ(log.find("Erro ao comando"), std::string::npos) << log;
}

}  // namespace
}  // namespace marvex
