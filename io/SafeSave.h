// Replacing a file's content as a careful editor does: never half-written,
// never bypassing a protection, never replacing what is not a plain file.
#pragma once

#include <string_view>

#include <wx/string.h>

namespace quorlan {

// Writes `bytes` to `path`; on failure the reason is logged and the result
// is false.
//
// - A target the process may not write is refused with the system's reason,
//   as a plain open for writing would refuse it; so is a folder.
// - A plain file with one name is replaced in one step: the bytes go to a new
//   file beside it, which is flushed to the disk, given the old file's
//   permissions and, where the process may set them, its owner and group,
//   and only then renamed over it (and the folder flushed). A failure
//   leaves the old file exactly as it was and nothing beside it.
// - Where its folder allows no new file, or the file has more than one name
//   (hard links), it is written in place, so that it stays the same file;
//   the first case is logged as a save that could not be made safe.
// - A symbolic link is followed to the file it names; a dangling one
//   creates that file, as a plain write would.
// - A device or a named pipe is written to, never replaced; a pipe nobody
//   reads is refused rather than waited for.
// - A new file gets 0666 less the process's mask.
bool SaveFileSafely(const wxString& path, std::string_view bytes);

} // namespace quorlan
