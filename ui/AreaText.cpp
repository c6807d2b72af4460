/*
 * Turns an area's text into file bytes piece by piece, reading into one buffer and converting into
 * another.
 */
#include "ui/AreaText.h"

namespace {

// How much of the text makes one piece of the file.
constexpr std::size_t kCharsPerPiece = std::size_t{1} << 18;

} // namespace

void AreaResultFile::Rewind()
{
    m_reader = std::make_unique<AreaTextReader>(m_area);
    m_writer = quorlan::ResultFileWriter();
    m_ended = false;
    m_replaced = 0;
}

bool AreaResultFile::Next(std::string_view& piece)
{
    if (m_ended)
        return false;
    if (!m_reader)
        Rewind();
    m_bytes.clear();
    m_piece.clear();
    if (m_reader->Next(kCharsPerPiece, m_bytes, &m_replaced)) {
        m_writer.Add(m_bytes, m_piece);
    } else {
        // The closing piece still returns true; only the next call returns false.
        m_writer.End(m_piece);
        m_ended = true;
    }
    // The view points into m_piece, so the next call invalidates it.
    piece = m_piece;
    return true;
}
