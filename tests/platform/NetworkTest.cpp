#include "platform/Network.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/Process.h"
#include "support/LoopbackListener.h"

namespace marvex::platform {
namespace {

using Listener = testing::LoopbackListener;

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
