// What the map window does with a log of contacts: reads it a piece at a
// time, shows it by band and worked or confirmed, lists the contacts behind
// a square, and reckons distances from home.
#include <algorithm>
#include <cmath>

#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "extract/Locator.h"
#include "io/ByteText.h"
#include "io/FileBytes.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapFrame.h"
#include "text/Ascii.h"
#include "ui/ActionGuard.h"
#include "ui/AreaText.h"
#include "ui/CountText.h"
#include "ui/DialogFolders.h"
#include "ui/TextTable.h"

namespace {

// How much of a log is read at a time between events.
constexpr std::size_t kLogPieceBytes = std::size_t{1} << 20;
constexpr long kLogPieceMs = 25;
const char* const kHomeKey = "/Map/Home";

std::string DateText(std::uint32_t date)
{
    if (date == 0)
        return std::string();
    const std::string digits = std::to_string(date);
    return digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2);
}

// A call as the window shows it: its bytes as characters, one each.
wxString CallText(std::string_view call)
{
    return wxString(call.data(), wxConvISO8859_1, call.size());
}

std::string BandText(quorlan::Band band)
{
    return band == quorlan::kNoBand ? std::string() : std::string(quorlan::BandName(band));
}

} // namespace

wxString RememberedHomeLocator()
{
    const wxConfigBase* store = wxConfigBase::Get(false);
    return store ? store->Read(kHomeKey, wxString()) : wxString();
}

wxString ContactsWithoutLocatorText(const quorlan::LogTally& log)
{
    wxString text = _("These contacts give no locator, and are on no square of the map:");
    text += "\n";
    for (const std::uint32_t index : log.FirstWithoutLocator()) {
        const quorlan::Contact& contact = log.Log().contacts[index];
        const std::string_view call = log.Log().CallOf(contact);
        text += "\n" + wxString::Format(_("%s, %s, %s (line %s)"),
                                        call.empty() ? _("no call") : CallText(call),
                                        DateText(contact.date), BandText(contact.band),
                                        std::to_string(contact.line));
    }
    const std::uint64_t more = log.WithoutLocator() - log.FirstWithoutLocator().size();
    if (more > 0)
        text += "\n" + wxString::Format(wxGetTranslation("and %s more", "and %s more",
                                                         static_cast<unsigned>(more)),
                                        CountText(more));
    return text;
}

bool GridMapFrame::OpenLog(const wxString& path)
{
    const NamedAction reading(wxString::Format(_("reading the log \"%s\""), path));
    auto file = std::make_unique<quorlan::FileInPieces>();
    if (!file->Open(path))
        return false;
    m_logFile = std::move(file);
    m_logReader = std::make_unique<quorlan::LogReader>();
    m_logReader->Expect(m_logFile->SizeHint());
    m_logPath = path;
    // The first piece tells what the file is: one that is no log is said so
    // at once, and the map goes on showing what it showed.
    bool atEnd = false;
    if (!ReadLogFilePiece(atEnd)) {
        StopReadingLog();
        return false;
    }
    // Whatever the Result area's list was doing is over.
    m_reload.Stop();
    m_work.Stop();
    m_reader.reset();
    m_builder.reset();
    if (atEnd)
        return FinishLog();
    m_work.StartOnce(1);
    return true;
}

bool GridMapFrame::ReadLogFilePiece(bool& atEnd)
{
    std::size_t got = 0;
    if (!m_logFile->Read(m_logReader->Room(kLogPieceBytes), kLogPieceBytes, got))
        return false;
    m_logReader->Read(got);
    atEnd = got == 0;
    if (!m_logReader->IsNoLog())
        return true;
    SayNotALog();
    return false;
}

void GridMapFrame::SayNotALog() const
{
    wxLogError(_("\"%s\" is not a log of contacts that the map reads: it reads ADIF (.adi), "
                 "Cabrillo, EDI (.edi) and WSJT-X's own log (wsjtx.log)."),
               m_logPath);
}

void GridMapFrame::StopReadingLog()
{
    m_logReader.reset();
    m_logFile.reset();
}

bool GridMapFrame::FinishLog()
{
    quorlan::ContactLog log = m_logReader->Finish();
    StopReadingLog();
    if (log.format == quorlan::LogFormat::Unknown) {
        SayNotALog();
        // The Result area's list again, as it was before the file was
        // opened.
        if (!m_log)
            StartCounting();
        return false;
    }
    if (!log.problems.empty()) {
        wxString problems;
        for (const std::string& problem : log.problems)
            problems += "\n" + wxString::FromUTF8(problem);
        wxLogWarning(_("\"%s\" could not be read whole:%s"), m_logPath, problems);
    }
    // Counted and then shown, each once the events that waited meanwhile
    // are handled: each holds the window for some tens of milliseconds with
    // a large log.
    m_logToCount = std::make_unique<quorlan::ContactLog>(std::move(log));
    m_work.StartOnce(1);
    return true;
}

void GridMapFrame::CountLogRead()
{
    const NamedAction counting(wxString::Format(_("counting the log \"%s\""), m_logPath));
    std::unique_ptr<quorlan::ContactLog> log = std::move(m_logToCount);
    m_logToShow = std::make_shared<quorlan::LogTally>(std::move(*log));
    m_work.StartOnce(1);
}

void GridMapFrame::ReadLogPiece()
{
    const NamedAction reading(wxString::Format(_("reading the log \"%s\""), m_logPath));
    try {
        const wxStopWatch watch;
        while (watch.Time() < kLogPieceMs) {
            bool atEnd = false;
            if (!ReadLogFilePiece(atEnd)) {
                StopReadingLog();
                if (!m_log)
                    StartCounting();
                return;
            }
            if (atEnd) {
                FinishLog();
                return;
            }
        }
        const std::uint64_t size = std::max<std::uint64_t>(1, m_logFile->SizeHint());
        SetStatusText(wxString::Format(
            wxString::FromUTF8("Reading the log\xE2\x80\xA6 %d%%"),
            static_cast<int>(std::min<std::uint64_t>(100, m_logFile->Done() * 100 / size))));
        m_work.StartOnce(1);
    } catch (...) {
        // Memory ran short: the log is not shown, and the map goes back to
        // what it showed.
        StopReadingLog();
        throw;
    }
}

void GridMapFrame::ShowLogRead()
{
    m_log = std::move(m_logToShow);
    const std::string_view ownLocator = m_log->Log().own.View();
    const wxString own(ownLocator.data(), wxConvISO8859_1, ownLocator.size());
    // The log's own locator is home; without one, the one typed before.
    SetHome(!own.empty() ? own : RememberedHomeLocator());
    m_band->Clear();
    m_band->Append(_("All bands"));
    for (const quorlan::Band band : m_log->Bands())
        m_band->Append(BandText(band));
    m_band->SetSelection(0);
    m_which->SetSelection(0);
    m_frameNext = true;
    SetTitle(_("Grid Map") + wxString::FromUTF8(" \xE2\x80\x94 ") +
             wxFileName(m_logPath).GetFullName());
    SetStatusText(MapHelpText());
    ShowControlsOfMode();
    ShowLogChoice();
}

void GridMapFrame::ShowLogChoice()
{
    const int band = m_band->GetSelection();
    m_log->Choose({band > 0 ? m_log->Bands()[static_cast<std::size_t>(band - 1)] : quorlan::kNoBand,
                   m_which->GetSelection() == 1});
    m_shownContacts.clear();
    m_contactsTable->SetRowCount(0);
    ShowContent(m_log->Content());
}

void GridMapFrame::ShowContactsOf(std::uint32_t square)
{
    m_shownContacts = m_log->ContactsIn(square);
    m_contactsTable->SetRowCount(m_shownContacts.size());
    m_contactsLabel->SetLabel(
        wxString::Format(_("Con&tacts in %s"), quorlan::SquareLocator(square)));
}

void GridMapFrame::ShowResultArea()
{
    m_work.Stop();
    StopReadingLog();
    m_logToCount.reset();
    m_logToShow.reset();
    m_log.reset();
    m_shownContacts.clear();
    m_logPath.clear();
    SetHome(RememberedHomeLocator());
    SetTitle(_("Grid Map"));
    ShowControlsOfMode();
    // The area's last count, where the map is now, until it is counted
    // again; that count is shown whole.
    m_frameNext = false;
    ShowContent(m_listContent);
    m_frameNext = true;
    StartCounting();
}

void GridMapFrame::OnOpenLogButton(wxCommandEvent&)
{
    wxFileDialog dialog(this, _("Open a log of contacts"), RememberedFolder("Log"), wxEmptyString,
                        _("Logs "
                          "(*.adi;*.adif;*.log;*.cbr;*.edi;*.txt)|*.adi;*.adif;*.log;*.cbr;*.edi;*."
                          "txt;*.ADI;*.LOG;*.CBR;*.EDI;*.TXT|All files|") +
                            wxString(wxFileSelectorDefaultWildcardStr),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialog.SetFilterIndex(1);
    if (dialog.ShowModal() != wxID_OK)
        return;
    RememberFolder("Log", dialog.GetPath());
    OpenLog(dialog.GetPath());
}

void GridMapFrame::OnBandOrWhichChosen(wxCommandEvent&)
{
    if (m_log)
        ShowLogChoice();
}

void GridMapFrame::OnHomeTyped(wxCommandEvent&)
{
    const wxString typed = m_home->GetValue();
    const std::string home = LocatorOf(typed);
    const bool blank = quorlan::Trimmed(quorlan::TextToBytes(typed)).empty();
    // Half a locator is what anyone typing one has for a moment: the home in
    // use stays until a whole one is there, and the field says why.
    MarkHome(home.empty() && !blank);
    if (home.empty() && !blank) {
        SetStatusText(wxString::Format(
            _("\"%s\" is no locator: two letters A to R, two digits, and two letters A to X or "
              "none (JO62QM or JO62). The distances are from %s until it is one."),
            typed, m_homeLocator.empty() ? _("nowhere") : wxString(m_homeLocator)));
        return;
    }
    // Only a whole locator is kept, and an empty field.
    if (wxConfigBase* store = wxConfigBase::Get(false)) {
        store->Write(kHomeKey, wxString(home));
        store->Flush();
    }
    SetStatusText(MapHelpText());
    if (home == m_homeLocator)
        return;
    m_homeLocator = home;
    ShowHomeChanged();
}

void GridMapFrame::SetHome(const wxString& text)
{
    m_home->ChangeValue(text);
    m_homeLocator = LocatorOf(text);
    MarkHome(false);
}

void GridMapFrame::MarkHome(bool invalid)
{
    if (invalid == m_homeMarked)
        return;
    m_homeMarked = invalid;
    m_home->SetBackgroundColour(invalid ? wxColour(0xF8, 0xD7, 0xDA) : wxNullColour);
    m_home->Refresh();
}

void GridMapFrame::ShowHomeChanged()
{
    SetColumns();
    m_summary->SetLabel(Summary());
    // The same rows, with their distances anew.
    m_squaresTable->SetRowCount(m_rows.size());
    m_canvas->ShowMarks(Marks());
    LayOutControls();
}

void GridMapFrame::ShowControlsOfMode()
{
    const bool log = m_log != nullptr;
    m_shownContacts.clear();
    m_contactsTable->SetRowCount(0);
    m_resultArea->Enable(log);
    m_band->Enable(log);
    m_which->Enable(log);
    m_contactsLabel->Show(log);
    m_contactsTable->Show(log);
    m_skipped->SetLabel(log ? wxString::FromUTF8("&Without Locator\xE2\x80\xA6")
                            : wxString::FromUTF8("S&kipped Lines\xE2\x80\xA6"));
    m_order->SetString(1, log ? _("By contacts, most first") : _("By locators, most first"));
    if (!log) {
        m_band->Clear();
        m_band->Append(_("All bands"));
        m_band->SetSelection(0);
    }
    LayOutControls();
}

void GridMapFrame::SetColumns()
{
    // Made anew only when they change: GTK lays the whole table out again.
    std::vector<quorlan::SquareColumn> columns =
        quorlan::ColumnsOf(*m_content, !m_homeLocator.empty());
    if (columns == m_columns && m_content->ofLog == m_columnsOfLog)
        return;
    m_columns = std::move(columns);
    m_columnsOfLog = m_content->ofLog;
    std::vector<TextTable::Column> squares;
    for (const quorlan::SquareColumn column : m_columns) {
        switch (column) {
        case quorlan::SquareColumn::Square:
            squares.push_back({_("Square"), false});
            break;
        case quorlan::SquareColumn::Count:
            squares.push_back({m_content->ofLog ? _("Contacts") : _("Locators"), true});
            break;
        case quorlan::SquareColumn::Confirmed:
            squares.push_back({_("Confirmed"), true});
            break;
        case quorlan::SquareColumn::Subsquares:
            squares.push_back({_("Subsquares"), true});
            break;
        case quorlan::SquareColumn::Bands:
            squares.push_back({_("Bands"), false});
            break;
        case quorlan::SquareColumn::Km:
            squares.push_back({_("km"), true});
            break;
        case quorlan::SquareColumn::Bearing:
            squares.push_back({_("Bearing"), true});
            break;
        }
    }
    m_squaresTable->SetColumns(squares);
    m_fieldsTable->SetColumns({{_("Field"), false},
                               {_("Squares"), true},
                               {m_content->ofLog ? _("Contacts") : _("Locators"), true}});
    m_contactsTable->SetColumns(
        {{_("Call"), false}, {_("Date"), false}, {_("Band"), false}, {_("Mode"), false}});
    m_contactsTable->SetRowCount(m_shownContacts.size());
}

wxString GridMapFrame::SquareCell(std::size_t row, unsigned column) const
{
    // The table may ask for a row or a column of what it showed before a
    // change of what is shown reached it.
    if (row >= m_rows.size() || column >= m_columns.size())
        return wxString();
    const quorlan::SquareRow& worked = m_rows[row];
    switch (m_columns[column]) {
    case quorlan::SquareColumn::Square:
        return quorlan::SquareLocator(worked.square);
    case quorlan::SquareColumn::Count:
        return CountText(worked.count);
    case quorlan::SquareColumn::Confirmed:
        return CountText(worked.confirmed);
    case quorlan::SquareColumn::Subsquares:
        return CountText(worked.subsquares);
    case quorlan::SquareColumn::Bands:
        return quorlan::BandsText(worked.bands);
    case quorlan::SquareColumn::Km:
        return CountText(
            static_cast<std::uint64_t>(quorlan::SquareKm(m_homeLocator, worked.square)));
    case quorlan::SquareColumn::Bearing:
        return wxString::Format("%ld%s", quorlan::SquareBearing(m_homeLocator, worked.square),
                                wxString::FromUTF8("\xC2\xB0"));
    }
    return wxString();
}

wxString GridMapFrame::ContactCell(std::size_t row, unsigned column) const
{
    if (!m_log || row >= m_shownContacts.size())
        return wxString();
    const quorlan::ContactLog& log = m_log->Log();
    const quorlan::Contact& contact = log.contacts[m_shownContacts[row]];
    switch (column) {
    case 0:
        return CallText(log.CallOf(contact));
    case 1:
        return DateText(contact.date);
    case 2:
        return BandText(contact.band);
    default:
        return log.modes[contact.mode];
    }
}

std::string GridMapFrame::LocatorOf(const wxString& text)
{
    const std::string home(quorlan::Trimmed(quorlan::UpperCased(quorlan::TextToBytes(text))));
    return quorlan::IsLocatorText(home) ? home : std::string();
}

MapMarks GridMapFrame::Marks() const
{
    MapMarks marks;
    marks.home = m_homeLocator;
    if (m_log)
        marks.countsWhat = _("Contacts in a square");
    return marks;
}

wxString GridMapFrame::LogSummary() const
{
    const quorlan::GridTally& tally = m_content->tally;
    wxString summary = CountOf(m_log->Contacts(), "contact", "contacts") + ", " +
                       CountOf(tally.distinctSquares, "distinct square", "distinct squares") + " " +
                       wxString::Format(_("in %s"), CountOf(tally.fields, "field", "fields"));
    if (m_log->WithoutLocator() > 0) {
        summary += "; " + CountOf(m_log->WithoutLocator(), "contact has no locator",
                                  "contacts have no locator");
    }
    // The farthest contact from home: among the squares nearly as far as
    // the farthest square, the contact whose own locator lies farthest.
    const std::string home = m_homeLocator;
    if (home.empty() || m_content->squares.empty())
        return summary;
    double farthestSquare = 0;
    for (const quorlan::SquareRow& square : m_content->squares) {
        farthestSquare = std::max(farthestSquare,
                                  quorlan::DistanceKm(home, quorlan::SquareLocator(square.square)));
    }
    const quorlan::ContactLog& log = m_log->Log();
    double odx = -1;
    const quorlan::Contact* farthest = nullptr;
    std::string where;
    for (const quorlan::SquareRow& square : m_content->squares) {
        // A square reaches at most this much beyond its middle.
        if (quorlan::DistanceKm(home, quorlan::SquareLocator(square.square)) < farthestSquare - 250)
            continue;
        for (const std::uint32_t index : m_log->ContactsIn(square.square)) {
            const quorlan::Contact& contact = log.contacts[index];
            for (std::uint8_t g = 0; g < contact.grids; ++g) {
                const std::string locator(log.GridsOf(contact)[g].View());
                const double km = quorlan::DistanceKm(home, locator);
                if (km > odx) {
                    odx = km;
                    farthest = &contact;
                    where = locator;
                }
            }
        }
    }
    if (farthest) {
        summary +=
            "; " + wxString::Format(_("farthest %s %s, %s km"), CallText(log.CallOf(*farthest)),
                                    where, CountText(static_cast<std::uint64_t>(std::lround(odx))));
    }
    return summary;
}
