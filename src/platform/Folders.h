#pragma once
// Making folders with the permissions the caller chooses, rather than the
// permissions every new folder gets (0777 less the umask): a folder that keeps
// logs is for its owner and group only.
// Safe to call from several threads at once, for the same path too: a folder
// that another caller made meanwhile counts as made.

#include <string>

#include "platform/Status.h"

namespace marvex::platform {

// Creates `path` and every missing folder above it; each folder made gets
// permissions `mode` less the process's umask, so never more than `mode`.
// Folders that exist keep their own permissions, and a link to a folder
// counts as that folder. Fails, never raises, when a part cannot be made or
// exists and is not a folder, naming that part and why.
Status CreateFolders(const std::string& path, unsigned mode);

}  // namespace marvex::platform
