// Reading a text area's whole text a piece at a time, for work that must not
// hold the window: GTK takes a tenth of a second to hand over 7 MB in one
// piece, in which time the window answers nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <wx/textctrl.h>

class AreaTextReader
{
public:
    explicit AreaTextReader(wxTextCtrl* area);
    ~AreaTextReader();
    AreaTextReader(const AreaTextReader&) = delete;
    AreaTextReader& operator=(const AreaTextReader&) = delete;

    // Appends the next `chars` characters of the text, as one byte each
    // (quorlan::TextToBytes: '?' for any beyond U+00FF), to `bytes`; false
    // once the whole text is read. The area must not change meanwhile: the
    // caller starts again when it does.
    bool Next(std::size_t chars, std::string& bytes);

private:
    struct Source;
    std::unique_ptr<Source> m_source;
};
