#pragma once
// Replacing a file's content as one step: readers see the old content or the
// new one, never a mix, and a failure leaves the old content whole.
//
// The new content goes to a temporary file created exclusively, under an
// unpredictable name in the file's own folder (so the final rename never
// crosses file systems); it never opens an existing name and never follows a
// link, so nothing planted in the folder is written through. The temporary
// file takes the file's permissions through its descriptor, is flushed to
// disk, then renamed over the file. A link standing at the file's own name is
// replaced by the new file, not written through.

#include <functional>
#include <string>
#include <string_view>

namespace marvex::platform {

// Gives `path` the content `content`, creating it when it does not exist (with
// the permissions that new files get). Raises Exception naming the file and
// the system's reason when it cannot; the temporary file is then removed.
void ReplaceFileContents(const std::string& path, std::string_view content);

// Tests only: names the temporary file's name part (without folder) by
// `nextName` instead of drawing it at random; an empty function restores the
// random names. A name already taken is passed over like a random one.
void OverrideTemporaryNames(std::function<std::string()> nextName);

}  // namespace marvex::platform
