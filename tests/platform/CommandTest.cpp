#include "platform/Command.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Abandon.h"
#include "platform/ResourceExhausted.h"
#include "support/ChildRun.h"
#include "support/FakeClock.h"
#include "support/Fifo.h"
#include "support/PidsGroup.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/ThreadCpuTime.h"
#include "support/Wakeups.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;
using testing::Fifo;
using testing::TempDir;

// No child of ours is left unreaped. As process 1 (a PID namespace of its
// own, as the mutation sweep runs it) the test adopts every orphan of the
// commands, so there the check would tell nothing about the command's own
// reaping and is left out.
void ExpectNoChildren() {
  if (::getpid() == 1) return;
  int status;
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// The report of a command that must start; one that does not fails the test.
CommandResult Started(Result<CommandResult> run) {
  if (!run.Ok()) {
    ADD_FAILURE() << "the command did not start: " << run.Why();
    return CommandResult{};
  }
  return std::move(run).Value();
}

TEST(CommandTest, CapturesBothStreamsInTheOrderWritten) {
  const CommandResult result =
      Started(RunCommandLine("echo saida; echo erro >&2; echo fim; exit 3", ""));
  EXPECT_EQ(result.output, "saida\nerro\nfim\n");
  EXPECT_EQ(result.exitCode, 3);
  ExpectNoChildren();
}

TEST(CommandTest, RunsInTheGivenFolderWithNothingOnStandardInput) {
  TempDir dir;
  // "cat" would wait for ever on an inherited terminal or pipe.
  const CommandResult result = Started(RunCommandLine("pwd; cat", dir.str()));
  EXPECT_EQ(result.output, std::filesystem::canonical(dir.path()).string() + "\n");
  EXPECT_EQ(result.exitCode, 0);
}

// The program starts clean of what this process carries: its standard input
// reads nothing whatever this process's holds, and no signal is ignored or
// blocked because this process ignores or blocks it. This process's own
// descriptors are as they were after the call.
TEST(CommandTest, TheProgramStartsCleanAndTheCallersOwnDescriptorsStay) {
  // Standard input here: a pipe that holds a line. The shell reads its own
  // signal state without starting another program.
  int entrada[2];
  ASSERT_EQ(::pipe2(entrada, O_CLOEXEC), 0);
  ASSERT_EQ(::write(entrada[1], "entrada\n", 8), 8);
  ::close(entrada[1]);
  const int guardada = ::dup(STDIN_FILENO);  // -1 when the test runs without one
  ASSERT_EQ(::dup2(entrada[0], STDIN_FILENO), STDIN_FILENO);
  struct stat tubo {};
  ASSERT_EQ(::fstat(entrada[0], &tubo), 0);
  struct sigaction ignora {
  }, antesTerm{}, antesInt{};
  ignora.sa_handler = SIG_IGN;
  ::sigaction(SIGTERM, &ignora, &antesTerm);
  ::sigaction(SIGINT, &ignora, &antesInt);
  sigset_t bloqueia, antesMascara;
  sigemptyset(&bloqueia);
  sigaddset(&bloqueia, SIGUSR1);
  sigaddset(&bloqueia, SIGHUP);
  ::pthread_sigmask(SIG_BLOCK, &bloqueia, &antesMascara);

  const CommandResult result =
      Started(RunCommandLine("cat; while read -r k v; do case $k in SigBlk:|SigIgn:) "
                             "echo $k $v;; esac; "
                             "done </proc/$$/status; kill -TERM $$; echo vivo",
                             ""));

  ::pthread_sigmask(SIG_SETMASK, &antesMascara, nullptr);
  ::sigaction(SIGTERM, &antesTerm, nullptr);
  ::sigaction(SIGINT, &antesInt, nullptr);
  struct stat depois {};
  EXPECT_EQ(::fstat(STDIN_FILENO, &depois), 0) << "the call closed a descriptor of ours";
  EXPECT_EQ(depois.st_ino, tubo.st_ino);
  if (guardada >= 0) {
    ::dup2(guardada, STDIN_FILENO);
    ::close(guardada);
  } else {
    ::close(STDIN_FILENO);
  }
  ::close(entrada[0]);

  // The signals 1 to 31 (the C library keeps some real-time ones for itself).
  unsigned long long bloqueados = ~0ull, ignorados = ~0ull;
  ASSERT_EQ(
      std::sscanf(result.output.c_str(), "SigBlk: %llx\nSigIgn: %llx\n", &bloqueados, &ignorados),
      2)
      << result.output;
  EXPECT_EQ(bloqueados & 0x7fffffffu, 0u) << result.output;
  EXPECT_EQ(ignorados & 0x7fffffffu, 0u) << result.output;
  EXPECT_EQ(result.signal, SIGTERM);
  ExpectNoChildren();
}

TEST(CommandTest, OutputLargerThanThePipeIsReadWhole) {
  const CommandResult result = Started(RunCommandLine("head -c 300000 /dev/zero | tr '\\0' a", ""));
  EXPECT_EQ(result.output, std::string(300000, 'a'));
}

TEST(CommandTest, WaitingForACommandWakesOnlyWhenSomethingHappens) {
  SetThreadAbandonFlag(NewAbandonFlag());
  const long before = testing::ThreadWakeups();
  const CommandResult result = Started(RunCommandLine("sleep 0.4; echo fim", ""));
  const long wakeups = testing::ThreadWakeups() - before;
  const CommandResult bounded =
      Started(RunCommandLineBounded("sleep 0.4; echo fim", "", minutes(2)));
  const long boundedWakeups = testing::ThreadWakeups() - before - wakeups;
  SetThreadAbandonFlag(nullptr);
  EXPECT_EQ(result.output, "fim\n");
  EXPECT_LE(wakeups, 5);
  EXPECT_EQ(bounded.output, "fim\n");
  EXPECT_LE(boundedWakeups, 5);
}

// Once the program has closed its output, the call waits for its end
// without looking at the closed pipe again and again.
TEST(CommandTest, AProgramThatClosedItsOutputIsWaitedForWithoutSpinning) {
  const nanoseconds before = testing::ThreadCpuTime();
  const CommandResult result =
      Started(RunCommandLine("echo a; exec >/dev/null 2>&1; sleep 0.4", ""));
  const nanoseconds used = testing::ThreadCpuTime() - before;
  EXPECT_EQ(result.output, "a\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_LT(used, milliseconds(150));
}

TEST(CommandTest, WhatCannotStartSaysSoAndWhy) {
  TempDir dir;
  const std::string file = (dir.path() / "arquivo").string();
  testing::WriteFile(file, "echo nunca\n");  // no execute permission
  struct Case {
    const char* what;
    Result<CommandResult> result;
    const char* reason;  // the system's text for the error
  };
  const Case cases[] = {
      {"a folder that does not exist", RunCommandLine("echo x", (dir.path() / "nenhuma").string()),
       "No such file or directory"},
      {"a file for a folder", RunCommandLine("echo x", file), "Not a directory"},
      // Longer than the most the system passes in one argument (128 KiB).
      {"a command line too long", RunCommandLine("echo " + std::string(140000, 'x'), ""),
       "Argument list too long"},
      {"a program that does not exist", RunProgram({"marvex-programa-que-nao-existe"}, ""),
       "No such file or directory"},
      {"a file that may not run", RunProgram({file}, ""), "Permission denied"},
      {"no program at all", RunProgram({}, ""), "Invalid argument"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.result.Ok()) << c.what;
    EXPECT_EQ(c.result.Why(), c.reason) << c.what;
  }
  const Result<CommandResult> ran = RunCommandLine("exit 3", "");
  EXPECT_TRUE(ran.Ok());
  EXPECT_EQ(ran.Why(), "");
  ExpectNoChildren();
}

// Each call that sets a program up (the pipe it writes to, its attributes,
// its streams, its folder) is checked: when any one fails, nothing starts
// and the command fails with the system's reason. In a folder they are
// twelve: the read end's flag, the attributes (made, then their signal mask,
// signal defaults, group and flags) and the actions (made, then standard
// input, output, error, folder and the closing of the rest). A lack of memory
// there is the monitor's own.
TEST(CommandTest, ASetUpCallThatFailsStartsNothingAndSaysWhy) {
  TempDir dir;
  const std::filesystem::path mark = dir.path() / "rodou";
  const std::string command = "touch " + mark.string();
  int firstStarted = 0;  // the first call whose failure let the program start: past the set-up
  for (int call = 1; call <= 40; ++call) {
    std::filesystem::remove(mark);
    OverrideSpawnSetUpFailure(EINVAL, call);
    const Result<CommandResult> result = RunCommandLine(command, dir.path().string());
    OverrideSpawnSetUpFailure(0);
    if (result.Ok()) {
      if (firstStarted == 0) firstStarted = call;
      EXPECT_TRUE(std::filesystem::exists(mark)) << call;
      continue;
    }
    EXPECT_EQ(firstStarted, 0) << "call " << call << " failed after call " << firstStarted
                               << " was let through unchecked";
    EXPECT_EQ(result.Why(), "Invalid argument") << call;
    EXPECT_FALSE(std::filesystem::exists(mark)) << call;
  }
  EXPECT_EQ(firstStarted, 13) << "a set-up call was let through unchecked";
  for (const int failing : {1, 12}) {
    OverrideSpawnSetUpFailure(ENOMEM, failing);
    EXPECT_THROW(RunProgram({"true"}, dir.path().string()), std::bad_alloc) << failing;
    OverrideSpawnSetUpFailure(0);
  }
  ExpectNoChildren();
}

// The lowest descriptor number free now, when the two after it are free
// too; -1 otherwise.
int LowestFreeOfThree() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ::close(fd);
  for (int next = fd + 1; next < fd + 3; ++next)
    if (::fcntl(next, F_GETFD) != -1) return -1;
  return fd;
}

// What RunCommandLine raised for `command` under a limit of `limit`
// descriptors (restored before the answer), "" when it raised nothing.
std::string RaisedUnderLimit(rlim_t limit, const std::string& command) {
  rlimit before{};
  if (::getrlimit(RLIMIT_NOFILE, &before) != 0) return "getrlimit failed";
  const rlimit low{limit, before.rlim_max};
  if (::setrlimit(RLIMIT_NOFILE, &low) != 0) return "setrlimit failed";
  // The limit goes back before the error is looked at: a sanitizer's check
  // of its type needs descriptors of its own.
  try {
    static_cast<void>(RunCommandLine(command, ""));  // only what it raises counts
  } catch (const EResourceExhausted& e) {
    ::setrlimit(RLIMIT_NOFILE, &before);
    return e.Message();
  }
  ::setrlimit(RLIMIT_NOFILE, &before);
  return "";
}

// Out of descriptors before the program starts (no room for the pipe) or
// while it is followed (the pipe and the child's own descriptor fit, the
// abandon's wake does not): the lack is the monitor's, raised as such, and a
// program that started is killed with its group and reaped, not waited for.
TEST(CommandTest, RunningOutOfDescriptorsIsTheCallersOwnLackAndKillsTheProgram) {
  const int free = LowestFreeOfThree();
  if (free < 0) GTEST_SKIP() << "no three free descriptors in a row";
  SetThreadAbandonFlag(NewAbandonFlag());
  const struct {
    rlim_t limit;
    std::string raised;
  } cases[] = {
      {static_cast<rlim_t>(free + 1),
       "Faltam descritores de arquivo ao monitor ao executar um comando: Too many open files "
       "(EMFILE)."},
      // The pipe takes two; its write end is closed before the child's own
      // descriptor is opened.
      {static_cast<rlim_t>(free + 2),
       "Faltam descritores de arquivo ao monitor ao acompanhar um comando: Too many open files "
       "(EMFILE)."},
  };
  for (const auto& c : cases) {
    const auto start = steady_clock::now();
    EXPECT_EQ(RaisedUnderLimit(c.limit, "echo comecou; sleep 5"), c.raised) << c.limit - free;
    EXPECT_LT(steady_clock::now() - start, seconds(3)) << "the program was waited for, not killed";
    ExpectNoChildren();
  }
  SetThreadAbandonFlag(nullptr);
}

// A service that lets the system reap its children (SIGCHLD ignored) still
// sees each run end, with its output; the status the system no longer keeps
// is unknown (-1), never taken for a success.
TEST(CommandTest, ARunEndsWhenTheSystemReapsTheChildItself) {
  // A child may also end, and be reaped by the system, before the run starts
  // to watch it: it still ran. On one processor, shared with its children,
  // this thread often yields to a quick child until it has ended.
  cpu_set_t all, one;
  ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&one) == 0; ++cpu)
    if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &one);
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGCHLD, &ignore, &before);
  const auto start = steady_clock::now();
  const CommandResult result = Started(RunCommandLine("echo fim; exit 3", ""));
  const auto took = steady_clock::now() - start;
  const bool pinned = ::sched_setaffinity(0, sizeof one, &one) == 0;
  int lost = 0;
  for (int i = 0; i < 300; ++i) {
    const Result<CommandResult> quick = RunProgram({"printf", "%s", std::to_string(i)}, "");
    if (!quick.Ok() || quick.Value().output != std::to_string(i) || quick.Value().exitCode != -1)
      ++lost;
  }
  ::sched_setaffinity(0, sizeof all, &all);
  ::sigaction(SIGCHLD, &before, nullptr);
  EXPECT_EQ(result.output, "fim\n");
  EXPECT_EQ(result.exitCode, -1);
  EXPECT_EQ(result.signal, 0);
  EXPECT_LT(took, seconds(5));
  EXPECT_TRUE(pinned);
  EXPECT_EQ(lost, 0) << "quick runs taken as not started, or with a wrong output or status";
}

TEST(CommandTest, ProgramArgumentsAreNeverShellSyntax) {
  TempDir dir;
  const CommandResult result = Started(RunProgram(
      {"printf", "[%s]", "a b", "$(touch x)", "`touch y`; touch z", "\"q\" & 'r'"}, dir.str()));
  EXPECT_EQ(result.output, "[a b][$(touch x)][`touch y`; touch z][\"q\" & 'r']");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Runs `commandLine` on a thread of its own, abandons that thread once the
// command has written a line to the FIFO "$READY" (in its folder), and answers
// the result and how long the call took to return after the abandon.
std::pair<CommandResult, steady_clock::duration> Abandoned(const std::string& commandLine) {
  TempDir dir;
  const std::string ready = (dir.path() / "ready").string();
  EXPECT_EQ(::mkfifo(ready.c_str(), 0600), 0);
  // Opened before the command starts, so that its write finds a reader.
  const int readyFd = ::open(ready.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const AbandonFlag flag = NewAbandonFlag();
  auto running = std::async(std::launch::async, [flag, commandLine, &dir] {
    SetThreadAbandonFlag(flag);
    return RunCommandLine("READY=ready; " + commandLine, dir.str());
  });
  pollfd first{readyFd, POLLIN, 0};
  EXPECT_EQ(::poll(&first, 1, 10000), 1) << "the command never said it was under way";
  ::close(readyFd);
  const auto raised = steady_clock::now();
  flag->Raise();
  if (running.wait_for(seconds(5)) != std::future_status::ready) ADD_FAILURE() << "still running";
  CommandResult result = Started(running.get());
  return {std::move(result), steady_clock::now() - raised};
}

// Waits (up to 10 s, on the process's own end) until process `pid`, which is
// not our child, has ended; answers whether it has.
bool EndsSoon(pid_t pid) {
  const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (fd < 0) return errno == ESRCH;  // gone already
  pollfd ended{fd, POLLIN, 0};
  const bool gone = ::poll(&ended, 1, 10000) == 1;
  ::close(fd);
  return gone;
}

TEST(CommandTest, AbandonedThreadKillsTheCommandAndWhatItStarted) {
  // The command is still in progress: what it started goes with it, the
  // program in the background as the one in the foreground.
  const auto [result, took] = Abandoned("sleep 30 & echo comecou $!; echo >$READY; sleep 30");
  ASSERT_EQ(result.output.rfind("comecou ", 0), 0u) << result.output;
  EXPECT_EQ(result.output.back(), '\n');
  EXPECT_TRUE(result.abandoned);
  EXPECT_EQ(result.exitCode, -1);
  EXPECT_EQ(result.signal, 0);
  EXPECT_LT(took, seconds(1));
  const pid_t left = std::stoi(result.output.substr(8));
  EXPECT_TRUE(EndsSoon(left)) << "what the abandoned command started lives on";
  ExpectNoChildren();
}

TEST(CommandTest, AbandonEndsTheWaitForAChildThatClosedItsOutput) {
  const auto [result, took] = Abandoned("exec >/dev/null 2>&1; echo >$READY; sleep 30");
  EXPECT_EQ(result.exitCode, -1);
  EXPECT_LT(took, seconds(1));
  ExpectNoChildren();
}

// The state letter of process `pid` ('Z' for a zombie), or 0 when it is gone.
char ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  return close == std::string::npos || close + 2 >= text.size() ? 0 : text[close + 2];
}

TEST(CommandTest, TheCommandEndsWithItsProgramAndWhatItLeftRunningLivesOn) {
  const auto start = steady_clock::now();
  const CommandResult started = Started(RunCommandLine("sleep 4 & echo started", ""));
  EXPECT_LT(steady_clock::now() - start, seconds(2));
  EXPECT_EQ(started.output, "started\n");
  EXPECT_EQ(started.exitCode, 0);
  ExpectNoChildren();  // the interpreter was reaped at once

  // Abandoning the thread afterwards reaches nothing the command left.
  SetThreadAbandonFlag(NewAbandonFlag());
  const CommandResult result = Started(RunCommandLine("sleep 30 & echo $!; exit 5", ""));
  SetThreadAbandonFlag(nullptr);
  EXPECT_EQ(result.exitCode, 5);
  const pid_t left = std::stoi(result.output);
  EXPECT_NE(ProcessState(left), 0) << "the program the command left running was ended";
  EXPECT_NE(ProcessState(left), 'Z');
  ::kill(left, SIGKILL);
  ExpectNoChildren();
}

// A process's descriptor (pidfd), or -1 when it is gone.
int ProcessFd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

// The abandon comes once the command has ended by itself (it is a zombie
// not yet reaped), whether or not the call has seen that end yet: either
// way the command keeps its own exit status and output, is not said to be
// abandoned, and what it left running is not ended. Run several times, so
// that the abandon meets the call at each point of its way out.
TEST(CommandTest, ACommandThatEndedAsTheAbandonCameKeepsItsOwnEnd) {
  for (int round = 0; round < 20; ++round) {
    TempDir dir;
    Fifo said(dir, "disse");
    testing::GoSignal go(dir, "vai");
    const AbandonFlag flag = NewAbandonFlag();
    auto running = std::async(std::launch::async, [flag, &dir] {
      SetThreadAbandonFlag(flag);
      return RunCommandLine("sleep 30 & echo $$ $! >disse; read x <vai; echo fim; exit 3",
                            dir.str());
    });
    std::istringstream ids(said.AwaitLine());
    pid_t shell = 0, left = 0;
    ids >> shell >> left;
    ASSERT_GT(shell, 0) << "round " << round;
    const int shellFd = ProcessFd(shell);
    ASSERT_GE(shellFd, 0);
    go.Go();
    pollfd ended{shellFd, POLLIN, 0};
    EXPECT_EQ(::poll(&ended, 1, 10000), 1) << "the command did not end";
    ::close(shellFd);
    flag->Raise();
    const CommandResult result = Started(running.get());
    EXPECT_EQ(result.exitCode, 3) << "round " << round;
    EXPECT_FALSE(result.abandoned) << "round " << round;
    EXPECT_EQ(result.output, "fim\n") << "round " << round;
    EXPECT_NE(ProcessState(left), 0) << "round " << round << ": what it left running was ended";
    ::kill(left, SIGKILL);
    ExpectNoChildren();
  }
}

TEST(CommandTest, WhatTheProgramWroteBeforeItEndedIsAllThere) {
  // The background writer keeps the pipe open; the 200 000 bytes written
  // before the end are read whole, though more than the pipe holds.
  const CommandResult result =
      Started(RunCommandLine("sleep 30 & head -c 200000 /dev/zero | tr '\\0' a; kill $!", ""));
  EXPECT_EQ(result.output, std::string(200000, 'a'));
  EXPECT_EQ(result.exitCode, 0);
}

TEST(CommandTest, TheProgramInheritsNoDescriptorBeyondItsStandardStreams) {
  // Opened without close-on-exec, as another thread or library might.
  const int open = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(open, 0);
  const int high = ::dup2(open, 50);
  // The shell lists its own descriptors through another process.
  const CommandResult result = Started(RunCommandLine("ls /proc/$$/fd; exit 0", ""));
  ::close(open);
  ::close(high);
  EXPECT_EQ(result.output, "0\n1\n2\n");
}

TEST(BoundedCommandTest, ACommandPastItsLimitIsKilledWithItsGroup) {
  // A clock in force that never moves changes nothing: the limit is real time.
  testing::FakeClock frozen;
  const auto start = steady_clock::now();
  const CommandResult result = Started(RunCommandLineBounded(
      "echo comecou; sleep 100000 & echo $!; sleep 100000", "", milliseconds(300)));
  const auto took = steady_clock::now() - start;
  EXPECT_TRUE(result.timedOut);
  EXPECT_EQ(result.exitCode, -1);
  EXPECT_EQ(result.signal, 0);
  EXPECT_TRUE(result.run.Ok());
  EXPECT_GE(took, milliseconds(300));
  EXPECT_LT(took, milliseconds(2300));
  ASSERT_EQ(result.output.rfind("comecou\n", 0), 0u) << result.output;
  const pid_t left = std::stoi(result.output.substr(8));
  EXPECT_TRUE(EndsSoon(left)) << "what the command started outlived the limit";
  ExpectNoChildren();
}

TEST(BoundedCommandTest, ACommandThatEndsWithinTheLimitTellsHowItEnded) {
  struct Case {
    const char* commandLine;
    int exitCode, signal;
  };
  const Case cases[] = {
      {"sleep 0.1; echo fim", 0, 0},
      {"echo fim; exit 5", 5, 0},
      {"echo fim; kill -TERM $$", -1, SIGTERM},
      {"echo fim; kill -KILL $$", -1, SIGKILL},
  };
  for (const Case& c : cases) {
    const CommandResult result = Started(RunCommandLineBounded(c.commandLine, "", seconds(30)));
    EXPECT_FALSE(result.timedOut) << c.commandLine;
    EXPECT_EQ(result.output, "fim\n") << c.commandLine;
    EXPECT_EQ(result.exitCode, c.exitCode) << c.commandLine;
    EXPECT_EQ(result.signal, c.signal) << c.commandLine;
  }
  // The unbounded run tells the signal too.
  EXPECT_EQ(Started(RunCommandLine("kill -TERM $$", "")).signal, SIGTERM);
  ExpectNoChildren();
}

TEST(BoundedCommandTest, OnlyTheLastBytesOfTheOutputAreKept) {
  ASSERT_EQ(kKeptOutputTail, 65536u);
  const std::string as = "head -c 65536 /dev/zero | tr '\\0' a";
  struct Case {
    std::string commandLine;
    std::string kept;
    uint64_t dropped;
  };
  const Case cases[] = {
      {as, std::string(65536, 'a'), 0},
      {"printf x; " + as, std::string(65536, 'a'), 1},
      {"printf xy; " + as + "; printf z", std::string(65535, 'a') + "z", 3},
      {"head -c 3000000 /dev/zero; printf fim", std::string(65533, '\0') + "fim", 3000003 - 65536},
  };
  for (const Case& c : cases) {
    const CommandResult result = Started(RunCommandLineBounded(c.commandLine, "", seconds(30)));
    EXPECT_EQ(result.exitCode, 0) << c.commandLine;
    EXPECT_TRUE(result.output == c.kept) << c.commandLine << ": " << result.output.size();
    EXPECT_EQ(result.outputDropped, c.dropped) << c.commandLine;
  }
}

long MaxResidentKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(BoundedCommandTest, AnEndlessWriterKeepsMemoryBoundedAndEndsAtTheLimit) {
  const long before = MaxResidentKiB();
  const auto start = steady_clock::now();
  const CommandResult result = Started(RunCommandLineBounded("yes", "", milliseconds(500)));
  const auto took = steady_clock::now() - start;
  EXPECT_TRUE(result.timedOut);
  EXPECT_LT(took, milliseconds(2500));
  EXPECT_EQ(result.output.size(), kKeptOutputTail);
  EXPECT_EQ(result.output.find_first_not_of("y\n"), std::string::npos);
  EXPECT_GT(result.outputDropped, 0u);
  EXPECT_LT(MaxResidentKiB() - before, 16 * 1024) << result.outputDropped << " bytes read";
  ExpectNoChildren();
}

TEST(BoundedCommandTest, SignalsAreNamedAsProgramsWriteThem) {
  EXPECT_EQ(SignalName(SIGTERM), "SIGTERM");
  EXPECT_EQ(SignalName(SIGKILL), "SIGKILL");
  EXPECT_EQ(SignalName(SIGSEGV), "SIGSEGV");
  EXPECT_EQ(SignalName(200), "200");
}

// The test process's descriptor that is the pipe `link` ("pipe:[123]"), or -1.
int OurDescriptorOf(const std::string& link) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error).string() == link)
      return std::stoi(entry.path().filename().string());
  }
  return -1;
}

// Waits (up to 10 s, as the drain closes it) until this process no longer
// holds the pipe `link`; answers whether it has let go of it.
bool LetsGoOf(const std::string& link) {
  const auto until = steady_clock::now() + seconds(10);
  while (OurDescriptorOf(link) >= 0) {
    if (steady_clock::now() > until) return false;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return true;
}

// A program that a command leaves running, in each way an operator does it,
// goes on writing to the output it was given once the command has returned:
// far more than a pipe holds, without dying of SIGPIPE and without blocking;
// this process keeps none of it, holds the pipe only while the program does,
// and never lets that descriptor reach another program.
TEST(LeftRunningCommandTest, WhatAProgramLeftRunningWritesIsReadAndDroppedUntilItEnds) {
  // It waits for a line on "go", sent once the command has returned, then
  // writes 32 MB and tells how that went: 0 when every byte was written.
  const std::string program =
      "sh -c 'readlink /proc/$$/fd/2 >tubo; read x "
      "<go; head -c 32000000 /dev/zero; echo $? >fim'";
  const std::string ways[] = {program + " &", "nohup " + program + " &", "setsid -f " + program};
  for (const std::string& way : ways) {
    TempDir dir;
    Fifo ended(dir, "fim");
    testing::GoSignal go(dir, "go");
    const long memoryBefore = MaxResidentKiB();
    const CommandResult result = Started(RunCommandLine(way, dir.str()));
    EXPECT_EQ(result.exitCode, 0) << way;
    EXPECT_EQ(result.output, "") << way;
    EXPECT_TRUE(result.leftOutput.Ok()) << way;
    ExpectNoChildren();
    go.Go();
    EXPECT_EQ(ended.AwaitLine(), "0") << way << ": the program did not write all it meant to";
    EXPECT_LT(MaxResidentKiB() - memoryBefore, 16 * 1024) << way;
    const std::string pipe = testing::ReadFile(dir.path() / "tubo");
    ASSERT_EQ(pipe.rfind("pipe:[", 0), 0u) << way << ": " << pipe;
    EXPECT_TRUE(LetsGoOf(pipe.substr(0, pipe.size() - 1))) << way << ": the pipe is kept";
  }
  // One thread read them all, and no signal meant for this process lands on
  // it: every signal that can be blocked is (1 to 31 but SIGKILL, SIGSTOP).
  std::vector<std::string> blocked;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    if (testing::ReadFile(task.path() / "comm") != std::string(kDrainThreadName) + "\n") continue;
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("SigBlk:", 0) == 0) blocked.push_back(line.substr(7));
  }
  ASSERT_EQ(blocked.size(), 1u);
  const unsigned long long mask = std::stoull(blocked[0], nullptr, 16);
  EXPECT_EQ(mask & 0x7fffffffu, 0x7fffffffu & ~((1u << (SIGKILL - 1)) | (1u << (SIGSTOP - 1))));
}

// While a program left running holds its output, the read end this process
// keeps is closed on exec, and the wait on it costs nothing, between writes
// as before the first; a write of a single byte is read like any other.
TEST(LeftRunningCommandTest, AProgramLeftRunningIsWaitedOnWithoutSpinningOrLeakingItsPipe) {
  TempDir dir;
  testing::GoSignal go(dir, "go");
  Fifo ended(dir, "fim");
  // It holds the output until told to go on, then writes a byte, holds it
  // idle for a while, writes another and tells how that went.
  const CommandResult result =
      Started(RunCommandLine("sh -c 'read x <go; printf a; sleep 0.5; printf b; echo "
                             "$? >fim' & echo $!; "
                             "readlink /proc/$!/fd/1; echo sai >&2",
                             dir.str()));
  ASSERT_EQ(result.exitCode, 0);
  std::istringstream lines(result.output);
  pid_t left = 0;
  std::string pipe, last;
  lines >> left >> pipe >> last;
  EXPECT_EQ(last, "sai");
  const int held = OurDescriptorOf(pipe);
  ASSERT_GE(held, 0) << result.output;
  EXPECT_NE(::fcntl(held, F_GETFD) & FD_CLOEXEC, 0);
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error) != "anon_inode:[eventfd]") continue;
    EXPECT_NE(::fcntl(std::stoi(entry.path().filename().string()), F_GETFD) & FD_CLOEXEC, 0);
  }
  timespec before{}, after{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
  go.Go();
  EXPECT_TRUE(EndsSoon(left));
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
  const auto used =
      seconds(after.tv_sec - before.tv_sec) + nanoseconds(after.tv_nsec - before.tv_nsec);
  EXPECT_LT(used, milliseconds(100)) << "the process spun while the program slept";
  EXPECT_EQ(ended.AwaitLine(), "0");
  EXPECT_TRUE(LetsGoOf(pipe));
}

// Set in the copy of the test program that runs a test's body alone.
constexpr const char* kAlone = "MARVEX_TEST_ALONE";

// In a copy of the test program of its own (whose drain has not started,
// and where a thread may start after forking under every sanitizer):
// descriptors are filled up to three free in a row, and the limit
// leaves room for the pipe's two ends, then the child's descriptor in place
// of the write end, and nothing more: no wake-up for the drain.
TEST(LeftRunningCommandTest,
     ADrainWithoutADescriptorIsTheCallersOwnLackAndTheNextCommandTriesAgain) {
  if (std::getenv(kAlone) == nullptr) {
    const testing::ScopedEnv alone(kAlone, "1");
    // The call raises the lack as the caller's own; the program left running
    // gets what it got before: its write to an output without a reader kills
    // it by SIGPIPE (status 141 as the shell tells it). The next command
    // starts the drain.
    EXPECT_THAT(testing::RunThisTestIn("env"),
                ::testing::HasSubstr(
                    "said: [Faltam descritores de arquivo ao monitor ao ler a saída dos programas "
                    "deixados em execução: Too many open files (EMFILE).|141||0]"));
    return;
  }
  TempDir dir;
  Fifo ended(dir, "fim");
  testing::GoSignal go(dir, "go");
  // The program writes once told to, after the command has returned; the
  // subshell around it tells how it ended.
  const std::string command = "(sh -c 'read x <go; echo x'; echo $? >fim) & exit 0";
  // The limit applies to the program too: its shell needs room for the
  // descriptors it saves (from 10 up) while it redirects.
  int free = LowestFreeOfThree();
  while (free < 16) {
    ASSERT_GE(::open("/dev/null", O_RDONLY | O_CLOEXEC), 0);
    free = LowestFreeOfThree();
  }
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  const rlimit low{static_cast<rlim_t>(free + 2), before.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::string raised;
  try {
    static_cast<void>(RunCommandLine(command, dir.str()));  // only what it raises counts
  } catch (const EResourceExhausted& e) {
    ::setrlimit(RLIMIT_NOFILE, &before);  // a sanitizer's type check needs descriptors
    raised = e.Message();
  }
  ::setrlimit(RLIMIT_NOFILE, &before);
  go.Go();
  const std::string status = ended.AwaitLine();
  const CommandResult next = Started(RunCommandLine(command, dir.str()));
  go.Go();
  std::printf("said: [%s|%s|%s|%s]\n", raised.c_str(), status.c_str(),
              next.leftOutput.Why().c_str(), ended.AwaitLine().c_str());
}

// In a copy of the test program of its own, whose drain holds nothing yet:
// the drain takes the outputs of kMostLeftOutputs commands whose programs
// keep them, and no more. The next command's output is not read on, and its
// call says so; its program dies of SIGPIPE at its first write (141), while
// the program of the first command still writes to an output that is read
// (0). Once one output is let go, the next command's is taken again. The
// process holds one descriptor per output taken, and none for the one
// refused.
TEST(LeftRunningCommandTest, PastTheBoundTheNewestOutputIsNotReadOnAndTheOlderOnesStillAre) {
  if (std::getenv(kAlone) == nullptr) {
    const testing::ScopedEnv alone(kAlone, "1");
    EXPECT_THAT(testing::RunThisTestIn("env"),
                ::testing::HasSubstr("said: [o monitor já lê a saída de programas deixados em "
                                     "execução por 16 comandos, o máximo|141|0|16|]"));
    return;
  }
  static_assert(kMostLeftOutputs == 16);
  TempDir dir;
  Fifo first(dir, "primeiro"), last(dir, "ultimo");
  testing::GoSignal goFirst(dir, "go1"), goLast(dir, "go2");
  const auto descriptors = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator{});
  };
  // Every command prints its process group, which its programs share, and
  // the pipe its program holds.
  std::vector<pid_t> groups;
  std::vector<std::string> pipes;
  const auto run = [&](const std::string& left) {
    const CommandResult result =
        Started(RunCommandLine(left + " & echo $$; readlink /proc/$!/fd/1", dir.str()));
    std::istringstream lines(result.output);
    std::string group, pipe;
    std::getline(lines, group);
    std::getline(lines, pipe);
    groups.push_back(std::stoi(group));
    pipes.push_back(pipe);
    return result;
  };
  std::string refusedAmongFirst;
  refusedAmongFirst += run("(sh -c 'read x <go1; echo x'; echo $? >primeiro)").leftOutput.Why();
  const auto before = descriptors();  // the drain's own wake-up is there now
  for (size_t i = 1; i < kMostLeftOutputs; ++i)
    refusedAmongFirst += run("sleep 1000").leftOutput.Why();
  const auto held = descriptors() - before + 1;
  const CommandResult refused = run("(sh -c 'read x <go2; echo x'; echo $? >ultimo)");
  const auto heldAfter = descriptors() - before + 1;
  goLast.Go();
  const std::string lastStatus = last.AwaitLine();
  goFirst.Go();
  const std::string firstStatus = first.AwaitLine();
  // One output let go makes room.
  ::kill(-groups[1], SIGKILL);
  const bool letGo = LetsGoOf(pipes[1]);
  const CommandResult again = run("sleep 1000");
  for (const pid_t group : groups) ::kill(-group, SIGKILL);
  std::printf("said: [%s|%s|%s|%ld%s|%s]\n", refused.leftOutput.Why().c_str(), lastStatus.c_str(),
              firstStatus.c_str(), static_cast<long>(held),
              heldAfter == held ? "" : " (grew past the bound)",
              (refusedAmongFirst + again.leftOutput.Why() + (letGo ? "" : "kept")).c_str());
}

// The drain closes the outputs it was given, once their programs are done,
// and no other descriptor: here descriptor 0 reads /dev/null, whose end is
// always ready, and outlives two outputs let go.
TEST(LeftRunningCommandTest, TheDrainClosesOnlyTheOutputsItWasGiven) {
  const int saved = ::fcntl(0, F_DUPFD_CLOEXEC, 10);  // -1 when 0 is not open
  const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(null, 0);
  ASSERT_EQ(::dup2(null, 0), 0);
  ::close(null);
  for (int i = 0; i < 2; ++i) {
    TempDir dir;
    testing::GoSignal go(dir, "go");
    const CommandResult left =
        Started(RunCommandLine("sh -c 'read x <go; echo a' & readlink /proc/$!/fd/1", dir.str()));
    const std::string pipe = left.output.substr(0, left.output.find('\n'));
    go.Go();
    EXPECT_TRUE(LetsGoOf(pipe)) << left.output;
  }
  std::error_code error;
  const std::filesystem::path zero = std::filesystem::read_symlink("/proc/self/fd/0", error);
  if (saved >= 0) {
    ::dup2(saved, 0);
    ::close(saved);
  } else {
    ::close(0);
  }
  EXPECT_EQ(zero, "/dev/null");
}

// In a copy of the test program of its own: once the drain can wait no more
// (the process's limit of descriptors fell below the outputs it waits on),
// it lets every output go, as when the process ends: the program left
// running dies of SIGPIPE at its next write, and the commands that come say
// why their output cannot be read on.
TEST(LeftRunningCommandTest, ADrainThatCannotWaitLetsItsOutputsGoAndSaysWhyToTheNextCommands) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // With one descriptor allowed, a sanitizer's own checks (UBSan's type
  // check reads the memory maps) fail and report what the program did not do.
  GTEST_SKIP() << "a sanitizer's runtime needs descriptors of its own";
#endif
  if (std::getenv(kAlone) == nullptr) {
    const testing::ScopedEnv alone(kAlone, "1");
    EXPECT_THAT(testing::RunThisTestIn("env"),
                ::testing::HasSubstr("said: [1|141|Invalid argument|141]"));
    return;
  }
  TempDir dir;
  Fifo ended(dir, "fim");
  testing::GoSignal write1(dir, "go1"), write2(dir, "go2"), next(dir, "go3");
  // It writes a line when told to, and another when told again; the subshell
  // around it tells how it ended.
  const CommandResult left =
      Started(RunCommandLine("(sh -c 'read x <go1; echo a; read x <go2; echo b'; echo $? >fim) & "
                             "readlink /proc/$!/fd/1",
                             dir.str()));
  const std::string pipe = left.output.substr(0, left.output.find('\n'));
  const int held = OurDescriptorOf(pipe);
  ASSERT_GE(held, 0) << left.output;
  // The drain waits on two descriptors: its wake-up and the output.
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  const rlimit low{1, before.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  write1.Go();
  // Nothing here opens a descriptor until the limit is back.
  const auto until = steady_clock::now() + seconds(10);
  bool closed = false;
  while (!closed && steady_clock::now() < until) {
    closed = ::fcntl(held, F_GETFD) < 0 && errno == EBADF;
    if (!closed) std::this_thread::sleep_for(milliseconds(10));
  }
  ::setrlimit(RLIMIT_NOFILE, &before);
  write2.Go();
  const std::string status = ended.AwaitLine();
  const CommandResult after =
      Started(RunCommandLine("(sh -c 'read x <go3; echo x'; echo $? >fim) & exit 0", dir.str()));
  next.Go();
  std::printf("said: [%d|%s|%s|%s]\n", closed ? 1 : 0, status.c_str(),
              after.leftOutput.Why().c_str(), ended.AwaitLine().c_str());
}

}  // namespace
}  // namespace marvex::platform

namespace marvex::platform {
namespace {

// A stand-in for systemd-run, on PATH before the system's folders (after one
// that does not exist) for the life of the object, with this process counted
// as one in a systemd service unit: it writes down its arguments
// ("<program>.args") and its process id ("<program>.pid"), refuses other
// options than the scope's, then runs the rest in place, as systemd-run
// --scope does once the scope unit is made.
class ScopeStandIn {
 public:
  explicit ScopeStandIn(const std::string& path = ::getenv("PATH") ? ::getenv("PATH") : "")
      : program_(dir_.path() / "systemd-run"),
        path_("PATH", "/nenhuma-pasta:" + dir_.str() + ":" + path) {
    testing::WriteFile(program_,
                       "#!/bin/sh\n"
                       "printf '%s\\n' \"$@\" >\"$0.args\"\n"
                       "echo $$ >\"$0.pid\"\n"
                       "[ \"$1 $2 $3 $4\" = '--scope --collect --quiet --' ] || exit 99\n"
                       "shift 4\n"
                       "exec \"$@\"\n");
    std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
    OverrideRunsInSystemdService(true);
  }
  ~ScopeStandIn() { OverrideRunsInSystemdService(false); }
  ScopeStandIn(const ScopeStandIn&) = delete;
  ScopeStandIn& operator=(const ScopeStandIn&) = delete;

  std::string Arguments() const { return testing::ReadFile(program_.string() + ".args"); }
  std::string Pid() const { return testing::ReadFile(program_.string() + ".pid"); }

 private:
  TempDir dir_;
  std::filesystem::path program_;
  testing::ScopedEnv path_;
};

// Only root's commands go through systemd-run: another account would be
// asked for a password it cannot give.
#define SKIP_UNLESS_ROOT() \
  if (::geteuid() != 0) GTEST_SKIP() << "only a root service puts its commands in scopes"

// Under systemd the command line runs through systemd-run, and runs exactly
// as the interpreter runs it elsewhere: quotes, "$$" and "${...}" as written,
// the interpreter being the very process systemd-run was (so its group is
// the command's group), with nothing of the hand-over left in the
// environment of the programs it starts. systemd-run sees nothing it could
// rewrite ("$$", "${") and never the command line itself.
TEST(ScopedCommandTest, UnderSystemdTheCommandLineRunsThroughSystemdRunAsWritten) {
  SKIP_UNLESS_ROOT();
  const std::string commandLine =
      "printf '%s|' \"$HOME\" \"${HOME}\" '$$' \"$#\" \"a  b\"; echo; "
      "env | grep -c '^MARVEX_COMMAND_LINE='; echo $$; exit 4";
  const CommandResult direct = Started(RunCommandLine(commandLine, ""));
  // A hand-over variable this process inherited is not the command's.
  const testing::ScopedEnv inherited(kCommandLineVariable, "echo herdado; exit 9");
  const ScopeStandIn systemdRun;
  const CommandResult scoped = Started(RunCommandLine(commandLine, ""));
  EXPECT_EQ(scoped.exitCode, 4);
  EXPECT_EQ(direct.exitCode, 4);
  const std::string home = ::getenv("HOME") != nullptr ? ::getenv("HOME") : "";
  const std::string expected = home + "|" + home + "|$$|0|a  b|\n0\n";
  ASSERT_EQ(direct.output.rfind(expected, 0), 0u) << direct.output;
  ASSERT_EQ(scoped.output.rfind(expected, 0), 0u) << scoped.output;
  EXPECT_EQ(scoped.output.substr(expected.size()), systemdRun.Pid());

  const std::string arguments = systemdRun.Arguments();
  const std::string options = "--scope\n--collect\n--quiet\n--\n/bin/sh\n-c\n";
  ASSERT_EQ(arguments.rfind(options, 0), 0u) << arguments;
  EXPECT_EQ(arguments.find("$$"), std::string::npos) << arguments;
  EXPECT_EQ(arguments.find("${"), std::string::npos) << arguments;
  EXPECT_EQ(arguments.find("printf"), std::string::npos) << arguments;
  ExpectNoChildren();
}

// The time limit and an abandon still end the command with its process
// group when it runs in a scope of its own.
TEST(ScopedCommandTest, TheTimeLimitAndAnAbandonStillEndTheCommandWithItsGroup) {
  SKIP_UNLESS_ROOT();
  const ScopeStandIn systemdRun;
  const CommandResult limited = Started(RunCommandLineBounded(
      "echo comecou; sleep 100000 & echo $!; sleep 100000", "", milliseconds(300)));
  EXPECT_TRUE(limited.timedOut);
  ASSERT_EQ(limited.output.rfind("comecou\n", 0), 0u) << limited.output;
  EXPECT_TRUE(EndsSoon(std::stoi(limited.output.substr(8)))) << "what it started outlived it";
  EXPECT_EQ(systemdRun.Arguments().rfind("--scope\n", 0), 0u);

  const auto [abandoned, took] = Abandoned("sleep 30 & echo comecou $!; echo >$READY; sleep 30");
  EXPECT_TRUE(abandoned.abandoned);
  ASSERT_EQ(abandoned.output.rfind("comecou ", 0), 0u) << abandoned.output;
  EXPECT_TRUE(EndsSoon(std::stoi(abandoned.output.substr(8)))) << "what it started lives on";
  ExpectNoChildren();
}

// systemd-run is looked up in PATH's absolute folders, as a regular file
// that may be run; without one the command runs straight through the
// interpreter, as outside systemd.
TEST(ScopedCommandTest, WithoutSystemdRunOnPathTheCommandRunsAsElsewhere) {
  SKIP_UNLESS_ROOT();
  TempDir dir;
  const std::filesystem::path notRunnable = dir.path() / "a", folder = dir.path() / "b";
  std::filesystem::create_directories(notRunnable);
  std::filesystem::create_directories(folder / "systemd-run");
  testing::WriteFile(notRunnable / "systemd-run", "#!/bin/sh\necho falso\n");
  std::filesystem::permissions(
      notRunnable / "systemd-run",
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // A relative folder (here one that leads, from this process's folder, to a
  // file that may be run) names another file wherever the process stands.
  std::filesystem::create_directories(dir.path() / "rel");
  testing::WriteFile(dir.path() / "rel" / "systemd-run", "#!/bin/sh\necho relativo\n");
  std::filesystem::permissions(dir.path() / "rel" / "systemd-run",
                               std::filesystem::perms::owner_all);
  const testing::ScopedEnv path("PATH", std::filesystem::relative(dir.path() / "rel").string() +
                                            ":" + notRunnable.string() + ":" + folder.string());
  OverrideRunsInSystemdService(true);
  const CommandResult result = Started(RunCommandLine("echo $0; exit 6", dir.str()));
  OverrideRunsInSystemdService(false);
  EXPECT_EQ(result.output, "/bin/sh\n");
  EXPECT_EQ(result.exitCode, 6);
}

// A command whose interpreter cannot start its programs because the
// process's own control group is at its task limit ("Cannot fork") is the
// process's own lack: the run raises it, naming the group. With room for one
// program more, the same command runs and fails on its own; a command that
// succeeds, or was ended at its time limit, at the limit is what it is; one
// in a scope of its own is never taken for the process's lack. The process
// (a child of the test, alone in a group of its own) counts its own tasks
// (one, or more where a sanitizer runs a thread of its own), the
// interpreter (or the systemd-run it becomes) one more, the program it
// starts another: each case's limit is the process's own tasks and the room
// it leaves.
TEST(TaskLimitCommandTest, AFailureAtTheGroupsTaskLimitIsTheProcesssOwnLack) {
  testing::PidsGroup pids;
  if (pids.folder.empty()) GTEST_SKIP() << pids.why;
  enum class Way { kPlain, kBounded, kScoped };
  // The entry of a full group, whose limit is `limit` tasks.
  const auto full = [&](const std::string& limit) {
    return "Faltam processos ao monitor ao executar um comando: o grupo de controle \"" +
           pids.group + "\" chegou ao seu limite de tarefas (" + limit + " de " + limit +
           "), e o comando terminou ";
  };
  const struct {
    int room;  // tasks beyond the process's own
    Way way;
    const char* commandLine;
    std::string said;  // after the entry of a full group, when it starts with " "
  } cases[] = {
      {2, Way::kPlain, "/bin/true; exit 5", "terminou: 5"},
      {1, Way::kPlain, "/bin/true; exit 5", " com o código de saída 2."},
      {1, Way::kPlain, "kill -9 $$", " pelo sinal SIGKILL."},
      {1, Way::kPlain, "exit 0", "terminou: 0"},
      {1, Way::kBounded, "exec sleep 100", "limite"},
      {1, Way::kScoped, "/bin/true; exit 5", "terminou: 2"},
  };
  for (const auto& c : cases) {
    if (c.way == Way::kScoped && ::geteuid() != 0) continue;
    // What the child says, then a line with the limit it set.
    const std::string said = testing::RunInChild([&] {
      std::optional<ScopeStandIn> systemdRun;
      if (c.way == Way::kScoped) systemdRun.emplace();
      if (!testing::WriteGroupFile(pids.folder + "/cgroup.procs", "0"))
        return std::string("the group refused the process\n");
      const std::string own = testing::ReadFile(pids.folder + "/pids.current");
      const std::string limit = std::to_string(std::atoi(own.c_str()) + c.room);
      if (!testing::WriteGroupFile(pids.folder + "/pids.max", limit))
        return std::string("the group refused its limit\n");
      try {
        const Result<CommandResult> run =
            c.way == Way::kBounded ? RunCommandLineBounded(c.commandLine, "", milliseconds(300))
                                   : RunCommandLine(c.commandLine, "");
        if (!run.Ok()) return run.Why() + "\n" + limit;
        return (run.Value().timedOut ? std::string("limite")
                                     : "terminou: " + std::to_string(run.Value().exitCode)) +
               "\n" + limit;
      } catch (const EResourceExhausted& e) {
        return std::string(e.what()) + "\n" + limit;
      }
    });
    const size_t end = said.rfind('\n');
    const std::string limit = said.substr(end + 1);
    const std::string expected = c.said.starts_with(" ") ? full(limit) + c.said.substr(1) : c.said;
    EXPECT_EQ(said.substr(0, end), expected) << "room " << c.room << ": " << c.commandLine;
  }
}

}  // namespace
}  // namespace marvex::platform
