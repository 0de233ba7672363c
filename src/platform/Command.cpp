#include "platform/Command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/Abandon.h"

extern char** environ;

namespace marvex::platform {
namespace {

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { Close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The attributes every child gets: its own process group, so that an abandon
// ends the interpreter and whatever it started; no blocked or caught signals
// inherited from the service.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attr_);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&attr_, &none);
    posix_spawnattr_setsigdefault(&attr_, &all);
    posix_spawnattr_setpgroup(&attr_, 0);
    posix_spawnattr_setflags(
        &attr_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
  const posix_spawnattr_t* get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

// Where the child's standard streams and folder come from.
class SpawnActions {
 public:
  SpawnActions(int outputFd, const std::string& workingFolder) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions_, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, outputFd, STDERR_FILENO);
    if (!workingFolder.empty())
      posix_spawn_file_actions_addchdir_np(&actions_, workingFolder.c_str());
  }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// Kills the child's whole group and reaps the child.
void KillAndReap(pid_t pid) {
  ::kill(-pid, SIGKILL);
  int status;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Waits for the child after its output has ended. A child may close its
// streams and go on running, so an abandon kills its group meanwhile. The
// child is reaped only after the abandon can no longer reach it, so the
// group it names is never another program's.
int Reap(pid_t pid) {
  {
    const AbandonWake wake([pid] { ::kill(-pid, SIGKILL); });
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 &&
           errno == EINTR) {
    }
  }
  // Whatever an abandoned child's group still holds goes with it, while the
  // unreaped child keeps the group's number taken.
  const bool abandoned = ThreadAbandoned();
  if (abandoned) ::kill(-pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return abandoned ? -1 : ExitCodeOf(status);
}

// Appends what the child writes to `output` until the output ends. Answers
// false when the calling thread was abandoned first.
bool ReadOutput(int fd, std::string& output) {
  char buffer[4096];
  for (;;) {
    pollfd watched{fd, POLLIN, 0};
    const int ready = PollAbandonable(&watched, 1, -1);
    if (ThreadAbandoned()) return false;
    if (ready < 0) return true;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return true;
    output.append(buffer, static_cast<size_t>(n));
  }
}

CommandResult NotStarted(int error) {
  CommandResult result;
  result.startError = std::generic_category().message(error);
  return result;
}

CommandResult Run(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& workingFolder) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return NotStarted(errno);
  Fd readEnd(ends[0]), writeEnd(ends[1]);

  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  const SpawnAttributes attributes;
  const SpawnActions actions(writeEnd.get(), workingFolder);
  const int error =
      ::posix_spawnp(&pid, program.c_str(), actions.get(), attributes.get(), argv.data(), environ);
  // Our copy of the write end must go at once, or the read below never sees
  // the end of the output.
  writeEnd.Close();
  if (error != 0) return NotStarted(error);
  CommandResult result;
  result.started = true;

  if (!ReadOutput(readEnd.get(), result.output)) {
    KillAndReap(pid);
    return result;
  }
  readEnd.Close();
  result.exitCode = Reap(pid);
  return result;
}

}  // namespace

CommandResult RunCommandLine(const std::string& commandLine, const std::string& workingFolder) {
  return Run("/bin/sh", {"/bin/sh", "-c", commandLine}, workingFolder);
}

CommandResult RunProgram(const std::vector<std::string>& arguments,
                         const std::string& workingFolder) {
  if (arguments.empty()) return NotStarted(EINVAL);
  return Run(arguments.front(), arguments, workingFolder);
}

}  // namespace marvex::platform
