#include "extract/FileBytes.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>

#include <wx/file.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace quorlan {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;

bool ReadToEnd(wxFile& file, std::string& bytes)
{
    for (;;) {
        const std::size_t used = bytes.size();
        const std::size_t want = std::max(kChunk, bytes.capacity() - used);
        bytes.resize(used + want);
        const ssize_t got = file.Read(&bytes[used], want);
        if (got == wxInvalidOffset) {
            bytes.clear(); // the file layer has logged why
            return false;
        }
        bytes.resize(used + static_cast<std::size_t>(got));
        if (got == 0)
            return true;
    }
}

} // namespace

bool ReadFileBytes(const wxString& path, std::string& bytes)
{
    bytes.clear();
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;

    // The size is only a hint: files under /proc say 0, and a file may grow
    // while it is read; the reading goes on to the end whatever it said.
    // Room for one chunk beyond it lets the last read, which finds the end,
    // do so without growing (and so doubling) the buffer. Asked of the file
    // system directly: the file layer's own length query logs an error for
    // files that cannot seek, though they read fine.
    struct stat info{};
    const bool sized = ::fstat(file.fd(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    try {
        if (sized)
            bytes.reserve(static_cast<std::size_t>(info.st_size) + kChunk);
        return ReadToEnd(file, bytes);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        bytes.shrink_to_fit();
        wxLogError(_("\"%s\" is too large to be loaded into memory."), path);
        return false;
    }
}

} // namespace quorlan
