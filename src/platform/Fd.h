#pragma once
// The one owner of an operating-system descriptor in the platform layer. It
// closes what it holds when it goes, on every path out (errors and
// exceptions included), and never closes a descriptor twice: moving one
// hands the descriptor over, and Release gives it up to a caller that closes
// it some other way. A descriptor that must be closed before the owner goes
// (a pipe's write end, whose reader waits for its end) is closed by Reset.
//
// Close also reports the system's answer, for the one case where it matters:
// a file written through the descriptor, whose last data the system may only
// then find it cannot keep (a full disk, a network file system).

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace marvex::platform {

class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) noexcept : fd_(fd) {}
  ~Fd() { Reset(); }
  Fd(Fd&& other) noexcept : fd_(other.Release()) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;

  int get() const noexcept { return fd_; }
  explicit operator bool() const noexcept { return fd_ >= 0; }

  // Gives up the descriptor, which the caller now closes.
  [[nodiscard]] int Release() noexcept { return std::exchange(fd_, -1); }

  // Closes the descriptor held (its failure is of no use here: nothing was
  // written through it that a caller waits for), then holds `fd`.
  void Reset(int fd = -1) noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

  // Closes the descriptor now; answers 0, or the system's error number when
  // the close failed (the descriptor is gone all the same: it is never
  // closed again, which could close another thread's newer one).
  [[nodiscard]] int Close() noexcept {
    if (fd_ < 0) return 0;
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_ = -1;
};

}  // namespace marvex::platform
