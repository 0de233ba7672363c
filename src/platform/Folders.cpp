#include "platform/Folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace marvex::platform {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

Status CreateFolders(const std::string& path, unsigned mode) {
  // Each prefix that ends before a separator is one folder, top down; empty
  // parts ("//") and the root need nothing.
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (!folder.empty() && folder.back() != '/' &&
        ::mkdir(folder.c_str(), static_cast<mode_t>(mode & 07777)) != 0) {
      const int error = errno;
      if (!IsFolder(folder))
        return Status::Failure(folder + ": " +
                               (error == EEXIST ? "não é uma pasta" : SystemReason(error)));
    }
    if (end == std::string::npos) return Status::Success();
  }
}

}  // namespace marvex::platform
