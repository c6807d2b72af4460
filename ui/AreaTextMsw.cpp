#include "ui/AreaText.h"

#include <windows.h>

#include <algorithm>

#include "io/ByteText.h"

struct AreaTextReader::Source
{
    HWND control = nullptr;
    std::size_t at = 0;
    std::size_t total = 0;
};

AreaTextReader::AreaTextReader(wxTextCtrl* area) : m_source(std::make_unique<Source>())
{
    m_source->control = static_cast<HWND>(area->GetHandle());
    m_source->total = static_cast<std::size_t>(::GetWindowTextLengthW(m_source->control));
}

AreaTextReader::~AreaTextReader() = default;

bool AreaTextReader::Next(std::size_t chars, std::string& bytes, std::size_t* replaced)
{
    Source& source = *m_source;
    if (source.at >= source.total)
        return false;
    // A multi-line edit control lends its own text memory (EM_GETHANDLE):
    // each piece is read where it lies, never the whole text copied at once.
    const auto memory =
        reinterpret_cast<HLOCAL>(::SendMessageW(source.control, EM_GETHANDLE, 0, 0));
    const auto* text = memory ? static_cast<const wchar_t*>(::LocalLock(memory)) : nullptr;
    if (!text)
        return false;
    std::size_t count = std::min(chars, source.total - source.at);
    // A character beyond U+FFFF is two units here: never cut between them.
    const wchar_t last = text[source.at + count - 1];
    if (last >= 0xD800 && last <= 0xDBFF && source.at + count < source.total)
        ++count;
    bytes += quorlan::TextToBytes(wxString(text + source.at, count), replaced);
    ::LocalUnlock(memory);
    source.at += count;
    return true;
}
