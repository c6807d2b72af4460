// What the map window does with logs of contacts: asks for one, reads it a
// piece at a time, on its own or beside those shown, and shows it once it
// is counted, or says why it cannot.
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "extract/Locator.h"
#include "io/FileBytes.h"
#include "log/LogFormats.h"
#include "mapwindow/GridMapFrame.h"
#include "ui/ActionGuard.h"
#include "ui/DialogFolders.h"

namespace {

constexpr std::chrono::milliseconds kPiece{25};

// A log's file, read a piece at a time.
class LogFile : public quorlan::LogSource
{
public:
    bool Open(const wxString& path) { return m_file.Open(path); }

    bool Read(char* into, std::size_t size, std::size_t& got) override
    {
        return m_file.Read(into, size, got);
    }
    std::uint64_t Size() const override { return m_file.SizeHint(); }
    std::uint64_t Done() const override { return m_file.Done(); }

private:
    quorlan::FileInPieces m_file;
};

} // namespace

bool GridMapFrame::OpenLog(const wxString& path, bool add)
{
    const NamedAction reading(wxString::Format(_("reading the log \"%s\""), path));
    auto file = std::make_unique<LogFile>();
    if (!file->Open(path))
        return false;
    quorlan::LoadOptions options;
    if (add && m_model.ShowsLogs()) {
        options.joins = m_model.SharedLogs();
        options.home = m_model.Home();
    } else {
        options.home = quorlan::LocatorIn(std::string(RememberedHomeLocator().utf8_str()));
    }
    options.homeOnly = m_model.HomeOnly();
    auto loading = std::make_unique<quorlan::LogLoading>(
        std::move(file), std::string(wxFileName(path).GetFullName().utf8_str()),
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
    m_work.StartOnce(1);
    return true;
}

void GridMapFrame::LoadAPiece()
{
    const NamedAction reading(wxString::Format(_("reading the log \"%s\""), m_loadingPath));
    try {
        const quorlan::LoadStage stage = m_loading->Step(kPiece);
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
        // showing what it showed.
        m_loading.reset();
        if (!m_model.ShowsLogs())
            StartCounting();
        throw;
    }
}

void GridMapFrame::EndLoading(quorlan::LoadStage stage)
{
    std::unique_ptr<quorlan::LogLoading> loading = std::move(m_loading);
    SetStatusText(MapHelpText());
    if (stage != quorlan::LoadStage::Ready) {
        if (stage == quorlan::LoadStage::NotALog)
            SayNotALog(m_loadingPath);
        // The Result area's list again, as it was before the file was
        // opened.
        if (!m_model.ShowsLogs())
            StartCounting();
        return;
    }
    if (!loading->Problems().empty()) {
        wxString problems;
        for (const std::string& problem : loading->Problems())
            problems += "\n" + wxString::FromUTF8(problem);
        wxLogWarning(_("\"%s\" could not be read whole:%s"), m_loadingPath, problems);
    }
    const bool joined = loading->Joins() && m_model.ShowsLogs();
    if (!joined)
        m_frameNext = true;
    ShowParts(m_model.ShowLogs(loading->TakeLogs(), joined, loading->Home()));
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
