#include "platform/Module.h"

#include <filesystem>
#include <mutex>

namespace marvex::platform {
namespace {

std::mutex gMutex;
std::optional<std::string> gOverride;

}  // namespace

std::string ModuleFileName() {
  {
    std::lock_guard lock(gMutex);
    if (gOverride) return *gOverride;
  }
  std::error_code ec;
  auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : path.string();
}

void OverrideModuleFileName(std::optional<std::string> path) {
  std::lock_guard lock(gMutex);
  gOverride = std::move(path);
}

}  // namespace marvex::platform
