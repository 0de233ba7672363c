#pragma once
// How the platform layer says that something failed: one way for all of it.
//
// A function that can fail in a way its caller must handle answers a Status
// when it has nothing else to give, or a Result<T> when it gives a value:
// the value, or why there is none. Both are [[nodiscard]], so a caller that
// drops one gets a warning at build time, which fails the build (warnings
// are errors in the house's builds, CMake's MARVEX_WERROR, and
// scripts/check-dropped-status.sh holds it); a caller that has a reason to
// go on regardless says so with
// IgnoreFailure() and a comment. The reason says what failed, where and why,
// the system's own reason included, in Portuguese; never a secret's value.
//
// Nothing in the platform layer raises for a failure its caller must
// handle. Raising is kept for what no caller may take for a failure of what
// it asked: this process's own lack of a resource (EResourceExhausted, and
// std::bad_alloc for memory), and the few functions whose callers follow
// routines that raise by their own contract (a file written whole or not at
// all, a file opened only beneath its folder, a registry value written, a
// text converted to a date or an amount).
//
// A report of how something ran (a command's exit status, the end of a
// window step, a printer added or not) is a value, not a failure: its type
// is [[nodiscard]] too, since dropping one drops what the caller must log.
// The call that gives one answers a Result of it, failing when it could not
// run at all. A part of the run that failed while the rest is still to be
// told (a command that could not be followed to its end, its output so far
// kept) is a Status member of the report.
//
//   const Status written = AppendToFile(path, text);
//   if (!written.Ok())
//     RegistraLog(TextoLog("Não foi possível gravar {}: {}", path, written.Why()), true);
//
// (the reason is outside text: it goes into a log entry as an argument of
// TextoLog, never joined to the message; scripts/check-dropped-status.sh
// builds this example.)

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

namespace marvex::platform {

class [[nodiscard]] Status {
 public:
  static Status Success() { return Status(); }
  // A failure for the reason `why`, which is never empty.
  static Status Failure(std::string why) {
    return Status(why.empty() ? std::string("motivo desconhecido") : std::move(why));
  }

  bool Ok() const { return !why_.has_value(); }
  // Why it failed; "" when it did not.
  const std::string& Why() const {
    static const std::string kNone;
    return why_ ? *why_ : kNone;
  }
  // Goes on whatever the outcome; the caller's comment says why it may.
  void IgnoreFailure() const {}

 private:
  Status() = default;
  explicit Status(std::string why) : why_(std::move(why)) {}
  std::optional<std::string> why_;
};

// A Result's failure is a Status, or a type of the facility's own when its
// callers need more than a reason to word it for their users (what kind of
// failure, and where); such a type gives Why() too.
// The system's reason for error number `error`, in the system's words
// ("No such file or directory"): the one wording of a system error that a
// failure's reason carries.
inline std::string SystemReason(int error) { return std::generic_category().message(error); }

// A failure whose reason is the system's alone.
inline Status SystemFailure(int error) { return Status::Failure(SystemReason(error)); }

// Stops the process, saying which failure a value was read from: reading
// the value of a failed Result is a fault of its caller, never a value.
[[noreturn]] inline void StopOnValueOfAFailure(const std::string& why) {
  std::fprintf(stderr, "Result::Value() lido de uma falha: %s\n", why.c_str());
  std::fflush(stderr);
  std::abort();
}

template <typename T, typename Failure = Status>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: a value is a success
  // A failure; a Status `failure` must not be a success (it becomes one
  // without a reason, "motivo desconhecido", rather than a value nobody gave).
  Result(Failure failure)  // NOLINT: a failure converts as it is
      : failure_(Checked(std::move(failure))) {}

  bool Ok() const { return value_.has_value(); }
  // Why it failed; "" when it did not.
  std::string Why() const { return failure_ ? std::string(failure_->Why()) : std::string(); }
  Status ToStatus() const { return failure_ ? Status::Failure(Why()) : Status::Success(); }
  // The failure; only when !Ok().
  const Failure& Error() const { return *failure_; }
  // The value; only when Ok(): on a failure it stops the process, naming
  // the failure (StopOnValueOfAFailure).
  const T& Value() const& {
    StopUnlessOk();
    return *value_;
  }
  T& Value() & {
    StopUnlessOk();
    return *value_;
  }
  T&& Value() && {
    StopUnlessOk();
    return std::move(*value_);
  }

 private:
  void StopUnlessOk() const {
    if (!value_) StopOnValueOfAFailure(Why());
  }
  static Failure Checked(Failure failure) {
    if constexpr (std::is_same_v<Failure, Status>)
      if (failure.Ok()) return Status::Failure("");
    return failure;
  }
  std::optional<T> value_;
  std::optional<Failure> failure_;
};

}  // namespace marvex::platform
