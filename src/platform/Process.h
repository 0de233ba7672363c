#pragma once
// Processes of the machine, told apart by their system id.
// Safe to call from several threads at once: each call asks the system afresh
// and keeps nothing.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marvex::platform {

// A process id of the system; 0 means "no process".
using ProcessId = std::uint32_t;

// The whole path of the executable that process `pid` runs, as it was when
// the process started: a file replaced or removed meanwhile keeps its path.
// "" when the process is gone or its executable cannot be inspected.
std::string ProcessExecutablePath(ProcessId pid);

// The file name (without folder) of the executable that process `pid` runs,
// or "" when the process is gone or cannot be inspected.
std::string ProcessExecutableName(ProcessId pid);

// The name of the system service (a systemd system unit, without ".service")
// that process `pid` belongs to, or "" when it runs outside any service.
std::string ProcessServiceName(ProcessId pid);

// The user ids of process `pid` as the system keeps them (real, effective,
// saved, file system), or nothing when the process is gone or cannot be
// inspected.
std::vector<uid_t> ProcessUids(ProcessId pid);

// Ends process `pid` at once, without its end-of-life steps. False when there
// is no such process or no right to end it; id 0 ends nothing.
[[nodiscard]] bool TerminateProcess(ProcessId pid);

// Ends this process at once with exit status `status`, after writing `line`
// and a line end to standard error. Allocates nothing and runs no exit
// handler and no destructor, so it may be called from any thread whatever
// the others hold, memory exhausted included: for a failure the process
// cannot go on from.
[[noreturn]] void EndThisProcess(int status, std::string_view line) noexcept;

}  // namespace marvex::platform
