// What one extraction run does to the window: both areas are cleared
// (Source first), then only appended to, in file order. The areas are frozen
// for the run, and the busy cursor shows until it ends. A run that takes
// longer than about a second shows how far it is in the status bar, which
// is repainted meanwhile; at its end the status bar says what it found.
//
// The window's input waits until the run is over, but for what speaks to
// the run: Escape stops it (both areas are left empty), as does a key that
// edits the name of the file it reads, and closing the window or quitting
// ends it where it is, so that the program ends at once.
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
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "extract/SourceCount.h"

class ExtractionRun
{
public:
    // Lines longer than this are shown up to here, then the mark.
    static constexpr std::size_t kShownLineLimit = quorlan::kShownLineLimit;

    // `nameField`: the text field that names the file, if any: a key that
    // edits it during the run stops the run, as Escape does, and is typed
    // once it is over, so that the new name is read at once.
    ExtractionRun(wxTextCtrl* source, wxTextCtrl* result, wxStatusBar* status,
                  const wxWindow* nameField = nullptr);

    // A run that did not Finish() (it was stopped, an exception left it, or
    // it could not load its file) leaves both areas empty: half a list would
    // be worse than none. The status bar says how the run ended, and the
    // window is woken to show whatever the run left to show (a message, say)
    // without waiting for input.
    ~ExtractionRun();
    ExtractionRun(const ExtractionRun&) = delete;
    ExtractionRun& operator=(const ExtractionRun&) = delete;

    // Whether a run holds the window now: what the window is given
    // meanwhile (a file dropped on it, say) waits or is refused.
    static bool UnderWay() { return s_underWay > 0; }

    // Reads the input file into `bytes` (a UTF-16 file as text, one byte a
    // character) and makes sure that the areas can take what the run will
    // show of it: the Fixed row adds its `rulers`.
    // Where the file cannot be read, or would be more than the areas can
    // hold or memory can take, that is logged, the areas stay empty and the
    // run has nothing more to do.
    bool Load(const wxString& path, std::string& bytes, bool rulers);
    // Whether the run is to stop part way: memory ran short (the reason is
    // logged), the user stopped it, or the window is closing.
    bool Stopped() const
    {
        return m_end != End::Running || m_source.Stopped() || m_result.Stopped();
    }
    // How far the run is through the loaded bytes; now and then it looks
    // whether the user asks to stop.
    void Reached(std::size_t offset);

    // One line of the file, as prepared, and its line break.
    void AppendSourceLine(std::string_view line)
    {
        ++m_lines;
        Append(m_source, line);
    }
    // The Fixed row's two ruler lines.
    void AppendRulers();
    // One hit and its line break.
    void AppendHit(std::string_view hit)
    {
        ++m_hits;
        Append(m_result, hit);
    }
    // Every line is done: what is left goes into the areas, or neither
    // keeps anything if one cannot take it.
    void Finish();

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
        // True when it is time to look at the input again.
        bool Finding(std::uint64_t done, std::uint64_t total);
        // What the status bar says once the run is over (and its areas
        // shown): how it ended; empty for nothing at all.
        void EndWith(const wxString& text) { m_endText = text; }

    private:
        void Show(const wxString& format, std::uint64_t done, std::uint64_t total);

        wxStatusBar* m_status;
        wxStopWatch m_watch;
        std::uint64_t m_checkedAt = 0;
        long m_shownAt = -1;
        wxString m_endText;
    };

    // How the run ends.
    enum class End
    {
        Running,
        // Every line is done.
        Finished,
        // The file could not be read or shown.
        NotLoaded,
        // Escape.
        StoppedByUser,
        // The window is closing: nothing more is done to it.
        Closing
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

        // Gathers a line for the next piece; whether the piece is ready to
        // be handed to the control.
        bool AppendLine(std::string_view line);
        // Hands what is gathered to the control; false once the area would
        // hold more than it can (or memory can take): it then takes nothing
        // more.
        bool Flush();
        bool Stopped() const { return m_stopped; }
        // Empties the area again, for a run that cannot be completed; where
        // the window is closing, it is left as it is, frozen, so that no
        // more is done to it before the window goes.
        void Abandon(bool closing = false);

    private:
        wxTextCtrl* m_control;
        const char* m_name;
        std::size_t m_pieceChars;
        std::size_t m_pieceLines;
        std::wstring m_pending;
        std::size_t m_pendingLines = 0;
        std::uint64_t m_chars = 0;
        bool m_stopped = false;
        bool m_closing = false;
    };

    // Makes text of a UTF-16 file's bytes, saying so; true if it did. A
    // file that only looks like UTF-16 is left as it is, with a warning.
    static bool ReadAsText(const wxString& path, std::string& bytes);
    void Append(Area& area, std::string_view line);
    void AbandonBoth();
    // Looks at what the user asks of the run, now and then or, `now`, at
    // once: Escape stops it, closing the window or quitting ends it.
    void LookAtInput(bool now = false);
    // What the status bar says of the run once it is over.
    wxString EndText() const;

    static long s_progressDelayMs;
    static int s_underWay;

    // Declared first, so that it is the last to go.
    wxBusyCursor m_busy;
    // Gone only after the areas are thawed, so that the greeting comes back
    // with the result on screen.
    Progress m_progress;
    // In this order: the Source area is cleared before the Result area.
    Area m_source;
    Area m_result;
    wxTopLevelWindow* m_window;
    const wxWindow* m_nameField;
    wxString m_name;
    std::size_t m_loaded = 0;
    std::uint64_t m_lines = 0;
    std::uint64_t m_hits = 0;
    End m_end = End::Running;
    wxStopWatch m_sinceInput;
};
