// What the map window does with logs of contacts: reads one a piece at a
// time, on its own or beside those shown, shows them by band or satellite
// and worked or confirmed, lists the contacts behind a square, measures
// each contact from where it was made, and shows the award progress.
#include <algorithm>
#include <cmath>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "extract/Locator.h"
#include "io/ByteText.h"
#include "io/FileBytes.h"
#include "map/GridGeometry.h"
#include "mapwindow/ContactText.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapFrame.h"
#include "text/Ascii.h"
#include "ui/ActionGuard.h"
#include "ui/AreaText.h"
#include "ui/CountText.h"
#include "ui/DialogFolders.h"
#include "ui/Settings.h"
#include "ui/TextTable.h"

namespace {

// How much of a log is read at a time between events.
constexpr std::size_t kLogPieceBytes = std::size_t{1} << 20;
constexpr long kLogPieceMs = 25;
const char* const kHomeKey = "/Map/Home";

// The columns of the contacts in a square.
enum ContactColumn : unsigned
{
    kCall,
    kDate,
    kBand,
    kMode,
    kFrom,
    kTo,
    kKm,
    kLog
};

wxString KmText(double km)
{
    return CountText(static_cast<std::uint64_t>(std::lround(km)));
}

wxString GridText(const quorlan::Grid& grid)
{
    return wxString(grid.View().data(), wxConvISO8859_1, grid.View().size());
}

} // namespace

wxString RememberedHomeLocator()
{
    return KeptSetting(kHomeKey);
}

bool GridMapFrame::OpenLog(const wxString& path, bool add)
{
    const NamedAction reading(wxString::Format(_("reading the log \"%s\""), path));
    auto file = std::make_unique<quorlan::FileInPieces>();
    if (!file->Open(path))
        return false;
    m_logFile = std::move(file);
    m_logReader = std::make_unique<quorlan::LogReader>();
    m_logReader->Expect(m_logFile->SizeHint());
    m_logPath = path;
    m_adding = add && m_log;
    // The first piece tells what the file is: one that is no log is said so
    // at once, and the map goes on showing what it showed.
    bool atEnd = false;
    if (!ReadLogFilePiece(atEnd)) {
        StopReadingLog();
        return false;
    }
    // Whatever the Result area's list, or a log read before, was doing is
    // over.
    m_reload.Stop();
    m_work.Stop();
    m_reader.reset();
    m_builder.reset();
    m_logToCount.reset();
    m_logCounting.reset();
    m_logToShow.reset();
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
        log.problems.clear();
    }
    // Counted a part at a time and then shown, each once the events that
    // waited meanwhile are handled.
    m_logToCount = std::make_unique<quorlan::ContactLog>(std::move(log));
    m_work.StartOnce(1);
    return true;
}

void GridMapFrame::CountLogRead()
{
    const NamedAction counting(wxString::Format(_("counting the log \"%s\""), m_logPath));
    if (m_logToCount) {
        std::unique_ptr<quorlan::ContactLog> log = std::move(m_logToCount);
        std::vector<quorlan::ContactLog> logs;
        // Beside the logs shown, as one with them: theirs is copied, and
        // stays shown until the new one is counted.
        const bool adding = m_adding && m_log;
        if (adding)
            logs.push_back(m_log->Log());
        logs.push_back(std::move(*log));
        const std::string name(wxFileName(m_logPath).GetFullName().utf8_str());
        quorlan::ContactLog merged =
            quorlan::MergedLogs(std::move(logs), {adding ? std::string() : name, name});
        // Measured from the home it is shown with (ShowLogRead): the one
        // in use for logs added, else the logs' own.
        std::string home = m_homeLocator;
        if (!adding) {
            home =
                LocatorOf(merged.own.length > 0 ? GridText(merged.own) : RememberedHomeLocator());
        }
        m_logCounting = std::make_unique<quorlan::LogTallyBuilder>(std::move(merged), home,
                                                                   m_homeOnly->GetValue());
        m_work.StartOnce(1);
        return;
    }
    // A part of the counting at a time, then the events that waited.
    try {
        const wxStopWatch watch;
        while (watch.Time() < kLogPieceMs) {
            if (m_logCounting->Step()) {
                m_logToShow = std::make_shared<quorlan::LogTally>(m_logCounting->Finish());
                m_logCounting.reset();
                break;
            }
        }
    } catch (...) {
        // Memory ran short: the log is not shown, and the map goes on
        // showing what it showed.
        m_logCounting.reset();
        if (!m_log)
            StartCounting();
        throw;
    }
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
    const bool added = m_adding && m_log;
    // Logs added keep the band chosen, if they have it.
    const quorlan::Band chosen =
        added && m_band->GetSelection() > 0 ? m_log->Chosen().category : quorlan::kNoBand;
    m_log = std::move(m_logToShow);
    // The logs' own locator is home; without one, the one typed before.
    // Logs added keep the home as it is.
    if (!added) {
        const quorlan::Grid& own = m_log->Log().own;
        SetHome(own.length > 0 ? GridText(own) : RememberedHomeLocator());
        m_chosenSquare = -1;
        m_frameNext = true;
    }
    m_log->MeasureFrom(m_homeLocator, m_homeOnly->GetValue());
    // All at once: Windows' list sizes itself again after each change.
    wxArrayString bands;
    bands.push_back(_("All bands"));
    for (const quorlan::Band category : m_log->Categories()) {
        const std::string_view name = quorlan::CategoryName(category);
        bands.push_back(wxString(name.data(), wxConvISO8859_1, name.size()));
    }
    m_band->Set(bands);
    const auto& categories = m_log->Categories();
    const auto kept = std::find(categories.begin(), categories.end(), chosen);
    m_band->SetSelection(
        kept == categories.end() ? 0 : static_cast<int>(kept - categories.begin()) + 1);
    if (!added)
        m_which->SetSelection(0);
    SetTitle(_("Grid Map") + wxString::FromUTF8(" \xE2\x80\x94 ") + LogNames());
    SetStatusText(MapHelpText());
    ShowControlsOfMode();
    ShowLogChoice();
}

wxString GridMapFrame::LogNames() const
{
    if (!m_log)
        return wxString();
    const std::vector<std::string>& files = m_log->Log().files;
    if (files.size() == 1)
        return wxString::FromUTF8(files[0]);
    return wxString::Format(_("%s logs"), CountText(files.size()));
}

void GridMapFrame::ShowLogChoice()
{
    const int band = m_band->GetSelection();
    m_log->Choose(
        {band > 0 ? m_log->Categories()[static_cast<std::size_t>(band - 1)] : quorlan::kNoBand,
         m_which->GetSelection() == 1});
    ShowContent(m_log->Content());
}

void GridMapFrame::ShowChosenContacts()
{
    m_shownContacts.clear();
    if (!m_log) {
        m_contactsTable->SetRowCount(0);
        return;
    }
    if (m_chosenSquare < 0) {
        m_contactsLabel->SetLabel(_("Con&tacts in the square chosen: choose one"));
    } else {
        const auto square = static_cast<std::uint32_t>(m_chosenSquare);
        m_shownContacts = m_log->ContactsIn(square);
        const wxString name = quorlan::SquareLocator(square);
        m_contactsLabel->SetLabel(
            m_shownContacts.empty()
                ? wxString::Format(_("Con&tacts in %s: none of those chosen"), name)
                : wxString::Format(_("Con&tacts in %s"), name));
    }
    m_contactsTable->SetRowCount(m_shownContacts.size());
}

void GridMapFrame::ShowProgress()
{
    m_progress.clear();
    if (m_log) {
        const quorlan::Band chosen = m_log->Chosen().category;
        for (const quorlan::AwardProgress& progress : m_log->Progress()) {
            if (chosen == quorlan::kNoBand || progress.category == chosen)
                m_progress.push_back(progress);
        }
    }
    m_progressTable->SetRowCount(m_progress.size());
}

void GridMapFrame::ShowResultArea()
{
    m_work.Stop();
    StopReadingLog();
    m_logToCount.reset();
    m_logCounting.reset();
    m_logToShow.reset();
    m_log.reset();
    m_chosenSquare = -1;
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

bool GridMapFrame::ChooseLogFile(bool add)
{
    wxFileDialog dialog(this, add ? _("Add a log of contacts") : _("Open a log of contacts"),
                        RememberedFolder("Log"), wxEmptyString,
                        _("Logs "
                          "(*.adi;*.adif;*.log;*.cbr;*.edi;*.txt)|*.adi;*.adif;*.log;*.cbr;*.edi;*."
                          "txt;*.ADI;*.LOG;*.CBR;*.EDI;*.TXT|All files|") +
                            wxString(wxFileSelectorDefaultWildcardStr),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialog.SetFilterIndex(1);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    RememberFolder("Log", dialog.GetPath());
    return OpenLog(dialog.GetPath(), add);
}

void GridMapFrame::OnOpenLogButton(wxCommandEvent&)
{
    ChooseLogFile(false);
}

void GridMapFrame::OnAddLogButton(wxCommandEvent&)
{
    ChooseLogFile(true);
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
    KeepSetting(kHomeKey, wxString(home));
    SetStatusText(MapHelpText());
    if (home == m_homeLocator)
        return;
    m_homeLocator = home;
    ShowHomeChanged();
}

void GridMapFrame::OnHomeOnlyClicked(wxCommandEvent&)
{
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
    if (m_log) {
        // The distances anew, and with them the farthest contact.
        m_log->MeasureFrom(m_homeLocator, m_homeOnly->GetValue());
        ShowContent(m_log->Content());
        return;
    }
    SetColumns();
    ShowSummary();
    // The same rows, with their distances anew.
    m_squaresTable->SetRowCount(m_rows.size());
    m_canvas->ShowMarks(Marks());
    FitColumns();
    LayOutControls();
}

void GridMapFrame::ShowControlsOfMode()
{
    const bool log = m_log != nullptr;
    m_resultArea->Enable(log);
    m_addLog->Enable(log);
    m_band->Enable(log);
    m_which->Enable(log);
    m_homeOnly->Enable(log);
    for (wxWindow* part :
         {static_cast<wxWindow*>(m_contactsLabel), static_cast<wxWindow*>(m_contactsTable),
          static_cast<wxWindow*>(m_progressLabel), static_cast<wxWindow*>(m_progressTable)})
        part->Show(log);
    // Words given only where they change: Windows lays a control out again
    // for each.
    const wxString skipped = log ? wxString::FromUTF8("&Without Locator\xE2\x80\xA6")
                                 : wxString::FromUTF8("S&kipped Lines\xE2\x80\xA6");
    if (m_skipped->GetLabel() != skipped)
        m_skipped->SetLabel(skipped);
    const wxString byCount = log ? _("By contacts, most first") : _("By locators, most first");
    if (m_order->GetString(1) != byCount)
        m_order->SetString(1, byCount);
    if (!log) {
        const wxString allBands = _("All bands");
        m_band->Set(wxArrayString(1, &allBands));
        m_band->SetSelection(0);
    }
    // Laid out once what is shown with them is shown too (ShowContent,
    // which every caller calls next).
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
    const wxString counted = m_content->ofLog ? _("Contacts") : _("Locators");
    std::vector<TextTable::Column> squares;
    for (const quorlan::SquareColumn column : m_columns) {
        switch (column) {
        case quorlan::SquareColumn::Square:
            squares.push_back({_("Square"), false, "MM88"});
            break;
        case quorlan::SquareColumn::Count:
            squares.push_back({counted, true, "0"});
            break;
        case quorlan::SquareColumn::Confirmed:
            squares.push_back({_("Confirmed"), true, "0"});
            break;
        case quorlan::SquareColumn::Subsquares:
            squares.push_back({_("Subsquares"), true, "0"});
            break;
        case quorlan::SquareColumn::Bands:
            squares.push_back({_("Bands"), false, "2m"});
            break;
        case quorlan::SquareColumn::Km:
            squares.push_back({_("km from home"), true, "20,000"});
            break;
        case quorlan::SquareColumn::Bearing:
            squares.push_back({_("Bearing from home"), true, wxString::FromUTF8("360\xC2\xB0")});
            break;
        }
    }
    m_squaresTable->SetColumns(squares);
    m_fieldsTable->SetColumns(
        {{_("Field"), false, "MM"}, {_("Squares"), true, "100"}, {counted, true, "0"}});
    m_contactsTable->SetColumns({{_("Call"), false, "W1AW"},
                                 {_("Date"), false, "2024-06-01"},
                                 {_("Band"), false, "Satellite"},
                                 {_("Mode"), false, "SSB"},
                                 {_("From"), false, "JO62QM"},
                                 {_("To"), false, "JO62QM"},
                                 {_("km"), true, "20,000"},
                                 {_("Log"), false, wxString()}});
    m_contactsTable->SetRowCount(m_shownContacts.size());
    m_progressTable->SetColumns({{_("Award"), false, "Satellite"},
                                 {_("Confirmed"), true, "100 of 100"},
                                 {_("Worked"), true, "100"}});
    m_progressTable->SetRowCount(m_progress.size());
}

void GridMapFrame::FitColumns()
{
    // The widest text of each column, from the largest figure it shows:
    // reckoned from the rows, not measured row by row.
    std::uint32_t count = 0;
    std::uint32_t confirmed = 0;
    std::uint32_t subsquares = 0;
    std::uint64_t widestBands = 0;
    std::size_t bandsLength = 0;
    std::uint64_t lastBands = ~std::uint64_t{0};
    for (const quorlan::SquareRow& row : m_rows) {
        count = std::max(count, row.count);
        confirmed = std::max(confirmed, row.confirmed);
        subsquares = std::max(subsquares, row.subsquares);
        if (row.bands == lastBands)
            continue;
        lastBands = row.bands;
        const std::size_t length = quorlan::BandsTextLength(row.bands);
        if (length > bandsLength) {
            bandsLength = length;
            widestBands = row.bands;
        }
    }
    std::vector<wxString> squares;
    for (const quorlan::SquareColumn column : m_columns) {
        switch (column) {
        case quorlan::SquareColumn::Square:
            squares.emplace_back("MM88");
            break;
        case quorlan::SquareColumn::Count:
            squares.push_back(CountText(count));
            break;
        case quorlan::SquareColumn::Confirmed:
            squares.push_back(CountText(confirmed));
            break;
        case quorlan::SquareColumn::Subsquares:
            squares.push_back(CountText(subsquares));
            break;
        case quorlan::SquareColumn::Bands:
            squares.push_back(quorlan::BandsText(widestBands));
            break;
        case quorlan::SquareColumn::Km:
            squares.emplace_back("20,000");
            break;
        case quorlan::SquareColumn::Bearing:
            squares.push_back(wxString::FromUTF8("360\xC2\xB0"));
            break;
        }
    }
    m_squaresTable->FitColumns(squares);
    std::uint64_t inField = 0;
    for (const quorlan::FieldRow& field : m_fields)
        inField = std::max(inField, field.count);
    m_fieldsTable->FitColumns({"MM", "100", CountText(inField)});
    if (!m_log)
        return;
    const quorlan::ContactLog& log = m_log->Log();
    wxString call = "W1AW";
    wxString mode = "SSB";
    for (const std::uint32_t index : m_shownContacts) {
        const quorlan::Contact& contact = log.contacts[index];
        if (contact.callLength > call.length())
            call = CallText(log.CallOf(contact));
        if (log.modes[contact.mode].size() > mode.length())
            mode = log.modes[contact.mode];
    }
    wxString file;
    for (const std::string& name : log.files) {
        if (log.files.size() > 1 && name.size() > file.length())
            file = wxString::FromUTF8(name);
    }
    m_contactsTable->FitColumns(
        {call, "2024-06-01", "Satellite", mode, "JO62QM", "JO62QM", "20,000", file});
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
    if (!m_log || row >= m_shownContacts.size() || m_chosenSquare < 0)
        return wxString();
    const quorlan::ContactLog& log = m_log->Log();
    const quorlan::Contact& contact = log.contacts[m_shownContacts[row]];
    // The locator it worked in the square chosen (a contact on a line of the
    // grid names more than one square).
    const quorlan::Grid* to = log.GridsOf(contact);
    const quorlan::Grid* const last = to + contact.grids;
    while (to + 1 < last &&
           quorlan::SquareNumber(to->View()) != static_cast<std::uint32_t>(m_chosenSquare))
        ++to;
    const quorlan::Grid from = m_log->StartOf(contact);
    switch (column) {
    case kCall:
        return CallText(log.CallOf(contact));
    case kDate:
        return quorlan::DateText(contact.date);
    case kBand:
        return CategoryText(contact);
    case kMode:
        return log.modes[contact.mode];
    case kFrom:
        return GridText(from);
    case kTo:
        return to < last ? GridText(*to) : wxString();
    case kKm:
        return from.length > 0 && to < last ? KmText(quorlan::DistanceKm(from.View(), to->View()))
                                            : wxString();
    case kLog:
        return log.files.size() > 1 && contact.file < log.files.size()
                   ? wxString::FromUTF8(log.files[contact.file])
                   : wxString();
    default:
        return wxString();
    }
}

wxString GridMapFrame::ProgressCell(std::size_t row, unsigned column) const
{
    if (row >= m_progress.size())
        return wxString();
    const quorlan::AwardProgress& progress = m_progress[row];
    switch (column) {
    case 0: {
        const std::string_view name = quorlan::CategoryName(progress.category);
        return wxString(name.data(), wxConvISO8859_1, name.size());
    }
    case 1:
        return wxString::Format(_("%s of %s"), CountText(progress.confirmed),
                                CountText(progress.needed));
    default:
        return CountText(progress.worked);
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
    const quorlan::ContactLog& log = m_log->Log();
    wxString summary;
    if (log.files.size() > 1)
        summary = wxString::Format(_("%s logs: "), CountText(log.files.size()));
    summary += CountOf(m_log->Contacts(), "contact", "contacts") + ", " +
               CountOf(tally.distinctSquares, "distinct square", "distinct squares") + " " +
               wxString::Format(_("in %s"), CountOf(tally.fields, "field", "fields"));
    if (m_log->WithoutLocator() > 0) {
        summary += "; " + CountOf(m_log->WithoutLocator(), "contact has no locator",
                                  "contacts have no locator");
        // The placeholders are counted for the whole log, and are "of them"
        // only where those without a locator are the whole log's too.
        const quorlan::LogChoice chosen = m_log->Chosen();
        if (log.placeholders > 0 && chosen.category == quorlan::kNoBand && !chosen.confirmedOnly) {
            summary += " " + wxString::Format(_("(%s of them QRZ's JJ00aa for a place unknown)"),
                                              CountText(log.placeholders));
        }
    }
    if (log.duplicates > 0) {
        summary += "; " + CountOf(log.duplicates, "duplicate the contest log marks is left out",
                                  "duplicates the contest log marks are left out");
    }
    if (log.repeated > 0) {
        summary += "; " + CountOf(log.repeated, "contact in more than one log counts once",
                                  "contacts in more than one log count once");
    }
    const quorlan::FarthestContact& farthest = m_log->Farthest();
    if (farthest.found) {
        summary += "; " + wxString::Format(_("farthest %s %s, %s km"),
                                           CallText(log.CallOf(log.contacts[farthest.contact])),
                                           GridText(farthest.to), KmText(farthest.km));
        if (farthest.from.View() != m_homeLocator)
            summary += " " + wxString::Format(_("from %s"), GridText(farthest.from));
    }
    if (m_log->StartsChosen() > 1) {
        summary +=
            "; " + wxString::Format(_("made from %s locators"), CountText(m_log->StartsChosen()));
    }
    return summary;
}
