// Reading a text area's whole text a piece at a time, for work that must not
// hold the window: GTK takes a tenth of a second to hand over 7 MB in one
// piece, in which time the window answers nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <wx/textctrl.h>

#include "io/ByteText.h"
#include "io/SafeSave.h"

class AreaTextReader
{
public:
    explicit AreaTextReader(wxTextCtrl* area);
    ~AreaTextReader();
    AreaTextReader(const AreaTextReader&) = delete;
    AreaTextReader& operator=(const AreaTextReader&) = delete;

    // Appends the next `chars` characters of the text, as one byte each
    // (quorlan::TextToBytes: '?' for any beyond U+00FF, counted in
    // `replaced` if given), to `bytes`; false once the whole text is read.
    // The area must not change meanwhile: the caller starts again when it
    // does.
    bool Next(std::size_t chars, std::string& bytes, std::size_t* replaced = nullptr);

private:
    struct Source;
    std::unique_ptr<Source> m_source;
};

// What saving writes for an area's text (quorlan::ResultFileBytes), made a
// piece at a time as the text is read, so that saving a long list takes
// memory for a piece of it, not for the list.
class AreaResultFile : public quorlan::SaveContent
{
public:
    explicit AreaResultFile(wxTextCtrl* area) : m_area(area) {}

    void Rewind() override;
    bool Next(std::string_view& piece) override;

    // How many characters beyond one byte the last pass through the text
    // wrote as '?', and how many of the lines it wrote hold text.
    std::size_t Replaced() const { return m_replaced; }
    std::uint64_t LinesWithText() const { return m_writer.LinesWithText(); }

private:
    wxTextCtrl* m_area;
    std::unique_ptr<AreaTextReader> m_reader;
    quorlan::ResultFileWriter m_writer;
    std::string m_bytes;
    std::string m_piece;
    bool m_ended = false;
    std::size_t m_replaced = 0;
};
