#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>

#include "platform/Exception.h"
#include "platform/Fd.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

// Names are drawn until one is free; this many taken names in a row means
// someone is filling the folder, not bad luck.
constexpr int kAttempts = 100;

std::mutex gNamesMutex;
std::function<std::string()> gTestNames;

// A hidden name of its own: the file's name is left out, since a long one
// would take the temporary name past the system's limit.
std::string RandomName() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  std::string name = ".marvex-";
  for (int i = 0; i < 16; ++i) name += kLetters[pick(generator)];
  return name + ".tmp";
}

std::string NextName() {
  {
    const std::lock_guard lock(gNamesMutex);
    if (gTestNames) return gTestNames();
  }
  return RandomName();
}

[[noreturn]] void Fail(const std::string& path, int error) {
  throw Exception("Não foi possível gravar o arquivo \"" + path + "\": " + SystemReason(error));
}

// The temporary file, removed on destruction unless it was renamed.
class TempFile {
 public:
  TempFile(const fs::path& folder, const std::string& target, mode_t mode) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const fs::path path = folder / NextName();
      fd_.Reset(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
      if (fd_) {
        path_ = path;
        return;
      }
      if (errno != EEXIST) Fail(target, errno);
    }
    Fail(target, EEXIST);
  }
  ~TempFile() {
    fd_.Reset();
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_.get(); }
  const fs::path& path() const { return path_; }
  // Closes the descriptor; false (errno set) when the system reports a failure.
  bool Close() {
    const int error = fd_.Close();
    if (error != 0) errno = error;
    return error == 0;
  }
  void Renamed() { path_.clear(); }

 private:
  Fd fd_;
  fs::path path_;
};

// False (errno set when the system gave a reason) when not every byte went;
// `written` (when given) counts the bytes that did.
bool WriteAll(int fd, std::string_view content, size_t* written = nullptr) {
  while (!content.empty()) {
    const ssize_t sent = ::write(fd, content.data(), content.size());
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    content.remove_prefix(static_cast<size_t>(sent));
    if (written != nullptr) *written += static_cast<size_t>(sent);
  }
  return true;
}

// Makes the rename itself durable. The file is already in place when this
// runs, so a failure here is not reported as a failure to write it.
void SyncFolder(const fs::path& folder) {
  const Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) static_cast<void>(::fsync(fd.get()));
}

// The failure of the part `path`, and why.
Status Refuse(const std::string& path, const std::string& why) {
  return Status::Failure(path + ": " + why);
}

// The system's reason for `error` at the name `name` of the folder `folder`;
// a link refused because links are not followed is said as such rather than
// as the system's "too many levels of symbolic links".
std::string Reason(int folder, const char* name, int error) {
  struct stat info {};
  if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
    return "é um link, que não é seguido";
  return SystemReason(error);
}

// Whether `owners` lets the part `path`, whose state is `info`, be
// written into: with kOwnOnly, only when it is this process's effective
// user's and neither its group nor all may write it. Otherwise fails, with
// the part also described in `notOwn` (when given).
Status Allowed(const struct stat& info, Owners owners, const std::string& path,
               std::optional<OtherWriter>* notOwn) {
  if (owners == Owners::kAny) return Status::Success();
  OtherWriter other{path, info.st_uid, info.st_mode, OtherWriter::kOwner, ""};
  if (info.st_uid != ::geteuid()) {
    other.why = "pertence ao usuário de uid " + std::to_string(info.st_uid);
  } else if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    other.kind = OtherWriter::kWritable;
    other.why = "gravável pelo grupo ou por todos";
  } else {
    return Status::Success();
  }
  if (notOwn != nullptr) *notOwn = other;
  return Refuse(path, other.why);
}

// The same for the part open at `fd`; a part that cannot be examined is
// refused with the system's reason.
Status AllowedFd(int fd, Owners owners, const std::string& path,
                 std::optional<OtherWriter>* notOwn) {
  if (owners == Owners::kAny) return Status::Success();
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Refuse(path, SystemReason(errno));
  return Allowed(info, owners, path, notOwn);
}

// Appends `data` to the file `name` of the folder `folder` (a descriptor,
// or AT_FDCWD), never through a link at that name and only to a regular file.
// Non-blocking, so that a pipe planted at the name can never hold the open
// (no reader); it is then refused, as is a device, so that nothing meant for
// the file reaches whoever reads the pipe. A piece that went out in part (a
// full disk) is taken back when nobody appended after it, so that the file
// never holds half a piece. `path` names the file in the failure. A file
// that `owners` refuses gets nothing: opening it for appending changed
// nothing in it.
Status AppendAt(int folder, const char* name, std::string_view data, unsigned newFileMode,
                const std::string& path, Owners owners = Owners::kAny,
                std::optional<OtherWriter>* notOwn = nullptr) {
  Fd fd(::openat(folder, name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                 static_cast<mode_t>(newFileMode & 07777)));
  if (!fd) return Refuse(path, Reason(folder, name, errno));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Refuse(path, SystemReason(errno));
  if (!S_ISREG(info.st_mode)) return Refuse(path, "não é um arquivo comum");
  if (Status allowed = Allowed(info, owners, path, notOwn); !allowed.Ok()) return allowed;
  size_t sent = 0;
  errno = 0;
  if (!WriteAll(fd.get(), data, &sent)) {
    const int error = errno;
    struct stat after {};
    if (sent > 0 && ::fstat(fd.get(), &after) == 0 &&
        after.st_size == info.st_size + static_cast<off_t>(sent))
      static_cast<void>(::ftruncate(fd.get(), info.st_size));
    return Refuse(path, error != 0 ? SystemReason(error) : "gravação incompleta");
  }
  if (const int error = fd.Close(); error != 0) return Refuse(path, SystemReason(error));
  return Status::Success();
}

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view content,
                         std::optional<unsigned> mode) {
  const fs::path target(path);
  const fs::path folderPath = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // An existing file keeps its permissions; a new one gets what new files get
  // (0666 less the process's umask), as when it is written in place. A link at
  // the name lends nothing: what it points to is not the file being written.
  struct stat current {};
  const bool exists = ::lstat(path.c_str(), &current) == 0 && S_ISREG(current.st_mode);
  const bool setMode = mode || exists;
  const mode_t fileMode = mode ? static_cast<mode_t>(*mode & 07777) : current.st_mode & 07777;
  TempFile temp(folderPath, path, setMode ? 0600 : 0666);
  if ((setMode && ::fchmod(temp.fd(), fileMode) != 0) || !WriteAll(temp.fd(), content) ||
      ::fsync(temp.fd()) != 0 || !temp.Close() || ::rename(temp.path().c_str(), path.c_str()) != 0)
    Fail(path, errno);
  temp.Renamed();
  SyncFolder(folderPath);
}

Status AppendToFile(const std::string& path, std::string_view data, unsigned newFileMode) {
  return AppendAt(AT_FDCWD, path.c_str(), data, newFileMode, path);
}

Status AppendToFileBelow(const std::string& folder, const std::string& relativePath,
                         std::string_view data, unsigned folderMode, unsigned newFileMode,
                         FolderLink folderLink, Owners owners, std::optional<OtherWriter>* notOwn) {
  std::string path = folder;
  if (!path.empty() && path.back() == '/') path.pop_back();
  // Named without its trailing separator, which would make the system follow
  // a link at the folder's name whatever O_NOFOLLOW says.
  const std::string& folderPath =
      folderLink == FolderLink::kRefuse && !path.empty() ? path : folder;
  const int flags =
      O_RDONLY | O_DIRECTORY | O_CLOEXEC | (folderLink == FolderLink::kRefuse ? O_NOFOLLOW : 0);
  Fd dir(::open(folderPath.c_str(), flags));
  // A missing folder is made here, so that the reason it cannot be (no right
  // to write its parent, a read-only disk) is the one reported.
  if (!dir && errno == ENOENT &&
      ::mkdir(folderPath.c_str(), static_cast<mode_t>(folderMode & 07777)) == 0)
    dir.Reset(::open(folderPath.c_str(), flags));
  if (!dir)
    return Refuse(folder, folderLink == FolderLink::kRefuse
                              ? Reason(AT_FDCWD, folderPath.c_str(), errno)
                              : SystemReason(errno));
  if (Status allowed = AllowedFd(dir.get(), owners, path, notOwn); !allowed.Ok()) return allowed;
  std::string_view rest = relativePath;
  for (;;) {
    const size_t slash = rest.find('/');
    const std::string part(rest.substr(0, slash));
    if (slash == std::string_view::npos) {
      return AppendAt(dir.get(), part.c_str(), data, newFileMode, path + "/" + part, owners,
                      notOwn);
    }
    rest.remove_prefix(slash + 1);
    if (part.empty() || part == ".") continue;  // "//" and "./" name the same folder
    path += "/" + part;
    if (part == "..") return Refuse(path, "sobe acima da pasta");
    // Made if missing; then opened only if it is a folder, not a link to one.
    // When it could not be made, the reason is the making's.
    const bool made =
        ::mkdirat(dir.get(), part.c_str(), static_cast<mode_t>(folderMode & 07777)) == 0 ||
        errno == EEXIST;
    const int makeError = errno;
    Fd next(::openat(dir.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next)
      return Refuse(path, made ? Reason(dir.get(), part.c_str(), errno) : SystemReason(makeError));
    dir = std::move(next);
    if (Status allowed = AllowedFd(dir.get(), owners, path, notOwn); !allowed.Ok()) return allowed;
  }
}

void OverrideTemporaryNames(std::function<std::string()> nextName) {
  const std::lock_guard lock(gNamesMutex);
  gTestNames = std::move(nextName);
}

}  // namespace marvex::platform
