#include "mapwindow/GridMapFrame.h"

#include <array>
#include <string>

#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/translation.h>

#include "io/ByteText.h"
#include "io/FileBytes.h"
#include "io/SafeSave.h"
#include "map/Coastline.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapDrawing.h"
#include "ui/Accessibility.h"
#include "ui/ActionGuard.h"
#include "ui/AreaText.h"
#include "ui/CountText.h"
#include "ui/DialogFolders.h"
#include "ui/ProgramIcon.h"
#include "ui/SpokenStatusBar.h"
#include "ui/TextTable.h"
#include "ui/WindowSize.h"

const char* const GridMapFrame::kName = "gridmap";

namespace {

// How long the Result area must stay unchanged before the map reads it.
constexpr int kReloadAfterMs = 150;
// How long one piece of counting may hold the window, and how much of the
// text is read or counted at a time within it.
constexpr long kPieceMs = 25;
constexpr std::size_t kCharsPerRead = std::size_t{1} << 18;
constexpr std::size_t kBytesPerStep = std::size_t{1} << 16;

wxString Plural(const char* one, const char* many, std::uint64_t count)
{
    return wxString::Format(wxGetTranslation(one, many, static_cast<unsigned>(count)),
                            std::to_string(count));
}

// The name a picture or list is saved under: the name given, with the
// extension of the kind chosen in the dialog where it has none of the
// kinds' own (`extensions`, in the dialog's order); the default name,
// unchanged by the user, takes the kind chosen.
wxString NameWithExtension(const wxFileDialog& dialog, const wxString& defaultName,
                           const std::vector<wxString>& extensions)
{
    wxFileName name(dialog.GetPath());
    const int index = dialog.GetFilterIndex();
    const wxString chosen =
        extensions[index >= 0 && static_cast<std::size_t>(index) < extensions.size()
                       ? static_cast<std::size_t>(index)
                       : 0];
    bool known = false;
    for (const wxString& extension : extensions)
        known = known || name.GetExt().Lower() == extension;
    if (name.GetFullName() == defaultName || !known)
        name.SetExt(known ? chosen : (name.HasExt() ? name.GetExt() + "." + chosen : chosen));
    return name.GetFullPath();
}

// What the table shows of a worked field.
std::array<wxString, 3> CellsOf(const quorlan::FieldRow& field)
{
    return {field.field, CountText(field.squares), CountText(field.count)};
}

// Asks before a file is replaced; true to go on. Asked here, of the final
// name, rather than by the dialog of the name typed: the extension may have
// been added since.
bool MayReplace(wxWindow* parent, const wxString& path)
{
    if (!wxFileName::Exists(path))
        return true;
    wxMessageDialog question(
        parent,
        wxString::Format(_("\"%s\" already exists. Do you want to replace it?"),
                         wxFileName(path).GetFullName()),
        _("Replace File"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return question.ShowModal() == wxID_YES;
}

// Where the user wants a file saved: chosen in a save dialog, given its
// extension, and confirmed if it replaces a file. Empty if the user changed
// their mind.
// The dialog opens in the folder it was last used in, named `folders`.
wxString ChooseTarget(wxWindow* parent, const wxString& title, const wxString& defaultName,
                      const wxString& kinds, const std::vector<wxString>& extensions,
                      const wxString& folders)
{
    wxFileDialog dialog(parent, title, RememberedFolder(folders), defaultName, kinds, wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    const wxString path = NameWithExtension(dialog, defaultName, extensions);
    if (!MayReplace(parent, path))
        return wxString();
    RememberFolder(folders, path);
    return path;
}

} // namespace

wxString MapHelpText()
{
    return _("Wheel or + and - to zoom, drag or the arrow keys to move, Home for the whole list, "
             "Escape to close");
}

wxString GridSummary(const quorlan::GridTally& tally)
{
    wxString summary = Plural("%s locator", "%s locators", tally.locators) + ", " +
                       Plural("%s distinct square", "%s distinct squares", tally.distinctSquares) +
                       " " + Plural("in %s field", "in %s fields", tally.fields);
    if (tally.skipped > 0) {
        summary += "; " + Plural("%s line is not a locator and is skipped",
                                 "%s lines are not locators and are skipped", tally.skipped);
    }
    return summary;
}

wxString SkippedLinesText(const quorlan::GridTally& tally)
{
    wxString text = _("These lines of the Result area are not locators and are left out of the "
                      "map:");
    text += "\n";
    for (const quorlan::SkippedLine& line : tally.firstSkipped) {
        text +=
            "\n" + wxString::Format(_("Line %s: \"%s\""), std::to_string(line.number),
                                    wxString(line.text.data(), wxConvISO8859_1, line.text.size()));
    }
    if (tally.skipped > tally.firstSkipped.size()) {
        text +=
            "\n" + Plural("and %s more", "and %s more", tally.skipped - tally.firstSkipped.size());
    }
    return text;
}

GridMapFrame* GridMapFrame::Of(wxWindow* parent)
{
    return dynamic_cast<GridMapFrame*>(FindWindowByName(kName, parent));
}

GridMapFrame::GridMapFrame(wxWindow* parent, wxTextCtrl* result)
    : wxFrame(parent, wxID_ANY, _("Grid Map"), wxDefaultPosition,
              WindowSizeOnDisplay(wxSize(1020, 640), parent), wxDEFAULT_FRAME_STYLE, kName),
      m_listContent(quorlan::ContentOfList(quorlan::GridTally())), m_result(result), m_reload(this),
      m_work(this)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    UseProgramIcon(this);

    // Made in the order the keyboard goes through them.
    auto* panel = new wxPanel(this);
    m_summary = new wxStaticText(panel, wxID_ANY, wxEmptyString);
    m_openLog = new wxButton(panel, wxID_ANY, wxString::FromUTF8("Open &Log\xE2\x80\xA6"));
    m_resultArea = new wxButton(panel, wxID_ANY, _("&Result Area"));
    m_skipped = new wxButton(panel, wxID_ANY, wxString::FromUTF8("S&kipped Lines\xE2\x80\xA6"));
    m_whole = new wxButton(panel, wxID_ANY, _("&Whole List"));
    m_save = new wxButton(panel, wxID_ANY, wxString::FromUTF8("Save &Picture\xE2\x80\xA6"));
    auto* bandLabel = new wxStaticText(panel, wxID_ANY, _("&Band:"));
    m_band = new wxChoice(panel, wxID_ANY);
    auto* whichLabel = new wxStaticText(panel, wxID_ANY, _("&Contacts:"));
    const wxString which[] = {_("Worked"), _("Confirmed")};
    m_which =
        new wxChoice(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, WXSIZEOF(which), which);
    m_which->SetSelection(0);
    auto* homeLabel = new wxStaticText(panel, wxID_ANY, _("&Home:"));
    m_home =
        new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(80, -1)));
    SetHome(RememberedHomeLocator());
    m_canvas = new GridMapCanvas(panel);
    auto* orderLabel = new wxStaticText(panel, wxID_ANY, _("&Order:"));
    const wxString orders[] = {_("By square"), _("By locators, most first")};
    m_order =
        new wxChoice(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, WXSIZEOF(orders), orders);
    m_order->SetSelection(0);
    auto* squaresLabel = new wxStaticText(panel, wxID_ANY, _("Worked &squares"));
    m_squaresTable =
        new TextTable(panel, {_("Square"), _("Locators"), _("Subsquares")},
                      [this](std::size_t row, unsigned column) { return SquareCell(row, column); });
    auto* fieldsLabel = new wxStaticText(panel, wxID_ANY, _("Worked &fields"));
    m_fieldsTable = new TextTable(
        panel, {_("Field"), _("Squares"), _("Locators")}, [this](std::size_t row, unsigned column) {
            return row < m_fields.size() ? CellsOf(m_fields[row])[column] : wxString();
        });
    m_contactsLabel = new wxStaticText(panel, wxID_ANY, _("Con&tacts in the square"));
    m_contactsTable = new TextTable(
        panel, {_("Call"), _("Date"), _("Band"), _("Mode")},
        [this](std::size_t row, unsigned column) { return ContactCell(row, column); });
    m_saveList = new wxButton(panel, wxID_ANY, wxString::FromUTF8("Save &List\xE2\x80\xA6"));

    const int border = FromDIP(5);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_openLog, 0, wxALL, border);
    top->Add(m_resultArea, 0, wxALL, border);
    top->Add(m_skipped, 0, wxALL, border);
    top->Add(m_whole, 0, wxALL, border);
    top->Add(m_save, 0, wxALL, border);
    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [label, control] : {std::pair<wxWindow*, wxWindow*>{bandLabel, m_band},
                                         {whichLabel, m_which},
                                         {homeLabel, m_home}}) {
        choices->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
        choices->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3 * border);
    }
    auto* orderRow = new wxBoxSizer(wxHORIZONTAL);
    orderRow->Add(orderLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    orderRow->Add(m_order, 1);
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(squaresLabel, 0, wxLEFT | wxRIGHT | wxTOP, border);
    side->Add(orderRow, 0, wxEXPAND | wxALL, border);
    side->Add(m_squaresTable, 3, wxEXPAND | wxLEFT | wxRIGHT, border);
    side->Add(fieldsLabel, 0, wxLEFT | wxRIGHT | wxTOP, border);
    side->Add(m_fieldsTable, 2, wxEXPAND | wxALL, border);
    side->Add(m_contactsLabel, 0, wxLEFT | wxRIGHT | wxTOP, border);
    side->Add(m_contactsTable, 2, wxEXPAND | wxALL, border);
    side->Add(m_saveList, 0, wxALL, border);
    side->SetMinSize(FromDIP(wxSize(300, -1)));
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(m_canvas, 1, wxEXPAND);
    body->Add(side, 0, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The summary has a line of its own: a log's, with the contacts without
    // a locator and the farthest one, is as wide as the window.
    column->Add(m_summary, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    column->Add(top, 0, wxEXPAND);
    column->Add(choices, 0, wxEXPAND | wxBOTTOM, border);
    column->Add(body, 1, wxEXPAND);
    panel->SetSizer(column);
    CreateStatusBar(1);
    SetStatusText(MapHelpText());

    m_skipped->Bind(wxEVT_BUTTON, &GridMapFrame::OnSkippedButton, this);
    m_whole->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_canvas->FrameWholeList();
        m_canvas->SetFocus();
    });
    m_save->Bind(wxEVT_BUTTON, &GridMapFrame::OnSaveButton, this);
    m_saveList->Bind(wxEVT_BUTTON, &GridMapFrame::OnSaveListButton, this);
    m_order->Bind(wxEVT_CHOICE, &GridMapFrame::OnOrderChosen, this);
    m_squaresTable->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &GridMapFrame::OnSquareChosen, this);
    m_squaresTable->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, [this](wxDataViewEvent& event) {
        // The Locators column orders by count, the others by name.
        m_order->SetSelection(event.GetColumn() == 1 ? 1 : 0);
        ShowSquares();
    });
    m_fieldsTable->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &GridMapFrame::OnFieldChosen, this);
    // A row is chosen by a key or a click in the table; the first row that
    // a table takes as it gets the keyboard is no choice of the user's, and
    // moves nothing.
    for (TextTable* table : {m_squaresTable, m_fieldsTable}) {
        for (wxWindow* part : {static_cast<wxWindow*>(table), table->GetMainWindow()}) {
            const auto choosing = [this](wxEvent& event) {
                event.Skip();
                m_userChoosing = true;
                CallAfter([this] { m_userChoosing = false; });
            };
            part->Bind(wxEVT_KEY_DOWN, choosing);
            part->Bind(wxEVT_LEFT_DOWN, choosing);
        }
    }
    m_openLog->Bind(wxEVT_BUTTON, &GridMapFrame::OnOpenLogButton, this);
    m_resultArea->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowResultArea(); });
    m_band->Bind(wxEVT_CHOICE, &GridMapFrame::OnBandOrWhichChosen, this);
    m_which->Bind(wxEVT_CHOICE, &GridMapFrame::OnBandOrWhichChosen, this);
    m_home->Bind(wxEVT_TEXT, &GridMapFrame::OnHomeTyped, this);
    // Ctrl+O opens a log, as in any program that opens files.
    wxAcceleratorEntry openLog(wxACCEL_CTRL, 'O', m_openLog->GetId());
    SetAcceleratorTable(wxAcceleratorTable(1, &openLog));
    Bind(wxEVT_MENU, &GridMapFrame::OnOpenLogButton, this, m_openLog->GetId());
    Bind(wxEVT_CHAR_HOOK, &GridMapFrame::OnCharHook, this);
    Bind(wxEVT_TIMER, &GridMapFrame::OnReloadTimer, this, m_reload.GetId());
    Bind(wxEVT_TIMER, &GridMapFrame::OnWorkTimer, this, m_work.GetId());
    m_result->Bind(wxEVT_TEXT, &GridMapFrame::OnResultChanged, this);
    // What a screen reader calls the controls that show no text of their
    // own that says it.
    SetAccessibleName(panel, _("Grid map window"));
    SetAccessiblePicture(m_canvas, _("Grid map"));
    SetAccessibleName(m_order, _("Order of the worked squares"));
    AddAccessibleLabel(m_order, orderLabel);
    SetAccessibleName(m_squaresTable, _("Worked squares"));
    AddAccessibleLabel(m_squaresTable, squaresLabel);
    SetAccessibleName(m_fieldsTable, _("Worked fields"));
    AddAccessibleLabel(m_fieldsTable, fieldsLabel);
    SetAccessibleName(m_contactsTable, _("Contacts in the square"));
    AddAccessibleLabel(m_contactsTable, m_contactsLabel);
    SetAccessibleName(m_band, _("Band"));
    AddAccessibleLabel(m_band, bandLabel);
    SetAccessibleName(m_which, _("Worked or confirmed contacts"));
    AddAccessibleLabel(m_which, whichLabel);
    SetAccessibleName(m_home, _("Home locator"));
    AddAccessibleLabel(m_home, homeLabel);
    m_content = m_listContent;
    m_canvas->ShowContent(m_content);
    ShowControlsOfMode();
    Layout();

    // Counted at once: the window opens on the list as it is.
    std::string bytes;
    AreaTextReader reader(m_result);
    while (reader.Next(std::size_t{1} << 24, bytes)) {
    }
    m_listContent = quorlan::ContentOfList(quorlan::TallyLocators(std::move(bytes)));
    ShowContent(m_listContent);
}

wxStatusBar* GridMapFrame::OnCreateStatusBar(int number, long style, wxWindowID id,
                                             const wxString& name)
{
    return SpokenStatusBar::Create(this, number, style, id, name);
}

GridMapFrame::~GridMapFrame()
{
    if (m_result)
        m_result->Unbind(wxEVT_TEXT, &GridMapFrame::OnResultChanged, this);
}

bool GridMapFrame::IsUpToDate() const
{
    return !m_reload.IsRunning() && !m_reader && !m_builder && !m_logReader && !m_logToCount &&
           !m_logToShow;
}

void GridMapFrame::FocusMap()
{
    m_canvas->SetFocus();
}

void GridMapFrame::OnResultChanged(wxCommandEvent& event)
{
    event.Skip();
    // A log shown, or being read, shows no list of the Result area's.
    if (m_log || m_logReader || m_logToCount || m_logToShow)
        return;
    if (m_result && m_result->IsEmpty())
        m_frameNext = true;
    // Whatever was being counted is out of date.
    m_work.Stop();
    m_reader.reset();
    m_builder.reset();
    m_reload.StartOnce(kReloadAfterMs);
}

void GridMapFrame::OnReloadTimer(wxTimerEvent&)
{
    StartCounting();
}

void GridMapFrame::StartCounting()
{
    if (!m_result)
        return;
    m_reader = std::make_unique<AreaTextReader>(m_result);
    m_text.clear();
    m_builder.reset();
    m_work.StartOnce(1);
}

void GridMapFrame::OnWorkTimer(wxTimerEvent&)
{
    if (m_logToCount) {
        CountLogRead();
        return;
    }
    if (m_logToShow) {
        ShowLogRead();
        return;
    }
    if (m_logReader) {
        ReadLogPiece();
        return;
    }
    const NamedAction counting(_("counting the Result area's locators for the map"));
    try {
        CountAPiece();
    } catch (...) {
        // Memory ran short: the map goes on showing the last count, and the
        // next edit counts again.
        m_reader.reset();
        m_builder.reset();
        m_text = std::string();
        throw;
    }
}

void GridMapFrame::CountAPiece()
{
    // A piece of the work, then the events that waited meanwhile.
    const wxStopWatch watch;
    while (watch.Time() < kPieceMs) {
        if (m_reader) {
            if (!m_reader->Next(kCharsPerRead, m_text)) {
                m_reader.reset();
                m_builder = std::make_unique<quorlan::TallyBuilder>(std::move(m_text));
                m_text = std::string();
            }
            continue;
        }
        if (!m_builder)
            return;
        if (m_builder->Step(kBytesPerStep)) {
            m_listContent = quorlan::ContentOfList(m_builder->Finish());
            m_builder.reset();
            ShowContent(m_listContent);
            return;
        }
    }
    m_work.StartOnce(1);
}

void GridMapFrame::ShowContent(std::shared_ptr<const quorlan::MapContent> content)
{
    m_content = std::move(content);
    SetColumns();
    m_summary->SetLabel(Summary());
    m_skipped->Enable(m_log ? m_log->WithoutLocator() > 0 : m_content->tally.skipped > 0);
    ShowSquares();
    m_fields = quorlan::WorkedFields(m_content->tally);
    m_fieldsTable->SetRowCount(m_fields.size());
    m_canvas->ShowContent(m_content);
    m_canvas->ShowMarks(Marks());
    if (m_frameNext && m_content->tally.locators > 0) {
        m_canvas->FrameWholeList();
        m_frameNext = false;
    }
    LayOutControls();
}

wxString GridMapFrame::Summary() const
{
    return m_log ? LogSummary() : GridSummary(m_content->tally);
}

void GridMapFrame::LayOutControls()
{
    // The frame only sizes its panel, and a panel whose size stays the same
    // is not laid out again: a control just shown would stay where it was
    // made, over the others.
    Layout();
    m_summary->GetParent()->Layout();
}

void GridMapFrame::ShowSquares()
{
    m_rows = m_content->squares;
    quorlan::SortSquares(m_rows, m_order->GetSelection() == 1 ? quorlan::SquareOrder::ByCount
                                                              : quorlan::SquareOrder::ByName);
    m_squaresTable->SetRowCount(m_rows.size());
    m_saveList->Enable(!m_rows.empty());
}

void GridMapFrame::OnOrderChosen(wxCommandEvent&)
{
    ShowSquares();
}

void GridMapFrame::OnSquareChosen(wxDataViewEvent& event)
{
    const long row = m_squaresTable->RowOf(event.GetItem());
    if (!m_userChoosing || row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return;
    const std::uint32_t square = m_rows[static_cast<std::size_t>(row)].square;
    m_canvas->ShowSquare(square);
    if (m_log)
        ShowContactsOf(square);
}

void GridMapFrame::OnFieldChosen(wxDataViewEvent& event)
{
    const long row = m_fieldsTable->RowOf(event.GetItem());
    if (m_userChoosing && row >= 0 && static_cast<std::size_t>(row) < m_fields.size())
        m_canvas->FitTo(quorlan::LocatorArea(m_fields[static_cast<std::size_t>(row)].field));
}

void GridMapFrame::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        Close();
        return;
    }
    event.Skip();
}

void GridMapFrame::OnSkippedButton(wxCommandEvent&)
{
    const bool log = m_log != nullptr;
    wxMessageDialog lines(
        this, log ? ContactsWithoutLocatorText(*m_log) : SkippedLinesText(m_content->tally),
        log ? _("Contacts without a Locator") : _("Skipped Lines"), wxOK | wxICON_INFORMATION);
    lines.ShowModal();
}

bool GridMapFrame::SavePicture(const wxString& path)
{
    const quorlan::MapView& view = m_canvas->View();
    // A picture stands alone: it says what it shows.
    MapMarks marks = Marks();
    marks.caption = m_summary->GetLabel();
    if (m_log)
        marks.caption = wxFileName(m_logPath).GetFullName() + "\n" + marks.caption;
    const quorlan::Coastline& land = quorlan::Coastline::World();
    std::string bytes;
    if (wxFileName(path).GetExt().Lower() == "svg") {
        // The toolkit's SVG device writes a file of its own when it is done:
        // it is made aside and then saved over the target in one step.
        const wxString drawing = wxFileName::CreateTempFileName("quorlan-map");
        {
            wxSVGFileDC dc(drawing, view.Width(), view.Height(), 72, _("Grid Map"));
            DrawGridMap(dc, view, m_content->tally, land, true, marks);
        }
        const bool read = quorlan::ReadFileBytes(drawing, bytes);
        wxRemoveFile(drawing);
        if (!read || bytes.empty()) {
            wxLogError(_("The SVG drawing of the map could not be made."));
            return false;
        }
    } else {
        wxBitmap picture(view.Width(), view.Height(), 24);
        {
            wxMemoryDC dc(picture);
            DrawGridMap(dc, view, m_content->tally, land, false, marks);
        }
        wxMemoryOutputStream png;
        if (!picture.ConvertToImage().SaveFile(png, wxBITMAP_TYPE_PNG)) {
            wxLogError(_("The PNG picture of the map could not be made."));
            return false;
        }
        bytes.resize(png.GetSize());
        png.CopyTo(bytes.data(), bytes.size());
    }
    return quorlan::SaveFileSafely(path, bytes);
}

bool GridMapFrame::SaveList(const wxString& path)
{
    // The columns that do not depend on home, as before there was one.
    return quorlan::SaveFileSafely(
        path, quorlan::SquaresCsv(m_rows, quorlan::ColumnsOf(*m_content, false), m_content->ofLog));
}

void GridMapFrame::OnSaveButton(wxCommandEvent&)
{
    const wxString path = ChooseTarget(this, _("Save the map as a picture"), "grid-map.png",
                                       _("PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg"),
                                       {"png", "svg"}, "MapPicture");
    if (!path.empty())
        SavePicture(path);
}

void GridMapFrame::OnSaveListButton(wxCommandEvent&)
{
    const wxString path =
        ChooseTarget(this, _("Save the list of worked squares"), "worked-squares.csv",
                     _("CSV table (*.csv)|*.csv"), {"csv"}, "MapList");
    if (!path.empty())
        SaveList(path);
}
