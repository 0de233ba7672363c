#include "platform/TrustedPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Status.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

// How another user could change `entry` (as lstat describes it), if any.
// The sticky bit is no way out: below a sticky folder another user may
// still create a name that is missing (an executable removed, a folder
// emptied at boot), and the next start would take theirs.
std::optional<OtherWriter> Examine(const fs::path& entry, const struct stat& st) {
  OtherWriter found{entry.string(), st.st_uid, st.st_mode, OtherWriter::kUnexamined, ""};
  if (S_ISLNK(st.st_mode)) {
    found.kind = OtherWriter::kLink;
    found.why = "é um link simbólico";
  } else if (st.st_uid != 0 && st.st_uid != ::geteuid()) {
    found.kind = OtherWriter::kOwner;
    found.why = "pertence ao usuário de uid " + std::to_string(st.st_uid);
  } else if (st.st_mode & (S_IWGRP | S_IWOTH)) {
    found.kind = OtherWriter::kWritable;
    found.why = "gravável pelo grupo ou por todos";
  } else {
    return std::nullopt;
  }
  return found;
}

}  // namespace

std::optional<OtherWriter> FindOtherWriter(const std::string& path) {
  std::error_code ec;
  const fs::path whole = fs::absolute(path, ec);
  if (ec) return OtherWriter{path, 0, 0, OtherWriter::kUnexamined, ec.message()};
  fs::path entry;
  for (const fs::path& part : whole) {
    if (part.empty()) continue;  // the "" after a trailing separator
    entry /= part;
    struct stat st {};
    if (::lstat(entry.c_str(), &st) != 0)
      return OtherWriter{entry.string(), 0, 0, OtherWriter::kUnexamined, SystemReason(errno)};
    if (auto found = Examine(entry, st)) return found;
  }
  return std::nullopt;
}

std::string DescribeEntry(const OtherWriter& entry) {
  return "\"" + entry.path + "\" (dono: uid " + std::to_string(entry.owner) + ", modo " +
         ModeText(entry.mode) + ")";
}

std::string ModeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

std::optional<mode_t> ModeIfOthersCanRead(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !(st.st_mode & S_IROTH)) return std::nullopt;
  return st.st_mode;
}

}  // namespace marvex::platform
