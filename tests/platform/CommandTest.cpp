#include "platform/Command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "platform/Abandon.h"
#include "support/TempDir.h"
#include "support/Wakeups.h"

namespace marvex::platform {
namespace {

using namespace std::chrono;
using testing::TempDir;

// No child of ours is left unreaped.
void ExpectNoChildren() {
  int status;
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(CommandTest, CapturesBothStreamsInTheOrderWritten) {
  const CommandResult result = RunCommandLine("echo saida; echo erro >&2; echo fim; exit 3", "");
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.output, "saida\nerro\nfim\n");
  EXPECT_EQ(result.exitCode, 3);
  ExpectNoChildren();
}

TEST(CommandTest, RunsInTheGivenFolderWithNothingOnStandardInput) {
  TempDir dir;
  // "cat" would wait for ever on an inherited terminal or pipe.
  const CommandResult result = RunCommandLine("pwd; cat", dir.str());
  EXPECT_EQ(result.output, std::filesystem::canonical(dir.path()).string() + "\n");
  EXPECT_EQ(result.exitCode, 0);
}

TEST(CommandTest, OutputLargerThanThePipeIsReadWhole) {
  const CommandResult result = RunCommandLine("head -c 300000 /dev/zero | tr '\\0' a", "");
  EXPECT_EQ(result.output, std::string(300000, 'a'));
}

TEST(CommandTest, WaitingForACommandWakesOnlyWhenSomethingHappens) {
  SetThreadAbandonFlag(NewAbandonFlag());
  const long before = testing::ThreadWakeups();
  const CommandResult result = RunCommandLine("sleep 0.4; echo fim", "");
  const long wakeups = testing::ThreadWakeups() - before;
  SetThreadAbandonFlag(nullptr);
  EXPECT_EQ(result.output, "fim\n");
  EXPECT_LE(wakeups, 5);
}

TEST(CommandTest, WhatCannotStartSaysSoAndWhy) {
  TempDir dir;
  const std::string file = (dir.path() / "arquivo").string();
  testing::WriteFile(file, "echo nunca\n");  // no execute permission
  struct Case {
    const char* what;
    CommandResult result;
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
    EXPECT_FALSE(c.result.started) << c.what;
    EXPECT_EQ(c.result.startError, c.reason) << c.what;
    EXPECT_EQ(c.result.output, "") << c.what;
  }
  EXPECT_EQ(RunCommandLine("exit 3", "").startError, "");
  ExpectNoChildren();
}

TEST(CommandTest, ProgramArgumentsAreNeverShellSyntax) {
  TempDir dir;
  const CommandResult result = RunProgram(
      {"printf", "[%s]", "a b", "$(touch x)", "`touch y`; touch z", "\"q\" & 'r'"}, dir.str());
  EXPECT_EQ(result.output, "[a b][$(touch x)][`touch y`; touch z][\"q\" & 'r']");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Runs `commandLine` on a thread of its own, abandons that thread once the
// command is under way, and answers the result and how long the call took to
// return after the abandon.
std::pair<CommandResult, steady_clock::duration> Abandoned(const std::string& commandLine) {
  const AbandonFlag flag = NewAbandonFlag();
  auto running = std::async(std::launch::async, [flag, commandLine] {
    SetThreadAbandonFlag(flag);
    return RunCommandLine(commandLine, "");
  });
  std::this_thread::sleep_for(milliseconds(300));
  const auto raised = steady_clock::now();
  flag->Raise();
  if (running.wait_for(seconds(5)) != std::future_status::ready) ADD_FAILURE() << "still running";
  CommandResult result = running.get();
  return {std::move(result), steady_clock::now() - raised};
}

TEST(CommandTest, AbandonedThreadKillsTheCommandAndWhatItStarted) {
  // The background sleep keeps the output open after the shell is gone.
  const auto [result, took] = Abandoned("echo comecou; sleep 30 & sleep 30");
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.output, "comecou\n");
  EXPECT_EQ(result.exitCode, -1);
  EXPECT_LT(took, seconds(1));
  ExpectNoChildren();
}

TEST(CommandTest, AbandonEndsTheWaitForAChildThatClosedItsOutput) {
  const auto [result, took] = Abandoned("exec >/dev/null 2>&1; sleep 30");
  EXPECT_EQ(result.exitCode, -1);
  EXPECT_LT(took, seconds(1));
  ExpectNoChildren();
}

}  // namespace
}  // namespace marvex::platform
