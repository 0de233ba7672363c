#pragma once
// Sets the process's umask for the life of the object, then puts the old one
// back. The umask belongs to the whole process: use it only where no other
// thread creates files meanwhile.

#include <sys/stat.h>

namespace marvex::testing {

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t previous_;
};

}  // namespace marvex::testing
