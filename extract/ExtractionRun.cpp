/*
 * Carries one run's text and progress to the window. Loading reports through the progress object
 * and records the byte count that later serves as the total for the search. Lines gather in a
 * per-area buffer that goes to the control once it is large enough, and the rest follows when the
 * area is destroyed. Progress reaches the status bar only after a delay and at limited intervals.
 */
#include "extract/ExtractionRun.h"

#include <wx/translation.h>

#include "extract/ByteText.h"
#include "extract/FileBytes.h"
#include "ui/BusyRepaint.h"
#include "ui/TextAreaTuning.h"

namespace {

// How often the progress is looked at (in bytes of the file), and shown (in
// milliseconds).
constexpr std::uint64_t kCheckEveryBytes = std::uint64_t{1} << 20;
constexpr long kShowEveryMs = 100;

} // namespace

// Shared by all runs, so a changed delay stays in force for later ones too.
long ExtractionRun::s_progressDelayMs = 1000;

bool ExtractionRun::Load(const wxString& path, std::string& bytes)
{
    const bool loaded = quorlan::ReadFileBytes(
        path, bytes, quorlan::kMaxInputBytes,
        [this](std::uint64_t done, std::uint64_t total) { m_progress.Reading(done, total); });
    m_loaded = bytes.size();
    return loaded;
}

void ExtractionRun::AppendShownLine(std::wstring& text, std::string_view line)
{
    // substr() stops at the line's end, so a short line passes whole. The mark is given the full
    // length, not the shown one.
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

// Restores the greeting only if progress was shown and the field still holds that text; a message
// put there by something else meanwhile stays.
ExtractionRun::Progress::~Progress()
{
    if (m_shownAt >= 0 && m_status->GetStatusText(0) == m_shownText)
        m_status->SetStatusText(m_greeting, 0);
}

void ExtractionRun::Progress::Reading(std::uint64_t done, std::uint64_t total)
{
    static const wxString format = wxString::FromUTF8("Reading\xE2\x80\xA6 %d%%");
    Show(format, done, total);
}

void ExtractionRun::Progress::Finding(std::uint64_t done, std::uint64_t total)
{
    // Looking at the clock for every line would cost more than the line.
    if (done - m_checkedAt < kCheckEveryBytes && done != total)
        return;
    // `done` must not go backwards within a run: the unsigned difference above would wrap and
    // count as a large step.
    m_checkedAt = done;
    static const wxString format = wxString::FromUTF8("Finding locators\xE2\x80\xA6 %d%%");
    Show(format, done, total);
}

void ExtractionRun::Progress::Show(const wxString& format, std::uint64_t done, std::uint64_t total)
{
    const long now = m_watch.Time();
    // Nothing shows before the delay has passed; after the first showing, updates closer than
    // kShowEveryMs are dropped, even the final one.
    if (now < s_progressDelayMs || (m_shownAt >= 0 && now - m_shownAt < kShowEveryMs))
        return;
    // The greeting must be taken before the first overwrite; later the field holds progress text.
    if (m_shownAt < 0)
        m_greeting = m_status->GetStatusText(0);
    m_shownAt = now;
    // An empty total counts as complete, which also avoids dividing by zero. Percentages round
    // down: 3 of 8 gives 37.
    const int percent = total ? static_cast<int>(done * 100 / total) : 100;
    m_shownText = wxString::Format(wxGetTranslation(format), percent);
    m_status->SetStatusText(m_shownText, 0);
    RepaintWithoutInput();
}

ExtractionRun::Area::Area(wxTextCtrl* control)
    : m_control(control), m_pieceChars(AppendPieceChars())
{
    m_control->Clear();
    m_control->Freeze();
}

// Flushing comes before thawing, so the last piece is in place when the control may draw again.
ExtractionRun::Area::~Area()
{
    Flush();
    m_control->Thaw();
}

void ExtractionRun::Area::AppendLine(std::string_view line)
{
    AppendShownLine(m_pending, line);
    // The limit is tested after the append, so a piece may exceed it by up to one shown line.
    if (m_pending.size() >= m_pieceChars)
        Flush();
}

void ExtractionRun::Area::Flush()
{
    if (m_pending.empty())
        return;
    AppendPiece(m_control, wxString(m_pending));
    m_pending.clear();
}
