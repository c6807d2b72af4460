#include "text/LineModel.h"

#include <cstring>

namespace quorlan {
namespace {

// memchr is far faster than a byte loop on long lines.
std::size_t Find(std::string_view bytes, std::size_t from, std::size_t to, char c) noexcept
{
    const char* begin = bytes.data() + from;
    const auto* hit = static_cast<const char*>(std::memchr(begin, c, to - from));
    return hit ? from + static_cast<std::size_t>(hit - begin) : to;
}

} // namespace

bool LineCursor::Next(std::string_view& line) noexcept
{
    const std::size_t size = m_bytes.size();
    if (m_pos >= size)
        return false;

    if (!m_lfKnown || m_nextLf < m_pos) {
        m_nextLf = Find(m_bytes, m_pos, size, '\n');
        m_lfKnown = true;
    }
    const std::size_t end = Find(m_bytes, m_pos, m_nextLf, '\r');

    line = m_bytes.substr(m_pos, end - m_pos);
    m_pos = end;
    if (m_pos < size) {
        // CR LF is one terminator; a lone CR or LF is one too.
        const bool crLf = m_bytes[m_pos] == '\r' && m_pos + 1 < size && m_bytes[m_pos + 1] == '\n';
        m_pos += crLf ? 2 : 1;
    }
    return true;
}

std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    LineCursor cursor(bytes);
    for (std::string_view line; cursor.Next(line);)
        lines.push_back(line);
    return lines;
}

} // namespace quorlan
