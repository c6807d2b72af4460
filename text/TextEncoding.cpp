#include "text/TextEncoding.h"

namespace quorlan {

TextEncoding EncodingOf(std::string_view bytes)
{
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        return TextEncoding::Utf16LittleEndian;
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF')
        return TextEncoding::Utf16BigEndian;
    return TextEncoding::Bytes;
}

void Utf16ToBytesInPlace(std::string& bytes, TextEncoding encoding, std::size_t* replaced)
{
    const bool bigEndian = encoding == TextEncoding::Utf16BigEndian;
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    // Each character is written where its first unit's bytes were read, or
    // before: two bytes or more become one.
    std::size_t out = 0;
    std::size_t count = 0;
    std::size_t i = 2; // after the byte-order mark
    for (; i + 1 < bytes.size(); i += 2) {
        const int unit = unitAt(i);
        if (unit <= 0xFF) {
            bytes[out++] = static_cast<char>(unit);
            continue;
        }
        // A high surrogate followed by a low one is one character.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const int next = unitAt(i + 2);
            if (next >= 0xDC00 && next <= 0xDFFF)
                i += 2;
        }
        bytes[out++] = '?';
        ++count;
    }
    if (i < bytes.size()) { // half a unit at the end
        bytes[out++] = '?';
        ++count;
    }
    bytes.resize(out);
    if (replaced)
        *replaced += count;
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
        if (allNul && anyText)
            return true;
    }
    return false;
}

} // namespace quorlan
