#include "platform/Command.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Abandon.h"
#include "platform/ControlGroup.h"
#include "platform/Fd.h"
#include "platform/ResourceExhausted.h"
#include "platform/Status.h"

extern char** environ;

namespace marvex::platform {
namespace {

// The attributes every child gets: its own process group, so that an abandon
// or the time limit of a command in progress ends the interpreter and
// whatever it started, and
// so that a signal meant for the service (Ctrl+C at a terminal) never reaches
// the programs a command left running; no blocked or caught signals inherited
// from the service.
// The error that the set-up call numbered gSetUpFailureCall (from 1) of
// each run answers in tests, in place of the system's answer (0: the
// system's own). These calls fail only when memory runs out, which no test
// can bring about at the right call.
std::atomic<int> gSetUpFailure{0};
std::atomic<int> gSetUpFailureCall{0};
thread_local int tSetUpCalls = 0;  // the set-up calls of this thread's run so far

// The answer of a set-up call that answered `error`.
int SetUp(int error) {
  return ++tSetUpCalls == gSetUpFailureCall.load() ? gSetUpFailure.load() : error;
}

class SpawnAttributes {
 public:
  SpawnAttributes() {
    error_ = SetUp(posix_spawnattr_init(&attr_));
    if (error_ != 0) return;
    initialised_ = true;
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    error_ = SetUp(posix_spawnattr_setsigmask(&attr_, &none));
    if (error_ == 0) error_ = SetUp(posix_spawnattr_setsigdefault(&attr_, &all));
    if (error_ == 0) error_ = SetUp(posix_spawnattr_setpgroup(&attr_, 0));
    if (error_ == 0)
      error_ = SetUp(posix_spawnattr_setflags(
          &attr_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
  }
  ~SpawnAttributes() {
    if (initialised_) posix_spawnattr_destroy(&attr_);
  }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  const posix_spawnattr_t* get() const { return &attr_; }
  // The system's error for the first attribute that could not be set; 0
  // when all were. A child started without all of them could outlive an
  // abandon or take a signal meant for the service, so none is started.
  int error() const { return error_; }

 private:
  posix_spawnattr_t attr_;
  bool initialised_ = false;
  int error_ = 0;
};

// Where the child's standard streams and folder come from. Every other
// descriptor is closed, whoever opened it and however: a descriptor another
// thread opened without close-on-exec (a transfer's socket) must not live on
// in a program that may outlive the service.
class SpawnActions {
 public:
  SpawnActions(int outputFd, const std::string& workingFolder) {
    error_ = SetUp(posix_spawn_file_actions_init(&actions_));
    if (error_ != 0) return;
    initialised_ = true;
    error_ =
        SetUp(posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0));
    if (error_ == 0)
      error_ = SetUp(posix_spawn_file_actions_adddup2(&actions_, outputFd, STDOUT_FILENO));
    if (error_ == 0)
      error_ = SetUp(posix_spawn_file_actions_adddup2(&actions_, outputFd, STDERR_FILENO));
    if (error_ == 0 && !workingFolder.empty())
      error_ = SetUp(posix_spawn_file_actions_addchdir_np(&actions_, workingFolder.c_str()));
    if (error_ == 0)
      error_ = SetUp(posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1));
  }
  ~SpawnActions() {
    if (initialised_) posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  const posix_spawn_file_actions_t* get() const { return &actions_; }
  // The system's error for the first action that could not be set; 0 when
  // all were. A child without all of them could run in the wrong folder or
  // keep a descriptor of the service, so none is started.
  int error() const { return error_; }

 private:
  posix_spawn_file_actions_t actions_;
  bool initialised_ = false;
  int error_ = 0;
};

// The most read from the pipe at one go: what a pipe holds at most by
// default (pipe-max-size). Between two such reads the limits are looked at
// again, so that a program writing without end cannot hold the call.
constexpr size_t kMostPerRead = 1024 * 1024;

// What a run keeps of the output: all of it, or only its last `keep` bytes.
// A bounded buffer never holds much more than twice `keep`: the front is
// dropped in bulk, not byte by byte.
class Output {
 public:
  explicit Output(size_t keep) : keep_(keep) {}

  void Append(const char* data, size_t size) {
    if (size >= keep_) {
      dropped_ += text_.size() + (size - keep_);
      text_.assign(data + (size - keep_), keep_);
      return;
    }
    text_.append(data, size);
    if (text_.size() / 2 > keep_) Drop();
  }

  // Hands the kept output to `result`.
  void MoveTo(CommandResult& result) {
    if (text_.size() > keep_) Drop();
    result.output = std::move(text_);
    result.outputDropped = dropped_;
  }

 private:
  void Drop() {
    const size_t extra = text_.size() - keep_;
    text_.erase(0, extra);
    dropped_ += extra;
  }

  size_t keep_;
  std::string text_;
  uint64_t dropped_ = 0;
};

// The started child, killed with its group and reaped when the run leaves
// without having reaped it: an abandon, the time limit, an error, an
// exception. No path leaves a zombie behind.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() {
    if (pid_ > 0) {
      KillGroup();
      Reap();
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }

  // Forgets a child the system reaped itself: its id may already be
  // another process's, which nothing here may signal.
  void Forget() { pid_ = 0; }

  // Kills the child and its group, which the unreaped child keeps from being
  // another program's; it is reaped later.
  void KillGroup() const {
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
  }

  // Waits for the child to end and reaps it; answers its wait status, or
  // nothing when the system cannot give it (SIGCHLD ignored by the process
  // reaps children unasked): never a success nobody saw.
  std::optional<int> Reap() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0) {
      if (errno != EINTR) {
        pid_ = 0;
        return std::nullopt;
      }
    }
    pid_ = 0;
    return status;
  }

 private:
  pid_t pid_;
};

enum class Pipe { kOpen, kEnded };

// Appends what is in the pipe now, up to about kMostPerRead bytes, without
// waiting for more. Answers kEnded once the output has ended (every writer
// gone, or the pipe failed).
Pipe ReadAvailable(int fd, Output& output) {
  char buffer[16384];
  for (size_t read = 0; read < kMostPerRead;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      output.Append(buffer, static_cast<size_t>(n));
      read += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == EAGAIN ? Pipe::kOpen : Pipe::kEnded;
  }
  return Pipe::kOpen;
}

// The output of programs that commands left running ("prog &") is read and
// dropped here, on one thread of the process, until every program holding it
// has closed it. A program that writes to an output nobody reads any more
// dies of SIGPIPE at its next write, or blocks once the pipe is full: neither
// may happen to a program a command started on purpose. Nothing is kept, so
// however much they write, this process neither grows nor writes to disk.
// The thread starts when the first output is handed over and then waits,
// without a time-out, on its outputs and on a wake-up descriptor for the next
// one; it never ends, and goes with the process (the outputs' read ends with
// it: the programs' next writes then fail).
class LeftOutputDrain {
 public:
  // Takes over `readEnd` (read without waiting), or fails saying why it
  // cannot: the drain stopped, or holds kMostLeftOutputs outputs already (the
  // caller then keeps and closes the descriptor). Raises EResourceExhausted
  // when the drain cannot start for want of a descriptor or a thread.
  static Status Take(Fd& readEnd);

  // Owns `wake`, the descriptor that tells the thread of an output to take.
  explicit LeftOutputDrain(Fd wake) : wake_(std::move(wake)) {}
  LeftOutputDrain(const LeftOutputDrain&) = delete;
  LeftOutputDrain& operator=(const LeftOutputDrain&) = delete;

 private:
  // A drain with its thread running; fails when its wake-up cannot be made
  // for a reason other than a lack of descriptors; raises EResourceExhausted
  // for that lack, or when it has no thread.
  static Result<std::shared_ptr<LeftOutputDrain>> Start();
  static void Drain(const std::shared_ptr<LeftOutputDrain>& self);

  const pid_t process_ = ::getpid();  // a forked child starts a drain of its own
  Fd wake_;
  std::mutex mutex_;  // guards incoming_, held_ and stopped_
  std::vector<Fd> incoming_;
  size_t held_ = 0;      // outputs taken and not yet closed
  std::string stopped_;  // why the drain stopped; "" while it runs
};

// Why a command's left-over output is not read on once the drain holds
// kMostLeftOutputs outputs.
const std::string kLeftOutputsFull =
    "o monitor já lê a saída de programas deixados em execução por " +
    std::to_string(kMostLeftOutputs) + " comandos, o máximo";

// Reads and drops what is in the pipe now, up to about kMostPerRead bytes so
// that one endless writer does not hold up the others. Answers kEnded once
// every writer is gone (or the pipe failed).
Pipe DropAvailable(int fd) {
  char buffer[16384];
  for (size_t read = 0; read < kMostPerRead;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      read += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && errno == EAGAIN ? Pipe::kOpen : Pipe::kEnded;
  }
  return Pipe::kOpen;
}

Status LeftOutputDrain::Take(Fd& readEnd) {
  static std::mutex startMutex;
  static std::shared_ptr<LeftOutputDrain> current;
  std::shared_ptr<LeftOutputDrain> drain;
  try {
    {
      const std::lock_guard<std::mutex> lock(startMutex);
      if (!current || current->process_ != ::getpid()) {
        Result<std::shared_ptr<LeftOutputDrain>> started = Start();
        if (!started.Ok()) return started.ToStatus();
        current = std::move(started).Value();
      }
      drain = current;
    }
    const std::lock_guard<std::mutex> lock(drain->mutex_);
    if (!drain->stopped_.empty()) return Status::Failure(drain->stopped_);
    if (drain->held_ >= kMostLeftOutputs) return Status::Failure(kLeftOutputsFull);
    drain->incoming_.push_back(std::move(readEnd));
    ++drain->held_;
  } catch (const EResourceExhausted&) {
    throw;  // the monitor's own lack, which its caller must see as such
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    // The caller closes the output and says why; the next command tries
    // again.
    return Status::Failure(e.what());
  }
  const uint64_t one = 1;
  // Cannot fail but by an overflow of the count, which a wake-up in
  // progress makes harmless.
  [[maybe_unused]] const ssize_t written = ::write(drain->wake_.get(), &one, sizeof one);
  return Status::Success();
}

Result<std::shared_ptr<LeftOutputDrain>> LeftOutputDrain::Start() {
  // Out of descriptors is the likely failure, and it is answered without an
  // exception: nothing here may need a descriptor of its own then (as a
  // checker of types in an exception's way may).
  Fd wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!wake) {
    if (IsDescriptorExhaustion(errno))
      RaiseResourceExhausted(errno, "ler a saída dos programas deixados em execução");
    return SystemFailure(errno);
  }
  auto started = std::make_shared<LeftOutputDrain>(std::move(wake));
  // The thread blocks every signal from its first instruction, so that none
  // meant for the service is ever taken here.
  sigset_t all, before;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &before);
  try {
    std::thread thread(Drain, started);
    // Named for whoever lists the service's threads (ps -L, top -H).
    ::pthread_setname_np(thread.native_handle(), kDrainThreadName);
    thread.detach();
  } catch (const std::system_error& e) {
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (e.code().value() == EAGAIN)
      RaiseResourceExhausted(EAGAIN,
                             "criar a thread que lê a saída dos programas deixados em execução");
    throw;
  } catch (...) {
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    throw;
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return started;
}

void LeftOutputDrain::Drain(const std::shared_ptr<LeftOutputDrain>& self) {
  std::vector<pollfd> watched{{self->wake_.get(), POLLIN, 0}};
  std::vector<Fd> outputs;  // outputs[i] is watched at watched[i + 1]
  for (;;) {
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      // No wait can be made any more (the system is out of memory): the
      // outputs are let go, as when the process ends, and said to the
      // commands that come.
      const std::lock_guard<std::mutex> lock(self->mutex_);
      self->stopped_ = SystemReason(errno);
      outputs.clear();
      self->incoming_.clear();
      self->held_ = 0;
      return;
    }
    if (watched[0].revents != 0) {
      uint64_t count;
      [[maybe_unused]] const ssize_t n = ::read(self->wake_.get(), &count, sizeof count);
      const std::lock_guard<std::mutex> lock(self->mutex_);
      for (Fd& fd : self->incoming_) {
        watched.push_back({fd.get(), POLLIN, 0});
        outputs.push_back(std::move(fd));
      }
      self->incoming_.clear();
    }
    size_t closed = 0;
    for (size_t i = 1; i < watched.size(); ++i) {
      if (watched[i].revents == 0 || DropAvailable(watched[i].fd) == Pipe::kOpen) continue;
      outputs[i - 1].Reset();
      watched[i].fd = -1;
      ++closed;
    }
    if (closed == 0) continue;
    std::erase_if(watched, [](const pollfd& p) { return p.fd < 0; });
    std::erase_if(outputs, [](const Fd& fd) { return !fd; });
    const std::lock_guard<std::mutex> lock(self->mutex_);
    self->held_ -= closed;
  }
}

// When a bounded run must end, if it has a limit.
using Deadline = std::optional<std::chrono::steady_clock::time_point>;

// Milliseconds left until `deadline`, rounded up so that a wait of that
// length ends past it; -1 (no limit) without one.
int MillisecondsLeft(const Deadline& deadline) {
  if (!deadline) return -1;
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
  return static_cast<int>(
      std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, std::numeric_limits<int>::max()));
}

enum class End { kEnded, kAbandoned, kTimedOut, kFailed };

// Whether the child behind `childFd` has ended (its descriptor reads so),
// without waiting.
bool ChildEnded(int childFd) {
  pollfd child{childFd, POLLIN, 0};
  return ::poll(&child, 1, 0) == 1;
}

// Reads the child's output until the child itself ends. Programs the command
// left running may keep the pipe open for ever: the command is over all the
// same. Stops early when the calling thread is abandoned, the deadline
// passes or the wait fails. `outputOpen` tells whether the pipe may still
// hold more.
End ReadUntilEnd(int outputFd, int childFd, Output& output, const Deadline& deadline,
                 bool& outputOpen) {
  pollfd watched[2] = {{outputFd, POLLIN, 0}, {childFd, POLLIN, 0}};
  outputOpen = true;
  for (;;) {
    const int ready = PollAbandonable(watched, 2, MillisecondsLeft(deadline));
    // A child that ended by itself as the abandon came keeps its own end:
    // the abandon cuts only what still runs.
    if (ThreadAbandoned()) return ChildEnded(childFd) ? End::kEnded : End::kAbandoned;
    if (ready < 0) return End::kFailed;
    if (ready == 0) {
      if (MillisecondsLeft(deadline) == 0) return End::kTimedOut;
      continue;
    }
    if (watched[0].revents != 0 && ReadAvailable(outputFd, output) == Pipe::kEnded) {
      watched[0].fd = -1;  // the output ended; the child may still run
      outputOpen = false;
    }
    if (watched[1].revents != 0) return End::kEnded;
  }
}

// A child whose set-up failed is not started: the command fails with the
// system's reason, or, when memory ran out, the lack is the monitor's and
// passes as such (std::bad_alloc, as from any other allocation).
Status SetUpFailed(int error) {
  if (error == ENOMEM) throw std::bad_alloc();
  return SystemFailure(error);
}

// How much of a run's output is kept, and until when it may run.
struct Bounds {
  size_t keep = std::numeric_limits<size_t>::max();
  Deadline deadline;
};

// What to start: the program, its arguments, and a variable to add to this
// process's environment ("" none). `ownGroup`: it runs in this process's own
// control group, whose task limit is then its limit too.
struct Launch {
  std::string program;
  std::vector<std::string> arguments;
  std::string variable;
  bool ownGroup = true;
};

// The interpreter's command that runs the command line handed over in
// kCommandLineVariable, after taking the variable out of the environment
// that the command's programs get. It holds no "$$" and no "${": nothing in
// it is rewritten by a systemd-run that expands its arguments.
std::string ScopedInterpreterCommand() {
  const std::string name = kCommandLineVariable;
  return "eval \"unset " + name + "; $" + name + "\"";
}

// Whether tests make this process count as one in a systemd service unit.
std::atomic<bool> gInServicePretended{false};

// The full path of `name` in one of PATH's folders (an absolute one: a
// relative folder would depend on where the command runs), or "".
std::string FindOnPath(const std::string& name) {
  const char* path = ::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "";
  while (!folders.empty()) {
    const size_t end = folders.find(':');
    const std::string_view folder = folders.substr(0, end);
    folders.remove_prefix(end == std::string_view::npos ? folders.size() : end + 1);
    if (!folder.starts_with('/')) continue;
    const std::string candidate = std::string(folder) + "/" + name;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return "";
}

// The program that puts a command line in a scope unit of its own, or ""
// when it runs as it is: only root talks to the system's service manager
// without being asked for a password, and only a service unit's group is
// ended with the service.
std::string ScopeProgram() {
  if (::geteuid() != 0 || !(gInServicePretended.load() || RunsInSystemdService())) return "";
  return FindOnPath("systemd-run");
}

// How `commandLine` is started: in a scope of its own under systemd, else
// straight through the interpreter.
Launch CommandLineLaunch(const std::string& commandLine) {
  const std::string scope = ScopeProgram();
  if (scope.empty()) return {"/bin/sh", {"/bin/sh", "-c", commandLine}, "", true};
  return {
      scope,
      {scope, "--scope", "--collect", "--quiet", "--", "/bin/sh", "-c", ScopedInterpreterCommand()},
      std::string(kCommandLineVariable) + "=" + commandLine,
      false};
}

// This process's environment, with `variable` ("NAME=value") in place of
// any variable of that name; the strings point into `variable` and environ.
std::vector<char*> EnvironmentWith(const std::string& variable) {
  std::vector<char*> environment;
  const std::string_view prefix = std::string_view(variable).substr(0, variable.find('=') + 1);
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!std::string_view(*entry).starts_with(prefix)) environment.push_back(*entry);
  environment.push_back(const_cast<char*>(variable.c_str()));
  environment.push_back(nullptr);
  return environment;
}

// Whether a child that ended as `info` tells (waitid) ended with a failure.
bool Failed(const siginfo_t& info) {
  return info.si_code == CLD_EXITED ? info.si_status != 0
                                    : info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED;
}

// The group at its task limit when the unreaped child `pid`, which ended
// with a failure, still counts among its tasks; nothing otherwise. `how` is
// set to the child's end.
std::optional<TaskLimitReached> FullGroupAtFailure(pid_t pid, siginfo_t& how) {
  how = siginfo_t{};
  if (::waitid(P_PID, static_cast<id_t>(pid), &how, WEXITED | WNOHANG | WNOWAIT) != 0 ||
      how.si_pid != pid || !Failed(how))
    return std::nullopt;
  return OwnTaskLimitReached();
}

// Raises the lack of processes that a group at its task limit means.
[[noreturn]] void RaiseTaskLimit(const TaskLimitReached& full, const siginfo_t& how) {
  const std::string end = how.si_code == CLD_EXITED
                              ? "com o código de saída " + std::to_string(how.si_status)
                              : "pelo sinal " + SignalName(how.si_status);
  throw EResourceExhausted(
      "Faltam processos ao monitor ao executar um comando: o grupo de controle \"" + full.group +
      "\" chegou ao seu limite de tarefas (" + std::to_string(full.tasks) + " de " +
      std::to_string(full.limit) + "), e o comando terminou " + end + ".");
}

Result<CommandResult> Run(const Launch& launch, const std::string& workingFolder,
                          const Bounds& bounds) {
  tSetUpCalls = 0;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    if (IsDescriptorExhaustion(errno)) RaiseResourceExhausted(errno, "executar um comando");
    return SystemFailure(errno);
  }
  Fd readEnd(ends[0]), writeEnd(ends[1]);
  // Only our end reads without waiting: the child's end stays as programs
  // expect their output to be. A read end that would wait could hold the
  // call for ever on what a program left running still holds.
  const int nonBlocking = SetUp(::fcntl(readEnd.get(), F_SETFL, O_NONBLOCK) == 0 ? 0 : errno);
  if (nonBlocking != 0) return SetUpFailed(nonBlocking);

  std::vector<char*> argv;
  for (const std::string& argument : launch.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const std::vector<char*> environment =
      launch.variable.empty() ? std::vector<char*>{} : EnvironmentWith(launch.variable);

  pid_t pid = 0;
  const SpawnAttributes attributes;
  const SpawnActions actions(writeEnd.get(), workingFolder);
  if (attributes.error() != 0) return SetUpFailed(attributes.error());
  if (actions.error() != 0) return SetUpFailed(actions.error());
  const int error = ::posix_spawnp(&pid, launch.program.c_str(), actions.get(), attributes.get(),
                                   argv.data(), environment.empty() ? environ : environment.data());
  // Our copy of the write end must go at once, or the read below never sees
  // the end of the output.
  writeEnd.Reset();
  // The interpreter too opens descriptors, and the process it becomes counts
  // against this account's processes: none of these failures is the
  // command's.
  if (IsDescriptorExhaustion(error) || error == EAGAIN)
    RaiseResourceExhausted(error, "criar o processo de um comando");
  if (error != 0) return SystemFailure(error);
  Child child(pid);
  // The unreaped child cannot be another process, so its descriptor is sure.
  // (By number: this C library's header declares the call without C linkage.)
  Fd childFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  CommandResult result;
  Output output(bounds.keep);
  if (childFd.get() < 0) {
    // The child goes with `child`, killed with its group.
    if (IsDescriptorExhaustion(errno)) RaiseResourceExhausted(errno, "acompanhar um comando");
    if (errno != ESRCH) return SystemFailure(errno);
    // Not even a zombie is left: the child already ended and the system
    // reaped it (SIGCHLD ignored). What it wrote is in the pipe; its status
    // is unknown.
    child.Forget();
    if (ReadAvailable(readEnd.get(), output) == Pipe::kOpen)
      result.leftOutput = LeftOutputDrain::Take(readEnd);
    output.MoveTo(result);
    return result;
  }
  bool outputOpen = true;
  const End end = ReadUntilEnd(readEnd.get(), childFd.get(), output, bounds.deadline, outputOpen);
  // The wait itself needs a descriptor: without one the command is ended
  // with its group (by `child`) and the lack is the monitor's.
  if (end == End::kFailed && IsDescriptorExhaustion(errno))
    RaiseResourceExhausted(errno, "acompanhar um comando");
  if (end == End::kFailed) result.run = SystemFailure(errno);
  // Ended here: the group goes before the pipe is emptied, so that nothing
  // of it still writes meanwhile. What was written before is kept, as at a
  // normal end.
  if (end != End::kEnded) child.KillGroup();
  result.timedOut = end == End::kTimedOut;
  result.abandoned = end == End::kAbandoned;
  // A failure while the group is at its task limit is looked at before the
  // child is reaped: until then it still counts among the group's tasks, as
  // it did when it could not start its programs.
  siginfo_t how{};
  const std::optional<TaskLimitReached> full =
      end == End::kEnded && launch.ownGroup && !ThreadAbandoned() ? FullGroupAtFailure(pid, how)
                                                                  : std::nullopt;
  // Reaped first, so that a drain that cannot start (and raises) never ends
  // the group of a command that ended by itself: what it left running stays.
  const std::optional<int> status = child.Reap();
  if (full) RaiseTaskLimit(*full, how);
  // What the pipe already holds belongs to the output, but no more: a
  // program the command left running may write there for ever. Whatever
  // still holds the pipe then keeps running and writing: the drain reads on.
  if (outputOpen && ReadAvailable(readEnd.get(), output) == Pipe::kOpen)
    result.leftOutput = LeftOutputDrain::Take(readEnd);
  if (end == End::kEnded && status) {
    result.exitCode = WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    result.signal = WIFSIGNALED(*status) ? WTERMSIG(*status) : 0;
  }
  output.MoveTo(result);
  return result;
}

}  // namespace

Result<CommandResult> RunCommandLine(const std::string& commandLine,
                                     const std::string& workingFolder) {
  return Run(CommandLineLaunch(commandLine), workingFolder, Bounds{});
}

Result<CommandResult> RunCommandLineBounded(const std::string& commandLine,
                                            const std::string& workingFolder,
                                            std::chrono::milliseconds timeLimit) {
  const Bounds bounds{kKeptOutputTail, std::chrono::steady_clock::now() + timeLimit};
  return Run(CommandLineLaunch(commandLine), workingFolder, bounds);
}

Result<CommandResult> RunProgram(const std::vector<std::string>& arguments,
                                 const std::string& workingFolder) {
  if (arguments.empty()) return SystemFailure(EINVAL);
  return Run(Launch{arguments.front(), arguments, "", true}, workingFolder, Bounds{});
}

void OverrideSpawnSetUpFailure(int error, int call) {
  gSetUpFailure.store(error);
  gSetUpFailureCall.store(error != 0 ? call : 0);
}

void OverrideRunsInSystemdService(bool pretend) { gInServicePretended.store(pretend); }

std::string SignalName(int signal) {
  const char* name = ::sigabbrev_np(signal);
  return name != nullptr ? std::string("SIG") + name : std::to_string(signal);
}

}  // namespace marvex::platform
