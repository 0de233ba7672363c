#include "platform/ControlGroup.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <vector>

#include "platform/Fd.h"

namespace marvex::platform {
namespace {

namespace fs = std::filesystem;

// The fields of `text` split at `separator`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t end = text.find(separator);
    fields.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

// The whole of `file`; "" when it cannot be read (no descriptor left, say).
// Read with the system's calls alone: nothing here may need more than the
// one descriptor.
std::string ReadWhole(const char* file) {
  const Fd fd(::open(file, O_RDONLY | O_CLOEXEC));
  if (!fd) return "";
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n == 0 ? text : "";
    text.append(buffer, static_cast<size_t>(n));
  }
}

// One line of /proc/<pid>/cgroup: "<id>:<controllers>:<path>". The path
// itself may hold ":", so only the first two separate.
struct Membership {
  std::string_view id;
  std::string_view controllers;
  std::string_view path;
};

std::optional<Membership> ParseMembership(std::string_view line) {
  const size_t first = line.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = line.find(':', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  return Membership{line.substr(0, first), line.substr(first + 1, second - first - 1),
                    line.substr(second + 1)};
}

bool IsUnified(const Membership& m) { return m.id == "0" && m.controllers.empty(); }

bool Names(std::string_view list, std::string_view name) {
  for (std::string_view item : Split(list, ','))
    if (item == name) return true;
  return false;
}

// A mount point or root as mountinfo writes it: space, tab, newline and
// backslash as octal escapes ("\040").
std::string Unescaped(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size()) {
      int value = 0;
      const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 4, value, 8);
      if (ec == std::errc() && end == text.data() + i + 4) {
        plain.push_back(static_cast<char>(value));
        i += 3;
        continue;
      }
    }
    plain.push_back(text[i]);
  }
  return plain;
}

// A mounted cgroup hierarchy: the group at its root, and where it is mounted.
struct Mount {
  std::string root;
  fs::path point;
};

// The mount of the pids hierarchy, v1 ("cgroup" with "pids" among its
// options) or v2 ("cgroup2"), that `membership` line `m` belongs to.
std::optional<Mount> MountOf(const Membership& m, std::string_view mounts) {
  for (std::string_view line : Split(mounts, '\n')) {
    // "<id> <parent> <dev> <root> <point> <options> [optional...] - <type> <source> <super>"
    const std::vector<std::string_view> fields = Split(line, ' ');
    size_t dash = 6;
    while (dash < fields.size() && fields[dash] != "-") ++dash;
    if (dash + 3 >= fields.size()) continue;
    const std::string_view type = fields[dash + 1];
    const std::string_view super = fields[dash + 3];
    const bool matches =
        IsUnified(m) ? type == "cgroup2" : type == "cgroup" && Names(super, "pids");
    if (matches) return Mount{Unescaped(fields[3]), fs::path(Unescaped(fields[4]))};
  }
  return std::nullopt;
}

// The number in the first line of file `file`, "max" as no limit; nothing
// when it cannot be read.
std::optional<uint64_t> ReadCount(const fs::path& file, bool maxAllowed) {
  std::string text = ReadWhole(file.c_str());
  if (text.empty()) return std::nullopt;
  text.resize(std::min(text.size(), text.find('\n')));
  if (maxAllowed && text == "max") return UINT64_MAX;
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The last component of `path` gone ("/a/b" to "/a", "/a" to "").
void Up(std::string& path) {
  const size_t slash = path.rfind('/');
  path.resize(slash == std::string::npos ? 0 : slash);
}

// The group `group` (as the membership names it) and those above it, in the
// hierarchy mounted as `mount`: the first whose tasks are at its limit. The
// root group has no limit of its own.
std::optional<TaskLimitReached> FullGroupFrom(std::string group, const Mount& mount) {
  // Outside the mount's root (another namespace's view), nothing is known.
  if (group.find("/..") != std::string::npos) return std::nullopt;
  std::string below;  // the group's path below the mount's root
  if (mount.root == "/")
    below = group;
  else if (group == mount.root || group.starts_with(mount.root + "/"))
    below = group.substr(mount.root.size());
  else
    return std::nullopt;
  for (; !below.empty() && below != "/"; Up(below), Up(group)) {
    const fs::path folder = mount.point / fs::path(below).relative_path();
    const std::optional<uint64_t> limit = ReadCount(folder / "pids.max", true);
    const std::optional<uint64_t> tasks = ReadCount(folder / "pids.current", false);
    if (limit && tasks && *limit != UINT64_MAX && *tasks >= *limit)
      return TaskLimitReached{group, *tasks, *limit};
  }
  return std::nullopt;
}

}  // namespace

bool InServiceUnit(std::string_view membership) {
  for (std::string_view line : Split(membership, '\n')) {
    const std::optional<Membership> m = ParseMembership(line);
    if (!m || !(IsUnified(*m) || m->controllers == "name=systemd")) continue;
    // Groups below a unit's own (delegated ones) are no unit: the innermost
    // component that names a unit decides.
    std::string_view unit;
    for (std::string_view component : Split(m->path, '/'))
      if (component.ends_with(".service") || component.ends_with(".scope")) unit = component;
    if (unit.ends_with(".service")) return true;
  }
  return false;
}

bool RunsInSystemdService(std::string_view membership, const fs::path& runtimeFolder) {
  std::error_code ec;
  return InServiceUnit(membership) && fs::is_directory(runtimeFolder / "systemd" / "system", ec);
}

bool RunsInSystemdService() { return RunsInSystemdService(ReadWhole("/proc/self/cgroup"), "/run"); }

std::optional<TaskLimitReached> TaskLimitReachedIn(std::string_view membership,
                                                   std::string_view mounts) {
  for (std::string_view line : Split(membership, '\n')) {
    const std::optional<Membership> m = ParseMembership(line);
    if (!m || !(IsUnified(*m) || Names(m->controllers, "pids"))) continue;
    const std::optional<Mount> mount = MountOf(*m, mounts);
    if (!mount) continue;
    if (std::optional<TaskLimitReached> full = FullGroupFrom(std::string(m->path), *mount))
      return full;
  }
  return std::nullopt;
}

std::optional<TaskLimitReached> OwnTaskLimitReached() {
  return TaskLimitReachedIn(ReadWhole("/proc/self/cgroup"), ReadWhole("/proc/self/mountinfo"));
}

}  // namespace marvex::platform
