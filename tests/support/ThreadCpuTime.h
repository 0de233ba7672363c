#pragma once
// The CPU time the calling thread has used so far: what a test measures when
// it asks how much work a call did, whatever else the machine is doing.

#include <time.h>

#include <chrono>

namespace marvex::testing {

inline std::chrono::nanoseconds ThreadCpuTime() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace marvex::testing
