#pragma once
// A FIFO in a test folder that the test reads: a program started by the code
// under test says through it what became of it (its id, how it ended), and
// the test waits on that line rather than on the clock.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "support/TempDir.h"

namespace marvex::testing {

class Fifo {
 public:
  Fifo(const TempDir& dir, const std::string& name) : path_((dir.path() / name).string()) {
    EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0);
    // Opened before any program writes, so that its write finds a reader;
    // read and write, so that it never reads as ended between two writers.
    fd_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  }
  ~Fifo() { ::close(fd_); }
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  // The next line written to it, waiting up to `limit` (0: only what has
  // come already); "" when none came.
  std::string AwaitLine(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
      if (const size_t end = text_.find('\n'); end != std::string::npos) {
        const std::string line = text_.substr(0, end);
        text_.erase(0, end + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            until - std::chrono::steady_clock::now())
                            .count();
      pollfd ready{fd_, POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(std::max<long long>(left, 0))) != 1) return "";
      char buffer[256];
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n > 0) text_.append(buffer, static_cast<size_t>(n));
    }
  }

 private:
  std::string path_;
  int fd_ = -1;
  std::string text_;  // read, not yet answered
};

// A FIFO in a test folder that the test writes: a program waits on it
// ("read x <go") until the test tells it to go on.
class GoSignal {
 public:
  GoSignal(const TempDir& dir, const std::string& name) {
    const std::string path = (dir.path() / name).string();
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Read and write, so that it opens at once and the program's open finds
    // a writer whenever it comes.
    fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  }
  ~GoSignal() { ::close(fd_); }
  GoSignal(const GoSignal&) = delete;
  GoSignal& operator=(const GoSignal&) = delete;

  // Lets one waiting program go on.
  void Go() { EXPECT_EQ(::write(fd_, "\n", 1), 1); }

 private:
  int fd_ = -1;
};

}  // namespace marvex::testing
