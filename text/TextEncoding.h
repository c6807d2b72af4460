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

// Whether a file without a byte-order mark looks like UTF-16 all the same:
// every second byte NUL, and not every byte.
bool LooksLikeUtf16(std::string_view bytes);

} // namespace quorlan
