#include "platform/Command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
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
// of a command in progress ends the interpreter and whatever it started, and
// so that a signal meant for the service (Ctrl+C at a terminal) never reaches
// the programs a command left running; no blocked or caught signals inherited
// from the service.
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

// Where the child's standard streams and folder come from. Every other
// descriptor is closed, whoever opened it and however: a descriptor another
// thread opened without close-on-exec (a transfer's socket) must not live on
// in a program that may outlive the service.
class SpawnActions {
 public:
  SpawnActions(int outputFd, const std::string& workingFolder) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions_, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, outputFd, STDERR_FILENO);
    if (!workingFolder.empty())
      posix_spawn_file_actions_addchdir_np(&actions_, workingFolder.c_str());
    posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
  }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// Reaps the child; answers its exit status.
int Reap(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return ExitCodeOf(status);
}

// Kills a command still in progress: the child and its group, which the
// unreaped child keeps from being another program's; then reaps the child.
void KillAndReap(pid_t pid) {
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  Reap(pid);
}

// Appends what is in the pipe now, without waiting for more. Answers false
// once the output has ended (every writer gone).
bool ReadAvailable(int fd, std::string& output) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      output.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == EAGAIN;
  }
}

// Reads the child's output until the child itself ends, then what the pipe
// already holds. Programs the command left running may keep the pipe open
// for ever: the command is over all the same. Answers false when the calling
// thread was abandoned first.
bool ReadUntilEnd(int outputFd, int childFd, std::string& output) {
  pollfd watched[2] = {{outputFd, POLLIN, 0}, {childFd, POLLIN, 0}};
  for (;;) {
    const int ready = PollAbandonable(watched, 2, -1);
    if (ThreadAbandoned()) {
      // What was written before the abandon is kept, as at a normal end.
      if (watched[0].fd >= 0) ReadAvailable(outputFd, output);
      return false;
    }
    if (ready < 0) return true;
    if (watched[0].revents != 0 && !ReadAvailable(outputFd, output))
      watched[0].fd = -1;  // the output ended; the child may still run
    if (watched[1].revents != 0) {
      if (watched[0].fd >= 0) ReadAvailable(outputFd, output);
      return true;
    }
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
  // Only our end reads without waiting: the child's end stays as programs
  // expect their output to be.
  ::fcntl(readEnd.get(), F_SETFL, O_NONBLOCK);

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
  // The unreaped child cannot be another process, so its descriptor is sure.
  // (By number: this C library's header declares the call without C linkage.)
  Fd child(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  if (child.get() < 0) {
    const int reason = errno;
    KillAndReap(pid);
    return NotStarted(reason);
  }
  CommandResult result;
  result.started = true;
  if (!ReadUntilEnd(readEnd.get(), child.get(), result.output)) {
    KillAndReap(pid);
    return result;
  }
  // Ended: the child is reaped at once, and whatever it left running keeps
  // running, with its own copy of the output that nobody reads any more.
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
