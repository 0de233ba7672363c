#include "support/EmptyReplyServer.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace marvex::testing {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Reads the head and the Content-Length bytes of the body. Closing with
// unread bytes would reset the connection instead of ending it.
void ReadRequest(int fd) {
  const timeval limit{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::string received;
  size_t expected = std::string::npos;
  char buffer[4096];
  while (expected == std::string::npos || received.size() < expected) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    received.append(buffer, static_cast<size_t>(n));
    const size_t head = received.find("\r\n\r\n");
    if (expected != std::string::npos || head == std::string::npos) continue;
    const std::string lower = Lower(received.substr(0, head));
    const size_t at = lower.find("\r\ncontent-length:");
    const size_t body =
        at == std::string::npos ? 0 : std::strtoul(lower.c_str() + at + 17, nullptr, 10);
    expected = head + 4 + body;
  }
}

}  // namespace

EmptyReplyServer::EmptyReplyServer() {
  if (!listener_.ok()) throw std::runtime_error("EmptyReplyServer: no loopback port to listen on");
  thread_ = std::thread([this] { Serve(); });
}

EmptyReplyServer::~EmptyReplyServer() {
  ::shutdown(listener_.fd(), SHUT_RDWR);  // wakes the accept in progress
  thread_.join();
}

void EmptyReplyServer::Serve() {
  for (;;) {
    const int connection = ::accept4(listener_.fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    ReadRequest(connection);
    ::close(connection);
  }
}

}  // namespace marvex::testing
