#pragma once
// Facts about the machine, the account the process runs as and the
// environment it was started with.
// Safe to call from several threads at once. TempFolder and EnvironmentVariable
// read the environment, which no code of ours changes; a setenv on another
// thread at the same moment would race with them, as with any getenv.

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

// The value of the environment variable `name`; "" when it is not set (an
// empty value reads the same, and no caller tells the two apart).
std::string EnvironmentVariable(const std::string& name);

}  // namespace marvex::platform
