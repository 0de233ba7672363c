#include "support/Wakeups.h"

#include <fstream>
#include <string>

namespace marvex::testing {

long ThreadWakeups() {
  std::ifstream status("/proc/thread-self/status");
  const std::string key = "voluntary_ctxt_switches:";
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return -1;
}

}  // namespace marvex::testing
