#include "platform/Network.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

// One row of /proc/net/tcp or tcp6:
// "sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode ..."
// where the local address is "<hex address>:<hex port>".
bool ParseRow(const std::string& row, std::uint16_t& port, std::uint64_t& inode) {
  std::istringstream in(row);
  std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, node;
  if (!(in >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
        timeout >> node))
    return false;
  const size_t colon = local.rfind(':');
  if (colon == std::string::npos) return false;
  const std::string_view hexPort = std::string_view(local).substr(colon + 1);
  if (std::from_chars(hexPort.data(), hexPort.data() + hexPort.size(), port, 16).ec != std::errc())
    return false;
  return std::from_chars(node.data(), node.data() + node.size(), inode).ec == std::errc();
}

// The inode of a descriptor link such as "socket:[12345]", or 0.
std::uint64_t SocketInode(const std::string& link) {
  constexpr std::string_view kPrefix = "socket:[";
  if (!link.starts_with(kPrefix) || link.back() != ']') return 0;
  std::uint64_t inode = 0;
  std::from_chars(link.data() + kPrefix.size(), link.data() + link.size() - 1, inode);
  return inode;
}

// Finds, for each wanted socket, the first process found holding it.
void FindOwners(std::map<std::uint64_t, ProcessId>& owners) {
  std::error_code ec;
  size_t left = owners.size();
  for (fs::directory_iterator proc("/proc", ec), end; !ec && proc != end && left > 0;
       proc.increment(ec)) {
    const std::string name = proc->path().filename().string();
    ProcessId pid = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), pid).ec != std::errc()) continue;
    std::error_code fdError;
    for (fs::directory_iterator fd(proc->path() / "fd", fdError), fdEnd; !fdError && fd != fdEnd;
         fd.increment(fdError)) {
      std::error_code linkError;
      const std::uint64_t inode = SocketInode(fs::read_symlink(fd->path(), linkError).string());
      if (linkError || inode == 0) continue;
      const auto wanted = owners.find(inode);
      if (wanted != owners.end() && wanted->second == 0) {
        wanted->second = pid;
        --left;
      }
    }
  }
}

}  // namespace

std::vector<TcpEndpoint> TcpEndpointsOnPort(std::uint16_t localPort) {
  std::vector<std::uint64_t> inodes;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream in(table);
    std::string row;
    std::getline(in, row);  // the heading
    while (std::getline(in, row)) {
      std::uint16_t port = 0;
      std::uint64_t inode = 0;
      if (ParseRow(row, port, inode) && port == localPort) inodes.push_back(inode);
    }
  }
  // A closing socket (inode 0) belongs to nobody any more.
  std::map<std::uint64_t, ProcessId> owners;
  for (const std::uint64_t inode : inodes)
    if (inode != 0) owners.emplace(inode, 0);
  if (!owners.empty()) FindOwners(owners);

  std::vector<TcpEndpoint> endpoints;
  for (const std::uint64_t inode : inodes)
    endpoints.push_back({localPort, inode == 0 ? ProcessId{0} : owners[inode]});
  return endpoints;
}

bool IsIpv6Address(const std::string& text) {
  in6_addr address{};
  return text.find('\0') == std::string::npos && ::inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

}  // namespace marvex::platform
