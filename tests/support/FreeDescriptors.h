#pragma once
// Free descriptors in a row, for a test that sets the descriptor limit to
// leave a process room for exactly so many: the holes that earlier tests
// left below the highest open descriptor are taken (by /dev/null) for the
// life of the object, so that the descriptors free from `first()` on are the
// only ones the process can get under such a limit.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace marvex::testing {

class FreeDescriptors {
 public:
  FreeDescriptors() {
    int highest = 2;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
      const std::string name = entry.path().filename().string();
      if (!name.empty() && std::all_of(name.begin(), name.end(), ::isdigit))
        highest = std::max(highest, std::stoi(name));
    }
    // The listing's own descriptor was open while it ran: it is now a hole
    // like any other, or the highest, which is then free again.
    for (;;) {
      const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (fd < 0) break;
      if (fd > highest) {
        first_ = fd;
        ::close(fd);
        break;
      }
      held_.push_back(fd);
    }
  }
  ~FreeDescriptors() {
    for (const int fd : held_) ::close(fd);
  }
  FreeDescriptors(const FreeDescriptors&) = delete;
  FreeDescriptors& operator=(const FreeDescriptors&) = delete;

  // The first of the free descriptors in a row; -1 when none could be had.
  int first() const { return first_; }

 private:
  int first_ = -1;
  std::vector<int> held_;
};

}  // namespace marvex::testing
