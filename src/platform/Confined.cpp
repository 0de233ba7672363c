#include "platform/Confined.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/close_range.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>

#include "platform/Abandon.h"
#include "platform/Fd.h"
#include "platform/ResourceExhausted.h"

namespace marvex::platform {
namespace {

// The child's answer starts with one of these: the body's text follows, or
// the reason the child could not be confined.
constexpr char kAnswer = 'A';
constexpr char kNotConfined = 'F';
// More than any answer the bodies give; the rest is not read.
constexpr size_t kMaxAnswer = 64 * 1024;

void WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

[[noreturn]] void Refuse(int fd, const std::string& step) {
  WriteAll(fd, kNotConfined + step + ": " + std::strerror(errno));
  _exit(2);
}

// The child: confines itself, runs the body, answers and ends. Every step that
// drops a right is checked; a child that could not drop one runs nothing.
[[noreturn]] void RunChild(pid_t parent, const ConfinedAccount& account, int answer,
                           const std::function<std::string()>& body) {
  ::setpgid(0, 0);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) _exit(3);
  // The service's own descriptors (sockets, files) are not the account's:
  // only the standard three and the answer stay open.
  if (answer > 3) ::close_range(3, static_cast<unsigned>(answer) - 1, 0);
  ::close_range(static_cast<unsigned>(answer) + 1, ~0u, 0);
  if (::unshare(CLONE_NEWNET) != 0) Refuse(answer, "unshare(CLONE_NEWNET)");
  if (::setgroups(1, &account.gid) != 0) Refuse(answer, "setgroups");
  if (::setresgid(account.gid, account.gid, account.gid) != 0) Refuse(answer, "setresgid");
  if (::setresuid(account.uid, account.uid, account.uid) != 0) Refuse(answer, "setresuid");
  uid_t real, effective, saved;
  if (::getresuid(&real, &effective, &saved) != 0 || real != account.uid ||
      effective != account.uid || saved != account.uid)
    Refuse(answer, "getresuid");
  // The change of user cleared the parent-death signal: without it again a
  // caller that dies (and so can no longer end the child at the limit) would
  // leave the child running for ever.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) _exit(3);
  std::string text;
  try {
    text = kAnswer + body();
  } catch (const std::exception& failure) {
    text = kNotConfined + std::string(failure.what());
  } catch (...) {
    text = kNotConfined + std::string("falha desconhecida");
  }
  WriteAll(answer, text);
  _exit(0);
}

// How the wait for the child's answer ended (kFailed: the wait itself, errno).
enum class Read { kAnswered, kTimeLimit, kAbandoned, kFailed };

// Reads the child's answer until it closes its end, the deadline passes or
// the thread is abandoned.
Read ReadAnswer(int fd, std::chrono::steady_clock::time_point deadline, std::string& text) {
  for (;;) {
    const auto left =
        std::chrono::ceil<Milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) return Read::kTimeLimit;
    pollfd watched{fd, POLLIN, 0};
    const int ready = PollAbandonable(&watched, 1, static_cast<int>(std::min<long>(left, 1 << 30)));
    if (ThreadAbandoned()) return Read::kAbandoned;
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return Read::kFailed;
    if (ready == 0) continue;  // the deadline is checked above
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Read::kAnswered;
    if (text.size() < kMaxAnswer) text.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

Result<ConfinedResult> RunConfined(const ConfinedAccount& account, Milliseconds limit,
                                   const std::function<std::string()>& body) {
  if (account.uid == 0 || account.gid == 0)
    return Status::Failure("a conta de execução não pode ser a do root");
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    if (IsDescriptorExhaustion(errno)) RaiseResourceExhausted(errno, "criar o processo auxiliar");
    return Status::Failure(std::string("pipe: ") + SystemReason(errno));
  }
  Fd readEnd(ends[0]), writeEnd(ends[1]);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int error = errno;
    // No process left to this account: the monitor's own lack.
    if (error == EAGAIN) RaiseResourceExhausted(error, "criar o processo auxiliar");
    return Status::Failure(std::string("fork: ") + SystemReason(error));
  }
  if (pid == 0) {
    readEnd.Reset();
    RunChild(parent, account, writeEnd.get(), body);
  }
  writeEnd.Reset();
  // Also here, so that the group exists before anything may need to end it.
  ::setpgid(pid, pid);
  std::string text;
  const Read read = ReadAnswer(readEnd.get(), deadline, text);
  const int readError = read == Read::kFailed ? errno : 0;
  // The wait needs a descriptor of its own: without one, the lack is the
  // monitor's, raised once the child is ended.
  const int waitFailure = IsDescriptorExhaustion(readError) ? readError : 0;
  readEnd.Reset();
  // The child and whatever it started end here in every case; until the
  // child is reaped its id, and so its group's, cannot be reused.
  ::kill(-pid, SIGKILL);
  ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (waitFailure != 0) RaiseResourceExhausted(waitFailure, "acompanhar o processo auxiliar");
  switch (read) {
    case Read::kTimeLimit: return ConfinedResult{ConfinedResult::End::kTimeLimit, ""};
    case Read::kAbandoned: return ConfinedResult{ConfinedResult::End::kAbandoned, ""};
    case Read::kFailed: return Status::Failure(std::string("poll: ") + SystemReason(readError));
    case Read::kAnswered: break;
  }
  if (text.empty()) return Status::Failure("o processo auxiliar terminou sem resposta");
  if (text[0] != kAnswer) return Status::Failure(text.substr(1));
  return ConfinedResult{ConfinedResult::End::kAnswered, text.substr(1)};
}

}  // namespace marvex::platform
