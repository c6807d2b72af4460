#include "io/FileBytes.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>

#include <wx/log.h>
#include <wx/translation.h>

#include "io/FileSystem.h"

namespace quorlan {
namespace {

// How much is read at a time, and by how much the buffer grows at least.
constexpr std::size_t kPiece = std::size_t{1} << 20;

// What a path names when it is not a file, as the messages say it.
wxString NotAFile(fsys::Kind kind)
{
    switch (kind) {
    case fsys::Kind::Folder:
        return _("it is a folder, not a file");
    case fsys::Kind::Pipe:
        return _("it is a named pipe, not a file");
    case fsys::Kind::CharDevice:
    case fsys::Kind::BlockDevice:
        return _("it is a device, not a file");
    case fsys::Kind::Socket:
        return _("it is a socket, not a file");
    case fsys::Kind::ReservedName:
        return _("it is a name Windows keeps for a device, not a file");
    default:
        return _("it is not a file");
    }
}

wxString Count(std::uint64_t count)
{
    return wxString::Format("%llu", static_cast<unsigned long long>(count));
}

void LogTooLarge(const wxString& path, std::uint64_t size, std::uint64_t maxBytes)
{
    wxLogError(_("Cannot read \"%s\": at %s bytes it is too large to be shown; at most %s bytes "
                 "can be."),
               path, Count(size), Count(maxBytes));
}

// One read into `buffer` at `used`; false on failure, logged.
bool ReadPiece(fsys::File& file, char* buffer, std::size_t want, std::size_t& got)
{
    fsys::Failure failure;
    if (file.Read(buffer, want, got, failure))
        return true;
    wxLogError(_("Cannot read \"%s\": %s"), file.Path(), failure.reason);
    return false;
}

// A file that told its size is read into a buffer of that size and one
// piece more, where the last read, which finds the end, fits without
// growing it. A file that grows by more than that while it is read is read
// that far: the buffer is never doubled.
bool ReadKnownSize(fsys::File& file, std::string& bytes, const ReadProgress& onProgress)
{
    const auto capacity = static_cast<std::size_t>(file.SizeHint()) + kPiece;
    bytes.resize(capacity);
    std::size_t used = 0;
    for (;;) {
        const std::size_t want = std::min(capacity - used, 64 * kPiece);
        std::size_t got = 0;
        if (want == 0) {
            bytes.resize(used); // it goes on growing: this much is read
            return true;
        }
        if (!ReadPiece(file, &bytes[used], want, got))
            return false;
        used += got;
        if (got == 0 ||
            (onProgress && !onProgress(std::string_view(bytes.data(), used), file.SizeHint()))) {
            bytes.resize(used);
            return got == 0;
        }
    }
}

// A file that told no size (one under /proc, say) is read to its end, or
// until it passes `maxBytes`. Its buffer grows by reallocation, which for
// large blocks moves the pages instead of copying them, so that it takes
// memory once, never twice, however large it gets before it is refused.
bool ReadUnknownSize(fsys::File& file, std::string& bytes, std::uint64_t maxBytes,
                     const ReadProgress& onProgress)
{
    // Room for the limit and one piece beyond, to see that it is passed:
    // whole pieces, as some files take reads of whole units only (eight
    // bytes for /proc/self/pagemap).
    const std::uint64_t mostRoom = (maxBytes / kPiece + 2) * kPiece;
    std::unique_ptr<char, decltype(&std::free)> buffer(nullptr, &std::free);
    std::size_t capacity = 0;
    std::size_t used = 0;
    for (;;) {
        if (capacity - used < kPiece) {
            const std::uint64_t grown = std::min<std::uint64_t>(
                std::max<std::uint64_t>(std::uint64_t{capacity} * 2, 64 * kPiece), mostRoom);
            char* larger = static_cast<char*>(std::realloc(buffer.get(), grown));
            if (!larger)
                throw std::bad_alloc();
            buffer.release();
            buffer.reset(larger);
            capacity = static_cast<std::size_t>(grown);
        }
        const std::size_t want = std::min(capacity - used, 64 * kPiece);
        std::size_t got = 0;
        if (!ReadPiece(file, buffer.get() + used, want, got))
            return false;
        used += got;
        if (used > maxBytes) {
            LogTooLarge(file.Path(), used, maxBytes);
            return false;
        }
        if (got == 0)
            break;
        if (onProgress && !onProgress(std::string_view(buffer.get(), used), 0))
            return false;
    }
    bytes.assign(buffer.get(), used);
    return true;
}

} // namespace

namespace {

// Opens the input file at `path`, only if it is a file, and the file that
// was looked at; false with the reason logged.
bool OpenInput(const wxString& path, fsys::File& file)
{
    if (path.empty()) {
        // A file dialog gives no path for a name it cannot convert.
        wxLogError(_("Cannot read the chosen file: the file name cannot be read in this system's "
                     "encoding."));
        return false;
    }
    // Only what may be read is opened: opening a named pipe tells a writer
    // waiting at its other end to go on, and opening some devices does
    // things of its own.
    fsys::Status status;
    fsys::Failure failure;
    if (!fsys::StatusOf(path, status, failure)) {
        wxLogError(_("Cannot read \"%s\": %s"), path, failure.reason);
        return false;
    }
    if (status.kind != fsys::Kind::Regular) {
        wxLogError(_("Cannot read \"%s\": %s."), path, NotAFile(status.kind));
        return false;
    }
    if (!file.OpenForReading(path, failure)) {
        wxLogError(_("Cannot read \"%s\": %s"), path, failure.reason);
        return false;
    }
    if (!file.IsSameFileAs(status)) {
        wxLogError(_("Cannot read \"%s\": it was replaced by something else while it was opened."),
                   path);
        return false;
    }
    return true;
}

} // namespace

bool ReadFileBytes(const wxString& path, std::string& bytes, std::uint64_t maxBytes,
                   const ReadProgress& onProgress)
{
    bytes.clear();
    fsys::File file;
    if (!OpenInput(path, file))
        return false;
    if (file.SizeHint() > maxBytes) {
        LogTooLarge(path, file.SizeHint(), maxBytes);
        return false;
    }

    try {
        const bool read = file.SizeHint() > 0 ? ReadKnownSize(file, bytes, onProgress)
                                              : ReadUnknownSize(file, bytes, maxBytes, onProgress);
        if (read) {
            if (file.SizeHint() > 0 && bytes.size() != file.SizeHint()) {
                wxLogWarning(_("\"%s\" changed size while it was read: it had %s bytes when it "
                               "was opened, and %s were read. What is shown is what was read."),
                             path, Count(file.SizeHint()), Count(bytes.size()));
            }
            return true;
        }
    } catch (const std::bad_alloc&) {
        wxLogError(_("Cannot read \"%s\": there is not enough memory to load it."), path);
    } catch (const std::length_error&) {
        wxLogError(_("Cannot read \"%s\": there is not enough memory to load it."), path);
    }
    bytes.clear();
    bytes.shrink_to_fit();
    return false;
}

FileInPieces::FileInPieces() = default;

FileInPieces::~FileInPieces() = default;

bool FileInPieces::Open(const wxString& path)
{
    m_file = std::make_unique<fsys::File>();
    m_done = 0;
    if (OpenInput(path, *m_file))
        return true;
    m_file.reset();
    return false;
}

bool FileInPieces::OpenAfter(const wxString& path, std::uint64_t offset)
{
    if (!Open(path))
        return false;
    fsys::Failure failure;
    if (m_file->SeekTo(offset, failure)) {
        m_done = offset;
        return true;
    }
    wxLogError(_("Cannot read \"%s\": %s"), path, failure.reason);
    m_file.reset();
    return false;
}

bool FileInPieces::Read(char* buffer, std::size_t size, std::size_t& got)
{
    got = 0;
    if (!m_file || !ReadPiece(*m_file, buffer, size, got))
        return false;
    m_done += got;
    return true;
}

std::uint64_t FileInPieces::SizeHint() const
{
    return m_file ? m_file->SizeHint() : 0;
}

} // namespace quorlan
