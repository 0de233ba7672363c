#pragma once
// The real program as the service tests start it: a copy in a test folder
// (support/TempDir.h: below a folder no other user can write, since the
// program refuses a settings file that another user could change), its
// standard error in a file, its log read by today's date.

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/DateTime.h"
#include "support/TempDir.h"

extern char** environ;

namespace marvex::testing {

// Starts `exe` with `args`; its standard error goes to `stderrFile`, made
// empty first.
inline pid_t LaunchProgram(const std::filesystem::path& exe, std::vector<std::string> args,
                           const std::filesystem::path& stderrFile) {
  args.insert(args.begin(), exe.string());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Starts `exe` with `args` as the account `uid`:`gid` (the caller is root),
// its standard error to `stderrFile`, made empty first; -1 when it could not
// start.
inline pid_t LaunchProgramAs(uid_t uid, gid_t gid, const std::filesystem::path& exe,
                             std::vector<std::string> args,
                             const std::filesystem::path& stderrFile) {
  args.insert(args.begin(), exe.string());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (err < 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    if (::dup2(err, 2) < 0 || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 ||
        ::setuid(uid) != 0)
      ::_exit(127);
    ::execve(argv[0], argv.data(), environ);
    ::_exit(127);
  }
  ::close(err);
  return pid;
}

// The exit code, or -1 when the program is still running after `limit` (it
// is then killed), -2 when a signal ended it.
inline int AwaitExit(pid_t pid, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// Today's log of the program in `dir` (the program writes by its own clock,
// which is the real one).
inline std::string TodaysLog(const std::filesystem::path& dir) {
  const DateTimeParts today = DecodeDateTime(Now());
  char folder[32];
  std::snprintf(folder, sizeof folder, "Logs/%04d/%02d/%02d", today.Year, today.Month, today.Day);
  return ReadFile(dir / folder / "srKelvorServiceMonitor.log");
}

// How many times `piece` stands in `text`.
inline size_t Occurrences(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// Waits until today's log of the program in `dir` holds `piece` `times`
// times, as the program writes it; false when `limit` passes first.
inline bool AwaitTodaysLog(const std::filesystem::path& dir, const std::string& piece,
                           size_t times = 1,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (Occurrences(TodaysLog(dir), piece) < times) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace marvex::testing
