#include "platform/OpenBeneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/Status.h"

namespace marvex::platform {
namespace {

using Reason = EOpenFile::Reason;

// openat2 answers EAGAIN when a rename or mount elsewhere raced its walk; the
// walk is then simply done again. This many in a row means someone keeps
// renaming on purpose.
constexpr int kAttempts = 64;

[[noreturn]] void Fail(Reason reason, const std::string& path, const std::string& why) {
  throw EOpenFile(reason, "\"" + path + "\": " + why);
}

}  // namespace

// Keeps `fd` when it is a regular file.
OpenedFile KeepRegular(Fd fd, const std::string& path) {
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) Fail(Reason::kSystem, path, SystemReason(errno));
  if (!S_ISREG(info.st_mode)) Fail(Reason::kNotRegular, path, "não é um arquivo comum");
  return OpenedFile(std::move(fd), static_cast<std::uint64_t>(info.st_size));
}

std::int64_t OpenedFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t size) const {
  for (;;) {
    const ssize_t count = ::pread(fd_.get(), buffer, size, static_cast<off_t>(offset));
    if (count >= 0 || errno != EINTR) return count;
  }
}

// Non-blocking, so that a pipe is opened at once (and then refused) rather
// than waiting for a writer; a regular file does not heed the flag.
constexpr int kReadFlags = O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

OpenedFile OpenRegularFile(const std::string& path) {
  Fd fd(::open(path.c_str(), kReadFlags));
  if (!fd) Fail(Reason::kSystem, path, SystemReason(errno));
  return KeepRegular(std::move(fd), path);
}

OpenedFile OpenRegularFileBeneath(const std::string& folder, const std::string& relativePath) {
  const std::string path = folder + "/" + relativePath;
  Fd dir(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!dir) Fail(Reason::kSystem, folder, SystemReason(errno));
  open_how how{};
  how.flags = kReadFlags;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  long fd = -1;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    fd = ::syscall(SYS_openat2, dir.get(), relativePath.c_str(), &how, sizeof how);
    if (fd >= 0 || (errno != EAGAIN && errno != EINTR)) break;
  }
  const int error = errno;
  dir.Reset();
  if (fd < 0) {
    // EXDEV: a step would have left the folder.
    if (error == EXDEV) Fail(Reason::kOutside, path, "leva para fora da pasta \"" + folder + "\"");
    if (error == ENOSYS)
      Fail(Reason::kSystem, path, "o sistema não sabe abrir um arquivo só dentro de uma pasta");
    Fail(Reason::kSystem, path, SystemReason(error));
  }
  return KeepRegular(Fd(static_cast<int>(fd)), path);
}

}  // namespace marvex::platform
