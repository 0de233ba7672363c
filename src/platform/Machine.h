#pragma once
// Facts about the machine and the account the process runs as.

#include <string>

namespace marvex::platform {

// The machine's network host name ("" when the system cannot tell).
std::string ComputerName();

// The name of the account the process runs as ("" when the account has no
// name in the system's user database).
std::string UserName();

// The folder for temporary files of this account (TMPDIR, else "/tmp"),
// without a trailing separator.
std::string TempFolder();

}  // namespace marvex::platform
