#include "support/RawHttp.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace marvex::testing {

bool ReadHttpRequest(int fd) {
  const timeval limit{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::string received;
  size_t expected = std::string::npos;
  char buffer[4096];
  while (expected == std::string::npos || received.size() < expected) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    received.append(buffer, static_cast<size_t>(n));
    const size_t head = received.find("\r\n\r\n");
    if (expected != std::string::npos || head == std::string::npos) continue;
    std::string lower = received.substr(0, head);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const size_t at = lower.find("\r\ncontent-length:");
    const size_t body =
        at == std::string::npos ? 0 : std::strtoul(lower.c_str() + at + 17, nullptr, 10);
    expected = head + 4 + body;
  }
  return true;
}

}  // namespace marvex::testing
