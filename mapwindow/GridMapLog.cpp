// What the map window does with logs of contacts: asks for one, reads it a
// piece at a time, on its own or beside those shown, and shows it once it
// is counted, or says why it cannot; keeps the logs shown for the next time
// the window opens, and lists them, to remove one.
#include <algorithm>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>

#include "extract/Locator.h"
#include "io/FileSystem.h"
#include "log/LogFormats.h"
#include "mapwindow/GridMapFrame.h"
#include "mapwindow/LogFileSource.h"
#include "mapwindow/LogsDialog.h"
#include "text/Counts.h"
#include "ui/ActionGuard.h"
#include "ui/DialogFolders.h"
#include "ui/Settings.h"

namespace {

constexpr std::chrono::milliseconds kPiece{25};

// The logs shown, a line each: the file, its size and when it was last
// changed, tab after tab.
const char* const kLogsKey = "/Map/Logs";

// What tells that a file changed since it was shown: its size and when it
// was last written, as text.
wxString FileStamp(const wxString& path)
{
    const wxFileName name(path);
    const wxDateTime changed = name.GetModificationTime();
    return name.GetSize().ToString() + "\t" +
           (changed.IsValid() ? wxString::Format("%lld", static_cast<long long>(changed.GetTicks()))
                              : wxString());
}

} // namespace

bool GridMapFrame::OpenLog(const wxString& path, bool add)
{
    FinishJoining();
    // A log shown already added again would say its contacts are in two
    // logs: it is shown as it is.
    if (add && m_model.ShowsLogs() && !path.empty()) {
        for (const wxString& shown : m_logPaths) {
            if (wxFileName(shown).SameAs(wxFileName(path))) {
                SetStatusText(wxString::Format(_("\"%s\" is shown already"), path));
                return false;
            }
        }
    }
    const NamedAction reading(wxString::Format(_("reading the log \"%s\""), path));
    // No path: the contacts logged in WSJT-X while listening, read again.
    std::unique_ptr<quorlan::LogSource> source;
    if (path.empty()) {
        source = std::make_unique<quorlan::TextLogSource>(m_logged);
    } else {
        auto file = std::make_unique<LogFileSource>();
        if (!file->Open(path))
            return false;
        source = std::move(file);
    }
    quorlan::LoadOptions options;
    if (add && m_model.ShowsLogs()) {
        options.joins = m_model.SharedLogs();
        options.home = m_model.Home();
    } else {
        options.home = quorlan::LocatorIn(std::string(RememberedHomeLocator().utf8_str()));
    }
    options.homeOnly = m_model.HomeOnly();
    auto loading = std::make_unique<quorlan::LogLoading>(
        std::move(source),
        path.empty() ? std::string(GridMapFrame::kLoggedName)
                     : std::string(wxFileName(path).GetFullName().utf8_str()),
        std::move(options));
    // The first piece tells what the file is: one that is no log is said so
    // at once, and the map goes on showing what it showed.
    const quorlan::LoadStage stage = loading->Step(std::chrono::milliseconds(0));
    if (stage == quorlan::LoadStage::NotALog || stage == quorlan::LoadStage::Failed) {
        if (stage == quorlan::LoadStage::NotALog)
            SayNotALog(path);
        return false;
    }
    // Whatever the Result area's list, or a log read before, was doing is
    // over.
    m_reload.Stop();
    m_work.Stop();
    m_counting.reset();
    m_loading = std::move(loading);
    m_loadingPath = path;
    m_loadingContinues = -1;
    m_loadingNote.clear();
    m_work.StartOnce(1);
    return true;
}

void GridMapFrame::LoadAPiece()
{
    const NamedAction reading(wxString::Format(_("reading the log \"%s\""), m_loadingPath));
    try {
        quorlan::LoadStage stage = m_loading->Step(kPiece);
        if (stage == quorlan::LoadStage::ReadToJoin) {
            if (!MayJoinStation(m_loading->Station())) {
                m_loading.reset();
                SetStatusText(wxString::Format(
                    _("\"%s\" was not added: it is another station's log"), m_loadingPath));
                return;
            }
            m_loading->JoinWith(m_model.HandOverLogs());
            ShowParts(quorlan::kContactsPart);
            stage = quorlan::LoadStage::Counting;
        }
        if (stage == quorlan::LoadStage::Reading || stage == quorlan::LoadStage::Counting) {
            if (stage == quorlan::LoadStage::Reading) {
                SetStatusText(
                    wxString::Format(wxString::FromUTF8("Reading the log\xE2\x80\xA6 %d%%"),
                                     m_loading->PercentRead()));
            }
            m_work.StartOnce(1);
            return;
        }
        EndLoading(stage);
    } catch (...) {
        // Memory ran short: the log is not shown, and the map goes on
        // showing what it showed; where the logs shown were handed over to
        // be joined with it, they are gone, and the Result area's list is
        // shown (they are read again at the next start).
        m_loading.reset();
        if (m_model.Joining()) {
            m_logPaths.clear();
            m_logReads.clear();
            ShowParts(m_model.ShowResultArea());
        }
        if (!m_model.ShowsLogs())
            StartCounting();
        throw;
    }
}

void GridMapFrame::FinishJoining()
{
    while (m_loading && m_model.Joining())
        LoadAPiece();
}

void GridMapFrame::EndLoading(quorlan::LoadStage stage)
{
    std::unique_ptr<quorlan::LogLoading> loading = std::move(m_loading);
    const int continues = m_loadingContinues;
    m_loadingContinues = -1;
    SetStatusText(m_loadingNote.empty() ? MapHelpText() : m_loadingNote);
    m_loadingNote.clear();
    if (stage != quorlan::LoadStage::Ready) {
        if (stage == quorlan::LoadStage::NotALog && continues < 0)
            SayNotALog(m_loadingPath);
        // The Result area's list again, as it was before the file was
        // opened.
        if (!m_model.ShowsLogs())
            StartCounting();
        if (m_readingAgain)
            ReadNextLog();
        return;
    }
    std::shared_ptr<quorlan::LogTally> logs = loading->TakeLogs();
    if (continues >= 0) {
        ShowRestRead(*loading, std::move(logs), static_cast<std::size_t>(continues));
        return;
    }
    const bool joined = loading->Joins() && m_model.ShowsLogs();
    if (!loading->Problems().empty()) {
        wxString problems;
        for (const std::string& problem : loading->Problems())
            problems += "\n" + wxString::FromUTF8(problem);
        wxLogWarning(_("\"%s\" could not be read whole:%s"), m_loadingPath, problems);
    }
    if (!joined)
        m_frameNext = true;
    ShowParts(m_model.ShowLogs(std::move(logs), joined, loading->Home()));
    ReadSoFar read{loading->BytesRead(), loading->LinesRead()};
    if (!m_loadingPath.empty()) {
        const quorlan::fsys::Status status = IdentityOfFile(m_loadingPath);
        read.device = status.device;
        read.id = status.id;
    }
    if (!joined) {
        m_logPaths.clear();
        m_logReads.clear();
    }
    m_logPaths.push_back(m_loadingPath);
    m_logReads.push_back(read);
    KeepLogsShown();
    if (m_readingAgain)
        ReadNextLog();
    else
        StartNextLogged();
}

void GridMapFrame::ShowRestRead(const quorlan::LogLoading& loading,
                                std::shared_ptr<quorlan::LogTally> logs, std::size_t log)
{
    // What a logger was writing as it was read is said, not shown in a box
    // that would stop the user at every contact.
    if (!loading.Problems().empty())
        SetStatusText(wxString::FromUTF8(loading.Problems().front()));
    ShowParts(m_model.ShowLogs(std::move(logs), true, loading.Home()));
    if (log < m_logReads.size()) {
        m_logReads[log].bytes = m_logPaths[log].empty() ? m_logged.size() : loading.BytesRead();
        m_logReads[log].lines += loading.LinesRead();
    }
    KeepLogsShown();
    StartNextLogged();
}

bool GridMapFrame::MayJoinStation(const std::string& station) const
{
    // Asked of a log the user adds, not of those read again, nor of the
    // contacts logged while listening, nor of what a log shown grew by.
    if (m_readingAgain || m_loadingPath.empty() || m_loadingContinues >= 0 || !m_model.Logs())
        return true;
    const auto& facts = m_model.Logs()->Log().fileFacts;
    const std::string added(quorlan::StationOfCall(station));
    const std::vector<std::string> stations =
        quorlan::StationsOf(facts.data(), facts.data() + facts.size());
    if (added.empty() || stations.empty() ||
        std::find(stations.begin(), stations.end(), added) != stations.end())
        return true;
    const wxString of = wxString::FromUTF8(quorlan::WordsListed(stations));
    wxMessageDialog question(
        const_cast<GridMapFrame*>(this),
        wxString::Format(_("\"%s\" is a log of %s, and the logs shown are of %s. Add it to them "
                           "all the same?"),
                         wxFileName(m_loadingPath).GetFullName(), wxString::FromUTF8(added), of),
        _("Another Station's Log"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    return question.ShowModal() == wxID_YES;
}

void GridMapFrame::KeepLogsShown() const
{
    wxString kept;
    // (Not the contacts logged while listening: WSJT-X's own log keeps
    // them.)
    for (const wxString& path : m_logPaths) {
        if (!path.empty())
            kept += path + "\t" + FileStamp(path) + "\n";
    }
    KeepSetting(kLogsKey, kept);
}

void GridMapFrame::ReadKeptLogs()
{
    std::vector<wxString> paths;
    wxString notes;
    const auto note = [&notes](const wxString& text) {
        notes += (notes.empty() ? _("Logs shown last time: ") : wxString("; ")) + text;
    };
    for (const wxString& line : wxStringTokenize(KeptSetting(kLogsKey), "\n", wxTOKEN_STRTOK)) {
        // The file, then its size and time, after its last two tabs.
        const wxString stamp = line.AfterLast('\t');
        const wxString rest = line.BeforeLast('\t');
        const wxString path = rest.BeforeLast('\t');
        if (path.empty())
            continue;
        const wxString name = wxFileName(path).GetFullName();
        if (!wxFileName::FileExists(path)) {
            note(wxString::Format(_("\"%s\" is gone"), name));
            continue;
        }
        if (FileStamp(path) != rest.AfterLast('\t') + "\t" + stamp)
            note(wxString::Format(_("\"%s\" has changed since and is read as it is now"), name));
        paths.push_back(path);
    }
    if (!paths.empty() || !notes.empty())
        ReadLogsAgain(std::move(paths), notes);
}

void GridMapFrame::ReadLogsAgain(std::vector<wxString> paths, wxString notes)
{
    m_toReadAgain = std::move(paths);
    m_readAgainNotes = std::move(notes);
    m_readingAgain = true;
    m_logPaths.clear();
    m_logReads.clear();
    ReadNextLog();
}

void GridMapFrame::ReadNextLog()
{
    while (!m_toReadAgain.empty()) {
        const wxString path = m_toReadAgain.front();
        m_toReadAgain.erase(m_toReadAgain.begin());
        // The first opened, in place of what is shown; the others added.
        if (OpenLog(path, !m_logPaths.empty()))
            return;
    }
    m_readingAgain = false;
    KeepLogsShown();
    if (!m_readAgainNotes.empty())
        SetStatusText(m_readAgainNotes);
    m_readAgainNotes.clear();
}

void GridMapFrame::OnLogsButton()
{
    FinishJoining();
    if (!m_model.Logs())
        return;
    const quorlan::LogRows rows = quorlan::LogsOf(m_model.Logs()->Log());
    const quorlan::LogsList list(rows);
    LogsDialog dialog(this, list);
    if (dialog.ShowModal() != wxID_OK || dialog.Removed() < 0 ||
        static_cast<std::size_t>(dialog.Removed()) >= m_logPaths.size())
        return;
    std::vector<wxString> rest = m_logPaths;
    rest.erase(rest.begin() + dialog.Removed());
    if (rest.empty()) {
        ShowResultArea();
        return;
    }
    // The others read again, as if added without it.
    ReadLogsAgain(std::move(rest), wxString());
}

void GridMapFrame::SayNotALog(const wxString& path) const
{
    wxLogError(_("\"%s\" is not a log of contacts that the map reads: it reads %s."), path,
               wxString::FromUTF8(quorlan::LogFormatsRead()));
}

void GridMapFrame::ShowResultArea()
{
    m_work.Stop();
    m_loading.reset();
    m_toReadAgain.clear();
    m_readingAgain = false;
    m_logPaths.clear();
    m_logReads.clear();
    KeepLogsShown();
    // The area's last count, where the map is now, until it is counted
    // again; that count is shown whole.
    m_frameNext = false;
    ShowParts(m_model.ShowResultArea());
    m_frameNext = true;
    StartCounting();
}

void GridMapFrame::ChooseLogFile(bool add)
{
    const wxString kinds = _("Logs") + " (" + wxString::FromUTF8(quorlan::LogFilePatterns(false)) +
                           ")|" + wxString::FromUTF8(quorlan::LogFilePatterns(true)) + "|" +
                           _("All files") + "|" + wxFileSelectorDefaultWildcardStr;
    wxFileDialog dialog(this, add ? _("Add a log of contacts") : _("Open a log of contacts"),
                        RememberedFolder("Log"), wxEmptyString, kinds,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialog.SetFilterIndex(1);
    if (dialog.ShowModal() != wxID_OK)
        return;
    RememberFolder("Log", dialog.GetPath());
    // The logs shown before, still being read again, are left as they are.
    m_toReadAgain.clear();
    m_readingAgain = false;
    OpenLog(dialog.GetPath(), add);
}

void GridMapFrame::OnOpenLogButton(wxCommandEvent&)
{
    ChooseLogFile(false);
}

void GridMapFrame::OnAddLogButton(wxCommandEvent&)
{
    ChooseLogFile(true);
}
