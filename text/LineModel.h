// How a file's bytes become lines: a line ends at LF, CR LF or a lone CR;
// the terminator is not part of the line; a last line without terminator
// still counts, and a final terminator adds no empty line. Bytes are taken
// as they are: a byte-order mark stays in the first line, NUL is an ordinary
// character.
#pragma once

#include <string_view>
#include <vector>

namespace quorlan {

class LineCursor
{
public:
    explicit LineCursor(std::string_view bytes) noexcept : m_bytes(bytes) {}

    // Sets `line` to the next line and returns true, or returns false at the
    // end. The views point into the bytes given to the constructor.
    bool Next(std::string_view& line) noexcept;

    // How many bytes have been read: the end of the last line and its
    // terminator.
    std::size_t Position() const noexcept { return m_pos; }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
    // Where the next LF lies (or the end), remembered between lines so that a
    // file with CR line ends alone is not searched to its end for every line.
    std::size_t m_nextLf = 0;
    bool m_lfKnown = false;
};

// All lines at once; convenient where the file is small.
std::vector<std::string_view> SplitLines(std::string_view bytes);

} // namespace quorlan
