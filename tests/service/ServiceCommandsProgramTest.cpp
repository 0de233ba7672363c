// The stop and start commands as the real program runs them: in its own
// folder, a failure logged with its status and output, and every command
// reaped before the next one runs.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "service/AboutScript.h"
#include "service/ServiceProcess.h"
#include "support/Fifo.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace marvex {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::seconds;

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

// The most memory process `pid` has had resident so far (VmHWM), in kB; -1
// when it cannot be read.
long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// A start command that leaves the middleware in the background without
// sending its output elsewhere, as operators do. While the service runs, the
// program writes far more than a pipe holds (100 MB) without dying or
// blocking, and the service keeps none of it: neither in memory nor in its
// log. Once the service has stopped, the output has no reader: the program's
// next write kills it by SIGPIPE (status 141 as the shell tells it), or fails
// with EPIPE when it ignores that signal.
TEST(ServiceCommandsProgramTest, AProgramTheStartCommandLeftRunningWritesOnUntilTheServiceStops) {
  testing::TempDir dir;
  const fs::path exe = dir.path() / "srKelvorServiceMonitor";
  fs::copy_file(MARVEX_SERVICE_EXE, exe);
  testing::Fifo wrote(dir, "escreveu"), ended(dir, "fim"), ignoring(dir, "ignora");
  const testing::AboutScript middleware([](int) { return false; });
  const std::string start =
      "(sh -c 'head -c 100000000 /dev/zero; echo $? >escreveu; "
      "while :; do echo x; sleep 0.05; done'; echo $? >fim) & "
      "sh -c 'trap \"\" PIPE; while echo x; do sleep 0.05; done; echo EPIPE >ignora' &";
  testing::WriteFile(
      dir.path() / "srKelvorServiceMonitor.ini",
      "[Geral]\ntimeout=1\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
          "\n[App]\nfalhasaceitas=0\naplicacaokill=\nkill=true\nstart=" + start + "\n");
  const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
  ASSERT_GT(pid, 0);

  // The start command comes after the failed check and the pause.
  const std::string written = wrote.AwaitLine(seconds(60));
  [[maybe_unused]] const long peak = PeakResidentKb(pid);  // read while it runs
  EXPECT_EQ(ended.AwaitLine(milliseconds(0)), "") << "the program ended while the service ran";
  EXPECT_EQ(ignoring.AwaitLine(milliseconds(0)), "") << "its output failed while the service ran";
  kill(pid, SIGTERM);
  EXPECT_EQ(testing::AwaitExit(pid, 10s), 0);
  const std::string log = testing::TodaysLog(dir.path());
  ASSERT_EQ(written, "0") << "the program could not write all it meant to\n" << log;
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // A sanitizer's shadow memory is no measure of the program's.
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, 64 * 1024) << "kB resident at most";
#endif
  EXPECT_LT(log.size(), 4096u) << log;
  EXPECT_EQ(log.find("Erro ao comando"), std::string::npos) << log;

  EXPECT_EQ(ended.AwaitLine(), "141") << "what the program met once the service had stopped";
  EXPECT_EQ(ignoring.AwaitLine(), "EPIPE");
}

// The value of field `name` ("SigBlk") in the /proc status of process `pid`.
std::string StatusField(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(name + ":", 0) == 0)
      return line.substr(line.find_first_not_of(" \t", name.size() + 1));
  return "";
}

// The descriptors process `pid` holds, by number.
std::vector<std::string> Descriptors(pid_t pid) {
  std::vector<std::string> held;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd"))
    held.push_back(entry.path().filename().string());
  std::sort(held.begin(), held.end());
  return held;
}

// Whether process `pid` is blocked in the system call that `sleep` waits in
// (the first field of /proc/PID/syscall is the call's number).
bool InNanosleep(pid_t pid) {
  std::ifstream call("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  if (!(call >> number)) return false;
#ifdef SYS_nanosleep
  if (number == SYS_nanosleep) return true;
#endif
  return number == SYS_clock_nanosleep;
}

// A signal set of /proc status (hexadecimal) without glibc's two internal
// signals, 32 and 33, which its threads keep to themselves.
unsigned long long WithoutGlibcSignals(const std::string& mask) {
  return std::stoull(mask, nullptr, 16) & ~(3ULL << 31);
}

// A program that a command starts begins as from a shell: no signal blocked
// or ignored, no descriptor but the standard three. The stop that comes
// while a command runs ends it with its process group, and the log says
// which command it cut, and that a program it moved to a session of its own
// is not reached (that one runs on), before "Parando Serviço.".
TEST(ServiceCommandsProgramTest, AStartedProgramStartsCleanAndACommandCutByAStopIsSaid) {
  const testing::AboutScript middleware([](int) { return false; });
  const struct {
    const char* what;
    std::string app;   // [App] lines
    std::string said;  // the entry of the cut command, up to "Parando Serviço."
  } cases[] = {
      {"start", "kill=true\nstart=echo $$ >iniciado; exec sleep 30\n",
       "O comando de start foi finalizado com o seu grupo de processos porque o serviço foi "
       "parado: echo $$ >iniciado; exec sleep 30\r\n"},
      {"kill", "kill=setsid -w sh -c 'echo $$ >iniciado; exec sleep 30'\nstart=true\n",
       "O comando kill foi finalizado com o seu grupo de processos porque o serviço foi parado: "
       "setsid -w sh -c 'echo $$ >iniciado; exec sleep 30'\r\n"},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    const fs::path exe = dir.path() / "srKelvorServiceMonitor";
    fs::copy_file(MARVEX_SERVICE_EXE, exe);
    testing::Fifo started(dir, "iniciado");
    testing::WriteFile(
        dir.path() / "srKelvorServiceMonitor.ini",
        "[Geral]\ntimeout=1\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
            "\n[App]\nfalhasaceitas=0\naplicacaokill=\n" + c.app);
    const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
    ASSERT_GT(pid, 0);
    const std::string line = started.AwaitLine(seconds(40));
    ASSERT_FALSE(line.empty()) << c.what << "\n" << testing::TodaysLog(dir.path());
    const pid_t program = std::stoi(line);
    // Its shell wrote the line, and then becomes the program (exec), whose
    // loader opens and closes a file or two while it maps the C library: the
    // program has begun once it sleeps in its own system call. Between two of
    // the loader's files it holds the standard three alone, so those are no
    // sign of it. One descriptor the spawn left open would stay, and fail the
    // check below.
    const std::vector<std::string> standard = {"0", "1", "2"};
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!InNanosleep(program) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(InNanosleep(program)) << c.what;
    ASSERT_EQ(testing::ReadFile("/proc/" + line + "/comm"), "sleep\n") << c.what;
    EXPECT_EQ(WithoutGlibcSignals(StatusField(program, "SigBlk")), 0u) << c.what;
    EXPECT_EQ(WithoutGlibcSignals(StatusField(program, "SigIgn")), 0u) << c.what;
    EXPECT_EQ(Descriptors(program), standard) << c.what;

    kill(pid, SIGTERM);
    EXPECT_EQ(testing::AwaitExit(pid, 10s), 0) << c.what;
    const bool runsOn = ::kill(program, 0) == 0;
    ::kill(program, SIGKILL);
    EXPECT_EQ(runsOn, std::string(c.what) == "kill") << "what the group's end reached";
    const std::string log = testing::TodaysLog(dir.path());
    const std::string entry =
        c.said +
        "Um programa que ele tenha posto em outra sessão ou grupo (setsid) não é alcançado.\r\n";
    const size_t at = log.find(entry);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_NE(log.find("\r\nParando Serviço.\r\n", at), std::string::npos) << log;
    EXPECT_EQ(log.find("Erro ao comando"), std::string::npos) << log;
  }
}

// A stop command that ends by itself just as the stop comes keeps its own
// end: the log says how it ended (its status and what it wrote), never that
// the stop cut it, and then that the start command was not run, before
// "Parando Serviço.". The service is held (SIGSTOP) while the command ends,
// and gets the stop before it goes on, so that the command's end and the
// stop meet; whichever it takes first, the log says the same.
TEST(ServiceCommandsProgramTest, AStopCommandThatEndedAsTheStopCameKeepsItsOwnExit) {
  const testing::AboutScript middleware([](int) { return false; });
  for (int round = 0; round < 3; ++round) {
    testing::TempDir dir;
    const fs::path exe = dir.path() / "srKelvorServiceMonitor";
    fs::copy_file(MARVEX_SERVICE_EXE, exe);
    testing::Fifo said(dir, "disse");
    testing::GoSignal go(dir, "vai");
    const std::string stop = "echo $$ >disse; read x <vai; echo parou; exit 3";
    testing::WriteFile(
        dir.path() / "srKelvorServiceMonitor.ini",
        "[Geral]\ntimeout=1\n[Server]\nhost=127.0.0.1\nporta=" + std::to_string(middleware.Port()) +
            "\n[App]\nfalhasaceitas=0\naplicacaokill=\nkill=" + stop + "\nstart=true\n");
    const pid_t pid = testing::LaunchProgram(exe, {}, dir.path() / "stderr");
    ASSERT_GT(pid, 0);
    const std::string line = said.AwaitLine(seconds(40));
    ASSERT_FALSE(line.empty()) << testing::TodaysLog(dir.path());
    const int shell = static_cast<int>(::syscall(SYS_pidfd_open, std::stoi(line), 0));
    ASSERT_GE(shell, 0);
    ::kill(pid, SIGSTOP);
    go.Go();
    pollfd ended{shell, POLLIN, 0};
    EXPECT_EQ(::poll(&ended, 1, 10000), 1) << "the stop command did not end";
    ::close(shell);
    ::kill(pid, SIGTERM);
    ::kill(pid, SIGCONT);
    EXPECT_EQ(testing::AwaitExit(pid, 10s), 0);

    const std::string log = testing::TodaysLog(dir.path());
    const std::string own = "\r\nErro ao comando: " + stop +
                            "\r\nErro: O comando terminou com o código de saída 3.\r\n"
                            "Saída: parou\\n\r\n";
    const size_t at = log.find(own);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(own, at + 1), std::string::npos) << "said twice\n" << log;
    EXPECT_EQ(log.find("porque o serviço foi parado: " + stop), std::string::npos) << log;
    const size_t notRun =
        log.find("\r\nO comando de start não foi executado porque o serviço foi parado: true\r\n");
    EXPECT_NE(notRun, std::string::npos) << log;
    EXPECT_NE(log.find("\r\nParando Serviço.\r\n", std::max(at, notRun)), std::string::npos) << log;
  }
}

}  // namespace
}  // namespace marvex
