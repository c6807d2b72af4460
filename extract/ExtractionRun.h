// What one extraction run does to the window: both areas are cleared
// (Source first), then only appended to, in file order. The areas are frozen
// for the run, and the busy cursor shows until it ends. A run that takes
// longer than about a second shows how far it is in the status bar, which
// is repainted meanwhile; the greeting is back when the run ends.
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
#include <cstdint>
#include <string>
#include <string_view>

#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

class ExtractionRun
{
public:
    // Lines longer than this are shown up to here, then the mark.
    static constexpr std::size_t kShownLineLimit = 10000;

    ExtractionRun(wxTextCtrl* source, wxTextCtrl* result, wxStatusBar* status)
        : m_progress(status), m_source(source), m_result(result)
    {}

    ExtractionRun(const ExtractionRun&) = delete;
    ExtractionRun& operator=(const ExtractionRun&) = delete;

    // Reads the input file into `bytes`. On failure (logged) the areas stay
    // empty and the run has nothing more to do.
    bool Load(const wxString& path, std::string& bytes);
    // How far the run is through the loaded bytes.
    void Reached(std::size_t offset) { m_progress.Finding(offset, m_loaded); }

    // One line of the file, as prepared, and its line break.
    void AppendSourceLine(std::string_view line) { m_source.AppendLine(line); }
    // One hit and its line break.
    void AppendHit(std::string_view hit) { m_result.AppendLine(hit); }

    // Appends to `text` what an area shows for `line`: its bytes as
    // characters, shortened with the mark beyond kShownLineLimit, and a line
    // break.
    static void AppendShownLine(std::wstring& text, std::string_view line);

    // The mark shown after the first kShownLineLimit characters of a line of
    // `length` characters.
    static wxString ShortenedLineMark(std::size_t length);

    // How long a run goes on before it shows its progress; tests shorten it.
    static void SetProgressDelay(long milliseconds) { s_progressDelayMs = milliseconds; }

private:
    // The status bar's first field during a long run.
    class Progress
    {
    public:
        explicit Progress(wxStatusBar* status) : m_status(status) {}
        ~Progress();
        Progress(const Progress&) = delete;
        Progress& operator=(const Progress&) = delete;

        void Reading(std::uint64_t done, std::uint64_t total);
        void Finding(std::uint64_t done, std::uint64_t total);

    private:
        void Show(const wxString& format, std::uint64_t done, std::uint64_t total);

        wxStatusBar* m_status;
        wxStopWatch m_watch;
        std::uint64_t m_checkedAt = 0;
        long m_shownAt = -1;
        wxString m_shownText;
        wxString m_greeting;
    };

    // One area for the run: cleared and frozen from construction, then fed
    // text in pieces; what is left goes in and the area thaws at the end.
    class Area
    {
    public:
        explicit Area(wxTextCtrl* control);
        ~Area();
        Area(const Area&) = delete;
        Area& operator=(const Area&) = delete;

        void AppendLine(std::string_view line);

    private:
        void Flush();

        wxTextCtrl* m_control;
        std::size_t m_pieceChars;
        std::wstring m_pending;
    };

    static long s_progressDelayMs;

    // Declared first, so that it is the last to go.
    wxBusyCursor m_busy;
    // Gone only after the areas are thawed, so that the greeting comes back
    // with the result on screen.
    Progress m_progress;
    // In this order: the Source area is cleared before the Result area.
    Area m_source;
    Area m_result;
    std::size_t m_loaded = 0;
};
