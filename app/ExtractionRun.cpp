#include "app/ExtractionRun.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "extract/Locator.h"
#include "extract/SourceCount.h"
#include "io/ByteText.h"
#include "io/FileBytes.h"
#include "text/LineModel.h"
#include "text/TextEncoding.h"
#include "ui/BusyRepaint.h"
#include "ui/CountText.h"
#include "ui/GUIFrame.h"
#include "ui/RunInput.h"
#include "ui/TextAreaTuning.h"

namespace {

// How often the progress is looked at (in bytes of the file), and shown (in
// milliseconds).
constexpr std::uint64_t kCheckEveryBytes = std::uint64_t{1} << 20;
constexpr long kShowEveryMs = 100;
// How often a run looks at the input that waits for it.
constexpr long kLookAtInputEveryMs = 50;

// How much memory a run leaves for everything else.
constexpr std::uint64_t kMemoryReserve = std::uint64_t{256} << 20;

// About what the areas need of memory to show `chars` characters in `lines`
// lines, with what the run leaves for everything else.
std::uint64_t MemoryToShow(std::uint64_t chars, std::uint64_t lines)
{
    return chars * AreaBytesPerChar() + lines * AreaBytesPerLine() + kMemoryReserve;
}

wxString Megabytes(std::uint64_t bytes)
{
    return wxString::Format("%llu MB", static_cast<unsigned long long>(bytes >> 20));
}

} // namespace

long ExtractionRun::s_progressDelayMs = 1000;
int ExtractionRun::s_underWay = 0;

ExtractionRun::ExtractionRun(wxTextCtrl* source, wxTextCtrl* result, wxStatusBar* status,
                             const wxWindow* nameField)
    : m_progress(status), m_source(source, "Source"), m_result(result, "Result"),
      m_window(dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(source))), m_nameField(nameField)
{
    ++s_underWay;
}

bool ExtractionRun::Load(const wxString& path, std::string& bytes, bool rulers)
{
    m_name = wxFileName(path).GetFullName();
    m_end = End::NotLoaded;
    // The file itself must fit into memory before anything else.
    const std::uint64_t available = AvailableMemory();
    const std::uint64_t maxBytes = std::min(
        quorlan::kMaxInputBytes, available > kMemoryReserve ? available - kMemoryReserve : 0);
    quorlan::SourceCount count(rulers);
    const auto tooManyChars = [&path] {
        wxLogError(_("Cannot show \"%s\": it makes more characters than the Source area holds, "
                     "which is at most %s."),
                   path, CountText(kMaxAreaChars));
    };
    const bool read = quorlan::ReadFileBytes(
        path, bytes, maxBytes, [&](std::string_view soFar, std::uint64_t size) {
            m_progress.Reading(soFar.size(), std::max<std::uint64_t>(size, soFar.size()));
            LookAtInput();
            if (m_end != End::NotLoaded)
                return false; // stopped: nothing to say beyond the status bar
            // UTF-16 is counted once it is read as text.
            if (quorlan::EncodingOf(soFar) != quorlan::TextEncoding::Bytes)
                return true;
            count.Feed(soFar, false);
            if (count.Chars() <= kMaxAreaChars)
                return true;
            tooManyChars();
            return false;
        });
    if (!read)
        return false;
    if (ReadAsText(path, bytes))
        count = quorlan::SourceCount(rulers);

    // Then what the Source area will hold of it, before any of it is shown.
    count.Feed(bytes, true);
    if (count.Chars() > kMaxAreaChars) {
        tooManyChars();
    } else {
        const std::uint64_t needed = MemoryToShow(count.Chars(), count.Lines());
        const std::uint64_t left = AvailableMemory();
        if (needed <= left) {
            m_loaded = bytes.size();
            m_end = End::Running;
            return true;
        }
        wxLogError(_("Cannot show \"%s\": its %s lines need about %s of memory, and %s are free."),
                   path, CountText(count.Lines()), Megabytes(needed), Megabytes(left));
    }
    bytes.clear();
    bytes.shrink_to_fit();
    return false;
}

bool ExtractionRun::ReadAsText(const wxString& path, std::string& bytes)
{
    const quorlan::TextEncoding encoding = quorlan::EncodingOf(bytes);
    if (encoding == quorlan::TextEncoding::Bytes) {
        if (quorlan::LooksLikeUtf16(bytes))
            wxLogWarning(_("\"%s\" looks like UTF-16 text without its byte-order mark (every "
                           "second byte is NUL): it was read byte by byte, as it is."),
                         path);
        return false;
    }
    // In place: a file as large as memory allows still fits.
    std::size_t replaced = 0;
    quorlan::Utf16ToBytesInPlace(bytes, encoding, &replaced);
    if (replaced == 0) {
        wxLogMessage(_("\"%s\" was read as UTF-16 text."), path);
    } else {
        wxLogMessage(wxPLURAL("\"%s\" was read as UTF-16 text; %s character beyond one byte is "
                              "shown as \"?\".",
                              "\"%s\" was read as UTF-16 text; %s characters beyond one byte are "
                              "shown as \"?\".",
                              static_cast<unsigned>(replaced)),
                     path, CountText(replaced));
    }
    return true;
}

void ExtractionRun::Finish()
{
    if (!Stopped() && m_source.Flush() && m_result.Flush())
        m_end = End::Finished;
}

ExtractionRun::~ExtractionRun()
{
    if (m_end != End::Finished) {
        // A window that closes needs its text no more: emptying large
        // areas, or laying them out, would only keep it longer.
        m_source.Abandon(m_end == End::Closing);
        m_result.Abandon(m_end == End::Closing);
    }
    m_progress.EndWith(EndText());
    --s_underWay;
    // Whatever waits for the event loop's idle time (a message to show, a
    // window to delete) is done now, not at the next key or click.
    wxWakeUpIdle();
}

wxString ExtractionRun::EndText() const
{
    switch (m_end) {
    case End::Finished:
        return wxString::Format(_("%s in %s"), CountOf(m_hits, "locator", "locators"),
                                CountOf(m_lines, "line", "lines"));
    case End::NotLoaded:
        return m_name.empty() ? wxString() : wxString::Format(_("Could not read \"%s\""), m_name);
    case End::Closing:
        return wxString();
    case End::Running: // memory ran short part way
    case End::StoppedByUser:
        break;
    }
    return wxString::Format(_("Stopped reading \"%s\""), m_name);
}

void ExtractionRun::Reached(std::size_t offset)
{
    if (m_progress.Finding(offset, m_loaded))
        LookAtInput();
}

void ExtractionRun::AppendRulers()
{
    Append(m_source, quorlan::kUnitsRuler);
    Append(m_source, quorlan::kTensRuler);
}

void ExtractionRun::LookAtInput(bool now)
{
    // Often enough that Escape stops the run at once, seldom enough that
    // looking costs nothing.
    if ((!now && m_sinceInput.Time() < kLookAtInputEveryMs) || !m_window)
        return;
    m_sinceInput.Start();
    // The window manager's close request comes with the repaint.
    RepaintWithoutInput();
    switch (TakeRunRequest(m_window, m_nameField)) {
    case RunRequest::Renamed:
    case RunRequest::Stop:
        m_end = End::StoppedByUser;
        break;
    case RunRequest::Quit: {
        wxCommandEvent quit(wxEVT_MENU, ID_MENU_QUIT);
        quit.SetEventObject(m_window);
        m_window->HandleWindowEvent(quit);
        break;
    }
    case RunRequest::None:
        break;
    }
    if (wxTheApp->IsScheduledForDestruction(m_window) || !m_window->IsShown())
        m_end = End::Closing;
}

void ExtractionRun::Append(Area& area, std::string_view line)
{
    if (Stopped() || !area.AppendLine(line))
        return;
    // A piece holds the window while the area takes it (seconds, under
    // Wine): what the user asked for since the last look counts first.
    LookAtInput(true);
    if (!Stopped() && !area.Flush())
        AbandonBoth();
}

// Half a list would be worse than none: both areas are emptied.
void ExtractionRun::AbandonBoth()
{
    m_source.Abandon();
    m_result.Abandon();
}

void ExtractionRun::AppendShownLine(std::wstring& text, std::string_view line)
{
    quorlan::AppendDisplayChars(text, line.substr(0, kShownLineLimit));
    if (line.size() > kShownLineLimit)
        text += ShortenedLineMark(line.size()).ToStdWstring();
    text.push_back(L'\n');
}

wxString ExtractionRun::ShortenedLineMark(std::size_t length)
{
    // From UTF-8 explicitly: a narrow literal would go through the locale's
    // encoding, which need not have the ellipsis.
    static const wxString format = wxString::FromUTF8(
        " \xE2\x80\xA6 [line shortened for display: %zu characters, the first %zu shown; "
        "all of it was searched]");
    return wxString::Format(wxGetTranslation(format), length, kShownLineLimit);
}

ExtractionRun::Progress::~Progress()
{
    if (!m_endText.empty())
        m_status->SetStatusText(m_endText, 0);
}

void ExtractionRun::Progress::Reading(std::uint64_t done, std::uint64_t total)
{
    static const wxString format =
        wxString::FromUTF8("Reading\xE2\x80\xA6 %d%% (Escape stops the run)");
    Show(format, done, total);
}

bool ExtractionRun::Progress::Finding(std::uint64_t done, std::uint64_t total)
{
    // Looking at the clock for every line would cost more than the line.
    if (done - m_checkedAt < kCheckEveryBytes && done != total)
        return false;
    m_checkedAt = done;
    static const wxString format =
        wxString::FromUTF8("Finding locators\xE2\x80\xA6 %d%% (Escape stops the run)");
    Show(format, done, total);
    return true;
}

void ExtractionRun::Progress::Show(const wxString& format, std::uint64_t done, std::uint64_t total)
{
    const long now = m_watch.Time();
    if (now < s_progressDelayMs || (m_shownAt >= 0 && now - m_shownAt < kShowEveryMs))
        return;
    m_shownAt = now;
    const int percent = total ? static_cast<int>(done * 100 / total) : 100;
    m_status->SetStatusText(wxString::Format(wxGetTranslation(format), percent), 0);
    RepaintWithoutInput();
}

ExtractionRun::Area::Area(wxTextCtrl* control, const char* name)
    : m_control(control), m_name(name), m_pieceChars(AppendPieceChars()),
      m_pieceLines(AppendPieceLines())
{
    // Frozen first: an earlier run's text may still wait to be laid out,
    // which clearing it in view would have to wait for.
    m_control->Freeze();
    m_control->Clear();
}

ExtractionRun::Area::~Area()
{
    if (!m_closing)
        m_control->Thaw();
}

bool ExtractionRun::Area::AppendLine(std::string_view line)
{
    AppendShownLine(m_pending, line);
    ++m_pendingLines;
    return m_pending.size() >= m_pieceChars || m_pendingLines >= m_pieceLines;
}

bool ExtractionRun::Area::Flush()
{
    if (m_pending.empty() || m_stopped)
        return !m_stopped;
    m_chars += m_pending.size();
    if (m_chars > kMaxAreaChars) {
        wxLogError(_("The run was stopped: the %s area cannot hold more than %s characters."),
                   wxGetTranslation(m_name), CountText(kMaxAreaChars));
        m_stopped = true;
    } else {
        // Each piece is a few microseconds' work for the area per line; one
        // look at the free memory costs less than that.
        const std::uint64_t needed = MemoryToShow(m_pending.size(), m_pendingLines);
        const std::uint64_t left = AvailableMemory();
        if (left < needed) {
            wxLogError(_("The run was stopped: memory ran short (%s free)."), Megabytes(left));
            m_stopped = true;
        }
    }
    if (!m_stopped)
        AppendPiece(m_control, wxString(m_pending));
    // Kept for the next piece: giving it back and taking it again for every
    // piece costs more than the piece.
    m_pending.clear();
    m_pendingLines = 0;
    return !m_stopped;
}

void ExtractionRun::Area::Abandon(bool closing)
{
    m_stopped = true;
    m_closing = closing;
    m_pending.clear();
    m_pending.shrink_to_fit();
    m_pendingLines = 0;
    if (!closing)
        m_control->Clear();
}
