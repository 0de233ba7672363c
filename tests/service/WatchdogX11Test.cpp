// The real program restarting a middleware by its window class while the X
// server goes away: the step fails, the start command still runs, and the
// watchdog keeps watching. The restart's pause is the real 10 s here.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/DateTime.h"
#include "service/ServiceProcess.h"
#include "support/TempDir.h"
#include "support/X11Session.h"

extern char** environ;

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class WatchdogX11Test : public ::testing::Test {
 protected:
  void SetUp() override { fs::copy_file(MARVEX_SERVICE_EXE, exe); }

  pid_t Launch() {
    const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
    EXPECT_GT(pid, 0);
    return pid;
  }
  static int AwaitExit(pid_t pid, std::chrono::milliseconds limit) {
    return testing::AwaitExit(pid, limit);
  }
  std::string Log() const { return testing::TodaysLog(dir.path()); }

  static size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
  }

  bool AwaitLog(const std::string& piece, size_t times, std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (Count(Log(), piece) < times) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

  testing::TempDir dir;
  fs::path exe = dir.path() / "srKelvorServiceMonitor";
};

TEST_F(WatchdogX11Test, AnXServerGoneDuringTheRestartFailsTheKillStepOnly) {
  testing::XvfbDisplay server;
  testing::TestWindow window("srMarvexMiddleware", testing::TestWindow::Behaviour::kIgnoresClose);
  // Nothing listens on the middleware's port: every check fails.
  const int closed = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(closed, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(::getsockname(closed, reinterpret_cast<sockaddr*>(&address), &size), 0);
  testing::WriteFile(dir.path() / "srKelvorServiceMonitor.ini",
                     "[Geral]\ntimeout=1\n[Server]\nhost=127.0.0.1\nporta=" +
                         std::to_string(ntohs(address.sin_port)) +
                         "\n[App]\nfalhasaceitas=0\naplicacaokill=srMarvexMiddleware\nstart=echo "
                         "iniciado >> '" +
                         dir.str() + "/start.txt'\n");

  const pid_t pid = Launch();
  ASSERT_TRUE(window.AwaitCloseRequest(30s));
  server.Kill();
  ASSERT_TRUE(AwaitLog("Executa o comando de start: ", 1, 30s)) << Log();
  // Checking goes on: the next failure restarts again.
  ASSERT_TRUE(AwaitLog("Executa o kill a aplicação: srMarvexMiddleware", 2, 30s)) << Log();
  kill(pid, SIGTERM);
  EXPECT_EQ(AwaitExit(pid, 10s), 0);
  ::close(closed);

  const std::string log = Log();
  const std::string failure =
      "\r\nErro ao executar o kill a aplicação: srMarvexMiddleware\r\n"
      "Erro: A conexão com o servidor X \"" +
      server.name() + "\" foi perdida.\r\n";
  const size_t kill = log.find("Executa o kill a aplicação: srMarvexMiddleware");
  const size_t failed = log.find(failure);
  const size_t start = log.find("Executa o comando de start: ");
  ASSERT_NE(failed, std::string::npos) << log;
  EXPECT_LT(kill, failed);
  EXPECT_LT(failed, start);
  EXPECT_EQ(log.find("Erro ao executar processo de reinicialização"), std::string::npos);
  EXPECT_EQ(testing::ReadFile(dir.path() / "start.txt"), "iniciado\n");
  EXPECT_NE(log.find("\r\nParando Serviço.\r\n"), std::string::npos);
  EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), "");
}

}  // namespace
}  // namespace marvex
