#include "support/EmptyReplyServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "support/RawHttp.h"

namespace marvex::testing {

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
    ReadHttpRequest(connection);
    ::close(connection);
  }
}

}  // namespace marvex::testing
