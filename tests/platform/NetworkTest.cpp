#include "platform/Network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/Process.h"

namespace marvex::platform {
namespace {

// A TCP socket listening on a loopback port the system picked.
class Listener {
 public:
  explicit Listener(int family = AF_INET) {
    fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_storage address{};
    socklen_t size;
    if (family == AF_INET) {
      auto* in = reinterpret_cast<sockaddr_in*>(&address);
      in->sin_family = AF_INET;
      in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      size = sizeof(sockaddr_in);
    } else {
      auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
      in6->sin6_family = AF_INET6;
      in6->sin6_addr = in6addr_loopback;
      size = sizeof(sockaddr_in6);
    }
    ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
          ::listen(fd_, 4) == 0 &&
          ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    if (ok_) {
      port_ = ntohs(family == AF_INET ? reinterpret_cast<sockaddr_in*>(&address)->sin_port
                                      : reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    }
  }
  ~Listener() { Close(); }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  bool ok() const { return ok_; }
  std::uint16_t port() const { return port_; }

 private:
  int fd_ = -1;
  bool ok_ = false;
  std::uint16_t port_ = 0;
};

bool HeldBy(const std::vector<TcpEndpoint>& endpoints, ProcessId pid) {
  return std::any_of(endpoints.begin(), endpoints.end(),
                     [pid](const TcpEndpoint& e) { return e.owner == pid; });
}

TEST(NetworkTest, FindsOurOwnListeningSocketsOnBothFamilies) {
  const ProcessId self = static_cast<ProcessId>(::getpid());
  Listener v4(AF_INET);
  ASSERT_TRUE(v4.ok());
  EXPECT_TRUE(HeldBy(TcpEndpointsOnPort(v4.port()), self));

  Listener v6(AF_INET6);
  if (v6.ok()) {  // machines without IPv6 have no loopback to listen on
    EXPECT_TRUE(HeldBy(TcpEndpointsOnPort(v6.port()), self));
  }
}

TEST(NetworkTest, APortNobodyHoldsHasNoEndpoints) {
  Listener listener;
  ASSERT_TRUE(listener.ok());
  const std::uint16_t port = listener.port();
  listener.Close();
  EXPECT_TRUE(TcpEndpointsOnPort(port).empty());
}

TEST(ProcessTest, ExecutableNameIsTheFileNameOfTheRunningProgram) {
  const ProcessId self = static_cast<ProcessId>(::getpid());
  EXPECT_EQ(ProcessExecutableName(self),
            std::filesystem::read_symlink("/proc/self/exe").filename().string());
  EXPECT_EQ(ProcessExecutableName(0), "");
  EXPECT_EQ(ProcessServiceName(0), "");
  EXPECT_FALSE(TerminateProcess(0));
}

}  // namespace
}  // namespace marvex::platform
