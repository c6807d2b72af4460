// Files written as UTF-16 (what Windows calls "Unicode": Notepad's choice of
// that name, and PowerShell 5's ">"), read as the one-byte text everything
// else is read as. Every other file is taken byte for byte, a UTF-8
// byte-order mark included.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorlan {

enum class TextEncoding
{
    // Bytes as they are.
    Bytes,
    // UTF-16 with its byte-order mark, low byte first (FF FE) or high byte
    // first (FE FF).
    Utf16LittleEndian,
    Utf16BigEndian
};

// What a file's first bytes say it is.
TextEncoding EncodingOf(std::string_view bytes);

// Turns the bytes of a UTF-16 file into its text, its byte-order mark left
// out, as one byte per character: a character up to U+00FF is that byte, any
// other becomes '?' (a pair of surrogates is one character; an odd last byte
// is one too). In place: a file as large as memory allows takes no second
// copy of itself. `replaced`, if given, is increased by the number of '?'
// so made.
void Utf16ToBytesInPlace(std::string& bytes, TextEncoding encoding,
                         std::size_t* replaced = nullptr);

// The same as the bytes come, a piece at a time: a unit or a pair of
// surrogates that a piece cuts in two is finished with the next.
class Utf16Decoder
{
public:
    explicit Utf16Decoder(TextEncoding encoding)
        : m_bigEndian(encoding == TextEncoding::Utf16BigEndian)
    {}

    // Turns `size` bytes of the file after its byte-order mark at `in` into
    // text at `out`, which may be `in` itself (the text is never longer);
    // returns its length.
    std::size_t Decode(const char* in, std::size_t size, char* out);
    // The end of the file: what is left of it, at most one character.
    std::size_t Finish(char* out);
    // How many characters became '?'.
    std::size_t Replaced() const { return m_replaced; }

private:
    bool m_bigEndian;
    // The first byte of a unit that a piece cut.
    bool m_halfUnit = false;
    unsigned char m_firstByte = 0;
    // The last unit was a high surrogate: a low one next is part of it.
    bool m_afterHigh = false;
    std::size_t m_replaced = 0;
};

// Whether a file without a byte-order mark looks like UTF-16 all the same:
// every second byte NUL, and not every byte.
bool LooksLikeUtf16(std::string_view bytes);

// One-byte text as UTF-8, for a screen that shows it: each byte b is the
// character U+00bb, as the program reads every file.
std::string BytesAsUtf8(std::string_view bytes);

} // namespace quorlan
