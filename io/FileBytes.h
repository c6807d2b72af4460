// Reading a whole input file as it is, byte for byte.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <wx/string.h>

namespace quorlan {

namespace fsys {
class File;
}

// The largest input there is any point in reading: the text areas hold at
// most 2^31 - 1 characters, and even a file of nothing but CR LF makes one
// character of every two bytes.
inline constexpr std::uint64_t kMaxInputBytes = std::uint64_t{1} << 32;

// Hears, now and then, what is read so far and the size the file had when it
// was opened (0 where it told none). Returning false stops the reading, as a
// failure whose reason the listener has logged.
using ReadProgress = std::function<bool(std::string_view read, std::uint64_t size)>;

// Reads the file at `path` into `bytes`. Only a file is read: a folder, a
// named pipe, a device or a socket is refused without being opened, and a
// file larger than `maxBytes` before anything of it is read, or as soon as
// reading passes `maxBytes` where the size was not known. Memory is never
// taken for more than `maxBytes` and one piece of reading.
// On failure the reason is logged, `bytes` is empty and the result false. A
// file that changes size while it is read is read as far as it goes, with a
// warning naming it.
bool ReadFileBytes(const wxString& path, std::string& bytes,
                   std::uint64_t maxBytes = kMaxInputBytes, const ReadProgress& onProgress = {});

// An input file read a piece at a time, for work that goes on between
// events (a log read into the map): the whole file is never in memory.
// Only a file is opened, as ReadFileBytes opens it.
class FileInPieces
{
public:
    FileInPieces();
    ~FileInPieces();
    FileInPieces(const FileInPieces&) = delete;
    FileInPieces& operator=(const FileInPieces&) = delete;

    // Opens `path`; false, with the reason logged, where ReadFileBytes would
    // refuse it.
    bool Open(const wxString& path);
    // Opens `path` to read what lies after its first `offset` bytes (the
    // rest of a file that grew since they were read): false, with the
    // reason logged, where Open() would be, or going there fails.
    bool OpenAfter(const wxString& path, std::uint64_t offset);
    // Reads the next bytes, at most `size`, into `buffer`: how many in
    // `got`, 0 at the end. False, with the reason logged, where reading
    // fails.
    bool Read(char* buffer, std::size_t size, std::size_t& got);
    // The size the file had when it was opened (0 where it told none), and
    // how much of it is read.
    std::uint64_t SizeHint() const;
    std::uint64_t Done() const { return m_done; }

private:
    std::unique_ptr<fsys::File> m_file;
    std::uint64_t m_done = 0;
};

} // namespace quorlan
