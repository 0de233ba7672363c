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

// Removes what a copy ended by a signal left at that name: a temporary folder
// may have the inode of one an earlier test served from, and a test that
// expects no lock file must not meet that one.
inline void RemoveStaleRootLockFile(const std::filesystem::path& dir) {
  std::error_code ec;  // none there is the usual case
  std::filesystem::remove(RootLockFile(dir), ec);
}

}  // namespace marvex::testing
