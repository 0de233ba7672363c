#pragma once
// The running module: the executable that started this process.
// Safe to call from several threads at once: the path is read once as the
// program loads, and the override is kept under a lock.

#include <optional>
#include <string>

namespace marvex::platform {

// The whole path of the running executable as it was when the program
// started (never cut to a buffer length): replacing the file while the
// program runs changes nothing here.
std::string ModuleFileName();

// Makes ModuleFileName answer `path` instead (tests lay out a program folder
// in a temporary directory); std::nullopt restores the real answer.
void OverrideModuleFileName(std::optional<std::string> path);

}  // namespace marvex::platform
