#pragma once
// A pipe that nobody writes to unless the test does: a descriptor whose
// readiness the test decides.

#include <gtest/gtest.h>
#include <unistd.h>

namespace marvex::testing {

class Pipe {
 public:
  Pipe() { EXPECT_EQ(::pipe(ends_), 0); }
  ~Pipe() {
    ::close(ends_[0]);
    ::close(ends_[1]);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int ReadEnd() const { return ends_[0]; }
  void Write() { EXPECT_EQ(::write(ends_[1], "x", 1), 1); }

 private:
  int ends_[2] = {-1, -1};
};

}  // namespace marvex::testing
