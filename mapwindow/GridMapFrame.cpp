#include "mapwindow/GridMapFrame.h"

#include <algorithm>
#include <string>

#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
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
#include "mapwindow/ContactListDialog.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapDrawing.h"
#include "mapwindow/SaveTarget.h"
#include "ui/AccessKeys.h"
#include "ui/Accessibility.h"
#include "ui/ActionGuard.h"
#include "ui/AreaText.h"
#include "ui/CountText.h"
#include "ui/ProgramIcon.h"
#include "ui/SizerLayout.h"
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

wxString Ellipsis(const char* label)
{
    // From UTF-8 explicitly: a narrow literal would go through the locale's
    // encoding, which need not have the ellipsis.
    return wxString::FromUTF8(label) + wxString::FromUTF8("\xE2\x80\xA6");
}

} // namespace

wxString MapHelpText()
{
    return _("Wheel or + and - to zoom, drag or the arrow keys to move, a click to choose a "
             "square, Home for the whole list, Escape to close");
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
              WindowSizeOnDisplay(wxSize(1180, 700), parent), wxDEFAULT_FRAME_STYLE, kName),
      m_listContent(quorlan::ContentOfList(quorlan::GridTally())), m_result(result), m_reload(this),
      m_work(this)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    UseProgramIcon(this);
    SizeFromInside(this);

    // Made in the order the keyboard goes through them. Every access key
    // is one of its own in the window.
    auto* panel = new wxPanel(this);
    // A log's summary may be longer than the window is wide: cut short with
    // "…", and whole in its tip and to a screen reader.
    m_summary = new wxStaticText(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxST_ELLIPSIZE_END | wxST_NO_AUTORESIZE);
    m_openLog = new wxButton(panel, wxID_ANY, Ellipsis("Open &Log"));
    m_addLog = new wxButton(panel, wxID_ANY, Ellipsis("A&dd Log"));
    m_resultArea = new wxButton(panel, wxID_ANY, _("&Result Area"));
    m_skipped = new wxButton(panel, wxID_ANY, Ellipsis("S&kipped Lines"));
    m_whole = new wxButton(panel, wxID_ANY, _("Whol&e List"));
    m_save = new wxButton(panel, wxID_ANY, Ellipsis("Save &Picture"));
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
    m_homeOnly = new wxCheckBox(panel, wxID_ANY, _("Every contact from ho&me"));
    // The map and the lists beside it, the user choosing how wide each is.
    m_splitter = new wxSplitterWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_LIVE_UPDATE | wxSP_3DSASH);
    m_canvas = new GridMapCanvas(m_splitter);
    auto* side = new wxPanel(m_splitter);
    auto* squaresLabel = new wxStaticText(side, wxID_ANY, _("Worked &squares"));
    auto* orderLabel = new wxStaticText(side, wxID_ANY, _("&Order:"));
    const wxString orders[] = {_("By square"), _("By locators, most first")};
    m_order =
        new wxChoice(side, wxID_ANY, wxDefaultPosition, wxDefaultSize, WXSIZEOF(orders), orders);
    m_order->SetSelection(0);
    m_squaresTable = new TextTable(
        side, {}, [this](std::size_t row, unsigned column) { return SquareCell(row, column); });
    auto* fieldsLabel = new wxStaticText(side, wxID_ANY, _("Worked &fields"));
    m_fieldsTable = new TextTable(side, {}, [this](std::size_t row, unsigned column) {
        if (row >= m_fields.size())
            return wxString();
        const quorlan::FieldRow& field = m_fields[row];
        return column == 0 ? wxString(field.field)
                           : CountText(column == 1 ? field.squares : field.count);
    });
    m_progressLabel = new wxStaticText(side, wxID_ANY, _("&Award progress (VUCC)"));
    m_progressTable = new TextTable(
        side, {}, [this](std::size_t row, unsigned column) { return ProgressCell(row, column); });
    m_contactsLabel = new wxStaticText(side, wxID_ANY, _("Con&tacts in the square"));
    m_contactsTable = new TextTable(
        side, {}, [this](std::size_t row, unsigned column) { return ContactCell(row, column); });
    m_saveList = new wxButton(side, wxID_ANY, Ellipsis("Save L&ist"));

    const int border = FromDIP(5);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* button : {m_openLog, m_addLog, m_resultArea, m_skipped, m_whole, m_save})
        top->Add(button, 0, wxALL, border);
    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [label, control] : {std::pair<wxWindow*, wxWindow*>{bandLabel, m_band},
                                         {whichLabel, m_which},
                                         {homeLabel, m_home}}) {
        choices->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
        choices->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3 * border);
    }
    choices->Add(m_homeOnly, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    auto* orderRow = new wxBoxSizer(wxHORIZONTAL);
    orderRow->Add(orderLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    orderRow->Add(m_order, 1);
    // The fields and the award progress, both short, side by side.
    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(fieldsLabel, 0, wxLEFT | wxRIGHT | wxTOP, border);
    fields->Add(m_fieldsTable, 1, wxEXPAND | wxALL, border);
    auto* progress = new wxBoxSizer(wxVERTICAL);
    progress->Add(m_progressLabel, 0, wxLEFT | wxRIGHT | wxTOP, border);
    progress->Add(m_progressTable, 1, wxEXPAND | wxALL, border);
    auto* shortLists = new wxBoxSizer(wxHORIZONTAL);
    shortLists->Add(fields, 4, wxEXPAND);
    shortLists->Add(progress, 5, wxEXPAND);
    auto* lists = new wxBoxSizer(wxVERTICAL);
    lists->Add(squaresLabel, 0, wxLEFT | wxRIGHT | wxTOP, border);
    lists->Add(orderRow, 0, wxEXPAND | wxALL, border);
    lists->Add(m_squaresTable, 3, wxEXPAND | wxLEFT | wxRIGHT, border);
    lists->Add(shortLists, 2, wxEXPAND);
    lists->Add(m_contactsLabel, 0, wxLEFT | wxRIGHT, border);
    lists->Add(m_contactsTable, 2, wxEXPAND | wxALL, border);
    lists->Add(m_saveList, 0, wxALL, border);
    side->SetSizer(lists);
    m_sideWidth = FromDIP(500);
    m_splitter->SplitVertically(m_canvas, side, -m_sideWidth);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The summary has a line of its own: a log's, with the contacts without
    // a locator and the farthest one, is as wide as the window.
    column->Add(m_summary, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    column->Add(top, 0, wxEXPAND);
    column->Add(choices, 0, wxEXPAND | wxBOTTOM, border);
    column->Add(m_splitter, 1, wxEXPAND);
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
        // The count's column orders by count, the others by name.
        m_order->SetSelection(event.GetColumn() == 1 ? 1 : 0);
        ShowSquares();
    });
    m_fieldsTable->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &GridMapFrame::OnFieldChosen, this);
    // A double click (or Enter) on a field shows it again, wherever the map
    // was moved since it was chosen.
    m_fieldsTable->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &GridMapFrame::OnFieldChosen, this);
    m_canvas->OnSquareClicked([this](std::uint32_t square) { ChooseSquare(square, true); });
    m_openLog->Bind(wxEVT_BUTTON, &GridMapFrame::OnOpenLogButton, this);
    m_addLog->Bind(wxEVT_BUTTON, &GridMapFrame::OnAddLogButton, this);
    m_resultArea->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowResultArea(); });
    m_band->Bind(wxEVT_CHOICE, &GridMapFrame::OnBandOrWhichChosen, this);
    m_which->Bind(wxEVT_CHOICE, &GridMapFrame::OnBandOrWhichChosen, this);
    m_home->Bind(wxEVT_TEXT, &GridMapFrame::OnHomeTyped, this);
    m_homeOnly->Bind(wxEVT_CHECKBOX, &GridMapFrame::OnHomeOnlyClicked, this);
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
    SetAccessibleName(m_progressTable, _("Award progress"));
    AddAccessibleLabel(m_progressTable, m_progressLabel);
    SetAccessibleName(m_band, _("Band"));
    AddAccessibleLabel(m_band, bandLabel);
    SetAccessibleName(m_which, _("Worked or confirmed contacts"));
    AddAccessibleLabel(m_which, whichLabel);
    SetAccessibleName(m_home, _("Home locator"));
    AddAccessibleLabel(m_home, homeLabel);
    // No smaller than every control whole, with all a log shows and a map
    // that can still be read beside them.
    m_canvas->SetMinSize(FromDIP(wxSize(240, 200)));
    const wxSize sideMin = lists->CalcMin();
    m_splitter->SetMinimumPaneSize(std::max(sideMin.x, m_canvas->GetMinSize().x));
    m_splitter->SetMinSize(wxSize(2 * m_splitter->GetMinimumPaneSize() + m_splitter->GetSashSize(),
                                  std::max(sideMin.y, m_canvas->GetMinSize().y)));
    KeepControlsWhole(this, column);
    m_content = m_listContent;
    m_canvas->ShowContent(m_content);
    ShowControlsOfMode();
    Layout();
    // The lists keep their width as the window is sized, from the width
    // their usual columns need to the one the user drags them to; the map
    // takes the rest.
    m_splitter->Bind(wxEVT_SPLITTER_SASH_POS_RESIZE, [this](wxSplitterEvent& event) {
        event.SetSashPosition(event.GetNewSize() - m_sideWidth - m_splitter->GetSashSize());
    });
    // (Only a drag moves the sash through "changing"; the splitter's own
    // resizing says "changed" too.)
    m_splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, [this](wxSplitterEvent& event) {
        m_sideWidth =
            m_splitter->GetClientSize().x - event.GetSashPosition() - m_splitter->GetSashSize();
        event.Skip();
    });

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
           !m_logCounting && !m_logToShow;
}

void GridMapFrame::FocusMap()
{
    m_canvas->SetFocus();
}

void GridMapFrame::OnResultChanged(wxCommandEvent& event)
{
    event.Skip();
    // A log shown, or being read, shows no list of the Result area's.
    if (m_log || m_logReader || m_logToCount || m_logCounting || m_logToShow)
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
    if (m_logToCount || m_logCounting) {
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
    ShowSummary();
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
    // The square chosen stays chosen, as far as what is shown now has it.
    if (m_chosenSquare >= 0 && m_content->tally.CountIn(static_cast<std::uint32_t>(m_chosenSquare)))
        ChooseSquare(static_cast<std::uint32_t>(m_chosenSquare), true);
    else
        ShowChosenContacts();
    ShowProgress();
    FitColumns();
    LayOutControls();
}

wxString GridMapFrame::Summary() const
{
    return m_log ? LogSummary() : GridSummary(m_content->tally);
}

void GridMapFrame::ShowSummary()
{
    const wxString summary = Summary();
    m_summary->SetLabel(summary);
    m_summary->SetToolTip(summary);
}

std::vector<std::intptr_t> GridMapFrame::LayoutInputs() const
{
    std::vector<std::intptr_t> inputs = LayoutInputsOf(*m_summary->GetParent());
    const std::vector<std::intptr_t> side = LayoutInputsOf(*m_squaresTable->GetParent());
    inputs.insert(inputs.end(), side.begin(), side.end());
    return inputs;
}

void GridMapFrame::LayOutControls()
{
    // Most changes (a band chosen) change only what the controls show, and
    // laying out then would move nothing yet cost the most of the change
    // under Windows (the lists draw themselves again).
    if (LayoutInputs() == m_laidOutFor)
        return;
    // The frame only sizes its panel, and a panel whose size stays the same
    // is not laid out again: a control just shown would stay where it was
    // made, over the others.
    Layout();
    m_summary->GetParent()->Layout();
    m_squaresTable->GetParent()->Layout();
    // Controls just shown may need a larger window.
    SendSizeEvent();
    m_laidOutFor = LayoutInputs();
}

void GridMapFrame::ShowSquares()
{
    // The content's rows are by name already.
    m_rows = m_content->squares;
    if (m_order->GetSelection() == 1)
        quorlan::SortSquares(m_rows, quorlan::SquareOrder::ByCount);
    m_squaresTable->SetRowCount(m_rows.size());
    m_saveList->Enable(!m_rows.empty());
}

void GridMapFrame::OnOrderChosen(wxCommandEvent&)
{
    ShowSquares();
    if (m_chosenSquare >= 0)
        ChooseSquare(static_cast<std::uint32_t>(m_chosenSquare), true);
}

void GridMapFrame::ChooseSquare(std::uint32_t square, bool fromMap)
{
    // Chosen on the map, the square stays where the user clicked it.
    m_choosingOnMap = fromMap;
    const auto row = std::find_if(m_rows.begin(), m_rows.end(),
                                  [square](const auto& worked) { return worked.square == square; });
    if (row != m_rows.end()) {
        m_squaresTable->ChooseRow(static_cast<std::size_t>(row - m_rows.begin()));
    } else {
        // No row of it: nothing in the list chosen, and nothing to list.
        m_squaresTable->UnselectAll();
        m_chosenSquare = square;
        m_canvas->OutlineSquare(square);
        ShowChosenContacts();
    }
    m_choosingOnMap = false;
}

void GridMapFrame::OnSquareChosen(wxDataViewEvent& event)
{
    const long row = m_squaresTable->RowOf(event.GetItem());
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return;
    const std::uint32_t square = m_rows[static_cast<std::size_t>(row)].square;
    m_chosenSquare = square;
    if (m_choosingOnMap)
        m_canvas->OutlineSquare(square);
    else
        m_canvas->ShowSquare(square);
    ShowChosenContacts();
}

void GridMapFrame::OnFieldChosen(wxDataViewEvent& event)
{
    const long row = m_fieldsTable->RowOf(event.GetItem());
    if (row >= 0 && static_cast<std::size_t>(row) < m_fields.size())
        m_canvas->FitTo(quorlan::LocatorArea(m_fields[static_cast<std::size_t>(row)].field));
}

void GridMapFrame::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        Close();
        return;
    }
    if (TakeAccessKey(m_summary->GetParent(), event))
        return;
    event.Skip();
}

void GridMapFrame::OnSkippedButton(wxCommandEvent&)
{
    if (m_log) {
        ContactListDialog whole(this, _("Contacts without a Locator"), *m_log,
                                m_log->ChosenWithoutLocator());
        whole.ShowModal();
        return;
    }
    wxMessageDialog lines(this, SkippedLinesText(m_content->tally), _("Skipped Lines"),
                          wxOK | wxICON_INFORMATION);
    lines.ShowModal();
}

bool GridMapFrame::SavePicture(const wxString& path)
{
    const quorlan::MapView& view = m_canvas->View();
    // A picture stands alone: it says what it shows.
    MapMarks marks = Marks();
    marks.caption = m_summary->GetLabel();
    if (m_log)
        marks.caption = LogNames() + "\n" + marks.caption;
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
    return quorlan::SaveFileSafely(
        path, quorlan::SquaresCsv(m_rows, m_columns, m_content->ofLog, m_homeLocator));
}

void GridMapFrame::OnSaveButton(wxCommandEvent&)
{
    const wxString path = ChooseSaveTarget(this, _("Save the map as a picture"), "grid-map.png",
                                           _("PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg"),
                                           {"png", "svg"}, "MapPicture");
    if (!path.empty())
        SavePicture(path);
}

void GridMapFrame::OnSaveListButton(wxCommandEvent&)
{
    const wxString path =
        ChooseSaveTarget(this, _("Save the list of worked squares"), "worked-squares.csv",
                         _("CSV table (*.csv)|*.csv"), {"csv"}, "MapList");
    if (!path.empty())
        SaveList(path);
}
