/*
 * Turns file bytes into display characters and control text back into bytes, then rewrites such
 * bytes as lines ending in CR LF. ResultFileBytes does this in one go with its own
 * ResultFileWriter; a caller with pieces passes them to Add in order and calls End once after the
 * last. The writer keeps its state between calls, so a CR LF split across two pieces still ends
 * one line.
 */
#include "io/ByteText.h"

#include "text/Numbers.h"

namespace quorlan {

void AppendDisplayChars(std::wstring& out, std::string_view bytes)
{
    std::size_t i = out.size();
    out.resize(i + bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out[i++] = byte == 0 ? static_cast<wchar_t>(kNulSymbol) : static_cast<wchar_t>(byte);
    }
}

std::string TextToBytes(const wxString& text, std::size_t* replaced)
{
    std::string bytes;
    bytes.reserve(text.length());
    std::size_t count = 0;
    bool pairStarted = false;
    for (const wxUniChar c : text) {
        const wxUniChar::value_type code = c.GetValue();
        // Where the toolkit's strings are UTF-16 (Windows), a character
        // beyond U+FFFF comes as two surrogates: it is still one character.
        const bool low = code >= 0xDC00 && code <= 0xDFFF;
        if (pairStarted && low) {
            pairStarted = false;
            continue;
        }
        // The first surrogate gives the '?' and the count, and the second is skipped: D83D DE00
        // becomes one '?'. A low surrogate on its own gets its own.
        pairStarted = code >= 0xD800 && code <= 0xDBFF;
        if (code <= 0xFF) {
            bytes.push_back(static_cast<char>(code));
        } else {
            bytes.push_back('?');
            ++count;
        }
    }
    if (replaced)
        *replaced += count;
    return bytes;
}

std::string ResultFileBytes(const wxString& text, std::size_t* replaced)
{
    const std::string bytes = TextToBytes(text, replaced);
    std::string file;
    file.reserve(bytes.size() + bytes.size() / 4 + 2);
    ResultFileWriter writer;
    writer.Add(bytes, file);
    writer.End(file);
    return file;
}

void ResultFileWriter::Add(std::string_view bytes, std::string& file)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            m_afterCr = false;
            m_lineHasText = true;
            continue;
        }
        file.append(bytes, start, i - start);
        start = i + 1;
        // In "a\r\nb" the CR ends the line; the LF is dropped, as start has already moved past it.
        if (!(c == '\n' && m_afterCr))
            EndLine(file);
        m_afterCr = c == '\r';
    }
    // Text after the last break stays open, for the next Add or End to finish.
    file.append(bytes, start, std::string_view::npos);
}

void ResultFileWriter::End(std::string& file)
{
    // Runs even when no text is pending: "a\n" becomes "a\r\n\r\n", two lines, one with text.
    EndLine(file);
    m_afterCr = false;
}

void ResultFileWriter::EndLine(std::string& file)
{
    file.append("\r\n");
    ++m_lines;
    m_withText += m_lineHasText ? 1 : 0;
    m_lineHasText = false;
}

std::int32_t ParseNumber(const wxString& text)
{
    // Characters beyond one byte are never white space, sign or digit, and '?'
    // is none of those either, so the lossy conversion keeps the rule exact.
    return ParseNumber(std::string_view(TextToBytes(text)));
}

} // namespace quorlan
