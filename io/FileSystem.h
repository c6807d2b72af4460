// What reading an input file and saving the result list need of the file
// system, in the few calls where POSIX and Windows differ. The rules built on
// them (what may be read, how a file is replaced) are the same everywhere and
// live in FileBytes.cpp and SafeSave.cpp; FileSystemPosix.cpp and
// FileSystemWindows.cpp hold the two implementations.
//
// Every failure comes with the system's own reason, in its words.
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
    Device,
    Socket,
    Other
};

// A failed call: the system's reason, and whether it was that something
// does not exist or that the system forbade it.
struct Failure
{
    wxString reason;
    bool missing = false;
    bool forbidden = false;
};

// What `path` names, links followed, without opening it.
Kind KindOf(const wxString& path);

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

    // For reading.
    bool OpenForReading(const wxString& path, Failure& failure);
    // For writing, only if it exists; links are followed, nothing is created
    // or truncated. A file the process may not write is refused here, just
    // as a plain open for writing would refuse it.
    bool OpenExistingForWriting(const wxString& path, Failure& failure);
    // A new, empty file with a short name of its own in `folder`.
    bool CreateTempIn(const wxString& folder, Failure& failure);

    bool IsOpen() const;
    // The path it was opened or created by.
    const wxString& Path() const { return m_path; }
    Kind GetKind() const { return m_kind; }
    // How many names the file has (hard links); 1 for everything else.
    unsigned LinkCount() const { return m_links; }
    // The size the system reports: only a hint, files under /proc say 0.
    std::uint64_t SizeHint() const { return m_size; }
    // The path of the file itself, every link resolved.
    bool FinalPath(wxString& path, Failure& failure) const;

    // Reads up to `size` bytes; `got` is 0 at the end.
    bool Read(char* buffer, std::size_t size, std::size_t& got, Failure& failure);
    bool WriteAll(std::string_view bytes, Failure& failure);
    bool Truncate(Failure& failure);
    // To the disk; for a pipe or a device there is nothing to flush.
    bool Flush(Failure& failure);
    // Gives this (new) file the permissions, owner and group, or on Windows
    // the attributes, of `original`, as far as the process may set them.
    bool CopyIdentityFrom(const File& original, Failure& failure);
    // What a newly created file gets: 0666 less the process's mask on POSIX.
    bool SetNewFileIdentity(Failure& failure);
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
    // The permission bits, owner and group (POSIX) or attributes (Windows).
    unsigned long m_mode = 0;
    long m_owner = -1;
    long m_group = -1;
};

// Replaces `target` by `replacement` in one step: afterwards `target` is
// either still the old file or already the new one.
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
