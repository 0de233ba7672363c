/*
 * Checks the port lookup, the IPv6 text check and the process queries against this test process
 * itself. TcpEndpointsOnPort must list this process's loopback listener on IPv4 and, where the
 * machine has it, on IPv6. It must list nothing on a port just freed, and must list a connection
 * this process closed first with owner 0. IsIpv6Address accepts only a bare address text. Process
 * id 0 gives empty names and no termination.
 */
#include "platform/Network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/Process.h"
#include "support/LoopbackListener.h"

namespace marvex::platform {
namespace {

using Listener = testing::LoopbackListener;

// Other processes may also hold endpoints on the same port, so this checks that pid is among the
// owners rather than the only one.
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
  // The port is taken from a real listener and then freed, so it is known to exist yet have no
  // holder when the lookup runs.
  listener.Close();
  EXPECT_TRUE(TcpEndpointsOnPort(port).empty());
}

// A connection we closed first lingers on its port, closing, held by nobody.
TEST(NetworkTest, AClosingSocketIsListedWithoutAnOwner) {
  Listener listener(AF_INET);
  ASSERT_TRUE(listener.ok());
  const int client = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(client, 0);
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(listener.port());
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
  sockaddr_in local{};
  socklen_t size = sizeof local;
  ASSERT_EQ(::getsockname(client, reinterpret_cast<sockaddr*>(&local), &size), 0);
  // The lookup uses the client's own local port, because the client closed first and its socket is
  // the one that lingers.
  const std::uint16_t port = ntohs(local.sin_port);
  ::close(client);

  const std::vector<TcpEndpoint> endpoints = TcpEndpointsOnPort(port);
  ASSERT_FALSE(endpoints.empty());
  for (const TcpEndpoint& endpoint : endpoints) {
    EXPECT_EQ(endpoint.localPort, port);
    // Owner 0 stands for a socket that no process holds.
    EXPECT_EQ(endpoint.owner, 0);
  }
}

TEST(NetworkTest, Ipv6AddressesAreTheTextFormAlone) {
  const struct {
    std::string text;
    bool address;
  } cases[] = {
      {"::1", true},
      {"fe80::1", true},
      {"::ffff:10.0.0.1", true},
      {"2001:db8:0:0:0:0:0:1", true},
      {"127.0.0.1", false},
      {"", false},
      {"[::1]", false},
      {" ::1", false},
      {"fe80::1%eth0", false},
      {"localhost", false},
      {std::string("::1\0x", 5), false},
      {std::string("::1\0", 4), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsIpv6Address(c.text), c.address) << ::testing::PrintToString(c.text);
  }
}

TEST(ProcessTest, ExecutableNameIsTheFileNameOfTheRunningProgram) {
  const ProcessId self = static_cast<ProcessId>(::getpid());
  EXPECT_EQ(ProcessExecutableName(self),
            std::filesystem::read_symlink("/proc/self/exe").filename().string());
  // Process id 0 gives empty names, and TerminateProcess reports failure for it.
  EXPECT_EQ(ProcessExecutableName(0), "");
  EXPECT_EQ(ProcessServiceName(0), "");
  EXPECT_FALSE(TerminateProcess(0));
}

}  // namespace
}  // namespace marvex::platform
