#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace marvex::testing {

LoopbackListener::LoopbackListener(int family) {
  fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_storage address{};
  auto* in = reinterpret_cast<sockaddr_in*>(&address);
  auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
  socklen_t size;
  if (family == AF_INET) {
    in->sin_family = AF_INET;
    in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    size = sizeof(sockaddr_in);
  } else {
    in6->sin6_family = AF_INET6;
    in6->sin6_addr = in6addr_loopback;
    size = sizeof(sockaddr_in6);
  }
  ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::listen(fd_, 4) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
  if (ok_) port_ = ntohs(family == AF_INET ? in->sin_port : in6->sin6_port);
}

LoopbackListener::~LoopbackListener() { Close(); }

void LoopbackListener::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool LoopbackListener::AwaitConnection(std::chrono::milliseconds limit) const {
  pollfd pending{fd_, POLLIN, 0};
  return ::poll(&pending, 1, static_cast<int>(limit.count())) == 1;
}

}  // namespace marvex::testing
