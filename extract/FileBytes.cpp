#include "extract/FileBytes.h"

#include <algorithm>

#include <wx/file.h>

namespace quorlan {

bool ReadFileBytes(const wxString& path, std::string& bytes)
{
    bytes.clear();
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;

    // The length is only a hint: files under /proc report 0, and a file may
    // grow while it is read. Read until the end whatever it said.
    // Room for one chunk beyond the hint lets the final read that finds the
    // end happen without growing (and so doubling) the buffer.
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    const wxFileOffset hint = file.Length();
    if (hint > 0)
        bytes.reserve(static_cast<std::size_t>(hint) + kChunk);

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

} // namespace quorlan
