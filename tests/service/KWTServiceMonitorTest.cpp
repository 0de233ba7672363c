// The watchdog thread, driven in-process with the test clock against a fake
// middleware on loopback, with real commands and a real log.

#include "service/KWTServiceMonitor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/Abandon.h"
#include "platform/Thread.h"
#include "service/AboutScript.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class WatchdogTest : public ::testing::Test {
 protected:
  void WriteIni(const std::string& text) { testing::WriteFile(dir.path() / "monitor.ini", text); }

  // Settings for the fake middleware, with commands that leave a mark.
  std::string Ini(int port, int limit, const std::string& extra = "") {
    return "[Geral]\ntimeout=5\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(port) +
           "\n[App]\nfalhasaceitas=" + std::to_string(limit) + "\nkill=echo kill >> " +
           (dir.path() / "marks").string() + "\nstart=echo start >> " +
           (dir.path() / "marks").string() + "\n" + extra;
  }

  std::unique_ptr<TThreadServico> StartThread() {
    auto thread = std::make_unique<TThreadServico>(30000, true);
    thread->Start();
    return thread;
  }

  // Lets the body run until its wait number `n` begins, then ends that wait.
  void FinishWait(int n) {
    ASSERT_TRUE(clock.AwaitWaitsStarted(n));
    clock.Advance(clock.LastTimeout());
  }

  // A pause after a failure does not watch the request, so time moves on
  // until the body has ended.
  void Stop(std::unique_ptr<TThreadServico>& thread) {
    thread->Terminate();
    while (!platform::WaitForAllThreads(5ms)) clock.Advance(clock.LastTimeout());
    thread.reset();
  }

  std::string Log() const { return testing::ReadFile(dir.path() / "Logs/2026/12/11/monitor.log"); }
  std::string Marks() const { return testing::ReadFile(dir.path() / "marks"); }
  static size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
  }

  testing::TempDir dir;
  testing::FakeModule module{dir.path(), "monitor"};
  testing::FakeClock clock{EncodeDateTime(2026, 12, 11, 8, 0, 0)};
};

TEST_F(WatchdogTest, WithoutSettingsFileItIdlesAndCallsNothing) {
  testing::AboutScript middleware;
  auto thread = StartThread();
  FinishWait(1);
  FinishWait(2);
  ASSERT_TRUE(clock.AwaitWaitsStarted(3));
  EXPECT_EQ(clock.LastTimeout(), 30000ms);
  EXPECT_EQ(middleware.Calls(), 0);
  Stop(thread);
  const std::string log = Log();
  EXPECT_EQ(Count(log, "\r\n11/12/2026 "), 2u);
  EXPECT_EQ(log.find("\r\n11/12/2026 08:00:00\r\nIniciando Thread de Monitoramento do Serviço.\r\n"),
            0u);
  EXPECT_NE(log.find("\r\nFinalizando Thread de Monitoramento do Serviço.\r\n"), std::string::npos);
}

TEST_F(WatchdogTest, IntervalFromSettings) {
  struct Case { const char* value; int64_t ms; };
  const Case cases[] = {{"60", 60000},        {"0", 30000},      {"-5", 30000},
                        {"abc", 30000},       {"0x10", 16000},   {"2147484", 2147483647},
                        {"2147483647", 2147483647}};
  for (const auto& c : cases) {
    WriteIni(std::string("[Geral]\ntimeout=") + c.value + "\n");
    const int before = clock.WaitsStarted();
    auto thread = StartThread();
    ASSERT_TRUE(clock.AwaitWaitsStarted(before + 1));
    EXPECT_EQ(clock.LastTimeout().count(), c.ms) << c.value;
    Stop(thread);
  }
}

TEST_F(WatchdogTest, BlankPortMakesNoCallAndMovesNoCounter) {
  testing::AboutScript middleware;
  WriteIni("[Geral]\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=   \n");
  auto thread = StartThread();
  FinishWait(1);
  ASSERT_TRUE(clock.AwaitWaitsStarted(2));
  Stop(thread);
  EXPECT_EQ(middleware.Calls(), 0);
  EXPECT_EQ(Count(Log(), "Número de execuções sem Falhas: 0\r\nNúmero de execuções com Falhas: 0"),
            2u);
}

TEST_F(WatchdogTest, TraceLogsTheStatusOfEveryCheckAndAWordReadsAsOff) {
  testing::AboutScript middleware;
  WriteIni("[Geral]\ntimeout=5\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=" +
           std::to_string(middleware.Port()) + "\n");
  auto thread = StartThread();
  FinishWait(1);
  ASSERT_TRUE(clock.AwaitWaitsStarted(2));
  Stop(thread);
  const std::string port = std::to_string(middleware.Port());
  EXPECT_NE(Log().find("\r\nExecuta verificação de situação do Serviço.\r\n"
                       "Número de execuções sem Falhas: 1\r\n"
                       "Número de execuções com Falhas: 0\r\n"
                       "Servidor: Host: 127.0.0.1 Porta: " + port + "\r\n"),
            std::string::npos);
  EXPECT_EQ(middleware.Calls(), 2);

  fs::remove_all(dir.path() / "Logs");
  WriteIni("[Geral]\ngerar_trace=true\n[Server]\nhost=127.0.0.1\nporta=" + port + "\n");
  thread = StartThread();
  ASSERT_TRUE(clock.AwaitWaitsStarted(3));
  Stop(thread);
  EXPECT_EQ(Log().find("Executa verificação"), std::string::npos);
}

TEST_F(WatchdogTest, SixthFailureRestartsOnceLoggedWithoutTrace) {
  testing::AboutScript middleware([](int) { return false; });
  WriteIni(Ini(middleware.Port(), 5));
  auto thread = StartThread();
  for (int i = 1; i <= 5; ++i) FinishWait(i);  // failures 1 to 5: pause, nothing logged
  EXPECT_EQ(Log().find("Erro ao executar"), std::string::npos);
  ASSERT_TRUE(clock.AwaitWaitsStarted(6));  // the 10-second pause of the restart
  EXPECT_EQ(clock.LastTimeout(), 10000ms);
  EXPECT_EQ(Marks(), "kill\n");
  clock.Advance(10000ms);
  ASSERT_TRUE(clock.AwaitWaitsStarted(7));  // then the pause after the failure
  EXPECT_EQ(clock.LastTimeout(), 5000ms);
  EXPECT_EQ(Marks(), "kill\nstart\n");
  Stop(thread);

  const std::string log = Log();
  EXPECT_EQ(Count(log, "Erro ao executar verificação de situação do Serviço."), 1u);
  EXPECT_NE(log.find("Erro ao executar verificação de situação do Serviço.\r\n"
                     "Número de execuções sem Falhas: 0\r\n"
                     "Número de execuções com Falhas: 6\r\n"
                     "Erro: Error ao realizar acesso a API de Sobre verifique a comunicação com o "
                     "servidor.\r\n"),
            std::string::npos);
  EXPECT_NE(log.find("Executa o comando kill: echo kill >> "), std::string::npos);
  EXPECT_NE(log.find("Executa o comando de start: echo start >> "), std::string::npos);
  EXPECT_EQ(middleware.Calls(), 6);
}

TEST_F(WatchdogTest, AnswersResetTheCountsOnlyAfterTwiceTheLimit) {
  // Five failures spread over ten answers never restart; a sixth before the
  // eleventh answer does.
  struct Case { std::string script; bool restarts; };
  const Case cases[] = {
      {"FSFSFSFSFSSSSSSSFFFFF", false},  // 5 F, 10 S, then the 11th S resets
      {"FSFSFSFSFSF", true},
      {"SSSSSSSSSSSFFFFF", false},        // reset after 11 S, then 5 F
  };
  for (const auto& c : cases) {
    fs::remove(dir.path() / "marks");
    testing::AboutScript middleware([&](int n) {
      return n > static_cast<int>(c.script.size()) || c.script[n - 1] == 'S';
    });
    WriteIni(Ini(middleware.Port(), 5));
    const int before = clock.WaitsStarted();
    auto thread = StartThread();
    for (size_t i = 1; i <= c.script.size(); ++i) FinishWait(before + static_cast<int>(i));
    ASSERT_TRUE(middleware.AwaitCalls(static_cast<int>(c.script.size())));
    Stop(thread);
    EXPECT_EQ(fs::exists(dir.path() / "marks"), c.restarts) << c.script;
  }
}

TEST_F(WatchdogTest, UnknownWindowClassIsNamedThenStartStillRuns) {
  testing::AboutScript middleware([](int) { return false; });
  WriteIni(Ini(middleware.Port(), 0, "aplicacaokill=NoSuchWindowClass\n"));
  auto thread = StartThread();
  ASSERT_TRUE(clock.AwaitWaitsStarted(1));
  EXPECT_EQ(clock.LastTimeout(), 10000ms);
  clock.Advance(10000ms);
  ASSERT_TRUE(clock.AwaitWaitsStarted(2));
  Stop(thread);
  EXPECT_NE(Log().find("\r\nExecuta o kill a aplicação: NoSuchWindowClass\r\n"), std::string::npos);
  EXPECT_EQ(Marks(), "start\n");
}

TEST_F(WatchdogTest, RequestDuringTheWaitEndsWithoutAnotherCheck) {
  testing::AboutScript middleware;
  WriteIni(Ini(middleware.Port(), 5));
  auto thread = StartThread();
  ASSERT_TRUE(clock.AwaitWaitsStarted(1));
  thread->Terminate();
  thread->WaitFor();
  EXPECT_EQ(middleware.Calls(), 1);
}

TEST_F(WatchdogTest, UndecipherableProxyPasswordIsLoggedWithoutItsValue) {
  WriteIni("[Proxy]\nhost=proxy.local\nsenha=not-a-cipher-text\n");
  auto thread = StartThread();
  ASSERT_TRUE(clock.AwaitWaitsStarted(1));
  Stop(thread);
  const std::string log = Log();
  EXPECT_NE(log.find("Não foi possível decifrar a senha do proxy"), std::string::npos);
  EXPECT_EQ(log.find("not-a-cipher-text"), std::string::npos);
}

TEST_F(WatchdogTest, AbandonedThreadWritesNothingMore) {
  testing::AboutScript middleware([](int) { return false; });
  WriteIni(Ini(middleware.Port(), 0));
  auto* thread = new TThreadServico(30000, true);
  thread->SetFreeOnTerminate(true);
  const platform::AbandonFlag flag = thread->AbandonHandle();
  thread->Start();
  ASSERT_TRUE(clock.AwaitWaitsStarted(1));  // in the restart's 10-second pause
  const std::string before = Log();
  *flag = true;
  ASSERT_TRUE(platform::WaitForAllThreads(5s));
  EXPECT_EQ(Log(), before);
  EXPECT_EQ(Log().find("Finalizando"), std::string::npos);
  EXPECT_EQ(Marks(), "kill\n");
}

}  // namespace
}  // namespace marvex
