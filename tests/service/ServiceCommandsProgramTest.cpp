// The stop and start commands as the real program runs them: in its own
// folder, a failure logged with its status and output, and every command
// reaped before the next one runs.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "service/AboutScript.h"
#include "service/ServiceProcess.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Lines of `text`.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Waits (in real time, up to `limit`) until the file holds at least `count`
// lines, as the program writes them.
bool AwaitLines(const fs::path& file, size_t count, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (Lines(testing::ReadFile(file)).size() < count) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Every failed check restarts the middleware. The stop command writes down
// the folder it runs in and the service's children with their states (the
// service's id is the command interpreter's parent); the start command fails
// as a service manager does for a unit it does not know. The run waits for
// the real pause before the start command, and for the next stop after it.
TEST(ServiceCommandsProgramTest, AFailedStartIsLoggedTheChecksGoOnAndNoCommandIsLeftUnreaped) {
  testing::TempDir dir;
  const fs::path exe = dir.path() / "srKelvorServiceMonitor";
  fs::copy_file(MARVEX_SERVICE_EXE, exe);
  // The temporary folder is not where commands run.
  fs::create_directories(dir.path() / "tmp");
  const testing::ScopedEnv tmp("TMPDIR", (dir.path() / "tmp").string());
  const testing::AboutScript middleware([](int) { return false; });

  // The folder is written last: once it is there, the children are too.
  // (cat, unlike awk, passes over a process that ends while it reads.)
  const std::string stop =
      "cat /proc/[0-9]*/stat 2>/dev/null | awk -v pai=$PPID '$4 == pai { print $1, $3 }' "
      ">> filhos.txt; pwd >> onde.txt";
  const std::string start = "echo 'Unit srMarvexMiddlewareService.service not found.' >&2; exit 5";
  testing::WriteFile(
      dir.path() / "srKelvorServiceMonitor.ini",
      "[Geral]\ntimeout=1\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
          "\n[App]\nfalhasaceitas=0\naplicacaokill=\nkill=" + stop + "\nstart=" + start + "\n");
  // Started as a careless launcher starts it, with SIGCHLD ignored (which a
  // program inherits): the service takes its children's ends back, so their
  // statuses are known and their ids stay theirs until it has reaped them.
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGCHLD, &ignore, &before);
  const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
  ::sigaction(SIGCHLD, &before, nullptr);
  ASSERT_GT(pid, 0);

  // Two stops: the second comes after the failed start and the next check.
  const bool stoppedTwice = AwaitLines(dir.path() / "onde.txt", 2, 40s);
  kill(pid, SIGTERM);
  EXPECT_EQ(testing::AwaitExit(pid, 10s), 0);
  ASSERT_TRUE(stoppedTwice) << testing::TodaysLog(dir.path());

  const std::string folder = fs::canonical(dir.path()).string();
  EXPECT_EQ(testing::ReadFile(dir.path() / "onde.txt"), folder + "\n" + folder + "\n");
  // Each stop saw one child of the service, itself, running: the start
  // command before it had been reaped.
  const std::vector<std::string> children = Lines(testing::ReadFile(dir.path() / "filhos.txt"));
  ASSERT_EQ(children.size(), 2u) << testing::ReadFile(dir.path() / "filhos.txt");
  for (const std::string& child : children) EXPECT_EQ(child.find(" Z"), std::string::npos) << child;

  const std::string log = testing::TodaysLog(dir.path());
  const std::string failed = "\r\nErro ao comando: " + start +
                             "\r\nErro: O comando terminou com o código de saída 5.\r\n"
                             "Saída: Unit srMarvexMiddlewareService.service not found.\\n\r\n";
  const size_t at = log.find(failed);
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_NE(log.find("\r\nExecuta o comando kill: " + stop + "\r\n", at), std::string::npos)
      << "the watching stopped after the failed start";
  EXPECT_NE(log.find("\r\nParando Serviço.\r\n"), std::string::npos);
}

}  // namespace
}  // namespace marvex
