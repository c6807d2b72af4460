#include "extract/SourceCount.h"

#include <algorithm>

#include "extract/Locator.h"
#include "text/LineModel.h"

namespace quorlan {
namespace {

// Where the last LF or CR of `bytes` at or after `from` lies.
std::size_t LastLineEnd(std::string_view bytes, std::size_t from)
{
    for (std::size_t i = bytes.size(); i > from; --i) {
        if (bytes[i - 1] == '\n' || bytes[i - 1] == '\r')
            return i - 1;
    }
    return std::string_view::npos;
}

} // namespace

void SourceCount::Feed(std::string_view bytes, bool complete)
{
    std::size_t end = bytes.size();
    if (!complete) {
        // Up to the last line end that is certain: a CR at the very end may
        // yet be the first half of CR LF. What was searched is not searched
        // again, so that one long line read in many pieces costs one pass.
        const std::size_t from = std::max(m_counted, m_searched);
        std::size_t last = LastLineEnd(bytes, from);
        if (last != std::string_view::npos && last + 1 == bytes.size() && bytes[last] == '\r')
            last = LastLineEnd(bytes.substr(0, last), from);
        m_searched = bytes.empty() ? 0 : bytes.size() - 1;
        if (last == std::string_view::npos)
            return;
        end = last + 1;
    }
    LineCursor cursor(bytes.substr(m_counted, end - m_counted));
    for (std::string_view line; cursor.Next(line); ++m_fileLines) {
        m_chars += std::min(line.size(), kShownLineLimit) + 1;
        if (line.size() > kShownLineLimit)
            m_chars += kShortenedMarkCharsAtMost;
    }
    m_counted = end;
}

std::uint64_t SourceCount::RulerBlocks() const
{
    return m_rulers ? (m_fileLines + 9) / 10 : 0;
}

std::uint64_t SourceCount::Chars() const
{
    return m_chars + 2 * RulerBlocks() * (kUnitsRuler.size() + 1);
}

std::uint64_t SourceCount::Lines() const
{
    return m_fileLines + 2 * RulerBlocks();
}

} // namespace quorlan
