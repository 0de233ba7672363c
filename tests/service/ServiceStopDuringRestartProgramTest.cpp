// The real program stopped while it restarts the middleware: between the stop
// step and the start command, a stop ends the service at once and the log
// says which start command was left unrun (and which stop command it cut),
// before "Parando Serviço.".

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "service/AboutScript.h"
#include "service/ServiceProcess.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Waits (in real time, up to 20 s) until `done` holds.
template <typename Done>
bool AwaitUntil(Done done) {
  const auto until = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Every check fails and restarts at once. The start command would leave a
// mark; it carries control bytes, which the log shows as escapes. The stop
// comes once the stop step is under way: in the pause after a stop command
// that returned at once, during a stop command still running, and in the
// pause after the window step (no display: it finds nothing).
TEST(ServiceStopDuringRestartProgramTest, AStopBeforeTheStartCommandSaysItWasNotRun) {
  const testing::AboutScript middleware([](int) { return false; });
  const testing::ScopedEnv noDisplay("DISPLAY", std::nullopt);
  const std::string start = "touch iniciado # \x1b[2J\x07.";
  const std::string startLogged = "touch iniciado # \\x1B[2J\\x07.";
  struct Case {
    std::string app;           // [App] lines besides start
    std::string stopStep;      // its log entry
    const char* stopWhenFile;  // stop once this file exists; nullptr: once stopStep is logged
    const char* cut;           // the stop command the stop surely cut, as logged
    std::string mayBeCut;      // else the one it may have cut ("" none)
  } cases[] = {
      {"kill=true \x1b[1m\n", "Executa o comando kill: true \\x1B[1m", nullptr, nullptr,
       "true \\x1B[1m"},
      {"kill=touch parando; sleep 60\n", "Executa o comando kill: touch parando; sleep 60",
       "parando", "touch parando; sleep 60", ""},
      {"aplicacaokill=Classe\x1b[1mX\n", "Executa o kill a aplicação: Classe\\x1B[1mX", nullptr,
       nullptr, ""},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    const fs::path exe = dir.path() / "srKelvorServiceMonitor";
    fs::copy_file(MARVEX_SERVICE_EXE, exe);
    testing::WriteFile(
        dir.path() / "srKelvorServiceMonitor.ini",
        "[Geral]\ntimeout=1\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
            "\n[App]\nfalhasaceitas=0\nstart=" + start + "\n" + c.app);
    const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
    ASSERT_GT(pid, 0);
    const std::string stopStep = "\r\n" + c.stopStep + "\r\n";
    const bool inTheRestart = AwaitUntil([&] {
      return c.stopWhenFile ? fs::exists(dir.path() / c.stopWhenFile)
                            : testing::TodaysLog(dir.path()).find(stopStep) != std::string::npos;
    });
    const auto stopAt = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    EXPECT_EQ(testing::AwaitExit(pid, 10s), 0) << c.stopStep;
    EXPECT_LT(std::chrono::steady_clock::now() - stopAt, 3s) << c.stopStep;
    const std::string log = testing::TodaysLog(dir.path());
    ASSERT_TRUE(inTheRestart) << log;

    // The stop step, then (the stop command's failure aside) the new line
    // and the stop itself, the last entry.
    const size_t step = log.find(stopStep);
    ASSERT_NE(step, std::string::npos) << log;
    // A stop command still running is cut, and said so first.
    static const std::regex kEnd(
        "(?:\r\n\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n"
        "O comando kill foi finalizado com o seu grupo de processos porque o serviço foi parado: "
        "(.*)\r\nUm programa que ele tenha posto em outra sessão ou grupo \\(setsid\\) não é "
        "alcançado\\.\r\n)?"
        "\r\n\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n"
        "O comando de start não foi executado porque o serviço foi parado: (.*)\r\n"
        "\r\n\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\r\nParando Serviço\\.\r\n$");
    std::smatch end;
    const std::string rest = log.substr(step + stopStep.size());
    ASSERT_TRUE(std::regex_search(rest, end, kEnd)) << log;
    // A stop command is cut when it still runs; one that returns at once may
    // have ended by then or not.
    if (c.cut != nullptr)
      EXPECT_EQ(end[1].str(), c.cut) << c.stopStep;
    else
      EXPECT_THAT(end[1].str(), ::testing::AnyOf("", c.mayBeCut)) << c.stopStep;
    EXPECT_EQ(end[2].str(), startLogged);
    EXPECT_EQ(log.find("Executa o comando de start"), std::string::npos) << log;
    EXPECT_EQ(log.find('\x1b'), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(dir.path() / "iniciado")) << c.stopStep;
  }
}

}  // namespace
}  // namespace marvex
