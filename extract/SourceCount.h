// How much the Source area will hold of a file: its characters (line breaks
// and rulers included) and its lines, counted as the file's bytes come in,
// so that a file the area cannot hold is refused before it is read whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorlan {

// Lines longer than this are shown up to here, then a mark saying so.
inline constexpr std::size_t kShownLineLimit = 10000;
// The most characters that mark can take.
inline constexpr std::size_t kShortenedMarkCharsAtMost = 160;

class SourceCount
{
public:
    // `rulers`: the Fixed row's two ruler lines after every tenth line.
    explicit SourceCount(bool rulers) : m_rulers(rulers) {}

    // Counts the lines that `bytes`, everything read so far, holds whole;
    // once `complete`, the rest as well. Each call passes the bytes of the
    // call before it and more.
    void Feed(std::string_view bytes, bool complete);

    // The characters and lines counted so far. The characters are exact but
    // for shortened lines' marks, which count as many as they take at most.
    std::uint64_t Chars() const;
    std::uint64_t Lines() const;

private:
    std::uint64_t RulerBlocks() const;

    bool m_rulers;
    // The bytes counted, and those known to hold no line end beyond them.
    std::size_t m_counted = 0;
    std::size_t m_searched = 0;
    std::uint64_t m_fileLines = 0;
    std::uint64_t m_chars = 0;
};

} // namespace quorlan
