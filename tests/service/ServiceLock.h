#pragma once
// Where the real program keeps its single-copy lock file when root serves it
// from a folder: /run/srKelvorServiceMonitor/<device>-<inode>.lock of that
// folder, as `stat -c '%d-%i'` shows them.

#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace marvex::testing {

inline std::filesystem::path RootLockFile(const std::filesystem::path& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) return {};
  return std::filesystem::path("/run/srKelvorServiceMonitor") /
         (std::to_string(st.st_dev) + "-" + std::to_string(st.st_ino) + ".lock");
}

}  // namespace marvex::testing
