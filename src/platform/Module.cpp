#include "platform/Module.h"

#include <unistd.h>

#include <mutex>

#include "platform/Process.h"

namespace marvex::platform {
namespace {

std::mutex gMutex;
std::optional<std::string> gOverride;

const std::string& StartPath() {
  static const std::string path = ProcessExecutablePath(static_cast<ProcessId>(::getpid()));
  return path;
}

// Read as the program loads, before anything can replace its file: an
// executable upgraded while it runs keeps its name, and with it its log and
// settings files.
[[maybe_unused]] const bool gReadAtLoad = !StartPath().empty();

}  // namespace

std::string ModuleFileName() {
  std::lock_guard lock(gMutex);
  return gOverride ? *gOverride : StartPath();
}

void OverrideModuleFileName(std::optional<std::string> path) {
  std::lock_guard lock(gMutex);
  gOverride = std::move(path);
}

}  // namespace marvex::platform
