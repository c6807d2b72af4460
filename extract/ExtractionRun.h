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
#include <wx/string.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "extract/SourceCount.h"

class ExtractionRun
{
public:
    // Lines longer than this are shown up to here, then the mark.
    static constexpr std::size_t kShownLineLimit = quorlan::kShownLineLimit;

    ExtractionRun(wxTextCtrl* source, wxTextCtrl* result, wxStatusBar* status)
        : m_progress(status), m_source(source, "Source"), m_result(result, "Result")
    {}

    // A run that did not Finish() (an exception left it, or it could not
    // load its file) leaves both areas empty: half a list would be worse
    // than none.
    ~ExtractionRun();
    ExtractionRun(const ExtractionRun&) = delete;
    ExtractionRun& operator=(const ExtractionRun&) = delete;

    // Reads the input file into `bytes` (a UTF-16 file as text, one byte a
    // character) and makes sure that the areas can take what the run will
    // show of it: the Fixed row adds its `rulers`.
    // Where the file cannot be read, or would be more than the areas can
    // hold or memory can take, that is logged, the areas stay empty and the
    // run has nothing more to do.
    bool Load(const wxString& path, std::string& bytes, bool rulers);
    // Whether the run had to stop part way (memory ran short); the areas are
    // then empty again and the reason is logged.
    bool Stopped() const { return m_source.Stopped() || m_result.Stopped(); }
    // How far the run is through the loaded bytes.
    void Reached(std::size_t offset) { m_progress.Finding(offset, m_loaded); }
    // Every line is done: what is left goes into the areas, or neither
    // keeps anything if one cannot take it.
    void Finish();

    // One line of the file, as prepared, and its line break.
    void AppendSourceLine(std::string_view line) { Append(m_source, line); }
    // One hit and its line break.
    void AppendHit(std::string_view hit) { Append(m_result, hit); }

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
    // text in pieces; it thaws at the end.
    class Area
    {
    public:
        // `name` is the area's label, for messages.
        Area(wxTextCtrl* control, const char* name);
        ~Area();
        Area(const Area&) = delete;
        Area& operator=(const Area&) = delete;

        // False once the area would hold more than it can (or memory can
        // take); it then takes nothing more.
        bool AppendLine(std::string_view line);
        // Hands what is gathered to the control; false as AppendLine.
        bool Flush();
        bool Stopped() const { return m_stopped; }
        // Empties the area again, for a run that cannot be completed.
        void Abandon();

    private:
        wxTextCtrl* m_control;
        const char* m_name;
        std::size_t m_pieceChars;
        std::wstring m_pending;
        std::uint64_t m_chars = 0;
        bool m_stopped = false;
    };

    // Makes text of a UTF-16 file's bytes, saying so; true if it did. A
    // file that only looks like UTF-16 is left as it is, with a warning.
    static bool ReadAsText(const wxString& path, std::string& bytes);
    void Append(Area& area, std::string_view line);
    void AbandonBoth();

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
    bool m_finished = false;
};
