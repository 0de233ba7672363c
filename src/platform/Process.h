#pragma once
// Processes of the machine, told apart by their system id.
// Safe to call from several threads at once: each call asks the system afresh
// and keeps nothing.

#include <cstdint>
#include <string>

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

// Ends process `pid` at once, without its end-of-life steps. False when there
// is no such process or no right to end it; id 0 ends nothing.
bool TerminateProcess(ProcessId pid);

}  // namespace marvex::platform
