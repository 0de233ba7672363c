#include "platform/Command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Abandon.h"

extern char** environ;

namespace marvex::platform {
namespace {

// How long one look at the pipe or the child lasts before the abandon flag is
// read again.
constexpr int kPollMs = 50;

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
    posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                         POSIX_SPAWN_SETSIGDEF);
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
// streams and go on running, so the wait watches the abandon flag too.
int Reap(pid_t pid) {
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return ExitCodeOf(status);
    if (done < 0 && errno != EINTR) return -1;
    if (ThreadAbandoned()) {
      KillAndReap(pid);
      return -1;
    }
    ::poll(nullptr, 0, kPollMs);
  }
}

CommandResult Run(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& workingFolder) {
  CommandResult result;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return result;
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
  if (error != 0) return result;
  result.started = true;

  char buffer[4096];
  for (;;) {
    if (ThreadAbandoned()) {
      KillAndReap(pid);
      return result;
    }
    pollfd fd{readEnd.get(), POLLIN, 0};
    const int ready = ::poll(&fd, 1, kPollMs);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    const ssize_t n = ::read(readEnd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.output.append(buffer, static_cast<size_t>(n));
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
  if (arguments.empty()) return {};
  return Run(arguments.front(), arguments, workingFolder);
}

}  // namespace marvex::platform
