// The real program, copied into a temporary folder with its settings file
// beside it, started as a process and stopped with SIGTERM.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/DateTime.h"
#include "service/AboutScript.h"
#include "service/ServiceLock.h"
#include "service/ServiceProcess.h"
#include "support/ScopedEnv.h"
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

  pid_t Launch(std::vector<std::string> args) {
    const pid_t pid = testing::LaunchProgram(exe, std::move(args), dir.path() / "stderr");
    EXPECT_GT(pid, 0);
    return pid;
  }
  static int AwaitExit(pid_t pid, std::chrono::milliseconds limit) {
    return testing::AwaitExit(pid, limit);
  }
  std::string Log() const { return testing::TodaysLog(dir.path()); }

  bool AwaitLog(const std::string& piece, std::chrono::milliseconds limit = 10s) const {
    return AwaitLogWhere(
        [&](const std::string& log) { return log.find(piece) != std::string::npos; }, limit);
  }

  // Waits until the log, as it grows, satisfies `done`.
  template <typename Done>
  bool AwaitLogWhere(Done done, std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done(Log())) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

  static size_t Count(const std::string& text, const std::string& piece, size_t from = 0) {
    size_t n = 0;
    for (size_t at = text.find(piece, from); at != std::string::npos;
         at = text.find(piece, at + piece.size()))
      ++n;
    return n;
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
  // Each call's arrival, taken as it comes in; declared before the middleware,
  // whose handlers write here until it goes away.
  std::mutex arrivalsLock;
  std::vector<std::chrono::steady_clock::time_point> arrivals;
  testing::AboutScript middleware([&](int) {
    std::lock_guard lock(arrivalsLock);
    arrivals.push_back(std::chrono::steady_clock::now());
    return true;
  });
  testing::WriteFile(dir.path() / "srKelvorServiceMonitor.ini",
                     "[Geral]\ntimeout=1\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=" +
                         std::to_string(middleware.Port()) + "\n");
  const pid_t pid = Launch({});
  ASSERT_TRUE(AwaitLog("Número de execuções sem Falhas: 1"));
  constexpr int kAnswered = 6;
  ASSERT_TRUE(middleware.AwaitCalls(kAnswered));

  middleware.Hang();  // the next check hangs in the middle of its request
  ASSERT_TRUE(middleware.AwaitCalls(kAnswered + 1));
  {
    // Every answered call has been recorded by now: the next one came after it.
    std::lock_guard lock(arrivalsLock);
    ASSERT_GE(arrivals.size(), size_t{kAnswered});
    std::vector<double> gaps;
    for (size_t i = 1; i < kAnswered; ++i)
      gaps.push_back(std::chrono::duration<double>(arrivals[i] - arrivals[i - 1]).count());
    // Never sooner than the interval of one second; later only by the check's
    // own work (a loaded machine may stretch some gaps, not most of them).
    for (const double gap : gaps) EXPECT_GE(gap, 0.95);
    std::sort(gaps.begin(), gaps.end());
    EXPECT_LT(gaps[gaps.size() / 2], 1.5) << "median gap";
  }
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
  const testing::ScopedEnv systemdDir("KELVOR_SYSTEMD_DIR", dir.str());
  EXPECT_EQ(AwaitExit(Launch({"/install", "/silent"}), 10s), 0);
  const std::string unit = testing::ReadFile(dir.path() / "srKelvorServiceMonitor.service");
  EXPECT_NE(unit.find("[Unit]\nDescription=Monitor de Serviços Kelvor\n"), std::string::npos);
  EXPECT_NE(unit.find("ExecStart=\"" + exe.string() + "\"\n"), std::string::npos);
  EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), "");

  EXPECT_EQ(AwaitExit(Launch({"-UNINSTALL"}), 10s), 0);
  EXPECT_FALSE(fs::exists(dir.path() / "srKelvorServiceMonitor.service"));
  EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), "Serviço desinstalado com sucesso.\n");
}

// The text the service logs for a signal that stops nothing.
std::string SignalEntry(const std::string& name) {
  return "\r\nSinal " + name +
         " recebido: o serviço continua em execução. As configurações são lidas somente quando o "
         "serviço inicia; para aplicá-las, execute \"systemctl restart "
         "srKelvorServiceMonitor\".\r\n";
}

// An operator's SIGHUP (to reload the settings) and the other signals whose
// default is to end a process end nothing: each is logged, and the checks go on
// until SIGTERM.
TEST_F(ServiceProgramTest, SignalsThatStopNothingAreLoggedAndTheChecksGoOn) {
  testing::AboutScript middleware;
  testing::WriteFile(dir.path() / "srKelvorServiceMonitor.ini",
                     "[Geral]\ntimeout=1\n[Server]\nhost=127.0.0.1\nporta=" +
                         std::to_string(middleware.Port()) + "\n");
  const pid_t pid = Launch({});
  ASSERT_TRUE(middleware.AwaitCalls(1));

  // SIGPIPE is ignored without a word; had it ended the service, none of the
  // signals after it would be logged.
  ASSERT_EQ(kill(pid, SIGPIPE), 0);
  const std::pair<int, const char*> logged[] = {
      {SIGHUP, "SIGHUP"}, {SIGUSR1, "SIGUSR1"}, {SIGUSR2, "SIGUSR2"}, {SIGALRM, "SIGALRM"}};
  for (const auto& [number, name] : logged) {
    ASSERT_EQ(kill(pid, number), 0);
    ASSERT_TRUE(AwaitLog(SignalEntry(name))) << name << "\n" << Log();
  }
  const int calls = middleware.Calls();
  EXPECT_TRUE(middleware.AwaitCalls(calls + 2)) << "the checks stopped";

  kill(pid, SIGTERM);
  EXPECT_EQ(AwaitExit(pid, 10s), 0);
  const std::string log = Log();
  for (const auto& [number, name] : logged) EXPECT_EQ(Count(log, SignalEntry(name)), 1u) << name;
  EXPECT_EQ(Count(log, "Sinal "), 5u) << log;  // the four, and the SIGTERM that stops
  EXPECT_EQ(Count(log, "\r\nIniciando Serviço.\r\n"), 1u);
  EXPECT_TRUE(log.ends_with("\r\nParando Serviço.\r\n")) << log;
}

// The lock file beside the program and the refusal a second copy says while
// `holder` runs.
fs::path LockOf(const fs::path& dir) { return testing::RootLockFile(dir); }
std::string Refusal(const fs::path& dir, pid_t holder) {
  return "O serviço srKelvorServiceMonitor já está em execução nesta pasta (PID " +
         std::to_string(holder) + ", trava " + LockOf(dir).string() +
         "): esta cópia não será iniciada.";
}

TEST_F(ServiceProgramTest, ASecondCopyIsRefusedAndAKilledServiceNeverBlocksItsSuccessor) {
  const pid_t first = Launch({});
  ASSERT_TRUE(AwaitLog("\r\nIniciando Serviço.\r\n"));
  EXPECT_EQ(testing::ReadFile(LockOf(dir.path())), std::to_string(first) + "\n");

  const fs::path secondErr = dir.path() / "stderr.second";
  EXPECT_EQ(AwaitExit(testing::LaunchProgram(exe, {}, secondErr), 10s), 1);
  EXPECT_EQ(testing::ReadFile(secondErr), Refusal(dir.path(), first) + "\n");
  ASSERT_TRUE(AwaitLog("\r\n" + Refusal(dir.path(), first) + "\r\n"));
  EXPECT_EQ(Count(Log(), "\r\nIniciando Serviço.\r\n"), 1u);

  {  // installing and uninstalling take no lock
    const testing::ScopedEnv systemdDir("KELVOR_SYSTEMD_DIR", dir.str());
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"/INSTALL", "/SILENT"}, {"/UNINSTALL", "/SILENT"}})
      EXPECT_EQ(AwaitExit(testing::LaunchProgram(exe, args, secondErr), 10s), 0) << args[0];
  }

  ASSERT_EQ(kill(first, SIGKILL), 0);
  EXPECT_EQ(AwaitExit(first, 10s), -2);
  const pid_t successor = Launch({});
  ASSERT_TRUE(AwaitLogWhere(
      [&](const std::string& log) { return Count(log, "\r\nIniciando Serviço.\r\n") == 2; }, 10s))
      << Log();
  EXPECT_EQ(testing::ReadFile(LockOf(dir.path())), std::to_string(successor) + "\n");
  kill(successor, SIGTERM);
  EXPECT_EQ(AwaitExit(successor, 10s), 0);
  EXPECT_TRUE(Log().ends_with("\r\nParando Serviço.\r\n"));
}

// Something else at the lock's name is neither written through nor fatal: the
// service says it runs without the lock, and serves.
TEST_F(ServiceProgramTest, ALockThatCannotBeTakenIsSaidAndTheServiceStillRuns) {
  const fs::path elsewhere = dir.path() / "elsewhere";
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::string why;
  } cases[] = {
      {"a folder", [&] { fs::create_directory(LockOf(dir.path())); }, "Is a directory"},
      {"a link", [&] { fs::create_symlink(elsewhere, LockOf(dir.path())); },
       "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    fs::remove_all(LockOf(dir.path()));
    fs::remove_all(dir.path() / "Logs");
    fs::create_directories(LockOf(dir.path()).parent_path());
    fs::permissions(LockOf(dir.path()).parent_path(), fs::perms(0700));
    c.plant();
    const pid_t pid = Launch({});
    ASSERT_TRUE(AwaitLog("\r\nIniciando Serviço.\r\n")) << c.what;
    kill(pid, SIGTERM);
    EXPECT_EQ(AwaitExit(pid, 10s), 0) << c.what;
    const std::string said = "Não foi possível obter a trava de cópia única " +
                             LockOf(dir.path()).string() + ": " + c.why +
                             "; o serviço segue sem ela.";
    EXPECT_EQ(testing::ReadFile(dir.path() / "stderr"), said + "\n") << c.what;
    EXPECT_NE(Log().find("\r\n" + said + "\r\n"), std::string::npos) << c.what;
    EXPECT_FALSE(fs::exists(elsewhere)) << c.what;
  }
  fs::remove_all(LockOf(dir.path()));
}

// A loopback port held for the test and never listened on: every connection
// to it is refused at once.
struct ClosedPort {
  ClosedPort() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      port = ntohs(address.sin_port);
  }
  ~ClosedPort() {
    if (fd >= 0) close(fd);
  }
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;

  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port = 0;
};

// The programs a start command left running (their ids, one a line, in
// `pidFile`): alive while the test looks, ended when it ends.
class BackgroundPrograms {
 public:
  explicit BackgroundPrograms(fs::path pidFile) : pidFile_(std::move(pidFile)) {}
  ~BackgroundPrograms() {
    for (const pid_t pid : Pids())
      if (IsOurs(pid)) kill(pid, SIGKILL);
  }
  BackgroundPrograms(const BackgroundPrograms&) = delete;
  BackgroundPrograms& operator=(const BackgroundPrograms&) = delete;

  std::vector<pid_t> Pids() const {
    std::vector<pid_t> pids;
    std::ifstream in(pidFile_);
    for (pid_t pid = 0; in >> pid;) pids.push_back(pid);
    return pids;
  }
  // Running (not a zombie) and still the `sleep 120` the command started.
  static bool IsOurs(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::ifstream cmdline(proc + "/cmdline");
    std::string args((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
    if (args != std::string("sleep\0"
                            "120\0",
                            10))
      return false;
    std::ifstream stat(proc + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
  }

 private:
  fs::path pidFile_;
};

// A middleware started in the background leaves a program holding the
// command's output; the command still ends when its shell ends, the watchdog
// goes on checking, and what the command left running outlives the service.
// The one run that waits for the real pause before the start command.
TEST_F(ServiceProgramTest, AStartCommandThatLeavesAProgramRunningDoesNotStopTheChecks) {
  const ClosedPort closed;
  ASSERT_NE(closed.port, 0);
  const fs::path pidFile = dir.path() / "bg.pid";
  const BackgroundPrograms background(pidFile);
  const std::string start = "sleep 120 & echo $! >> '" + pidFile.string() + "'";
  testing::WriteFile(
      dir.path() / "srKelvorServiceMonitor.ini",
      "[Geral]\ntimeout=1\ngerar_trace=1\n[Server]\nhost=127.0.0.1\nporta=" +
          std::to_string(closed.port) +
          "\ntimeout=1\n[App]\nfalhasaceitas=0\naplicacaokill=\nkill=true\nstart=" + start + "\n");
  const pid_t pid = Launch({});

  const std::string started = "\r\nExecuta o comando de start: " + start + "\r\n";
  const std::string failed = "\r\nErro ao executar verificação de situação do Serviço.\r\n";
  // The first restart's pause is 10 s; after its start command two more
  // checks fail (the second after another pause and start).
  const bool checkedOn = AwaitLogWhere(
      [&](const std::string& log) {
        const size_t at = log.find(started);
        return at != std::string::npos && Count(log, failed, at) >= 2;
      },
      60s);
  kill(pid, SIGTERM);
  EXPECT_EQ(AwaitExit(pid, 10s), 0);
  const std::string log = Log();
  EXPECT_TRUE(checkedOn) << log;
  EXPECT_NE(log.find("\r\nParando Serviço.\r\n"), std::string::npos);

  const std::vector<pid_t> pids = background.Pids();
  ASSERT_FALSE(pids.empty()) << "the start command never ran";
  for (const pid_t left : pids) EXPECT_TRUE(BackgroundPrograms::IsOurs(left)) << left;
}

// An upgrade replaces the executable while it runs: the program keeps the
// name it started with, and with it its log.
TEST_F(ServiceProgramTest, AnExecutableReplacedWhileItRunsKeepsItsLog) {
  const pid_t pid = Launch({});
  ASSERT_TRUE(AwaitLog("\r\nIniciando Serviço.\r\n"));

  const fs::path replacement = dir.path() / "new.tmp";
  fs::copy_file(exe, replacement);
  fs::rename(replacement, exe);

  kill(pid, SIGTERM);
  EXPECT_EQ(AwaitExit(pid, 10s), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("\r\nIniciando Serviço.\r\n"), std::string::npos);
  EXPECT_NE(log.find("\r\nParando Serviço.\r\n"), std::string::npos) << log;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path() / "Logs"))
    EXPECT_EQ(entry.path().filename().string().find("(deleted)"), std::string::npos)
        << entry.path();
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
