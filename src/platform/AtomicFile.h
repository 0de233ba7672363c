#pragma once
// Writing a file in one step. Replacing its content: readers see the old
// content or the new one, never a mix, and a failure leaves the old content
// whole. Appending to it: each piece goes to the file's end in one write.
//
// The new content goes to a temporary file created exclusively, under an
// unpredictable name in the file's own folder (so the final rename never
// crosses file systems); it never opens an existing name and never follows a
// link, so nothing planted in the folder is written through. The temporary
// file takes the file's permissions through its descriptor, is flushed to
// disk, then renamed over the file. A link standing at the file's own name is
// replaced by the new file, not written through.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Status.h"
#include "platform/TrustedPath.h"

namespace marvex::platform {

// Gives `path` the content `content`, creating it when it does not exist.
// With `mode` the file gets exactly those permissions, new or not; without it
// an existing file keeps its own and a new one gets what new files get (0666
// less the process's umask). Raises Exception naming the file and the
// system's reason when it cannot; the temporary file is then removed.
void ReplaceFileContents(const std::string& path, std::string_view content,
                         std::optional<unsigned> mode = std::nullopt);

// Adds `data` at the end of `path` in one write to the file opened for
// appending (a short write goes on where it stopped), so that appends of
// several processes never mix within a piece. A missing file is created with
// permissions `newFileMode` (less the process's umask). Only a regular file
// is written: a link standing at `path` is never followed, and a pipe or a
// device there is refused without waiting. A piece written only in part (a
// full disk) is taken back when nothing was appended after it. Fails, with
// the path of the part that failed and the system's reason, when the file
// cannot be opened or written; never raises. Callers that append from several threads serialise
// their calls when a short write must not let another's piece in.
Status AppendToFile(const std::string& path, std::string_view data, unsigned newFileMode = 0644);

// Whether a link standing at the folder named to AppendToFileBelow is
// followed: one put there by whoever installed the program may be; one in a
// place that another user could change must not be.
enum class FolderLink { kFollow, kRefuse };

// Whose folders and file AppendToFileBelow may write into: anyone's, or only
// those of this process's effective user that no other user can write (no
// write right for the group or for all). With kOwnOnly, `folder` (or what a
// link there leads to) and every folder below it are checked as each is
// opened, and the file once it is open, on the descriptor, so that nothing
// swapped in between the check and the write is written.
enum class Owners { kAny, kOwnOnly };

// As AppendToFile, for the file `relativePath` below the folder `folder`:
// `folder` itself is taken as it stands (a link there is followed unless
// `folderLink` refuses it; made, with `folderMode`, when missing while its
// parent exists), but below it no link is ever followed, neither at a folder
// nor at the file, so that whoever can write inside `folder` cannot send the
// data elsewhere. Missing folders on the way are made with permissions
// `folderMode`, a missing file with `newFileMode` (both less the process's
// umask). Fails, never raises, when a part is a link, cannot be made, is
// refused by `owners` or the data cannot be written, with the part and the
// reason as above; a part refused by `owners` is also described in `notOwn`
// (when given), as FindOtherWriter describes an entry.
Status AppendToFileBelow(const std::string& folder, const std::string& relativePath,
                         std::string_view data, unsigned folderMode, unsigned newFileMode,
                         FolderLink folderLink = FolderLink::kFollow, Owners owners = Owners::kAny,
                         std::optional<OtherWriter>* notOwn = nullptr);

// Tests only: names the temporary file's name part (without folder) by
// `nextName` instead of drawing it at random; an empty function restores the
// random names. A name already taken is passed over like a random one.
void OverrideTemporaryNames(std::function<std::string()> nextName);

}  // namespace marvex::platform
