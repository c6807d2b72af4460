/*
 * Recognises UTF-16 by its byte-order mark or by its pattern of NUL bytes, and reduces it to one
 * byte per character. Utf16Decoder carries a cut unit and a pending high surrogate from one Decode
 * call to the next; Finish must follow the last piece to account for an odd byte.
 * Utf16ToBytesInPlace runs both over a whole string.
 */
#include "text/TextEncoding.h"

#include <algorithm>

namespace quorlan {

TextEncoding EncodingOf(std::string_view bytes)
{
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        return TextEncoding::Utf16LittleEndian;
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF')
        return TextEncoding::Utf16BigEndian;
    return TextEncoding::Bytes;
}

std::size_t Utf16Decoder::Decode(const char* in, std::size_t size, char* out)
{
    std::size_t written = 0;
    std::size_t i = 0;
    const auto take = [&](unsigned char first, unsigned char second) {
        const int unit = m_bigEndian ? (first << 8) | second : (second << 8) | first;
        // A high surrogate followed by a low one is one character, made '?'
        // with the high one.
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // Worked out before m_afterHigh is overwritten, as it needs the state left by the previous
        // unit, perhaps from an earlier piece.
        const bool pairEnds = m_afterHigh && low;
        m_afterHigh = unit >= 0xD800 && unit <= 0xDBFF;
        if (pairEnds)
            return;
        if (unit <= 0xFF) {
            out[written++] = static_cast<char>(unit);
        } else {
            out[written++] = '?';
            ++m_replaced;
        }
    };
    // An empty piece leaves the kept byte waiting. Otherwise in[0] completes the unit, and pairing
    // goes on from offset 1.
    if (m_halfUnit && size > 0) {
        m_halfUnit = false;
        take(m_firstByte, static_cast<unsigned char>(in[0]));
        i = 1;
    }
    // Each character is written where its first unit's bytes were read, or
    // before: two bytes or more become one.
    for (; i + 1 < size; i += 2)
        take(static_cast<unsigned char>(in[i]), static_cast<unsigned char>(in[i + 1]));
    if (i < size) {
        m_halfUnit = true;
        m_firstByte = static_cast<unsigned char>(in[i]);
    }
    return written;
}

std::size_t Utf16Decoder::Finish(char* out)
{
    if (!m_halfUnit)
        return 0;
    // Half a unit at the end.
    m_halfUnit = false;
    out[0] = '?';
    ++m_replaced;
    return 1;
}

void Utf16ToBytesInPlace(std::string& bytes, TextEncoding encoding, std::size_t* replaced)
{
    Utf16Decoder decoder(encoding);
    // Skips the mark without checking it, so the caller must have established that there is one;
    // the minimum keeps a shorter string within bounds.
    const std::size_t mark = std::min<std::size_t>(2, bytes.size());
    std::size_t length = decoder.Decode(bytes.data() + mark, bytes.size() - mark, bytes.data());
    // The skipped mark leaves room for this last character: FF FE 41 00 4A decodes to "A", then
    // the odd 4A adds '?', giving length 2.
    length += decoder.Finish(bytes.data() + length);
    bytes.resize(length);
    if (replaced)
        *replaced += decoder.Replaced();
}

bool LooksLikeUtf16(std::string_view bytes)
{
    if (bytes.size() < 2)
        return false;
    // Low byte first (NUL at every odd offset) or high byte first (at every
    // even one).
    for (const std::size_t nul : {std::size_t{1}, std::size_t{0}}) {
        bool allNul = true;
        bool anyText = false;
        for (std::size_t i = 0; i < bytes.size() && allNul; ++i) {
            if (i % 2 == nul)
                allNul = bytes[i] == '\0';
            else
                anyText = anyText || bytes[i] != '\0';
        }
        // Requiring some text keeps a run of nothing but NULs from passing. "A", NUL, "B", NUL
        // passes in the first round.
        if (allNul && anyText)
            return true;
    }
    return false;
}

std::string BytesAsUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // The top two bits go into the lead byte and the low six into the next: E9 becomes C3
            // A9.
            text += static_cast<char>(0xC0 | byte >> 6);
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

} // namespace quorlan
