#pragma once
// Opening a file to read it so that what is read is what was checked: the
// name is resolved once, and the one descriptor it gives is both checked (a
// regular file) and read from. A name swapped after the open (a link put in
// the file's place) changes nothing that is read.
//
// Below a folder, the kernel resolves the whole path in one step (openat2
// with RESOLVE_BENEATH): no step may leave the folder, whether through "..",
// an absolute path, an absolute link, a relative link that climbs out, or a
// /proc "magic" link; a relative link that stays inside the folder is
// followed. An absolute link is refused even when it points inside, since
// only the folder's own relative names can be resolved without leaving it.
// A system without openat2 (Linux before 5.6) refuses every such open.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Exception.h"
#include "platform/Fd.h"

namespace marvex::platform {

// A file that could not be opened, or is not a regular file.
class EOpenFile : public Exception {
 public:
  enum class Reason {
    kOutside,     // the path leads outside the folder it must stay in
    kNotRegular,  // a folder, a pipe, a device, a socket
    kSystem,      // the system's own refusal (missing, no right...)
  };
  EOpenFile(Reason why, const std::string& message) : Exception(message), reason(why) {}
  Reason reason;
};

// A regular file open for reading, closed with the object. Reads go by
// offset, so several threads may read one file at once.
class [[nodiscard]] OpenedFile {
 public:
  OpenedFile(OpenedFile&& other) noexcept = default;
  OpenedFile& operator=(OpenedFile&&) = delete;
  OpenedFile(const OpenedFile&) = delete;
  ~OpenedFile() = default;

  // The file's size when it was opened.
  std::uint64_t Size() const { return size_; }
  // Reads up to `size` bytes from `offset` into `buffer`; answers how
  // many (0 at the end of the file), or -1 when the system fails the read.
  [[nodiscard]] std::int64_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) const;

 private:
  friend OpenedFile KeepRegular(Fd, const std::string&);
  OpenedFile(Fd fd, std::uint64_t size) : fd_(std::move(fd)), size_(size) {}
  Fd fd_;
  std::uint64_t size_;
};

// Opens `path` (links followed) when it is a regular file; a pipe is refused
// without waiting for a writer. Raises EOpenFile naming the path and why.
OpenedFile OpenRegularFile(const std::string& path);

// Opens the regular file `relativePath` below `folder` (itself taken as it
// stands, a link there followed) in one step, as the file's header says.
// Raises EOpenFile: `kOutside` for a path that leads outside the folder,
// `kNotRegular` for anything but a regular file, `kSystem` otherwise; the
// message names the path and the reason.
OpenedFile OpenRegularFileBeneath(const std::string& folder, const std::string& relativePath);

}  // namespace marvex::platform
