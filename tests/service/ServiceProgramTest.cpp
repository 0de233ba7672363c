// The real program, copied into a temporary folder with its settings file
// beside it, started as a process and stopped with SIGTERM.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/DateTime.h"
#include "service/AboutScript.h"
#include "support/TempDir.h"

extern char** environ;

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ServiceProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(MARVEX_SERVICE_EXE, exe);
    testing::WriteFile(dir.path() / "stderr", "");
  }

  // Starts the program with `args`; its standard error goes to a file.
  pid_t Launch(std::vector<std::string> args) {
    args.insert(args.begin(), exe.string());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, (dir.path() / "stderr").c_str(),
                                     O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  // The exit code, or -1 when the program is still running after `limit`.
  static int AwaitExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
  }

  // Today's log (the program writes by its own clock, which is the real one).
  std::string Log() const {
    const DateTimeParts today = DecodeDateTime(Now());
    char folder[32];
    std::snprintf(folder, sizeof folder, "Logs/%04d/%02d/%02d", today.Year, today.Month, today.Day);
    return testing::ReadFile(dir.path() / folder / "srKelvorServiceMonitor.log");
  }

  bool AwaitLog(const std::string& piece, std::chrono::milliseconds limit = 10s) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (Log().find(piece) == std::string::npos) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

  testing::TempDir dir;
  fs::path exe = dir.path() / "srKelvorServiceMonitor";
};

TEST_F(ServiceProgramTest, GuiAsFirstArgumentIsRefusedAndLogged) {
  const std::string message =
      "Não é possivel realizar a inicialização da aplicação com Modo de Interface apenas por "
      "Serviço.";
  for (const char* gui : {"GUI", "gui", "Gui"}) {
    fs::remove_all(dir.path() / "Logs");
    EXPECT_EQ(AwaitExit(Launch({gui}), 10s), 1) << gui;
    EXPECT_NE(Log().find("\r\n" + message + "\r\n"), std::string::npos) << gui;
    EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), "Erro: " + message + "\n");
  }
}

TEST_F(ServiceProgramTest, ChecksAtTheIntervalAndStopsAtOnceOnSigterm) {
  testing::AboutScript middleware;
  testing::WriteFile(dir.path() / "srKelvorServiceMonitor.ini",
                     "[Geral]\ntimeout=1\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=" +
                         std::to_string(middleware.Port()) + "\n");
  const pid_t pid = Launch({"x", "GUI"});  // only the first argument is examined
  ASSERT_TRUE(middleware.AwaitCalls(2));
  ASSERT_TRUE(AwaitLog("Número de execuções sem Falhas: 1"));

  middleware.Hang();  // the next check hangs in the middle of its request
  ASSERT_TRUE(middleware.AwaitCalls(3));
  const auto stopAt = std::chrono::steady_clock::now();
  kill(pid, SIGTERM);
  EXPECT_EQ(AwaitExit(pid, 10s), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - stopAt, 3s);

  const std::string log = Log();
  EXPECT_EQ(log.find("\r\nIniciando Serviço.\r\n"), 21u);  // the first entry
  EXPECT_NE(log.find("Iniciando Thread de Monitoramento do Serviço."), std::string::npos);
  const size_t parando = log.find("\r\nParando Serviço.\r\n");
  ASSERT_NE(parando, std::string::npos);
  EXPECT_EQ(log.size(), parando + std::string("\r\nParando Serviço.\r\n").size())
      << "the watchdog wrote after the stop";
  EXPECT_EQ(log.find("Finalizando"), std::string::npos);
}

TEST_F(ServiceProgramTest, InstallWritesTheUnitAndItsDescription) {
  setenv("KELVOR_SYSTEMD_DIR", dir.str().c_str(), 1);
  EXPECT_EQ(AwaitExit(Launch({"/install", "/silent"}), 10s), 0);
  const std::string unit = testing::ReadFile(dir.path() / "srKelvorServiceMonitor.service");
  EXPECT_NE(unit.find("[Unit]\nDescription=Monitor de Serviços Kelvor\n"), std::string::npos);
  EXPECT_NE(unit.find("ExecStart=\"" + exe.string() + "\"\n"), std::string::npos);
  EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), "");

  EXPECT_EQ(AwaitExit(Launch({"-UNINSTALL"}), 10s), 0);
  EXPECT_FALSE(fs::exists(dir.path() / "srKelvorServiceMonitor.service"));
  EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), "Serviço desinstalado com sucesso.\n");
  unsetenv("KELVOR_SYSTEMD_DIR");
}

// ICU and Xlib stay out of the running service: SimpleIni needs only its
// header, and libX11 is loaded only when a restart closes a window.
TEST_F(ServiceProgramTest, TheRunningServiceMapsNeitherIcuNorXlib) {
  const pid_t pid = Launch({});
  ASSERT_TRUE(AwaitLog("Iniciando Thread de Monitoramento do Serviço."));
  const std::string maps = testing::ReadFile("/proc/" + std::to_string(pid) + "/maps");
  kill(pid, SIGTERM);
  EXPECT_EQ(AwaitExit(pid, 10s), 0);
  for (const char* library : {"libicu", "libsimpleini", "libX11"})
    EXPECT_EQ(maps.find(library), std::string::npos) << library;
}

}  // namespace
}  // namespace marvex
