// What one extraction run does to the two text areas: both are cleared
// (Source first), then only appended to, one append per piece of text. The
// areas are frozen for the run so that the window is not repainted at each
// append, and the busy cursor shows until the run ends.
#pragma once

#include <string_view>

#include <wx/textctrl.h>
#include <wx/utils.h>

class ExtractionRun
{
public:
    ExtractionRun(wxTextCtrl* source, wxTextCtrl* result);
    ~ExtractionRun();

    ExtractionRun(const ExtractionRun&) = delete;
    ExtractionRun& operator=(const ExtractionRun&) = delete;

    // One line of the file, as prepared, and its line break.
    void AppendSourceLine(std::string_view line);
    // One hit and its line break.
    void AppendHit(std::string_view hit);

private:
    wxBusyCursor m_busy;
    wxTextCtrl* m_source;
    wxTextCtrl* m_result;
};
