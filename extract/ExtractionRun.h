// What one extraction run does to the two text areas: both are cleared
// (Source first), then only appended to, in file order. The areas are frozen
// for the run, and the busy cursor shows until it ends.
//
// Appended text is gathered and handed to the toolkit in large pieces: each
// call into a text area costs several microseconds whatever its size, which
// for a file of millions of short lines would be most of the run. The areas
// end up holding exactly the same text as with one call per line.
//
// A line too long for the toolkit to lay out in reasonable time (a file with
// no line breaks, say) is shown shortened, with a visible mark saying so;
// locators are still looked for in all of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <wx/textctrl.h>
#include <wx/utils.h>

class ExtractionRun
{
public:
    // Lines longer than this are shown up to here, then the mark.
    static constexpr std::size_t kShownLineLimit = 10000;

    ExtractionRun(wxTextCtrl* source, wxTextCtrl* result);
    ~ExtractionRun();

    ExtractionRun(const ExtractionRun&) = delete;
    ExtractionRun& operator=(const ExtractionRun&) = delete;

    // One line of the file, as prepared, and its line break.
    void AppendSourceLine(std::string_view line);
    // One hit and its line break.
    void AppendHit(std::string_view hit);

    // The mark shown after the first kShownLineLimit characters of a line of
    // `length` characters.
    static wxString ShortenedLineMark(std::size_t length);

private:
    // Text on its way into one area.
    class Pending
    {
    public:
        explicit Pending(wxTextCtrl* area) : m_area(area) {}
        void Append(std::string_view bytes);
        void Append(const wxString& text);
        void EndLine();
        void Flush();

    private:
        void FlushIfFull();

        wxTextCtrl* m_area;
        std::wstring m_text;
    };

    wxBusyCursor m_busy;
    wxTextCtrl* m_sourceArea;
    wxTextCtrl* m_resultArea;
    Pending m_source;
    Pending m_result;
};
