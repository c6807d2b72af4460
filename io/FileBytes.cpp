#include "io/FileBytes.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include <wx/log.h>
#include <wx/translation.h>

#include "io/FileSystem.h"

namespace quorlan {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;

// What a path names when it is not a file, as the messages say it.
wxString NotAFile(fsys::Kind kind)
{
    switch (kind) {
    case fsys::Kind::Folder:
        return _("it is a folder, not a file");
    case fsys::Kind::Pipe:
        return _("it is a named pipe, not a file");
    case fsys::Kind::Device:
        return _("it is a device, not a file");
    case fsys::Kind::Socket:
        return _("it is a socket, not a file");
    default:
        return _("it is not a file");
    }
}

void LogTooLarge(const wxString& path, std::uint64_t size, std::uint64_t maxBytes)
{
    wxLogError(_("Cannot read \"%s\": at %s bytes it is too large to be shown; at most %s bytes "
                 "can be."),
               path, wxString::Format("%llu", static_cast<unsigned long long>(size)),
               wxString::Format("%llu", static_cast<unsigned long long>(maxBytes)));
}

// Reads to the end, whatever size the file claimed: files under /proc say
// 0, and a file may grow while it is read.
bool ReadToEnd(fsys::File& file, std::string& bytes, std::uint64_t maxBytes,
               const ReadProgress& onProgress)
{
    for (;;) {
        const std::size_t used = bytes.size();
        const std::size_t want = std::max(kChunk, bytes.capacity() - used);
        bytes.resize(used + want);
        std::size_t got = 0;
        fsys::Failure failure;
        if (!file.Read(&bytes[used], want, got, failure)) {
            wxLogError(_("Cannot read \"%s\": %s"), file.Path(), failure.reason);
            return false;
        }
        bytes.resize(used + got);
        if (got == 0)
            return true;
        if (onProgress)
            onProgress(bytes.size(), std::max<std::uint64_t>(file.SizeHint(), bytes.size()));
        if (bytes.size() > maxBytes) {
            LogTooLarge(file.Path(), bytes.size(), maxBytes);
            return false;
        }
    }
}

} // namespace

bool ReadFileBytes(const wxString& path, std::string& bytes, std::uint64_t maxBytes,
                   const ReadProgress& onProgress)
{
    bytes.clear();
    if (path.empty()) {
        wxLogError(_("No file name given to read."));
        return false;
    }
    fsys::File file;
    fsys::Failure failure;
    if (!file.OpenForReading(path, failure)) {
        wxLogError(_("Cannot read \"%s\": %s"), path, failure.reason);
        return false;
    }
    if (file.GetKind() != fsys::Kind::Regular) {
        wxLogError(_("Cannot read \"%s\": %s."), path, NotAFile(file.GetKind()));
        return false;
    }
    if (file.SizeHint() > maxBytes) {
        LogTooLarge(path, file.SizeHint(), maxBytes);
        return false;
    }

    try {
        // Room for one chunk beyond the size lets the last read, which finds
        // the end, do so without growing (and so doubling) the buffer.
        if (file.SizeHint() > 0)
            bytes.reserve(static_cast<std::size_t>(file.SizeHint()) + kChunk);
        if (ReadToEnd(file, bytes, maxBytes, onProgress))
            return true;
    } catch (const std::bad_alloc&) {
        wxLogError(_("Cannot read \"%s\": there is not enough memory to load it."), path);
    } catch (const std::length_error&) {
        wxLogError(_("Cannot read \"%s\": there is not enough memory to load it."), path);
    }
    bytes.clear();
    bytes.shrink_to_fit();
    return false;
}

} // namespace quorlan
