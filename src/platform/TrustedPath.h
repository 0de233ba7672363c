#pragma once
// Who besides root and this process's own user could change a file, as
// cron, sudo and sshd ask before they act on one: the file and every folder
// above it, up to "/", must belong to root (or to this process's user), none
// may be writable by its group or by all (a sticky folder such as /tmp is no
// exception: its other users may still create what is missing below it, and
// it is emptied at boot), and no link may stand on the way. The answer names
// the first entry, from "/" down, that fails; it never follows a link and
// never opens the file.
// Safe to call from several threads at once: each answer comes from the
// system's lstat of the entries, and nothing is kept.

#include <sys/types.h>

#include <optional>
#include <string>

namespace marvex::platform {

struct OtherWriter {
  enum Kind { kOwner, kWritable, kLink, kUnexamined };
  std::string path;  // the entry that fails: the file or a folder above it
  uid_t owner = 0;   // as lstat gave them (0 when it could not be examined)
  mode_t mode = 0;
  Kind kind = kUnexamined;
  // Why another user could change it: "pertence ao usuário de uid N",
  // "gravável pelo grupo ou por todos", "é um link simbólico"; or, for an
  // entry that could not be examined, the system's reason.
  std::string why;
};

// The first entry of absolute path `path` that a user other than root and
// this process's user could change, or nothing when none can. A relative
// path is taken from the current folder.
[[nodiscard]] std::optional<OtherWriter> FindOtherWriter(const std::string& path);

// "\"<path>\" (dono: uid N, modo 0NNNN)": the entry with its owner and
// mode, for a message that tells an operator what to fix.
std::string DescribeEntry(const OtherWriter& entry);

// The permission bits of `mode` as four octal digits ("0644"), as chmod takes them.
std::string ModeText(mode_t mode);

// The mode of the file at `path` (a link followed) when every user may read
// it; nothing when others may not, or when it cannot be examined.
[[nodiscard]] std::optional<mode_t> ModeIfOthersCanRead(const std::string& path);

}  // namespace marvex::platform
