#include "platform/Process.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/CodePage.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

std::string ProcFile(ProcessId pid, const char* name) {
  return "/proc/" + std::to_string(pid) + "/" + name;
}

// The unit named by a cgroup path such as "/system.slice/nginx.service".
// Only system services count: user sessions and their own units are no
// service of the machine.
std::string SystemServiceOf(std::string_view path) {
  constexpr std::string_view kSlice = "/system.slice/";
  constexpr std::string_view kSuffix = ".service";
  if (!path.starts_with(kSlice)) return "";
  std::string_view unit = path.substr(kSlice.size());
  unit = unit.substr(0, unit.find('/'));
  if (unit.size() <= kSuffix.size() || !unit.ends_with(kSuffix)) return "";
  return std::string(unit.substr(0, unit.size() - kSuffix.size()));
}

}  // namespace

std::string ProcessExecutablePath(ProcessId pid) {
  std::error_code ec;
  std::string path = fs::read_symlink(ProcFile(pid, "exe"), ec).string();
  if (ec) return "";
  // The kernel names a replaced or removed executable "<path> (deleted)".
  constexpr std::string_view kDeleted = " (deleted)";
  if (path.ends_with(kDeleted)) path.resize(path.size() - kDeleted.size());
  return path;
}

std::string ProcessExecutableName(ProcessId pid) {
  if (pid == 0) return "";
  const std::string name = fs::path(ProcessExecutablePath(pid)).filename().string();
  if (!name.empty()) return name;
  // Another account's process hides its executable but still shows its name.
  std::ifstream comm(ProcFile(pid, "comm"));
  std::string shown;
  std::getline(comm, shown);
  return Trim(shown);
}

std::string ProcessServiceName(ProcessId pid) {
  if (pid == 0) return "";
  std::ifstream cgroup(ProcFile(pid, "cgroup"));
  std::string line;
  while (std::getline(cgroup, line)) {
    // "0::<path>" on the unified hierarchy, "N:name=systemd:<path>" on the old one.
    const size_t first = line.find(':');
    const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string_view controllers =
        std::string_view(line).substr(first + 1, second - first - 1);
    if (controllers.empty() || controllers == "name=systemd") {
      const std::string service = SystemServiceOf(std::string_view(line).substr(second + 1));
      if (!service.empty()) return service;
    }
  }
  return "";
}

std::vector<uid_t> ProcessUids(ProcessId pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Uid:", 0) != 0) continue;
    std::istringstream fields(line.substr(4));
    std::vector<uid_t> uids;
    for (uid_t uid; fields >> uid;) uids.push_back(uid);
    return uids;
  }
  return {};
}

bool TerminateProcess(ProcessId pid) {
  // Ids 0 and beyond the signed range would address process groups or every
  // process: never send those.
  if (pid == 0 || pid > static_cast<ProcessId>(INT_MAX)) return false;
  return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
}

void EndThisProcess(int status, std::string_view line) noexcept {
  // Whatever standard error is (closed, a full disk, a pipe with no reader),
  // the process still ends: the status alone then tells.
  while (!line.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    line.remove_prefix(static_cast<size_t>(written));
  }
  static_cast<void>(::write(STDERR_FILENO, "\n", 1));
  ::_exit(status);
}

}  // namespace marvex::platform
