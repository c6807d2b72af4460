// A log's file as the map's loading reads it, a piece at a time: from its
// start, or from where an earlier reading stopped (the rest of a file its
// logger wrote more to); and which file a path names, so that one put in
// its place is told.
#pragma once

#include <cstdint>

#include <wx/string.h>

#include "io/FileBytes.h"
#include "io/FileSystem.h"
#include "map/LogLoading.h"

// Which file `path` names now, as the system knows it once it is open: its
// kind Missing where it cannot be opened.
inline quorlan::fsys::Status IdentityOfFile(const wxString& path)
{
    quorlan::fsys::File file;
    quorlan::fsys::Failure failure;
    if (quorlan::fsys::KindOf(path) != quorlan::fsys::Kind::Regular ||
        !file.OpenForReading(path, failure))
        return quorlan::fsys::Status();
    return file.Identity();
}

class LogFileSource : public quorlan::LogSource
{
public:
    // False, with the reason logged, where the file cannot be read there.
    bool Open(const wxString& path, std::uint64_t after = 0)
    {
        return after == 0 ? m_file.Open(path) : m_file.OpenAfter(path, after);
    }

    bool Read(char* into, std::size_t size, std::size_t& got) override
    {
        return m_file.Read(into, size, got);
    }
    std::uint64_t Size() const override { return m_file.SizeHint(); }
    std::uint64_t Done() const override { return m_file.Done(); }

private:
    quorlan::FileInPieces m_file;
};
