#pragma once
// The control groups (cgroups) this process runs in, as the system shows
// them: whether a systemd service unit holds the process, and whether a
// task limit (the pids controller, cgroup v1 or v2) stands at its maximum.
// It only reads (/proc/self/cgroup, /proc/self/mountinfo and the groups'
// own files), keeps nothing, and never raises: what the system does not
// tell (a file missing or unreadable, a hierarchy not mounted, a value that
// is no number) answers "no".

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marvex::platform {

// Whether `membership` (the text of /proc/<pid>/cgroup) puts the process in
// a systemd service unit: the innermost unit that the systemd hierarchy ("0::"
// on cgroup v2, "name=systemd" on v1) names is a ".service", not a ".scope"
// (a login session, a terminal) and not a bare slice.
bool InServiceUnit(std::string_view membership);

// Whether a process whose /proc/<pid>/cgroup reads `membership` runs in a
// systemd service unit's control group, with systemd as the machine's service
// manager: `runtimeFolder`/systemd/system exists (as sd_booted(3) asks).
bool RunsInSystemdService(std::string_view membership, const std::filesystem::path& runtimeFolder);

// The same for this process, on this machine ("/run").
bool RunsInSystemdService();

// A pids control group whose tasks have reached its limit.
struct TaskLimitReached {
  std::string group;   // as /proc/self/cgroup names it ("/system.slice/x.service")
  uint64_t tasks = 0;  // pids.current
  uint64_t limit = 0;  // pids.max
};

// The first control group, from the process's own up to its hierarchy's
// root, whose pids.current has reached its pids.max, on every pids hierarchy
// that `membership` (as above) names and `mounts` (the text of
// /proc/<pid>/mountinfo) shows mounted; nothing when no group is at its
// limit or none can be read. A group above the process's own counts, since
// its limit holds the process back as much.
std::optional<TaskLimitReached> TaskLimitReachedIn(std::string_view membership,
                                                   std::string_view mounts);

// The same for this process.
std::optional<TaskLimitReached> OwnTaskLimitReached();

}  // namespace marvex::platform
