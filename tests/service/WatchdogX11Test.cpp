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

  // Polls: the log is written by another process, which offers no event.
  bool AwaitLog(const std::string& piece, size_t times, std::chrono::milliseconds limit,
                const fs::path& file = {}) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    const auto text = [&] { return file.empty() ? Log() : testing::ReadFile(file); };
    while (Count(text(), piece) < times) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

  // Settings under which every check fails (nothing listens on the
  // middleware's port, held closed by `closed`) and each failure restarts
  // by the window class "srMarvexMiddleware".
  void WriteFailingSettings() {
    closed = ::socket(AF_INET, SOCK_STREAM, 0);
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
  }
  void TearDown() override {
    if (closed >= 0) ::close(closed);
  }

  testing::TempDir dir;
  fs::path exe = dir.path() / "srKelvorServiceMonitor";
  int closed = -1;
};

TEST_F(WatchdogX11Test, AnXServerGoneDuringTheRestartFailsTheKillStepOnly) {
  testing::XvfbDisplay server;
  testing::TestWindow window("srMarvexMiddleware", testing::TestWindow::Behaviour::kIgnoresClose);
  WriteFailingSettings();
  const pid_t pid = Launch();
  ASSERT_TRUE(window.AwaitCloseRequest(30s)) << Log() << testing::ReadFile(dir.path() / "stderr");
  server.Kill();
  ASSERT_TRUE(AwaitLog("Executa o comando de start: ", 1, 30s)) << Log();
  // Checking goes on: the next failure restarts again.
  ASSERT_TRUE(AwaitLog("Executa o kill a aplicação: srMarvexMiddleware", 2, 30s)) << Log();
  kill(pid, SIGTERM);
  EXPECT_EQ(AwaitExit(pid, 10s), 0);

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

// A client holding a server grab stalls every other client: the window step
// ends at its bound of 10 s on the steady clock, fails and is logged, and the
// start command runs as usual. The window's program is left alone.
TEST_F(WatchdogX11Test, AServerThatNeverAnswersEndsTheWindowStepAtItsBound) {
  testing::XvfbDisplay server;
  testing::TestWindow window("srMarvexMiddleware", testing::TestWindow::Behaviour::kIgnoresClose);
  testing::ServerGrab grab;
  WriteFailingSettings();

  const auto launched = std::chrono::steady_clock::now();
  const pid_t pid = Launch();
  ASSERT_TRUE(AwaitLog("Executa o kill a aplicação: srMarvexMiddleware", 1, 30s)) << Log();
  const auto stepSeen = std::chrono::steady_clock::now();
  const std::string failure =
      "\r\nErro ao executar o kill a aplicação: srMarvexMiddleware\r\n"
      "Erro: A etapa da janela excedeu o limite de 10 segundos e foi interrompida.\r\n";
  ASSERT_TRUE(AwaitLog(failure, 1, 30s)) << Log();
  const auto failureSeen = std::chrono::steady_clock::now();
  // This test sees each line some time after it was written, later on a
  // loaded machine. Measured from the launch, which comes before the step,
  // a step ended short of its bound shows however late its first line was
  // seen; the upper mark allows for the lines being seen late.
  EXPECT_GE(failureSeen - launched, 10s);
  EXPECT_LT(failureSeen - stepSeen, 12s);
  ASSERT_TRUE(AwaitLog("Executa o comando de start: ", 1, 30s)) << Log();
  ASSERT_TRUE(AwaitLog("iniciado", 1, 10s, dir.path() / "start.txt"));
  kill(pid, SIGTERM);
  EXPECT_EQ(AwaitExit(pid, 10s), 0);

  const std::string log = Log();
  EXPECT_LT(log.find(failure), log.find("Executa o comando de start: "));
  EXPECT_EQ(log.find("Erro ao executar processo de reinicialização"), std::string::npos);
  EXPECT_FALSE(window.WaitForExit(0ms).has_value());
  EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), "");
}

}  // namespace
}  // namespace marvex
