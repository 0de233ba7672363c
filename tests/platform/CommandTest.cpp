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

TEST(CommandTest, WhatCannotStartSaysSo) {
  TempDir dir;
  EXPECT_FALSE(RunCommandLine("echo x", (dir.path() / "nenhuma").string()).started);
  EXPECT_FALSE(RunProgram({"marvex-programa-que-nao-existe"}, "").started);
  EXPECT_FALSE(RunProgram({}, "").started);
  ExpectNoChildren();
}

TEST(CommandTest, ProgramArgumentsAreNeverShellSyntax) {
  TempDir dir;
  const CommandResult result = RunProgram(
      {"printf", "[%s]", "a b", "$(touch x)", "`touch y`; touch z", "\"q\" & 'r'"}, dir.str());
  EXPECT_EQ(result.output, "[a b][$(touch x)][`touch y`; touch z][\"q\" & 'r']");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(CommandTest, AbandonedThreadKillsTheCommandAndWhatItStarted) {
  const auto start = steady_clock::now();
  auto flag = NewAbandonFlag();
  auto running = std::async(std::launch::async, [flag] {
    SetThreadAbandonFlag(flag);
    // The background sleep keeps the output open after the shell is gone.
    return RunCommandLine("echo comecou; sleep 30 & sleep 30", "");
  });
  std::this_thread::sleep_for(milliseconds(300));
  flag->store(true);
  ASSERT_EQ(running.wait_for(seconds(5)), std::future_status::ready);
  const CommandResult result = running.get();
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.output, "comecou\n");
  EXPECT_EQ(result.exitCode, -1);
  EXPECT_LT(steady_clock::now() - start, seconds(5));
  ExpectNoChildren();
}

TEST(CommandTest, AbandonEndsTheWaitForAChildThatClosedItsOutput) {
  auto flag = NewAbandonFlag();
  auto running = std::async(std::launch::async, [flag] {
    SetThreadAbandonFlag(flag);
    return RunCommandLine("exec >/dev/null 2>&1; sleep 30", "");
  });
  std::this_thread::sleep_for(milliseconds(300));
  flag->store(true);
  ASSERT_EQ(running.wait_for(seconds(5)), std::future_status::ready);
  EXPECT_EQ(running.get().exitCode, -1);
  ExpectNoChildren();
}

}  // namespace
}  // namespace marvex::platform
