// What reading an input file and saving the result list need of the file
// system, in the few calls where POSIX and Windows differ. The rules built on
// them (what may be read, how a file is replaced) are the same everywhere and
// live in FileBytes.cpp and SafeSave.cpp; FileSystemPosix.cpp and
// FileSystemWindows.cpp hold the two implementations.
//
// Every failure comes with the system's own reason, in its words. No call
// blocks, and none raises a signal: a write beyond the process's file-size
// limit fails like any other write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <wx/string.h>

namespace quorlan::fsys {

enum class Kind
{
    Missing,
    Regular,
    Folder,
    Pipe,
    // Terminals, the null device: written to as they are.
    CharDevice,
    // Disks and partitions: never read or written.
    BlockDevice,
    Socket,
    // A name Windows keeps for a device in every folder (NUL, CON.TXT).
    ReservedName,
    Other
};

// A failed call: the system's reason, and what kind of refusal it was.
struct Failure
{
    wxString reason;
    // Nothing exists by that name.
    bool missing = false;
    // The system forbade it (permissions, a read-only file system).
    bool forbidden = false;
    // Replacing the file by another was refused for this file in particular
    // (a sticky folder, a mount point, another file system), while writing
    // into the file itself may still work.
    bool replaceRefused = false;
};

// What a path names, links followed, and which file it is, so that the
// file opened afterwards can be checked to be the same.
struct Status
{
    Kind kind = Kind::Missing;
    std::uint64_t device = 0;
    // 0 where the system tells no identity before the file is opened.
    std::uint64_t id = 0;
};

// Looks at `path` without opening it: opening alone has effects for some
// devices and for a named pipe that someone waits to write to. False with
// the reason where nothing is there (`failure.missing`) or it cannot be
// looked at.
bool StatusOf(const wxString& path, Status& status, Failure& failure);

// Just the kind: Missing also where it cannot be told.
inline Kind KindOf(const wxString& path)
{
    Status status;
    Failure failure;
    return StatusOf(path, status, failure) ? status.kind : Kind::Missing;
}

// How a new file beside a target starts out.
enum class NewFile
{
    // It is to replace an existing file: private to the process until it is
    // given what the old file carries.
    Replacing,
    // It is the saved file itself: the permissions the system gives any new
    // file (the process's mask, or the folder's default ACL).
    Plain
};

// One open file. Nothing in here blocks: a named pipe without a writer
// opens for reading, one without a reader is refused for writing, and a
// write to a pipe nobody empties gives up after a while.
class File
{
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // For reading. Anything is opened: the caller looks at the path first
    // (StatusOf) and opens only what may be read.
    bool OpenForReading(const wxString& path, Failure& failure);
    // For writing, only if it exists; links are followed, nothing is created
    // or truncated. A file the process may not write is refused here, just
    // as a plain open for writing would refuse it.
    bool OpenExistingForWriting(const wxString& path, Failure& failure);
    // A new, empty file with a short name of its own in `folder`.
    bool CreateTempIn(const wxString& folder, NewFile use, Failure& failure);

    bool IsOpen() const;
    // The path it was opened or created by.
    const wxString& Path() const { return m_path; }
    Kind GetKind() const { return m_kind; }
    // Whether this is the file that `status` describes: of its kind and,
    // where the status tells it, the very same file.
    bool IsSameFileAs(const Status& status) const;
    // Which file it is, as the system knows it once it is open (on Windows
    // too, where StatusOf cannot tell): another file put in its place since
    // is another.
    Status Identity() const { return {m_kind, m_device, m_id}; }
    // How many names the file has (hard links); 1 for everything else.
    unsigned LinkCount() const { return m_links; }
    // The size when it was opened: only a hint, files under /proc say 0 and
    // a file may change while it is read.
    std::uint64_t SizeHint() const { return m_size; }
    // The path of the file itself, every link resolved.
    bool FinalPath(wxString& path, Failure& failure) const;

    // Reads up to `size` bytes; `got` is 0 at the end.
    bool Read(char* buffer, std::size_t size, std::size_t& got, Failure& failure);
    // Goes on reading from `offset` bytes after the start (a regular file's:
    // the rest of one that grew), without reading what lies before.
    bool SeekTo(std::uint64_t offset, Failure& failure);
    // Makes sure that `size` bytes can be written from the start of this
    // (regular) file without the disk, a quota or the file-size limit
    // running out part way, changing nothing of its content or size. Where
    // the file system cannot reserve room, that is no failure.
    bool Reserve(std::uint64_t size, Failure& failure);
    bool WriteAll(std::string_view bytes, Failure& failure);
    // Cuts the file to `size` bytes.
    bool TruncateTo(std::uint64_t size, Failure& failure);
    // To the disk; for a pipe or a device there is nothing to flush.
    bool Flush(Failure& failure);
    // Gives this new file everything `original` carries besides its content:
    // owner, group, permissions, ACLs and extended attributes on POSIX; the
    // attributes on Windows, where the replacement itself keeps the rest.
    // Fails, with what could not be given, where any of it cannot: the
    // caller then keeps the original file and writes into it instead. Called
    // once the content is written, as writing clears set-id bits.
    bool CarryIdentityFrom(const File& original, Failure& failure);
    bool Close(Failure& failure);

private:
    // Opens what exists at `path` for `access` (the system's own flags) and
    // learns what it is.
    bool Open(const wxString& path, unsigned long access, Failure& failure);

    std::intptr_t m_handle = -1;
    wxString m_path;
    Kind m_kind = Kind::Missing;
    unsigned m_links = 1;
    std::uint64_t m_size = 0;
    std::uint64_t m_device = 0;
    std::uint64_t m_id = 0;
    // The permission bits, owner and group (POSIX) or attributes (Windows).
    unsigned long m_mode = 0;
    long m_owner = -1;
    long m_group = -1;
};

// Replaces `target` by `replacement` in one step: afterwards `target` is
// either still the old file or already the new one. On Windows the new file
// takes over the old one's security, streams and creation time.
bool Replace(const wxString& replacement, const wxString& target, Failure& failure);
// Makes the last replacement in `folder` survive a power cut.
bool FlushFolder(const wxString& folder, Failure& failure);
bool RemoveFile(const wxString& path);
// The folder a path lies in ("." for a bare name).
wxString FolderOf(const wxString& path);
// Where writing to `path` would create a file: symbolic links followed to
// their end, also when the end does not exist yet (a dangling link).
bool FollowLinks(const wxString& path, wxString& end, Failure& failure);

} // namespace quorlan::fsys
