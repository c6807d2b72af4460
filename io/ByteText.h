// Between file bytes and the toolkit's text: one byte is one character, byte
// b being the character U+00bb, so nothing is decoded and every byte keeps
// its column. The one exception is for display: a text control cannot hold a
// NUL character (the toolkit drops the whole insertion), so NUL is shown as
// the visible symbol U+2400 in its place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <wx/string.h>

namespace quorlan {

inline constexpr wxUniChar::value_type kNulSymbol = 0x2400;

// Appends to `out` each byte b as the character U+00bb, NUL as kNulSymbol.
void AppendDisplayChars(std::wstring& out, std::string_view bytes);

// Each character up to U+00FF becomes one byte; any other character cannot
// be written as one byte and becomes '?'. `replaced`, if given, is increased
// by the number of such characters.
std::string TextToBytes(const wxString& text, std::size_t* replaced = nullptr);

// What saving writes for a text area's text: each line the area holds, as
// its bytes (TextToBytes), followed by CR LF. Lines end at LF, CR LF or a
// lone CR, and text that ends with a line break has one more, empty, line
// after it, as a text control counts them; empty text is one empty line.
// The lines held are counted, not the lines shown: a line wrapped over
// several rows on screen is one line.
std::string ResultFileBytes(const wxString& text, std::size_t* replaced = nullptr);

// The same made a piece at a time, from the text's bytes (TextToBytes) as
// they come, so that a long text needs no second copy of itself.
class ResultFileWriter
{
public:
    // Appends to `file` what the next `bytes` of the text make.
    void Add(std::string_view bytes, std::string& file);
    // Appends what ends the file: the last line's CR LF.
    void End(std::string& file);
    // How many lines (records) the file has so far.
    std::uint64_t Lines() const { return m_lines; }
    // How many of them hold text: the locators of a run, without the empty
    // line after the last one.
    std::uint64_t LinesWithText() const { return m_withText; }

private:
    void EndLine(std::string& file);

    // A CR was the last byte given: an LF right after it ends no line.
    bool m_afterCr = false;
    bool m_lineHasText = false;
    std::uint64_t m_lines = 0;
    std::uint64_t m_withText = 0;
};

// The number rule on a control's text.
std::int32_t ParseNumber(const wxString& text);

} // namespace quorlan
