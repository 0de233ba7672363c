// The watchdog thread, driven in-process with the test clock against a fake
// middleware on loopback, with real commands and a real log.

#include "service/KWTServiceMonitor.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/KWUSEGURDLL.h"
#include "middleware/KWUClientWS.h"
#include "platform/Abandon.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Thread.h"
#include "service/AboutScript.h"
#include "service/ServiceProcess.h"
#include "support/FakeClock.h"
#include "support/LogEntries.h"
#include "support/LoopbackListener.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/net/FakeMiddleware.h"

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

  // Moves time on one wait at a time, from the first wait after `before`,
  // until the body waits out the interval after check number `checks`.
  void RunChecks(const testing::AboutScript& middleware, int before, int checks) {
    for (int wait = before + 1;; ++wait) {
      ASSERT_TRUE(clock.AwaitWaitsStarted(wait));
      if (middleware.Calls() == checks && clock.LastTimeout() == 5000ms) return;
      clock.Advance(clock.LastTimeout());
    }
  }

  std::string Log() const { return testing::ReadFile(dir.path() / "Logs/2026/12/11/monitor.log"); }
  // The messages of the log, in order, whole: each entry is CR LF, the date
  // and time, CR LF, the message and CR LF.
  std::vector<std::string> WholeEntries() const { return testing::LogEntries(Log()); }

  // The same, but the settings in effect by their first line: their other
  // lines are checked where they are the subject.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries = WholeEntries();
    for (std::string& entry : entries)
      if (entry.rfind(InEffect(), 0) == 0) entry = InEffect();
    return entries;
  }
  // The first line of the entry that says which settings are in effect.
  std::string InEffect() const {
    return "Configurações em uso de \"" + (dir.path() / "monitor.ini").string() + "\":";
  }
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

// The kernel ids of this process's threads.
std::set<std::string> Threads() {
  std::set<std::string> ids;
  for (const auto& entry : fs::directory_iterator("/proc/self/task"))
    ids.insert(entry.path().filename().string());
  return ids;
}

// Waits (in real time, up to 10 s) until thread `id` is blocked in a futex
// wait, the call under every mutex and condition variable.
bool AwaitBlocked(const std::string& id) {
  const auto limit = std::chrono::steady_clock::now() + 10s;
  const std::string futex = std::to_string(SYS_futex) + " ";
  while (std::chrono::steady_clock::now() < limit) {
    if (testing::ReadFile(fs::path("/proc/self/task") / id / "syscall").rfind(futex, 0) == 0)
      return true;
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

TEST_F(WatchdogTest, WithNothingToCheckOrWriteItWaitsOnlyForTheStop) {
  const struct {
    const char* name;
    const char* ini;  // no settings file when null
  } cases[] = {{"no settings file", nullptr},
               {"settings without a host, tracing off", "[Server]\nhost=\n[Geral]\ntimeout=5\n"}};
  // Runtimes that start a helper thread of their own with the process's
  // first thread (ThreadSanitizer's) do it now, not among the threads below.
  std::thread([] {}).join();
  for (const auto& c : cases) {
    for (const bool abandon : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (abandon ? ", service stop" : ", termination request"));
      fs::remove_all(dir.path() / "Logs");
      fs::remove(dir.path() / "monitor.ini");
      if (c.ini != nullptr) WriteIni(c.ini);
      const int waits = clock.WaitsStarted();
      const std::set<std::string> before = Threads();
      auto* thread = new TThreadServico(30000, true);
      thread->SetFreeOnTerminate(true);
      const platform::AbandonFlag flag = thread->AbandonHandle();
      thread->Start();
      std::vector<std::string> started;
      for (const std::string& id : Threads())
        if (before.count(id) == 0) started.push_back(id);
      ASSERT_EQ(started.size(), 1u);
      ASSERT_TRUE(AwaitBlocked(started[0]));
      // Blocked, and not on the clock: an hour, far past any interval, wakes
      // nothing (the day stays the same, and so does the log's file).
      EXPECT_EQ(clock.WaitsStarted(), waits);
      clock.Advance(std::chrono::hours(1));
      EXPECT_EQ(clock.WaitsStarted(), waits);
      // The stop ends it at once, with no time passing.
      if (abandon)
        flag->Raise();
      else
        thread->Terminate();
      EXPECT_TRUE(platform::WaitForAllThreads(5s));
      std::vector<std::string> expected = {"Iniciando Thread de Monitoramento do Serviço."};
      if (c.ini != nullptr)
        expected.push_back(InEffect());
      else
        expected.push_back("Arquivo de configurações \"" + (dir.path() / "monitor.ini").string() +
                           "\" não encontrado: nenhuma verificação é feita e nenhum comando é "
                           "executado.");
      if (!abandon) expected.push_back("Finalizando Thread de Monitoramento do Serviço.");
      EXPECT_EQ(Entries(), expected);
    }
  }
}

// Its commands run with the service's rights: a settings file that another
// user could change, or one that cannot be read, counts as absent (no check,
// no command, no timed wake-up), and the log says why.
TEST_F(WatchdogTest, SettingsAnotherUserCouldChangeOrThatCannotBeReadAreNotUsed) {
  testing::AboutScript middleware;
  const fs::path ini = dir.path() / "monitor.ini";
  const std::string settings =
      "[Geral]\ntimeout=5\ngerar_trace=1\n[Server]\nhost=127.0.0.1\n"
      "porta=" +
      std::to_string(middleware.Port()) + "\n[App]\nfalhasaceitas=0\nkill=echo kill >> " +
      (dir.path() / "marks").string() + "\n";
  const std::string me = std::to_string(::geteuid());
  const std::string changed = " pode ser alterado por outro usuário (";
  const std::string commands = "), e o serviço executa os comandos do arquivo";
  const std::string unused = "Arquivo de configurações \"" + ini.string() + "\" não usado: ";
  const std::string unreadable =
      "Arquivo de configurações \"" + ini.string() + "\" não pôde ser lido: ";
  struct Case {
    const char* name;
    std::function<void()> spoil;  // after the settings are written, 0644 in a 0700 folder
    bool needsRoot;
    std::string why;
  };
  const Case cases[] = {
      {"file writable by its group", [&] { fs::permissions(ini, fs::perms(0664)); }, false,
       unused + "\"" + ini.string() + "\" (dono: uid " + me + ", modo 0664)" + changed +
           "gravável pelo grupo ou por todos" + commands},
      {"file of another user", [&] { ASSERT_EQ(::chown(ini.c_str(), 65534, 65534), 0); }, true,
       unused + "\"" + ini.string() + "\" (dono: uid 65534, modo 0644)" + changed +
           "pertence ao usuário de uid 65534" + commands},
      {"folder writable by its group", [&] { fs::permissions(dir.path(), fs::perms(0770)); }, false,
       unused + "\"" + dir.str() + "\" (dono: uid " + me + ", modo 0770)" + changed +
           "gravável pelo grupo ou por todos" + commands},
      {"link at the settings name",
       [&] {
         fs::rename(ini, dir.path() / "real.ini");
         fs::create_symlink(dir.path() / "real.ini", ini);
       },
       false,
       unused + "\"" + ini.string() + "\" (dono: uid " + me + ", modo 0777) é um link simbólico"},
      {"folder at the settings name",
       [&] {
         fs::remove(ini);
         fs::create_directory(ini);
       },
       false, unreadable + "Is a directory"},
      {"pipe at the settings name",
       [&] {
         fs::remove(ini);
         ASSERT_EQ(::mkfifo(ini.c_str(), 0644), 0);
       },
       false, unreadable + "não é um arquivo comum"},
  };
  std::thread([] {}).join();  // see WithNothingToCheckOrWriteItWaitsOnlyForTheStop
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && ::geteuid() != 0) continue;
    fs::remove_all(dir.path() / "Logs");
    fs::remove_all(ini);
    fs::remove(dir.path() / "real.ini");
    fs::permissions(dir.path(), fs::perms(0700));
    WriteIni(settings);
    fs::permissions(ini, fs::perms(0644));
    c.spoil();
    const int waits = clock.WaitsStarted();
    const std::set<std::string> before = Threads();
    auto thread = StartThread();
    std::vector<std::string> started;
    for (const std::string& id : Threads())
      if (before.count(id) == 0) started.push_back(id);
    ASSERT_EQ(started.size(), 1u);
    ASSERT_TRUE(AwaitBlocked(started[0]));  // waiting for its end, not on the clock
    EXPECT_EQ(clock.WaitsStarted(), waits);
    thread->Terminate();
    thread->WaitFor();
    thread.reset();
    EXPECT_EQ(Entries(), (std::vector<std::string>{
                             "Iniciando Thread de Monitoramento do Serviço.",
                             c.why + ". O serviço segue como sem ele: nenhuma verificação é feita "
                                     "e nenhum comando é executado.",
                             "Finalizando Thread de Monitoramento do Serviço."}));
    EXPECT_EQ(middleware.Calls(), 0);
    EXPECT_FALSE(fs::exists(dir.path() / "marks"));
  }
  fs::permissions(dir.path(), fs::perms(0700));
}

// The settings files' paths are the executable's folder, which its
// installer named: a name that holds CR LF and a date line cannot forge an
// entry, neither in a refused file's entry nor in the reason a proxy
// password could not be read (which names the family settings file).
TEST(WatchdogSettingsPath, AFolderNameCannotForgeAnEntry) {
  const testing::TempDir dir;
  const fs::path folder = dir.path() / "x\r\n11/12/2026 08:00:00\r\nParando Serviço.";
  const std::string shown = dir.str() + R"(/x\r\n11/12/2026 08:00:00\r\nParando Serviço.)";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms(0700));
  const testing::FakeModule module(folder, "monitor");
  const testing::FakeClock clock(EncodeDateTime(2026, 12, 11, 8, 0, 0));
  const struct {
    const char* name;
    fs::perms mode;
    std::string said;
  } cases[] = {
      {"refused: its group may write it", fs::perms(0664),
       "Arquivo de configurações \"" + shown + "/monitor.ini\" não usado: \"" + shown +
           "/monitor.ini\""},
      {"used, with a proxy password", fs::perms(0600),
       "Não foi possível decifrar a senha do proxy ([Proxy] senha de " + shown +
           "/monitor.ini); seguindo sem senha.\r\nErro: Tabela de chaves: falta a chave \"0\" da "
           "seção [Chaves] do arquivo de configurações \"" +
           shown + "/marvex.ini\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder / "Logs");
    testing::WriteFile(folder / "monitor.ini", "[Proxy]\nsenha=abc\n");
    fs::permissions(folder / "monitor.ini", c.mode);
    auto thread = std::make_unique<TThreadServico>(30000, true);
    thread->Terminate();
    thread->Start();
    thread->WaitFor();
    thread.reset();
    const std::string log = testing::ReadFile(folder / "Logs/2026/12/11/monitor.log");
    EXPECT_NE(log.find(c.said), std::string::npos) << log;
    EXPECT_EQ(log.find("\nParando"), std::string::npos) << log;
  }
}

// Each value that is not used as written is logged once, when the settings
// are read, with the text found, why, and what is used instead; the values
// beside it are used as usual.
TEST_F(WatchdogTest, ValuesNotUsedAsWrittenAreLoggedWithWhatIsUsed) {
  struct Case {
    const char* section;
    const char* key;
    const char* text;
    std::string logged;  // after `[section] key="text" (`; "" when used as written
  };
  const std::string noCheck =
      "nenhuma verificação é feita, para que um erro de configuração do monitor nunca reinicie o "
      "middleware";
  const Case cases[] = {
      {"Geral", "timeout", "1", ""},
      {"Geral", "timeout", "2147483", ""},
      {"Geral", "timeout", "0x10", ""},
      {"Geral", "timeout", "0", "menor que 1); usado: 30 s"},
      {"Geral", "timeout", "-5", "menor que 1); usado: 30 s"},
      {"Geral", "timeout", "0xFFFFFFFF", "lido como -1, menor que 1); usado: 30 s"},
      {"Geral", "timeout", "2147484",
       "maior que 2147483); usado: 2147483647 ms, o maior intervalo possível"},
      {"Geral", "timeout", "0x20C49C",
       "lido como 2147484, maior que 2147483); usado: 2147483647 ms, o maior intervalo possível"},
      {"Geral", "timeout", "9223372036854775808",
       "fora da faixa de um número inteiro de 32 bits); usado: 30 s"},
      {"Geral", "timeout", "-2147483649",
       "fora da faixa de um número inteiro de 32 bits); usado: 30 s"},
      {"Geral", "timeout", "x2147483648", "não é um número inteiro); usado: 30 s"},
      {"Geral", "timeout", "um", "não é um número inteiro); usado: 30 s"},
      {"Geral", "timeout", "1 ; seconds", "não é um número inteiro); usado: 30 s"},
      {"Geral", "timeout", "", "não é um número inteiro); usado: 30 s"},
      {"Geral", "gerar_trace", "2", ""},
      {"Geral", "gerar_trace", "true", "não é um número inteiro); usado: 0 (desligado)"},
      {"Server", "timeout", "1", ""},
      {"Server", "timeout", "2147483", ""},
      {"Server", "timeout", "0",
       "menor que 1); usado: 600 s, o limite do cliente quando nenhum é dado"},
      {"Server", "timeout", "-1",
       "menor que 1); usado: 600 s, o limite do cliente quando nenhum é dado"},
      {"Server", "timeout", "2147484",
       "maior que 2147483); usado: 2147483647 ms, o maior limite possível"},
      {"Server", "timeout", "trinta", "não é um número inteiro); usado: 30 s"},
      {"Server", "timeout", "+2147483648",
       "fora da faixa de um número inteiro de 32 bits); usado: 30 s"},
      {"Server", "porta", "1", ""},
      {"Server", "porta", "65535", ""},
      {"Server", "porta", "08080", ""},
      {"Server", "porta", "0", "não é um número de porta de 1 a 65535); " + noCheck},
      {"Server", "porta", "65536", "não é um número de porta de 1 a 65535); " + noCheck},
      {"Server", "porta", "99999", "não é um número de porta de 1 a 65535); " + noCheck},
      {"Server", "porta", "065535", "não é um número de porta de 1 a 65535); " + noCheck},
      {"Server", "porta", "oito", "não é um número de porta de 1 a 65535); " + noCheck},
      {"Server", "porta", "-80", "não é um número de porta de 1 a 65535); " + noCheck},
      {"Server", "porta", "0x50", "não é um número de porta de 1 a 65535); " + noCheck},
      {"Proxy", "porta", "0", ""},
      {"Proxy", "porta", "65535", ""},
      {"Proxy", "porta", "65536", "não é um número de porta de 0 a 65535); " + noCheck},
      {"Proxy", "porta", "x", "não é um número de porta de 0 a 65535); " + noCheck},
      {"App", "falhasaceitas", "0", ""},
      {"App", "falhasaceitas", "-1", "menor que 0); usado: 5"},
      {"App", "falhasaceitas", "-3", "menor que 0); usado: 5"},
      {"App", "falhasaceitas", "cinco", "não é um número inteiro); usado: 5"},
  };
  const fs::path ini = dir.path() / "monitor.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " " + c.key + "=" + c.text);
    fs::remove_all(dir.path() / "Logs");
    // A port of its own, unless the case is the port (a second one would be
    // a repeated key).
    const bool port = std::string(c.section) == "Server" && std::string(c.key) == "porta";
    WriteIni("[" + std::string(c.section) + "]\n" + c.key + "=" + c.text +
             (port ? "\n" : "\n[Server]\nporta=1\n") + "[App]\nkill=true\nstart=true\n");
    TThreadServico thread(30000, /*pCreateSuspended=*/true);  // reads, never runs
    std::vector<std::string> expected = {"Iniciando Thread de Monitoramento do Serviço."};
    if (!c.logged.empty())
      expected.push_back("Valor não usado como escrito em \"" + ini.string() + "\": [" + c.section +
                         "] " + c.key + "=\"" + c.text + "\" (" + c.logged + ".");
    expected.push_back(InEffect());
    EXPECT_EQ(Entries(), expected);
  }
}

// What is used in place of an unusable value: the interval and the failure
// limit keep their defaults; an unusable port makes no check at all, so a
// healthy middleware is never restarted for the monitor's own mistake.
TEST_F(WatchdogTest, UnusableValuesKeepTheDefaultsAndAnUnusablePortChecksNothing) {
  testing::AboutScript failing([](int) { return false; });
  const std::string port = std::to_string(failing.Port());
  const std::string marks = (dir.path() / "marks").string();
  const std::string app = "kill=echo kill >> " + marks + "\nstart=echo start >> " + marks + "\n";

  // falhasaceitas=-3 keeps 5: the first failure pauses the interval (30 s,
  // since timeout=um keeps it too) and restarts nothing.
  WriteIni("[Geral]\ntimeout=um\n[Server]\nhost=127.0.0.1\nporta=" + port +
           "\n[App]\nfalhasaceitas=-3\n" + app);
  auto thread = StartThread();
  ASSERT_TRUE(clock.AwaitWaitsStarted(1));
  EXPECT_EQ(clock.LastTimeout(), 30000ms);
  EXPECT_EQ(failing.Calls(), 1);
  EXPECT_FALSE(fs::exists(marks));
  Stop(thread);

  const std::string unusable[] = {
      "[Server]\nhost=127.0.0.1\nporta=99999\n",
      "[Server]\nhost=127.0.0.1\nporta=oito\n",
      "[Server]\nhost=127.0.0.1\nporta=" + port + "\n[Proxy]\nhost=127.0.0.1\nporta=70000\n",
  };
  for (const std::string& bad : unusable) {
    SCOPED_TRACE(bad);
    // Tracing on, so that the cycles run and would check if they could.
    WriteIni("[Geral]\ntimeout=5\ngerar_trace=1\n" + bad + "[App]\nfalhasaceitas=0\n" + app);
    const int before = clock.WaitsStarted();
    thread = StartThread();
    FinishWait(before + 1);
    FinishWait(before + 2);
    ASSERT_TRUE(clock.AwaitWaitsStarted(before + 3));
    EXPECT_EQ(clock.LastTimeout(), 5000ms);
    Stop(thread);
    EXPECT_EQ(failing.Calls(), 1);
    EXPECT_FALSE(fs::exists(marks));
  }
}

// A host is a name, an IPv4 address or a bracketed IPv6 address: anything
// else is said when the settings are read and checks nothing, as an unusable
// port. A bare IPv6 address is put between brackets for the operator.
TEST_F(WatchdogTest, HostsThatCannotBeAnAddressAreLoggedAndCheckNothing) {
  const std::string noCheck =
      "não é um nome, um endereço IPv4 nem um endereço IPv6 entre colchetes); nenhuma "
      "verificação é feita, para que um erro de configuração do monitor nunca reinicie o "
      "middleware";
  const std::string label63(63, 'a'),
      name253 = label63 + "." + label63 + "." + label63 + ".a" + std::string(60, 'b');
  const struct {
    const char* section;
    std::string text;
    std::string logged;  // after `[section] host="text" (`; "" when used as written
  } cases[] = {
      {"Server", "localhost", ""},
      {"Server", "mw-01.Example.com", ""},
      {"Server", "Zz9.AZaz09", ""},  // the last letter or digit of each range
      {"Server", "127.0.0.1", ""},
      {"Server", "255.255.255.255", ""},
      {"Server", "0.0.0.0", ""},
      {"Server", "10.0.0.1a", ""},  // a name: its last label is not all digits
      {"Server", "[::1]", ""},
      {"Server", "[fe80::1:2]", ""},
      {"Server", label63 + ".com", ""},
      {"Server", name253, ""},
      {"Server", "::1", "endereço IPv6 sem colchetes); usado: [::1]"},
      {"Server", "fe80::1:2", "endereço IPv6 sem colchetes); usado: [fe80::1:2]"},
      {"Server", "127.0.0.1:18482", noCheck},
      {"Server", "127.0.0.1/", noCheck},
      {"Server", "http://127.0.0.1", noCheck},
      {"Server", "127.0.0 .1", noCheck},
      {"Server", "256.0.0.1", noCheck},
      {"Server", "010.0.0.1", noCheck},  // octal to the resolver
      {"Server", "10.1", noCheck},       // 10.0.0.1 to the resolver
      {"Server", "1.2.3.4.5", noCheck},
      {"Server", "-mw", noCheck},
      {"Server", "mw-", noCheck},
      {"Server", "mw..local", noCheck},
      {"Server", label63 + "a.com", noCheck},
      {"Server", name253 + "b", noCheck},
      // An underscore anywhere in a label: /etc/hosts and container names.
      {"Server", "mw_server", ""},
      {"Server", "_mw", ""},
      {"Server", "mw_", ""},
      {"Server", "_", ""},
      {"Server", "mw_server:8080", noCheck},
      {"Server", "mw_server/", noCheck},
      {"Server", "_-mw", ""},
      {"Server", "mw-_", ""},
      {"Server", "mw_-", noCheck},
      // The absolute form: one dot after the last label, not counted in the 253.
      {"Server", "middleware.local.", ""},
      {"Server", "local.", ""},
      {"Server", "a.", ""},  // the shortest
      {"Server", name253 + ".", ""},
      {"Server", name253 + "b.", noCheck},
      {"Server", "middleware.local..", noCheck},
      {"Server", ".", noCheck},
      {"Server", ".local", noCheck},
      {"Server", "10.0.0.1a.", ""},
      {"Server", "10.0.0.1.", noCheck},  // an address has no absolute form
      {"Server", "1.", noCheck},
      {"Server", "[::1].", noCheck},
      {"Server", "[::1", noCheck},
      {"Server", "[127.0.0.1]", noCheck},
      {"Server", "[fe80::1%eth0]", noCheck},
      {"Server", "ação.local", noCheck},
      {"Proxy", "proxy.local", ""},
      {"Proxy", "::1", "endereço IPv6 sem colchetes); usado: [::1]"},
      {"Proxy", "http://proxy.local", noCheck},
      {"Proxy", "10.0.0.1:3128", noCheck},
  };
  const fs::path ini = dir.path() / "monitor.ini";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " host=" + c.text);
    fs::remove_all(dir.path() / "Logs");
    WriteIni("[" + std::string(c.section) + "]\nhost=" + c.text + "\n[Server]\nporta=1\n");
    TThreadServico thread(30000, /*pCreateSuspended=*/true);  // reads, never runs
    std::vector<std::string> expected = {"Iniciando Thread de Monitoramento do Serviço."};
    if (!c.logged.empty())
      expected.push_back("Valor não usado como escrito em \"" + ini.string() + "\": [" + c.section +
                         "] host=\"" + c.text + "\" (" + c.logged + ".");
    expected.push_back(InEffect());
    EXPECT_EQ(Entries(), expected);
  }
}

// What each host does when the thread runs: an unusable one makes no check
// at all, a bare IPv6 address is checked between brackets, and a blank
// proxy host is a direct connection.
TEST_F(WatchdogTest, AHostThatCannotBeAnAddressMakesNoCheck) {
  testing::AboutScript middleware;
  const std::string port = std::to_string(middleware.Port());
  const struct {
    std::string server;  // the sections after [Geral]
    int calls;           // in the two cycles
    std::string status;  // the host in the status line
  } cases[] = {
      {"[Server]\nhost=127.0.0.1:" + port + "\nporta=" + port + "\n", 0, "127.0.0.1:" + port},
      {"[Server]\nhost=http://127.0.0.1\nporta=" + port + "\n", 0, "http://127.0.0.1"},
      {"[Server]\nhost=127.0.0.1\nporta=" + port + "\n[Proxy]\nhost=127.0.0.1/\n", 0, "127.0.0.1"},
      {"[Server]\nhost=127.0.0.1\nporta=" + port + "\n[Proxy]\nhost=\n", 2, "127.0.0.1"},
      {"[Server]\nhost=::1\nporta=" + port + "\n", 0, "[::1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    fs::remove_all(dir.path() / "Logs");
    const int calls = middleware.Calls();
    // Tracing on, so that the cycles run and would check if they could.
    WriteIni("[Geral]\ntimeout=5\ngerar_trace=1\n" + c.server + "[App]\nkill=true\nstart=true\n");
    const int before = clock.WaitsStarted();
    auto thread = StartThread();
    FinishWait(before + 1);
    ASSERT_TRUE(clock.AwaitWaitsStarted(before + 2));
    Stop(thread);
    EXPECT_EQ(middleware.Calls() - calls, c.calls);
    const std::string log = Log();
    EXPECT_NE(log.find("Servidor: Host: " + c.status + " Porta: " + port + "\r\n"),
              std::string::npos)
        << log;
    // The bare IPv6 address is tried (the fake middleware listens on IPv4
    // alone); the unusable hosts are not.
    EXPECT_EQ(log.find("Erro ao executar verificação") != std::string::npos, c.status == "[::1]")
        << log;
    if (c.status == "[::1]") {
      EXPECT_NE(log.find("http://[::1]:" + port + "/"), std::string::npos);
    }
  }
}

// Systemd's habit: what the declared keys do not know is said, line by
// line, and the service goes on. Names and values are outside text; a value
// that may be a credential is not shown.
TEST_F(WatchdogTest, LinesTheDeclaredKeysDoNotKnowAreSaidOneByOne) {
  const std::string ini = dir.path() / "monitor.ini";
  const std::string file = "Arquivo de configurações \"" + ini + "\"";
  const auto at = [&](const char* what, int line) {
    return std::string(what) + " em \"" + ini + "\", linha " + std::to_string(line) + ": ";
  };
  const std::string server = " (ignorada; chaves conhecidas em [Server]: host, porta, timeout).";
  const std::string proxy =
      " (ignorada; chaves conhecidas em [Proxy]: host, usuario, porta, senha).";
  const std::string sections =
      " (ignorada com as suas chaves; seções conhecidas: [Geral], [Server], [Proxy], [App]).";
  const std::string outside = " (ignorada: uma chave vale só abaixo do cabeçalho da sua seção).";
  const std::string noKey = file + " sem nenhuma chave: todos os valores são os padrões.";
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> said;  // between the start and the settings in effect
  } cases[] = {
      {"known keys, any letter case", "[server]\nHOST=x\n[App]\nKill=k\n", {}},
      {"mistyped key",
       "[Server]\nhost=x\nport=18482\n",
       {at("Chave desconhecida", 3) + "[Server] port=18482" + server}},
      {"unknown section and its keys",
       "[Servidor]\nporta=1\nhost=x\n[Server]\nhost=y\n",
       {at("Seção desconhecida", 1) + "[Servidor]" + sections}},
      {"key above every section",
       "timeout=1\n[Server]\nhost=x\n",
       {at("Chave fora de qualquer seção", 1) + "timeout=1" + outside}},
      {"a credential's name above every section",
       "SENHA=segredo\n[Server]\nhost=x\n",
       {at("Chave fora de qualquer seção", 1) + "SENHA, valor não mostrado" + outside}},
      {"unknown key beside a credential",
       "[Proxy]\npassword=segredo\n",
       {at("Chave desconhecida", 2) + "[Proxy] password, valor não mostrado" + proxy}},
      {"a credential's name in another section",
       "[Server]\nSenha=segredo\n",
       {at("Chave desconhecida", 2) + "[Server] Senha, valor não mostrado" + server}},
      {"a user and password in an unknown key",
       "[Server]\nhots=joao:segredo@mw.local\n",
       {at("Chave desconhecida", 2) + "[Server] hots=joao:***@mw.local" + server}},
      {"a user and password in a repeated host",
       "[Server]\nhost=x\nhost=joao:segredo@mw.local\n",
       {at("Chave repetida", 3) +
        "[Server] host=joao:***@mw.local (ignorada: vale a primeira, da linha 2)."}},
      {"repeated key",
       "[Server]\nporta=1\nPORTA=2\n",
       {at("Chave repetida", 3) + "[Server] PORTA=2 (ignorada: vale a primeira, da linha 2)."}},
      {"repeated under a second header",
       "[App]\nkill=a\n[Server]\nhost=x\n[app]\nKill=b\n",
       {at("Chave repetida", 6) + "[app] Kill=b (ignorada: vale a primeira, da linha 2)."}},
      {"repeated credential",
       "[Proxy]\nusuario=ana\nusuario=bia\n",
       {at("Chave repetida", 3) +
        "[Proxy] usuario, valor não mostrado (ignorada: vale a primeira, da linha 2)."}},
      {"a byte-order mark glued to a key",
       "[Server]\nhost=x\n\xEF\xBB\xBFporta=18482\n",
       {at("Chave desconhecida", 3) + "[Server] \\uFEFFporta=18482" + server}},
      {"a no-break space glued to a key",
       "[Server]\nhost=x\nporta\xC2\xA0=18482\n",
       {at("Chave desconhecida", 3) + "[Server] porta\\u00A0=18482" + server}},
      {"a zero-width space inside a key",
       "[Server]\npor\xE2\x80\x8Bta=1\n",
       {at("Chave desconhecida", 2) + "[Server] por\\u200Bta=1" + server}},
      {"a no-break space in a header",
       "[Server\xC2\xA0]\nporta=1\n",
       {at("Seção desconhecida", 1) + "[Server\\u00A0]" + sections}},
      {"a value that drives a terminal",
       "[Server]\nx=a\x1B[2J\n",
       {at("Chave desconhecida", 2) + "[Server] x=a\\x1B[2J" + server}},
      {"empty file", "", {noKey}},
      {"comments only", "; configuração\n# nada\n\n", {noKey}},
      {"headers only", "[App]\n", {noKey}},
      {"an unknown section alone",
       "[Servidor]\n",
       {at("Seção desconhecida", 1) + "[Servidor]" + sections, noKey}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path() / "Logs");
    WriteIni(c.text);
    TThreadServico thread(30000, /*pCreateSuspended=*/true);  // reads, never runs
    std::vector<std::string> expected = {"Iniciando Thread de Monitoramento do Serviço."};
    expected.insert(expected.end(), c.said.begin(), c.said.end());
    expected.push_back(InEffect());
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(Log().find("segredo"), std::string::npos) << Log();
  }
}

// One entry says what the watching uses, each value marked where it is the
// default or stands in for what was written; a credential only as set or not.
TEST_F(WatchdogTest, TheSettingsInEffectAreSaidInOneEntry) {
  const testing::ScopedEnv config("MARVEX_CONFIG", (dir.path() / "absent.ini").string());
  const std::string defaults =
      "[Server] host: localhost (padrão)\r\n"
      "[Server] porta: 8080 (padrão)\r\n"
      "[Geral] timeout: 30 s (padrão)\r\n"
      "[Server] timeout: 30 s (padrão)\r\n"
      "[App] falhasaceitas: 5 (padrão)\r\n"
      "[App] kill: \"systemctl stop srMarvexMiddlewareService\" (padrão)\r\n"
      "[App] start: \"systemctl start srMarvexMiddlewareService\" (padrão)\r\n"
      "[Proxy] host: nenhum, conexão direta (padrão)\r\n"
      "[Proxy] porta: 0 (padrão)\r\n"
      "[Proxy] usuario: em branco (padrão)\r\n"
      "[Proxy] senha: em branco (padrão)\r\n"
      "[Geral] gerar_trace: desligado (padrão)\r\n"
      "Endereço verificado: http://localhost:8080/datasnap/rest/";
  // The defaults with one line changed.
  const auto withLine = [&defaults](const std::string& from, const std::string& to) {
    std::string lines = defaults;
    return lines.replace(lines.find(from), from.size(), to);
  };
  // The lines, with no check made for an unusable host.
  const auto withoutCheck = [](std::string lines) {
    return lines.replace(lines.find("Endereço"), std::string::npos,
                         "Nenhuma verificação é feita: um host ou uma porta não pode ser usado.");
  };
  const struct {
    const char* name;
    std::string text;
    std::string lines;  // after the first line
  } cases[] = {
      {"no key: every default", "; nada\n", defaults},
      {"a read time-out that is no integer", "[Server]\ntimeout=trinta\n",
       withLine("[Server] timeout: 30 s (padrão)",
                "[Server] timeout: 30 s (no lugar de \"trinta\")")},
      // Both ends of the read time-out's range, and past each.
      {"a read time-out of 0", "[Server]\ntimeout=0\n",
       withLine("[Server] timeout: 30 s (padrão)", "[Server] timeout: 600 s (no lugar de \"0\")")},
      {"a read time-out of 1", "[Server]\ntimeout=1\n",
       withLine("[Server] timeout: 30 s (padrão)", "[Server] timeout: 1 s")},
      {"the longest read time-out", "[Server]\ntimeout=2147483\n",
       withLine("[Server] timeout: 30 s (padrão)", "[Server] timeout: 2147483 s")},
      {"a read time-out past the longest", "[Server]\ntimeout=2147484\n",
       withLine("[Server] timeout: 30 s (padrão)",
                "[Server] timeout: 2147483647 ms (no lugar de \"2147484\")")},
      {"every key",
       "[Geral]\ntimeout=0\ngerar_trace=2\n[Server]\nhost=mw_server\nporta=18482\ntimeout=0x10\n"
       "[Proxy]\nhost=::1\nporta=3128\nusuario=ana\nsenha=not-a-cipher-text\n"
       "[App]\nfalhasaceitas=-1\naplicacaokill=Jan\x1B"
       "ela\nkill=k\nstart=s\r\n",
       "[Server] host: mw_server\r\n"
       "[Server] porta: 18482\r\n"
       "[Geral] timeout: 30 s (no lugar de \"0\")\r\n"
       "[Server] timeout: 16 s\r\n"
       "[App] falhasaceitas: 5 (no lugar de \"-1\")\r\n"
       "[App] aplicacaokill: \"Jan\\x1Bela\", no lugar do comando kill\r\n"
       "[App] start: \"s\"\r\n"
       "[Proxy] host: [::1] (no lugar de \"::1\")\r\n"
       "[Proxy] porta: 3128\r\n"
       "[Proxy] usuario: preenchido (não mostrado)\r\n"
       "[Proxy] senha: em branco (no lugar do valor escrito)\r\n"
       "[Geral] gerar_trace: ligado\r\n"
       "Endereço verificado: http://mw_server:18482/datasnap/rest/"},
      // A password written into a host is never shown.
      {"a user and password in the proxy's host", "[Proxy]\nhost=joao:S3nha@proxy.local\n",
       withoutCheck(withLine("[Proxy] host: nenhum, conexão direta (padrão)",
                             "[Proxy] host: joao:***@proxy.local (não usado)"))},
      {"an unusable port, blank values",
       "[Server]\nhost=\nporta=99999\ntimeout=-1\n[Proxy]\nusuario=\n[App]\nkill=\n",
       "[Server] host: em branco\r\n"
       "[Server] porta: 99999 (não usado)\r\n"
       "[Geral] timeout: 30 s (padrão)\r\n"
       "[Server] timeout: 600 s (no lugar de \"-1\")\r\n"
       "[App] falhasaceitas: 5 (padrão)\r\n"
       "[App] kill: \"\"\r\n"
       "[App] start: \"systemctl start srMarvexMiddlewareService\" (padrão)\r\n"
       "[Proxy] host: nenhum, conexão direta (padrão)\r\n"
       "[Proxy] porta: 0 (padrão)\r\n"
       "[Proxy] usuario: em branco\r\n"
       "[Proxy] senha: em branco (padrão)\r\n"
       "[Geral] gerar_trace: desligado (padrão)\r\n"
       "Nenhuma verificação é feita: um host ou uma porta não pode ser usado."},
      {"a blank host", "[Server]\nhost=\n",
       "[Server] host: em branco\r\n" +
           defaults.substr(defaults.find("[Server] porta"),
                           defaults.find("Endereço") - defaults.find("[Server] porta")) +
           "Nenhuma verificação é feita: [Server] host ou porta em branco."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path() / "Logs");
    WriteIni(c.text);
    TThreadServico thread(30000, /*pCreateSuspended=*/true);  // reads, never runs
    const std::vector<std::string> entries = WholeEntries();
    const auto inEffect = std::find_if(entries.begin(), entries.end(), [&](const std::string& e) {
      return e.starts_with(InEffect());
    });
    ASSERT_NE(inEffect, entries.end()) << Log();
    EXPECT_EQ(*inEffect, InEffect() + "\r\n" + c.lines);
    const std::string log = Log();
    EXPECT_EQ(log.find("ana"), std::string::npos);
    EXPECT_EQ(log.find("not-a-cipher-text"), std::string::npos);
    EXPECT_EQ(log.find("S3nha"), std::string::npos);
  }
}

// The readers of the numbers take what an absent key or an unusable value
// gives from the row they are given, never from a number of their own: rows
// whose defaults differ from the watchdog's are used as they say.
TEST_F(WatchdogTest, EachReaderTakesItsDefaultFromItsRow) {
  constexpr TChaveConfiguracao kOutras[] = {
      {"Geral", "timeout", TTipoConfiguracao::Inteiro, 1, 2147483, "2"},
      {"Geral", "gerar_trace", TTipoConfiguracao::Booleano, kMenorInteiro, kMaiorInteiro, "1"},
      {"Server", "timeout", TTipoConfiguracao::Inteiro, 1, 2147483, "7"},
      {"App", "falhasaceitas", TTipoConfiguracao::Inteiro, 0, kMaiorInteiro, "3"},
  };
  EXPECT_EQ(IntervaloPadrao(kOutras[0]), 2000u);
  const std::string ini = (dir.path() / "monitor.ini").string();
  const auto read = [&](const std::string& text) {
    fs::remove_all(dir.path() / "Logs");
    WriteIni(text);
    platform::Result<platform::IniFile> file = platform::IniFile::Open(ini);
    EXPECT_TRUE(file.Ok());
    return std::move(file).Value();
  };
  {
    const platform::IniFile file = read("; nada\n");
    TLeitorConfiguracoes leitor(file, kOutras);
    EXPECT_TRUE(TraceLido(leitor, kOutras[1]));
    EXPECT_EQ(TimeOutLido(leitor, kOutras[2]), 7);
    EXPECT_EQ(FalhasLidas(leitor, kOutras[3]), 3);
    EXPECT_EQ(Log(), "");
  }
  const platform::IniFile file =
      read("[Geral]\ngerar_trace=sim\n[Server]\ntimeout=sete\n[App]\nfalhasaceitas=-1\n");
  TLeitorConfiguracoes leitor(file, kOutras);
  EXPECT_TRUE(TraceLido(leitor, kOutras[1]));
  EXPECT_EQ(TimeOutLido(leitor, kOutras[2]), 7);
  EXPECT_EQ(FalhasLidas(leitor, kOutras[3]), 3);
  const std::string where = "Valor não usado como escrito em \"" + ini + "\": ";
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{
                where + "[Geral] gerar_trace=\"sim\" (não é um número inteiro); usado: "
                        "1 (ligado).",
                where + "[Server] timeout=\"sete\" (não é um número inteiro); usado: 7 s.",
                where + "[App] falhasaceitas=\"-1\" (menor que 0); usado: 3.",
            }));
}

// The service makes the watching with its interval row's default: with no
// interval in the file, it checks every 30 s.
TEST_F(WatchdogTest, TheServiceChecksAtTheIntervalOfItsRowWhenTheFileSetsNone) {
  testing::AboutScript middleware;
  WriteIni("[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
           "\n[App]\nkill=true\nstart=true\n");
  const int before = clock.WaitsStarted();
  TsrKelvorServiceMonitor service;
  bool started = false;
  service.ServiceStart(service, started);
  ASSERT_TRUE(started);
  ASSERT_TRUE(clock.AwaitWaitsStarted(before + 1));
  EXPECT_EQ(clock.LastTimeout(), 30000ms);
  EXPECT_EQ(middleware.Calls(), 1);
  bool stopped = false;
  service.ServiceStop(service, stopped);
  ASSERT_TRUE(platform::WaitForAllThreads(5s));
}

// Every key the watchdog reads is a row of README's settings table, in the
// same order, with the same default: the operator's table cannot drift.
TEST(ServiceSettingsTable, ReadmeListsEveryDeclaredKeyWithItsDefault) {
  const std::string readme =
      testing::ReadFile(fs::path(MARVEX_TEST_SOURCE_DIR) / ".." / "README.md");
  const size_t section = readme.find("### Service settings");
  ASSERT_NE(section, std::string::npos);
  const size_t header = readme.find("| section | key | meaning | default |", section);
  ASSERT_NE(header, std::string::npos);
  std::vector<std::vector<std::string>> rows;
  size_t at = readme.find('\n', readme.find('\n', header) + 1) + 1;  // past the rule line
  while (at < readme.size() && readme[at] == '|') {
    const size_t end = readme.find('\n', at);
    const std::string line = readme.substr(at, end - at);
    std::vector<std::string> cells;
    for (size_t bar = 0, next; (next = line.find('|', bar + 1)) != std::string::npos; bar = next)
      cells.push_back(platform::Trim(line.substr(bar + 1, next - bar - 1)));
    rows.push_back(cells);
    at = end + 1;
  }
  const auto declared = ChavesDoMonitor();
  for (size_t i = 0; i < std::max(rows.size(), declared.size()); ++i) {
    SCOPED_TRACE("README settings row " + std::to_string(i + 1));
    ASSERT_LT(i, rows.size()) << "missing the row of [" << declared[i].Secao << "] "
                              << declared[i].Nome;
    ASSERT_LT(i, declared.size()) << "a row no key declares: " << rows[i][0] << " " << rows[i][1];
    ASSERT_GE(rows[i].size(), 4u);
    const std::string padrao =
        declared[i].Padrao.empty() ? "empty" : "`" + std::string(declared[i].Padrao) + "`";
    EXPECT_EQ(rows[i][0] + " " + rows[i][1] + " " + rows[i][3],
              std::string(declared[i].Secao) + " " + std::string(declared[i].Nome) + " " + padrao);
  }
}

TEST_F(WatchdogTest, IntervalFromSettings) {
  struct Case {
    const char* value;
    int64_t ms;
  };
  const Case cases[] = {{"60", 60000},
                        {"0", 30000},
                        {"-5", 30000},
                        {"abc", 30000},
                        {"0x10", 16000},
                        {"2147484", 2147483647},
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

// A settings interval that cannot be used keeps the one the thread was made
// with, held to the longest wait the platform has; the log names what is used.
TEST_F(WatchdogTest, AnUnusableIntervalKeepsTheOneTheThreadWasMadeWith) {
  const struct {
    Cardinal made;
    Int64 ms;
    const char* logged;
  } cases[] = {{3600000, 3600000, "3600 s"},
               {1500, 1500, "1500 ms"},
               {4294967295u, 2147483647, "2147483647 ms"}};
  const fs::path ini = dir.path() / "monitor.ini";
  WriteIni("[Geral]\ntimeout=0\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.made);
    fs::remove_all(dir.path() / "Logs");
    TThreadServico thread(c.made, /*pCreateSuspended=*/true);  // reads, never runs
    EXPECT_EQ(thread.Intervalo(), c.ms);
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{
                  "Iniciando Thread de Monitoramento do Serviço.",
                  "Valor não usado como escrito em \"" + ini.string() +
                      "\": [Geral] timeout=\"0\" (menor que 1); usado: " + c.logged + ".",
                  InEffect()}));
  }
}

// With no read time-out in the settings a check waits 30 s for its answer:
// the one test that waits that long in real time.
TEST_F(WatchdogTest, WithoutAServerTimeoutACheckWaitsThirtySecondsForItsAnswer) {
  const testing::LoopbackListener silent;  // connects, never answers
  ASSERT_TRUE(silent.ok());
  WriteIni("[Geral]\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=" +
           std::to_string(silent.port()) + "\n[App]\nkill=true\nstart=true\n");
  auto thread = StartThread();
  // The check's transfer keeps its time-out on the watchdog's clock: connected,
  // it waits out the 30 s for its answer there.
  ASSERT_TRUE(clock.AwaitWakeableWait(30s));
  clock.Advance(30s);
  ASSERT_TRUE(clock.AwaitWaitsStarted(1));  // the pause after the failed check
  Stop(thread);
  EXPECT_NE(Log().find("nada recebido em 30000 ms"), std::string::npos) << Log();
}

// A blank proxy port leaves the proxy's own default (1080), never a port of
// the monitor's making.
TEST_F(WatchdogTest, ABlankProxyPortGoesToTheProxyDefaultPort) {
  {  // the check must find that port closed, to name it in its failure
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(1080);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool open = ::connect(probe, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
    ::close(probe);
    if (open) GTEST_SKIP() << "something listens on port 1080 here";
  }
  const testing::ScopedEnv noProxy("no_proxy", "*");
  WriteIni(
      "[Geral]\ngerar_trace=1\n[Server]\nhost=middleware.invalid\nporta=8080\n"
      "[Proxy]\nhost=127.0.0.1\nporta=\n[App]\nkill=true\nstart=true\n");
  auto thread = StartThread();
  ASSERT_TRUE(clock.AwaitWaitsStarted(1));  // the pause after the failed check
  Stop(thread);
  EXPECT_NE(Log().find("127.0.0.1 port 1080"), std::string::npos) << Log();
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
                       "Servidor: Host: 127.0.0.1 Porta: " +
                       port + "\r\n"),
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
  for (int i = 1; i <= 4; ++i) FinishWait(i);  // failures 1 to 4: pause, nothing logged
  // Read while the body sits in the pause after the fifth failure: once that
  // pause ends, the sixth check may write its entry at any moment.
  ASSERT_TRUE(clock.AwaitWaitsStarted(5));
  EXPECT_EQ(middleware.Calls(), 5);
  EXPECT_EQ(Log().find("Erro ao executar"), std::string::npos);
  clock.Advance(clock.LastTimeout());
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
  struct Case {
    std::string script;
    bool restarts;
  };
  const Case cases[] = {
      {"FSFSFSFSFSSSSSSSFFFFF", false},  // 5 F, 10 S, then the 11th S resets
      {"FSFSFSFSFSSSSSSF", true},        // 5 F, 10 S: no reset yet, the 6th F restarts
      {"FSFSFSFSFSF", true},
      {"SSSSSSSSSSSFFFFF", false},  // reset after 11 S, then 5 F
  };
  for (const auto& c : cases) {
    fs::remove(dir.path() / "marks");
    testing::AboutScript middleware(
        [&](int n) { return n > static_cast<int>(c.script.size()) || c.script[n - 1] == 'S'; });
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

TEST_F(WatchdogTest, RestartLogsWhyAStopCommandCouldNotStartThenStillStarts) {
  testing::AboutScript middleware([](int) { return false; });
  // Longer than the most the system passes to the interpreter in one argument.
  const std::string kill = "echo " + std::string(140000, 'x');
  const std::string start = "echo start >> " + (dir.path() / "marks").string();
  WriteIni(
      "[Geral]\ntimeout=5\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
      "\n[App]\nfalhasaceitas=0\nkill=" + kill + "\nstart=" + start + "\n");
  auto thread = StartThread();
  ASSERT_TRUE(clock.AwaitWaitsStarted(1));  // the restart's pause
  clock.Advance(10000ms);
  ASSERT_TRUE(clock.AwaitWaitsStarted(2));
  Stop(thread);

  const std::vector<std::string> expected = {
      "Iniciando Thread de Monitoramento do Serviço.",
      InEffect(),
      "Erro ao executar verificação de situação do Serviço.\r\n"
      "Número de execuções sem Falhas: 0\r\nNúmero de execuções com Falhas: 1\r\n"
      "Erro: Error ao realizar acesso a API de Sobre verifique a comunicação com o servidor.\r\n"
      "Resposta HTTP 500 (esperado 200) de http://127.0.0.1:" +
          std::to_string(middleware.Port()) + "/datasnap/rest/TConexaoAPI/Sobre",
      "Executa o comando kill: " + kill,
      "Erro ao comando: " + kill + "\r\nErro: Não foi possível iniciar o comando na pasta \"" +
          dir.str() + "\": Argument list too long",
      "Executa o comando de start: " + start,
      "Finalizando Thread de Monitoramento do Serviço.",
  };
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(Marks(), "start\n");
}

// The commands and the window class are the settings' text: a control byte
// in them shows as an escape, so that it can neither end an entry nor drive
// the terminal of whoever reads the log.
TEST_F(WatchdogTest, CommandsAndTheWindowClassAreLoggedAsOutsideText) {
  testing::AboutScript middleware([](int) { return false; });
  const testing::ScopedEnv noDisplay("DISPLAY", std::nullopt);
  const std::string marks = (dir.path() / "marks").string();
  const std::string kill = "echo kill >> " + marks + " # \x1b[2J\x07.";
  const std::string start = "echo start >> " + marks + " # \x1b]0;x\x7f.";
  struct Case {
    std::string extra;  // [App] lines besides kill and start
    std::string stopStep;
    std::string marks;
  } cases[] = {
      {"", "Executa o comando kill: echo kill >> " + marks + " # \\x1B[2J\\x07.", "kill\nstart\n"},
      {"aplicacaokill=Classe\x1b[1mX\n", "Executa o kill a aplicação: Classe\\x1B[1mX", "start\n"},
  };
  for (const Case& c : cases) {
    fs::remove(dir.path() / "Logs/2026/12/11/monitor.log");
    fs::remove(dir.path() / "marks");
    WriteIni(
        "[Geral]\ntimeout=5\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
        "\n[App]\nfalhasaceitas=0\nkill=" + kill + "\nstart=" + start + "\n" + c.extra);
    const int before = clock.WaitsStarted();
    auto thread = StartThread();
    ASSERT_TRUE(clock.AwaitWaitsStarted(before + 1));  // the restart's pause
    clock.Advance(10000ms);
    ASSERT_TRUE(clock.AwaitWaitsStarted(before + 2));
    Stop(thread);
    const std::string log = Log();
    EXPECT_EQ(Count(log, "\r\n" + c.stopStep + "\r\n"), 1u) << log;
    EXPECT_EQ(Count(log, "\r\nExecuta o comando de start: echo start >> " + marks +
                             " # \\x1B]0;x\\x7F.\r\n"),
              1u)
        << log;
    EXPECT_EQ(Marks(), c.marks) << c.stopStep;
    EXPECT_EQ(log.find('\x1b'), std::string::npos) << c.stopStep;
  }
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

TEST_F(WatchdogTest, UndecipherableProxyPasswordIsLoggedWithWhyNotItsValue) {
  const std::string settings = (dir.path() / "marvex.ini").string();
  const testing::ScopedEnv config("MARVEX_CONFIG", settings);
  const std::string key0 =
      "a chave \"0\" da seção [Chaves] do arquivo de configurações \"" + settings + "\"";
  const struct {
    const char* name;
    const char* marvex;  // no family settings file when null
    std::string why;
  } cases[] = {
      {"no family settings file", nullptr, "Tabela de chaves: falta " + key0 + "."},
      {"no key 0", "[Chaves]\n1=x\n", "Tabela de chaves: falta " + key0 + "."},
      {"key 0 short", "[Chaves]\n0=curta\n",
       "Tabela de chaves: " + key0 + " não tem exatamente 64 caracteres ASCII imprimíveis."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path() / "Logs");
    fs::remove(settings);
    if (c.marvex != nullptr) {
      testing::WriteFile(settings, c.marvex);
      fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
    }
    // No port: nothing is checked, the entry comes from reading the settings.
    WriteIni("[Server]\nporta=\n[Proxy]\nhost=proxy.local\nsenha=not-a-cipher-text\n");
    auto thread = StartThread();
    Stop(thread);
    const std::vector<std::string> expected = {
        "Iniciando Thread de Monitoramento do Serviço.",
        "Não foi possível decifrar a senha do proxy ([Proxy] senha de " +
            (dir.path() / "monitor.ini").string() + "); seguindo sem senha.\r\nErro: " + c.why,
        InEffect(),
        "Finalizando Thread de Monitoramento do Serviço.",
    };
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(Log().find("not-a-cipher-text"), std::string::npos);
  }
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
  flag->Raise();
  ASSERT_TRUE(platform::WaitForAllThreads(5s));
  EXPECT_EQ(Log(), before);
  EXPECT_EQ(Log().find("Finalizando"), std::string::npos);
  EXPECT_EQ(Marks(), "kill\n");
}

// The module's stop names the start command that a restart has not begun,
// and only that: once the start command is under way, a stop says nothing of
// it. The watchdog has freed itself by then; what it left is shared.
TEST_F(WatchdogTest, AStopNamesTheStartCommandOnlyBeforeItBegins) {
  testing::AboutScript middleware([](int) { return false; });
  WriteIni(Ini(middleware.Port(), 0));
  const std::string start = "echo start >> " + (dir.path() / "marks").string();
  for (const bool inThePause : {true, false}) {
    fs::remove(dir.path() / "Logs/2026/12/11/monitor.log");
    fs::remove(dir.path() / "marks");
    const int before = clock.WaitsStarted();
    TsrKelvorServiceMonitor service;
    bool started = false;
    service.ServiceStart(service, started);
    ASSERT_TRUE(started);
    ASSERT_TRUE(clock.AwaitWaitsStarted(before + 1));  // the restart's pause
    if (!inThePause) {
      clock.Advance(10000ms);
      ASSERT_TRUE(clock.AwaitWaitsStarted(before + 2));  // the start command has run
    }
    bool stopped = false;
    service.ServiceStop(service, stopped);
    EXPECT_TRUE(stopped);
    ASSERT_TRUE(platform::WaitForAllThreads(5s));

    const std::vector<std::string> entries = Entries();
    ASSERT_GE(entries.size(), 2u) << Log();
    const std::vector<std::string> last(entries.end() - 2, entries.end());
    const std::vector<std::string> expected = {
        inThePause ? "O comando de start não foi executado porque o serviço foi parado: " + start
                   : "Executa o comando de start: " + start,
        "Parando Serviço."};
    EXPECT_EQ(last, expected) << Log();
    EXPECT_EQ(Marks(), inThePause ? "kill\n" : "kill\nstart\n");
  }
}

// A stop while the start command runs ends it, and names no command left
// unrun: the start command had begun.
TEST_F(WatchdogTest, AStopDuringTheStartCommandNamesNoCommandLeftUnrun) {
  testing::AboutScript middleware([](int) { return false; });
  const std::string marks = (dir.path() / "marks").string();
  const std::string start = "echo start >> " + marks + "; sleep 60";
  WriteIni(
      "[Geral]\ntimeout=5\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
      "\n[App]\nfalhasaceitas=0\nkill=echo kill >> " + marks + "\nstart=" + start + "\n");
  const int before = clock.WaitsStarted();
  TsrKelvorServiceMonitor service;
  bool started = false;
  service.ServiceStart(service, started);
  ASSERT_TRUE(started);
  ASSERT_TRUE(clock.AwaitWaitsStarted(before + 1));  // the restart's pause
  clock.Advance(10000ms);
  const auto limit = std::chrono::steady_clock::now() + 10s;
  while (Marks() != "kill\nstart\n" && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(10ms);
  ASSERT_EQ(Marks(), "kill\nstart\n");
  bool stopped = false;
  service.ServiceStop(service, stopped);
  EXPECT_TRUE(stopped);
  ASSERT_TRUE(platform::WaitForAllThreads(5s));
  const std::vector<std::string> entries = Entries();
  ASSERT_GE(entries.size(), 2u) << Log();
  EXPECT_EQ(entries.back(), "Parando Serviço.");
  EXPECT_EQ(Count(Log(), "O comando de start não foi executado"), 0u) << Log();
  EXPECT_EQ(Count(Log(), "\r\nExecuta o comando de start: " + start + "\r\n"), 1u) << Log();
}

// The entries of a run between the thread's first and last ones.
struct Entry {
  enum Kind { Status, Failure, Kill, Start } kind;
  int answered = 0, failed = 0;  // the counts a status or failure text shows
};

struct Scripted {
  const char* name;
  const char* app;  // the lines of [App]; no such section when empty
  bool trace;
  const char* checks;  // S answered, F failed, in order
  const char* kill;    // the commands as the log names them
  const char* start;
  std::vector<Entry> entries;
  const char* ran;  // what the commands recorded
};

TEST_F(WatchdogTest, CountsEntriesAndRestartsFollowTheChecks) {
  // Stand-ins for the commands, the service manager's among them.
  const fs::path bin = dir.path() / "bin";
  fs::create_directories(bin);
  for (const char* name : {"systemctl", "marca"}) {
    testing::WriteFile(bin / name, "#!/bin/sh\necho \"$(basename \"$0\") $*\" >> " +
                                       (dir.path() / "marks").string() + "\n");
    fs::permissions(bin / name, fs::perms::owner_all);
  }
  const char* path = std::getenv("PATH");
  const testing::ScopedEnv withStandIns("PATH",
                                        bin.string() + ":" + (path ? path : "/usr/bin:/bin"));

  using E = Entry;
  const Scripted runs[] = {
      {"with tracing every failure is written once, and a restart clears the answers",
       "falhasaceitas=2\nkill=marca kill\nstart=marca start\n",
       true,
       "SFSFFS",
       "marca kill",
       "marca start",
       {{E::Status, 0, 0},
        {E::Status, 1, 0},
        {E::Failure, 1, 1},
        {E::Status, 1, 1},
        {E::Status, 2, 1},
        {E::Failure, 2, 2},
        {E::Status, 2, 2},
        {E::Failure, 2, 3},
        {E::Kill},
        {E::Start},
        {E::Status, 0, 0}},
       "marca kill\nmarca start\n"},
      {"a limit of 0 restarts on every failure and clears the counts after every answer",
       "falhasaceitas=0\nkill=marca kill\nstart=marca start\n",
       true,
       "SSFF",
       "marca kill",
       "marca start",
       {{E::Status, 0, 0},
        {E::Status, 0, 0},
        {E::Status, 0, 0},
        {E::Failure, 0, 1},
        {E::Kill},
        {E::Start},
        {E::Status, 0, 0},
        {E::Failure, 0, 1},
        {E::Kill},
        {E::Start}},
       "marca kill\nmarca start\nmarca kill\nmarca start\n"},
      {"without [App] the sixth failure restarts through the service manager",
       "",
       false,
       "FFFFFF",
       "systemctl stop srMarvexMiddlewareService",
       "systemctl start srMarvexMiddlewareService",
       {{E::Failure, 0, 6}, {E::Kill}, {E::Start}},
       "systemctl stop srMarvexMiddlewareService\nsystemctl start srMarvexMiddlewareService\n"},
  };
  for (const Scripted& run : runs) {
    SCOPED_TRACE(run.name);
    fs::remove_all(dir.path() / "Logs");
    fs::remove(dir.path() / "marks");
    const std::string checks = run.checks;
    testing::AboutScript middleware([checks](int n) {
      return n <= static_cast<int>(checks.size()) && checks[static_cast<size_t>(n - 1)] == 'S';
    });
    const std::string port = std::to_string(middleware.Port());
    WriteIni(std::string("[Geral]\ntimeout=5\n") + (run.trace ? "gerar_trace=1\n" : "") +
             "[Server]\nhost=127.0.0.1\nporta=" + port + "\n" +
             (*run.app != '\0' ? std::string("[App]\n") + run.app : ""));
    const int before = clock.WaitsStarted();
    auto thread = StartThread();
    RunChecks(middleware, before, static_cast<int>(checks.size()));
    Stop(thread);
    EXPECT_EQ(middleware.Calls(), static_cast<int>(checks.size()));

    const auto counts = [](const Entry& e) {
      return "\r\nNúmero de execuções sem Falhas: " + std::to_string(e.answered) +
             "\r\nNúmero de execuções com Falhas: " + std::to_string(e.failed);
    };
    std::vector<std::string> expected = {"Iniciando Thread de Monitoramento do Serviço.",
                                         InEffect()};
    for (const Entry& e : run.entries) {
      switch (e.kind) {
        case Entry::Status:
          expected.push_back("Executa verificação de situação do Serviço." + counts(e) +
                             "\r\nServidor: Host: 127.0.0.1 Porta: " + port);
          break;
        case Entry::Failure:
          expected.push_back("Erro ao executar verificação de situação do Serviço." + counts(e) +
                             "\r\nErro: Error ao realizar acesso a API de Sobre verifique a "
                             "comunicação com o servidor.\r\nResposta HTTP 500 (esperado 200) "
                             "de http://127.0.0.1:" +
                             port + "/datasnap/rest/TConexaoAPI/Sobre");
          break;
        case Entry::Kill:
          expected.push_back(std::string("Executa o comando kill: ") + run.kill);
          break;
        case Entry::Start:
          expected.push_back(std::string("Executa o comando de start: ") + run.start);
          break;
      }
    }
    expected.push_back("Finalizando Thread de Monitoramento do Serviço.");
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(Marks(), run.ran);
  }
}

TEST_F(WatchdogTest, RequestDuringThePauseAfterAFailureWaitsItOutAndChecksNoMore) {
  testing::AboutScript middleware([](int) { return false; });
  WriteIni(Ini(middleware.Port(), 5));
  auto thread = StartThread();
  ASSERT_TRUE(clock.AwaitWaitsStarted(1));  // the pause after the first failure
  ASSERT_EQ(clock.LastTimeout(), 5000ms);
  thread->Terminate();
  // The body ends only once the whole pause is over.
  for (int second = 1; second < 5; ++second) {
    clock.Advance(1000ms);
    EXPECT_FALSE(platform::WaitForAllThreads(50ms)) << "ended " << second << " s into the pause";
  }
  clock.Advance(1000ms);
  EXPECT_TRUE(platform::WaitForAllThreads(5s));
  EXPECT_EQ(clock.WaitsStarted(), 1);
  EXPECT_EQ(middleware.Calls(), 1);
  thread.reset();
}

// The family settings file is read at each check: while it is not read
// whole no check is made and its reason is said once; once it reads whole
// the checks come back, and a later fault is said again, even for the
// reason said before.
TEST_F(WatchdogTest, AFamilySettingsFileNotReadWholeChecksNothingAndIsSaidOncePerFault) {
  testing::AboutScript middleware;
  WriteIni(Ini(middleware.Port(), 0));
  const fs::path familia = dir.path() / "marvex.ini";
  const testing::ScopedEnv config("MARVEX_CONFIG", familia.string());
  const auto writeFamily = [&](const std::string& text) {
    testing::WriteFile(familia, text);
    fs::permissions(familia, fs::perms(0600));
  };
  const std::string said = "Verificação não feita: ";
  const struct {
    std::string family;  // before the cycle
    int calls;           // checks made so far
    size_t said;         // times the log has said a check was not made
  } cycles[] = {
      {"[Middleware]\nusuario adm\n", 0, 1},
      {"[Middleware]\nusuario adm\n", 0, 1},  // the same reason: not said again
      {"[Middleware]\nusuario=adm\n", 1, 1},
      {"[Middleware]\nusuario adm\n", 1, 2},  // the same reason, said again after a good read
      {"[Middleware\n", 1, 3},                // another reason
  };
  const int before = clock.WaitsStarted();
  writeFamily(cycles[0].family);
  auto thread = StartThread();
  for (size_t i = 0; i < std::size(cycles); ++i) {
    SCOPED_TRACE("cycle " + std::to_string(i + 1));
    if (i > 0) {
      writeFamily(cycles[i].family);
      FinishWait(before + static_cast<int>(i));
    }
    ASSERT_TRUE(clock.AwaitWaitsStarted(before + static_cast<int>(i) + 1));
    EXPECT_EQ(middleware.Calls(), cycles[i].calls);
    EXPECT_EQ(Count(Log(), said), cycles[i].said) << Log();
  }
  Stop(thread);
  EXPECT_FALSE(fs::exists(dir.path() / "marks"));
}

TEST_F(WatchdogTest, ChecksGoThroughTheProxyWithItsUserAndDecipheredPassword) {
  // The family settings file holds the keys the stored password is
  // enciphered with.
  std::string keys = "[Chaves]\n";
  for (int i = 0; i < 14; ++i)
    keys += std::to_string(i) + "=" + std::string(60, static_cast<char>('a' + i)) + "-key\n";
  testing::WriteFile(dir.path() / "marvex.ini", keys);
  const testing::ScopedEnv config("MARVEX_CONFIG", (dir.path() / "marvex.ini").string());
  const testing::ScopedEnv noProxy("no_proxy", "*");

  testing::FakeMiddleware proxy({{"", [](const testing::ReceivedRequest&) {
                                    return testing::FakeReply{200, "{}"};
                                  }}});
  WriteIni(
      "[Geral]\ngerar_trace=1\n[Server]\nhost=middleware.invalid\nporta=8080\n"
      "[Proxy]\nhost=127.0.0.1\nporta=" +
      std::to_string(proxy.Port()) + "\nusuario=pu\nsenha=" + CriptografaTexto("s3nh@ do proxy") +
      "\n");
  auto thread = StartThread();
  FinishWait(1);
  ASSERT_TRUE(clock.AwaitWaitsStarted(2));
  Stop(thread);

  const auto requests = proxy.Requests();
  ASSERT_EQ(requests.size(), 2u);
  for (const auto& request : requests) {
    EXPECT_EQ(request.path, "http://middleware.invalid:8080/datasnap/rest/TConexaoAPI/Sobre");
    // "pu:s3nh@ do proxy" in Base64.
    EXPECT_EQ(request.Header("Proxy-Authorization"), "Basic cHU6czNuaEAgZG8gcHJveHk=");
  }
  // The second check's status shows the first one answered; none failed.
  EXPECT_EQ(Count(Log(), "Número de execuções sem Falhas: 1\r\n"), 1u);
  EXPECT_EQ(Log().find("Erro"), std::string::npos);
}

// A check's user and password come from one reading of the family settings
// file: rewritten while the check makes its request (here, as the request
// begins), the file gives the check what it held when the check read it,
// never a part of each state. A reading without any key after one that had
// keys (the file between its truncation and its writing) makes no check,
// said once; the next reading is used.
TEST_F(WatchdogTest, ACheckTakesItsCredentialsFromOneReadingOfTheFamilySettings) {
  const fs::path familia = dir.path() / "marvex.ini";
  const testing::ScopedEnv config("MARVEX_CONFIG", familia.string());
  testing::WriteFile(familia, "[Middleware]\nusuario=ana\nsenha=um\n");
  fs::permissions(familia, fs::perms(0600));
  testing::FakeMiddleware middleware({{"TConexaoAPI/Sobre", [](const testing::ReceivedRequest&) {
                                         return testing::FakeReply{200, "{}"};
                                       }}});
  std::atomic<int> pedidos{0};
  TClientWS::InjetaNoPedido([&] {
    if (++pedidos == 1)
      testing::WriteFile(familia, "[Middleware]\nusuario=bia\nsenha=dois\n");
    else if (pedidos == 2)
      testing::WriteFile(familia, "");  // the next check finds it truncated
  });
  WriteIni(Ini(middleware.Port(), 0));  // a check that failed would restart at once
  auto thread = StartThread();
  FinishWait(1);
  FinishWait(2);
  ASSERT_TRUE(clock.AwaitWaitsStarted(3));  // after the reading without any key
  testing::WriteFile(familia, "[Middleware]\nusuario=ana\nsenha=um\n");
  clock.Advance(clock.LastTimeout());
  ASSERT_TRUE(clock.AwaitWaitsStarted(4));
  Stop(thread);
  TClientWS::InjetaNoPedido(nullptr);

  std::vector<std::string> sent;
  for (const auto& request : middleware.Requests()) sent.push_back(request.Header("Authorization"));
  // ana:um, bia:dois, ana:um
  EXPECT_EQ(sent,
            (std::vector<std::string>{"Basic YW5hOnVt", "Basic YmlhOmRvaXM=", "Basic YW5hOnVt"}));
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{
                "Iniciando Thread de Monitoramento do Serviço.",
                InEffect(),
                "Verificação não feita: o arquivo de configurações \"" + familia.string() +
                    "\" foi lido sem nenhuma chave, e a leitura anterior as tinha "
                    "(está sendo reescrito?); a próxima verificação o lê de novo. "
                    "Nenhuma verificação é feita enquanto o arquivo de configurações "
                    "da família não for lido por inteiro, para que um erro de "
                    "configuração do monitor nunca reinicie o middleware.",
                "Finalizando Thread de Monitoramento do Serviço.",
            }));
  EXPECT_EQ(Marks(), "");
}

// --- What ends the watching: the body runs in a program of its own (this
// test program started again), since a failure ends the whole process.

// A clock that tells the time but whose every wait fails: a body that meets
// it cannot go on.
class BrokenClock final : public platform::Clock {
 public:
  explicit BrokenClock(platform::Clock& time) : time_(time) {}
  std::chrono::system_clock::time_point Now() override { return time_.Now(); }
  std::chrono::steady_clock::time_point SteadyNow() override { return time_.SteadyNow(); }
  bool WaitFor(std::unique_lock<std::mutex>&, std::condition_variable&, platform::Milliseconds,
               const std::function<bool()>&) override {
    throw Exception("relógio quebrado");
  }
  bool WaitReadable(int, platform::Milliseconds) override { throw Exception("relógio quebrado"); }
  void WaitWakeable(platform::Milliseconds, const std::function<void(platform::Milliseconds)>&,
                    const std::function<void()>&) override {
    throw Exception("relógio quebrado");
  }

 private:
  platform::Clock& time_;
};

// In a child that is about to end: every descriptor below the limit taken,
// and the limit set where they end, so that the next one asked for fails
// with EMFILE. A step that cannot be taken ends the child with 4 or 5.
void TakeEveryDescriptor() {
  const int free = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  rlimit limit{};
  if (free < 0 || ::getrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(4);
  limit.rlim_cur = static_cast<rlim_t>(free) + 1;
  if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(5);
  while (::open("/dev/null", O_RDONLY | O_CLOEXEC) >= 0) {
  }
}

// Set in the program started again: the folder of the watchdog's settings
// and log, and how its end is asked ("nada", "terminate", "abandon").
constexpr const char* kPastaDoFim = "MARVEX_TESTE_FIM_PASTA";
constexpr const char* kPedidoDoFim = "MARVEX_TESTE_FIM_PEDIDO";

// Runs the watchdog as the program started again; never returns.
[[noreturn]] void RunWatchdogUntilItsEnd(const fs::path& folder, const std::string& asked) {
  testing::FakeModule module(folder, "monitor");
  testing::FakeClock time(EncodeDateTime(2026, 12, 11, 8, 0, 0));
  BrokenClock broken(time);
  platform::SetClock(&broken);
  auto* thread = new TThreadServico(30000, true);
  thread->SetFreeOnTerminate(true);
  if (asked == "terminate") thread->Terminate();
  if (asked == "abandon") thread->Abandon();
  thread->Start();
  _exit(platform::WaitForAllThreads(10s) ? 0 : 3);
}

// This test program started again on this test, its standard output
// dropped and its standard error in `errors`; answers its exit code.
int RunThisTestAgain(const fs::path& errors) {
  const std::string program = fs::read_symlink("/proc/self/exe").string();
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::string self = program;
  char* argv[] = {self.data(), filter.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? testing::AwaitExit(pid, 30s) : -3;
}

// Only a stop ends the watching. A failure that ends it ends the process
// with status 70 (so that systemd's Restart=on-failure starts it again),
// after a line on standard error and in the log; a termination request or
// an abandon ends it quietly.
TEST(WatchdogEnd, AFailureThatEndsTheWatchingEndsTheProcessWithStatus70) {
  if (const char* folder = std::getenv(kPastaDoFim))
    RunWatchdogUntilItsEnd(folder, std::getenv(kPedidoDoFim));
  const std::string line =
      "O monitoramento do serviço terminou sem que o serviço fosse parado (relógio quebrado): o "
      "processo termina com o código 70 para ser reiniciado.";
  const struct {
    const char* asked;
    int status;
    std::string errors;
    std::string lastEntry;
  } cases[] = {
      {"nada", 70, line + "\n", line},
      {"terminate", 0, "", "Finalizando Thread de Monitoramento do Serviço."},
      // The settings in effect, said when the thread is made, end the log.
      {"abandon", 0, "", "Nenhuma verificação é feita: [Server] host ou porta em branco."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const testing::TempDir dir;
    // Nothing to check, tracing on: the body waits out its interval.
    testing::WriteFile(dir.path() / "monitor.ini",
                       "[Geral]\ntimeout=5\ngerar_trace=1\n[Server]\nhost=\n");
    const testing::ScopedEnv folder(kPastaDoFim, dir.str());
    const testing::ScopedEnv asked(kPedidoDoFim, std::string(c.asked));
    EXPECT_EQ(RunThisTestAgain(dir.path() / "stderr"), c.status);
    EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), c.errors);
    const std::string log = testing::ReadFile(dir.path() / "Logs/2026/12/11/monitor.log");
    EXPECT_TRUE(log.ends_with("\r\n" + c.lastEntry + "\r\n")) << log;
  }
}

// ---- What the middleware answers, and the monitor's own want of memory ----

// The entry that says a field of the about answer could not be read, its
// value shown as `pValor` and `pCorte` after it.
std::string CampoIlegivel(const std::string& pCampo, const std::string& pValor, int pPorta,
                          const std::string& pCorte = "") {
  return "O Middleware respondeu, mas o campo \"" + pCampo +
         "\" da resposta não pôde ser lido: " + pValor + pCorte +
         " (em http://127.0.0.1:" + std::to_string(pPorta) +
         "/datasnap/rest/TConexaoAPI/Sobre). A verificação conta como respondida; o campo fica "
         "vazio ou 0, e isto só é dito de novo depois que o campo for lido.";
}

// A middleware upgrade that changes one field's type, or one that answers a
// fresh value at every check, must neither have a healthy middleware
// restarted at every check nor add an entry each time: any object in a 200
// reply is an answer, whatever its numbers, and a field it cannot read is
// said once, whatever the tracing switch, until it is read again. Its value
// is shown up to its 200th character, the count of the rest after it.
TEST_F(WatchdogTest, AFieldItCannotReadIsSaidOnceUntilReadAgainAndRestartsNothing) {
  const std::string noves309(309, '9');                           // no double holds it
  const std::string cabe = "\"" + std::string(198, 'x') + "\"";   // 200 characters
  const std::string passa = "\"" + std::string(199, 'x') + "\"";  // 201
  const std::string versao = R"(,"SistemaRelease":3.0})";
  const std::vector<std::string> respostas = {
      R"({"SistemaVersao":"7.1","SistemaBuild":99999999999})",
      "\xEF\xBB\xBF"
      R"({"SistemaBuild":99999999998)" +
          versao,
      R"({"SistemaBuild":"13")" + versao,
      R"({"SistemaBuild":12)" + versao,
      R"({"SistemaBuild":)" + cabe + versao,
      R"({"SistemaBuild":12)" + versao,
      R"({"SistemaBuild":)" + passa + versao,
      R"({"SistemaBuild":)" + noves309 + versao,
      R"({"SistemaBuild":12)" + versao,
      R"({"SistemaBuild":)" + noves309 + versao,
  };
  std::atomic<size_t> respondidas{0};
  testing::FakeMiddleware middleware(
      {{"TConexaoAPI/Sobre", [&](const testing::ReceivedRequest&) {
          const size_t n = respondidas++;
          return testing::FakeReply{200, respostas[std::min(n, respostas.size() - 1)]};
        }}});
  WriteIni(Ini(middleware.Port(), 0));  // any failure counted would restart at once
  auto thread = StartThread();
  for (int wait = 1; wait < static_cast<int>(respostas.size()); ++wait) FinishWait(wait);
  ASSERT_TRUE(clock.AwaitWaitsStarted(static_cast<int>(respostas.size())));
  EXPECT_EQ(clock.LastTimeout(), 5000ms);  // the interval, not a restart's pause
  Stop(thread);

  const int porta = middleware.Port();
  EXPECT_EQ(Entries(), (std::vector<std::string>{
                           "Iniciando Thread de Monitoramento do Serviço.",
                           InEffect(),
                           CampoIlegivel("SistemaBuild", "99999999999", porta),
                           CampoIlegivel("SistemaRelease", "3.0", porta),
                           CampoIlegivel("SistemaBuild", cabe, porta),
                           CampoIlegivel("SistemaBuild", passa.substr(0, passa.size() - 1), porta,
                                         " (valor cortado; caracteres omitidos: 1)"),
                           CampoIlegivel("SistemaBuild", std::string(200, '9'), porta,
                                         " (valor cortado; caracteres omitidos: 109)"),
                           "Finalizando Thread de Monitoramento do Serviço.",
                       }));
  EXPECT_EQ(Marks(), "");
  EXPECT_EQ(middleware.Requests().size(), respostas.size());
}

// Set in the program started again: the folder of the watchdog's settings
// and log, where its check fails for want of memory.
constexpr const char* kPastaSemMemoria = "MARVEX_TESTE_SEM_MEMORIA_PASTA";

// Runs the watchdog as the program started again, its second check made to
// fail inside the request as an allocation that fails would; never returns.
[[noreturn]] void RunWatchdogOutOfMemoryInItsSecondCheck(const fs::path& folder) {
  testing::FakeModule module(folder, "monitor");
  testing::FakeClock time(EncodeDateTime(2026, 12, 11, 8, 0, 0));
  testing::AboutScript middleware;
  testing::WriteFile(folder / "monitor.ini",
                     "[Geral]\ntimeout=5\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=" +
                         std::to_string(middleware.Port()) +
                         "\n[App]\nfalhasaceitas=0\nkill=echo kill >> " +
                         (folder / "marks").string() + "\nstart=echo start >> " +
                         (folder / "marks").string() + "\n");
  std::atomic<int> pedidos{0};
  TClientWS::InjetaNoPedido([&pedidos] {
    if (++pedidos == 2) throw std::bad_alloc();
  });
  auto* thread = new TThreadServico(30000, true);
  thread->SetFreeOnTerminate(true);
  thread->Start();
  if (time.AwaitWaitsStarted(1)) time.Advance(time.LastTimeout());
  // The process ends within the second check; anything else is a failure.
  static_cast<void>(platform::WaitForAllThreads(10s));
  _exit(3);
}

// A check that fails for want of the monitor's own memory says nothing of
// the middleware: it is never counted nor logged as a failed check (which,
// with no failure accepted, would restart a healthy middleware); it ends the
// process with status 70, which the service manager restarts.
TEST(WatchdogEnd, ACheckThatRunsOutOfMemoryEndsTheProcessWithStatus70AndCountsNoFailure) {
  if (const char* folder = std::getenv(kPastaSemMemoria))
    RunWatchdogOutOfMemoryInItsSecondCheck(folder);
  const testing::TempDir dir;
  const testing::ScopedEnv folder(kPastaSemMemoria, dir.str());
  EXPECT_EQ(RunThisTestAgain(dir.path() / "stderr"), 70);
  const std::string errors = testing::ReadFile(dir.path() / "stderr");
  EXPECT_THAT(errors, ::testing::HasSubstr("o processo termina com o código 70"));
  const std::string log = testing::ReadFile(dir.path() / "Logs/2026/12/11/monitor.log");
  // Both checks began (tracing logs each); the first was answered.
  const std::string check = "Executa verificação de situação do Serviço.";
  EXPECT_NE(log.find(check), log.rfind(check)) << log;
  EXPECT_EQ(log.find(check, log.find(check, log.find(check) + 1) + 1), std::string::npos) << log;
  EXPECT_EQ((log + errors).find("Erro ao executar verificação"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(dir.path() / "marks"));
  EXPECT_THAT(log, ::testing::HasSubstr("o processo termina com o código 70"));
}

// Set in the program started again: the folder of the watchdog's settings
// and log, where it runs out of descriptors between two checks.
constexpr const char* kPastaSemDescritor = "MARVEX_TESTE_SEM_DESCRITOR_PASTA";

// Runs the watchdog as the program started again, with no descriptor left
// after its first check; never returns.

[[noreturn]] void RunWatchdogWithoutDescriptorsAfterItsFirstCheck(const fs::path& folder) {
  testing::FakeModule module(folder, "monitor");
  testing::FakeClock time(EncodeDateTime(2026, 12, 11, 8, 0, 0));
  // Nothing listens on the port, so that no thread of the test closes a
  // descriptor behind the watchdog's back: its first check fails, and is the
  // only one counted.
  testing::LoopbackListener fechado;
  const int porta = fechado.port();
  fechado.Close();
  testing::WriteFile(folder / "monitor.ini",
                     "[Geral]\ntimeout=5\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=" +
                         std::to_string(porta) + "\n[App]\nfalhasaceitas=5\nkill=echo kill >> " +
                         (folder / "marks").string() + "\nstart=echo start >> " +
                         (folder / "marks").string() + "\n");
  auto* thread = new TThreadServico(30000, true);
  thread->SetFreeOnTerminate(true);
  thread->Start();
  if (time.AwaitWaitsStarted(1)) {
    TakeEveryDescriptor();
    time.Advance(time.LastTimeout());
  }
  // The process ends within the second check; anything else is a failure.
  static_cast<void>(platform::WaitForAllThreads(10s));
  _exit(3);
}

// The family settings file that the monitor has no descriptor left to read
// says nothing of the file: the check is neither made nor paused for it
// ("Verificação não feita"), as for a file that could not be read; the
// process ends with status 70, which the service manager restarts.
TEST(WatchdogEnd, NoDescriptorLeftForTheFamilySettingsEndsTheProcessWithStatus70) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's own checks need descriptors the test takes away";
#endif
  if (const char* folder = std::getenv(kPastaSemDescritor))
    RunWatchdogWithoutDescriptorsAfterItsFirstCheck(folder);
  const testing::TempDir dir;
  const testing::ScopedEnv folder(kPastaSemDescritor, dir.str());
  EXPECT_EQ(RunThisTestAgain(dir.path() / "stderr"), 70);
  const std::string errors = testing::ReadFile(dir.path() / "stderr");
  const std::string log = testing::ReadFile(dir.path() / "Logs/2026/12/11/monitor.log");
  EXPECT_THAT(errors, ::testing::HasSubstr(
                          "O monitoramento do serviço terminou sem que o serviço fosse parado "
                          "(Faltam descritores de arquivo ao monitor ao ler o arquivo de "
                          "configurações \"" +
                          (dir.path() / "marvex.ini").string() +
                          "\": Too many open files (EMFILE)): o processo termina com o código 70"));
  EXPECT_THAT(log, ::testing::HasSubstr("Executa verificação de situação do Serviço."));
  EXPECT_EQ((log + errors).find("Verificação não feita"), std::string::npos) << log << errors;
  // The first check only, which found nothing listening.
  EXPECT_EQ(testing::Occurrences(log + errors, "Erro ao executar verificação"), 1u) << log;
  EXPECT_FALSE(fs::exists(dir.path() / "marks"));
}

// A clock whose every wait of `pause` fails for want of memory, as the
// restart's pause would if an allocation in it failed; it tells the time and
// makes every other wait as `time` does.
class PauseWithoutMemory final : public platform::Clock {
 public:
  PauseWithoutMemory(testing::FakeClock& time, platform::Milliseconds pause)
      : time_(time), pause_(pause) {}
  std::chrono::system_clock::time_point Now() override { return time_.Now(); }
  std::chrono::steady_clock::time_point SteadyNow() override { return time_.SteadyNow(); }
  bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv,
               platform::Milliseconds timeout, const std::function<bool()>& done) override {
    if (timeout == pause_) throw std::bad_alloc();
    return time_.WaitFor(lock, cv, timeout, done);
  }
  bool WaitReadable(int fd, platform::Milliseconds timeout) override {
    return time_.WaitReadable(fd, timeout);
  }
  void WaitWakeable(platform::Milliseconds timeout,
                    const std::function<void(platform::Milliseconds)>& wait,
                    const std::function<void()>& wake) override {
    time_.WaitWakeable(timeout, wait, wake);
  }

 private:
  testing::FakeClock& time_;
  platform::Milliseconds pause_;
};

// Set in the program started again: the folder of the watchdog's settings
// and log, and where its restart is broken off ("pausa", "start").
constexpr const char* kPastaDoReinicio = "MARVEX_TESTE_REINICIO_PASTA";
constexpr const char* kOndeNoReinicio = "MARVEX_TESTE_REINICIO_ONDE";

// Runs the watchdog as the program started again, restarting a middleware
// that never answers: its restart is broken off by the monitor's own lack,
// of memory in the pause after the stop command, or of descriptors for the
// start command; never returns.
[[noreturn]] void RunWatchdogBrokenOffInItsRestart(const fs::path& folder,
                                                   const std::string& where) {
  testing::FakeModule module(folder, "monitor");
  testing::FakeClock time(EncodeDateTime(2026, 12, 11, 8, 0, 0));
  PauseWithoutMemory noMemory(time, 10000ms);
  if (where == "pausa") platform::SetClock(&noMemory);
  testing::AboutScript middleware([](int) { return false; });
  const std::string marks = (folder / "marks").string();
  testing::WriteFile(
      folder / "monitor.ini",
      "[Geral]\ntimeout=5\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
          "\n[App]\nfalhasaceitas=0\nkill=echo kill >> " + marks + "\nstart=echo start >> " +
          marks + "\n");
  auto* thread = new TThreadServico(30000, true);
  thread->SetFreeOnTerminate(true);
  thread->Start();
  if (where == "start" && time.AwaitWaitsStarted(1) && time.LastTimeout() == 10000ms) {
    // The pause after the stop command.
    TakeEveryDescriptor();
    time.Advance(time.LastTimeout());
  }
  // The process ends within the restart; anything else is a failure.
  static_cast<void>(platform::WaitForAllThreads(10s));
  _exit(3);
}

// The watching that ends between the stop and the start of a restart says,
// as the last thing it says, that the start command did not run (or may not
// have, when it was being started) and that the middleware may be left
// stopped, naming the command: nobody else will say it.
TEST(WatchdogEnd, AnEndInTheMiddleOfARestartSaysTheStartCommandDidNotRun) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // A sanitizer's own checks need descriptors the test takes away.
  constexpr bool kSemDescritores = false;
#else
  constexpr bool kSemDescritores = true;
#endif
  if (const char* folder = std::getenv(kPastaDoReinicio))
    RunWatchdogBrokenOffInItsRestart(folder, std::getenv(kOndeNoReinicio));
  const std::string end = "o processo termina com o código 70 para ser reiniciado.";
  const struct {
    const char* where;
    std::string reason;  // in the parentheses of the last line
    std::string undone;  // on the line after it
  } cases[] = {
      {"pausa", "std::bad_alloc",
       "O comando de start não foi executado, e o middleware pode ter ficado parado: "},
      {"start", "Faltam descritores de arquivo ao monitor ao ",
       "O comando de start pode não ter sido executado, e o middleware pode ter ficado parado: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    if (!kSemDescritores && std::string(c.where) == "start") continue;
    const testing::TempDir dir;
    const testing::ScopedEnv folder(kPastaDoReinicio, dir.str());
    const testing::ScopedEnv where(kOndeNoReinicio, std::string(c.where));
    EXPECT_EQ(RunThisTestAgain(dir.path() / "stderr"), 70);
    const std::string marks = (dir.path() / "marks").string();
    EXPECT_EQ(testing::ReadFile(dir.path() / "marks"), "kill\n");
    // Without descriptors the log cannot be written: the line goes to
    // standard error alone, as every entry after the pause.
    const std::string errors = testing::ReadFile(dir.path() / "stderr");
    const std::string line =
        "O monitoramento do serviço terminou sem que o serviço fosse parado (" + c.reason;
    const size_t at = errors.rfind(line);
    ASSERT_NE(at, std::string::npos) << errors;
    EXPECT_THAT(errors.substr(at), ::testing::EndsWith("): " + end + "\r\n" + c.undone +
                                                       "echo start >> " + marks + "\n"));
  }
}

}  // namespace
}  // namespace marvex
