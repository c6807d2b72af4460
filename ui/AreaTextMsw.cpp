#include "ui/AreaText.h"

#include <algorithm>

#include "extract/ByteText.h"

struct AreaTextReader::Source
{
    // The edit control hands its text over in one copy of its memory, which
    // takes little time: the pieces come from that copy.
    wxString copy;
    std::size_t at = 0;
};

AreaTextReader::AreaTextReader(wxTextCtrl* area) : m_source(std::make_unique<Source>())
{
    m_source->copy = area->GetValue();
}

AreaTextReader::~AreaTextReader() = default;

bool AreaTextReader::Next(std::size_t chars, std::string& bytes)
{
    Source& source = *m_source;
    if (source.at >= source.copy.length())
        return false;
    std::size_t count = std::min(chars, source.copy.length() - source.at);
    // A character beyond U+FFFF is two units here: never cut between them.
    const wxUniChar::value_type last = source.copy[source.at + count - 1].GetValue();
    if (last >= 0xD800 && last <= 0xDBFF && source.at + count < source.copy.length())
        ++count;
    bytes += quorlan::TextToBytes(source.copy.Mid(source.at, count));
    source.at += count;
    return true;
}
