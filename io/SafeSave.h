// Replacing a file's content as a careful editor does: never half-written,
// never bypassing a protection, never replacing what is not a plain file.
#pragma once

#include <string_view>

#include <wx/string.h>

namespace quorlan {

// What is to be saved, a piece at a time, so that saving a large list takes
// memory for one piece rather than for the list: made as it is written.
class SaveContent
{
public:
    virtual ~SaveContent() = default;
    // Goes back to the first piece: saving may go through the content twice,
    // once to learn its size.
    virtual void Rewind() = 0;
    // Points `piece` at the next piece, which stays valid until the next
    // call; false once there is none left. May throw where memory runs
    // short: saving then stops as after any other failure.
    virtual bool Next(std::string_view& piece) = 0;
};

// Writes `content` to `path`; on failure the reason is logged, naming what
// was to be saved as `what` says it ("The result list", "The map picture"),
// and the result is false. What is at `path` is looked at before anything
// is opened.
//
// - A target the process may not write is refused with the system's reason,
//   as a plain open for writing would refuse it; so is a folder, a socket,
//   a disk or another block device, and a name Windows keeps for a device.
// - A plain file with one name is replaced in one step: the bytes go to a new
//   file beside it, which is given everything the old one carries (owner,
//   group, permissions, ACLs and extended attributes; on Windows its
//   attributes, security, streams and creation time), flushed to the disk
//   and only then put in its place (and the folder flushed). A failure
//   leaves the old file exactly as it was and nothing beside it.
// - Where that cannot be done (the folder allows no new file, the new file
//   cannot be given the old one's owner, group or attributes, the system
//   refuses the replacement in a sticky folder or on a mount point) or the
//   file has more than one name (hard links), it is written in place, so
//   that it stays the same file, with a warning saying why for the first
//   kinds. Room for the new content is reserved first, so that a full disk
//   or the file-size limit refuses the save with the old content intact.
// - A symbolic link is followed to the file it names; a dangling one
//   creates that file, as a plain write would.
// - A character device or a named pipe is written to, never replaced; a
//   pipe nobody reads is refused rather than waited for.
// - A new file gets the permissions the system gives any new file (the
//   process's mask, or the folder's default ACL).
// - Content that cannot be made for want of memory is a failure like any
//   other, with the same promises.
bool SaveFileSafely(const wxString& path, SaveContent& content, const wxString& what);

// The same for bytes held whole.
bool SaveFileSafely(const wxString& path, std::string_view bytes, const wxString& what);

} // namespace quorlan
