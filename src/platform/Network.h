#pragma once
// The machine's TCP sockets as the system's tables list them, and the text
// form of network addresses.
// Safe to call from several threads at once: nothing here keeps state
// between calls.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace marvex::platform {

struct TcpEndpoint {
  std::uint16_t localPort = 0;
  ProcessId owner = 0;  // 0 when no process holds it or the owner cannot be seen
};

// Every TCP socket (listening, connected or closing; IPv4, then IPv6) whose
// local port is `localPort`, in the order the system lists them. Sockets of
// other accounts' processes show no owner unless we may inspect them.
std::vector<TcpEndpoint> TcpEndpointsOnPort(std::uint16_t localPort);

// True when `text` is an IPv6 address in its text form ("::1", "fe80::1",
// "::ffff:10.0.0.1"), with no brackets, zone or blank around it.
bool IsIpv6Address(const std::string& text);

}  // namespace marvex::platform
