#include "mapwindow/GridMapFrame.h"

#include <algorithm>
#include <string>

#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/translation.h>

#include "io/ByteText.h"
#include "io/SafeSave.h"
#include "map/MapSummary.h"
#include "mapwindow/GridMapBar.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapSidePanel.h"
#include "mapwindow/HeardPanel.h"
#include "mapwindow/ListDialog.h"
#include "mapwindow/MapPicture.h"
#include "mapwindow/SaveTarget.h"
#include "ui/AccessKeys.h"
#include "ui/Accessibility.h"
#include "ui/ActionGuard.h"
#include "ui/AreaText.h"
#include "ui/CountText.h"
#include "ui/ProgramIcon.h"
#include "ui/Settings.h"
#include "ui/SizerLayout.h"
#include "ui/SpokenStatusBar.h"
#include "ui/WindowSize.h"

const char* const GridMapFrame::kName = "gridmap";
const char* const GridMapFrame::kLoggedName = "Logged in WSJT-X";

namespace {

// How long the Result area must stay unchanged before the map reads it.
constexpr int kReloadAfterMs = 150;
// How long one piece of counting or reading may hold the window.
constexpr std::chrono::milliseconds kPiece{25};
const char* const kHomeKey = "/Map/Home";

wxString Text(const std::string& utf8)
{
    return wxString::FromUTF8(utf8);
}

} // namespace

wxString MapHelpText()
{
    return _("Wheel or + and - to zoom, drag or the arrow keys to move, a click to choose a "
             "square, Home for the whole list, Escape to close");
}

wxString RememberedHomeLocator()
{
    return KeptSetting(kHomeKey);
}

GridMapFrame* GridMapFrame::Of(wxWindow* parent)
{
    return dynamic_cast<GridMapFrame*>(FindWindowByName(kName, parent));
}

GridMapFrame::GridMapFrame(wxWindow* parent, wxTextCtrl* result)
    : wxFrame(parent, wxID_ANY, _("Grid Map"), wxDefaultPosition,
              WindowSizeOnDisplay(wxSize(1180, 700), parent), wxDEFAULT_FRAME_STYLE, kName),
      m_model(std::string(RememberedHomeLocator().utf8_str())), m_result(result), m_reload(this),
      m_work(this), m_listenTimer(this), m_followTimer(this)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    UseProgramIcon(this);
    SizeFromInside(this);

    // Made in the order the keyboard goes through them.
    auto* panel = new wxPanel(this);
    m_bar = new GridMapBar(panel, m_model);
    // The map and the lists beside it, the user choosing how wide each is.
    m_splitter = new wxSplitterWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSP_LIVE_UPDATE | wxSP_3DSASH);
    m_canvas = new GridMapCanvas(m_splitter);
    m_side = new GridMapSidePanel(m_splitter, m_model);
    m_heardPanel = new HeardPanel(panel, m_heard);
    LayOutWindow(panel);
    // The listening's controls below the map take room of their own, not
    // the map's or the lists'.
    GrowBy(m_heardPanel->GetBestSize().y);
    CreateStatusBar(1);
    SetStatusText(MapHelpText());
    BindControls();
    NameControls({{panel, _("Grid map window"), {}}});
    SetAccessiblePicture(m_canvas, _("Grid map"));

    // Counted at once: the window opens on the list as it is.
    std::string bytes;
    AreaTextReader reader(m_result);
    while (reader.Next(std::size_t{1} << 24, bytes)) {
    }
    m_model.ShowListCount(quorlan::ContentOfList(quorlan::TallyLocators(std::move(bytes))));
    ShowParts(quorlan::kAllParts);
    BindListening();
    // The logs shown when the window was last closed, read again.
    ReadKeptLogs();
}

void GridMapFrame::LayOutWindow(wxPanel* panel)
{
    // No smaller than every control whole, with all a log shows and a map
    // that can still be read beside them. The splitter keeps one least size
    // for both its panes, the map's: the lists' own is kept as the sash
    // moves (KeepSideWidth), so that the window needs room for each once,
    // not for the wider twice.
    m_canvas->SetMinSize(FromDIP(wxSize(240, 200)));
    const wxSize sideMin = m_side->LeastSize();
    m_sideLeast = sideMin.x;
    m_sideWidth = std::max(FromDIP(500), m_sideLeast);
    m_splitter->SetMinimumPaneSize(std::min(sideMin.x, m_canvas->GetMinSize().x));
    m_splitter->SplitVertically(m_canvas, m_side, -m_sideWidth);
    m_splitter->SetMinSize(
        wxSize(m_canvas->GetMinSize().x + m_sideLeast + m_splitter->GetSashSize(),
               std::max(sideMin.y, m_canvas->GetMinSize().y)));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_bar, 0, wxEXPAND);
    column->Add(m_splitter, 1, wxEXPAND);
    column->Add(m_heardPanel, 0, wxEXPAND);
    panel->SetSizer(column);
    KeepControlsWhole(this, column);
    KeepSideWidth();
}

void GridMapFrame::KeepSideWidth()
{
    // The lists keep their width as the window is sized, from the width
    // their usual columns need to the one the user drags them to; the map
    // takes the rest.
    m_splitter->Bind(wxEVT_SPLITTER_SASH_POS_RESIZE, [this](wxSplitterEvent& event) {
        event.SetSashPosition(event.GetNewSize() - SideWidthIn(event.GetNewSize()) -
                              m_splitter->GetSashSize());
    });
    // The splitter tells of no resizing until the width asked for as it was
    // split has been taken, which it is only where it fits the size the
    // splitter has then: the first size it has on the screen sets it.
    m_splitter->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (m_sideFitted || event.GetSize().x <= m_canvas->GetMinSize().x)
            return;
        m_sideFitted = true;
        CallAfter([this] { FitSide(); });
    });
    // (Only a drag moves the sash through "changing"; the splitter's own
    // resizing says "changed" too.)
    m_splitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, [this](wxSplitterEvent& event) {
        const int sash = m_splitter->GetSashSize();
        const int width = m_splitter->GetClientSize().x;
        if (width - event.GetSashPosition() - sash < m_sideLeast)
            event.SetSashPosition(width - m_sideLeast - sash);
        m_sideWidth = width - event.GetSashPosition() - sash;
        event.Skip();
    });
}

int GridMapFrame::SideWidthIn(int width) const
{
    // As wide as they were, where the map keeps its least width beside
    // them; never narrower than their own least.
    const int room = width - m_canvas->GetMinSize().x - m_splitter->GetSashSize();
    return std::max(m_sideLeast, std::min(m_sideWidth, room));
}

void GridMapFrame::FitSide()
{
    if (!m_splitter->IsSplit())
        return;
    const int width = m_splitter->GetClientSize().x;
    const int position = width - SideWidthIn(width) - m_splitter->GetSashSize();
    if (m_splitter->GetSashPosition() != position)
        m_splitter->SetSashPosition(position);
}

void GridMapFrame::BindControls()
{
    BindBar();
    BindSide();
    m_canvas->OnSquareClicked([this](std::uint32_t square) { ChooseSquareOnMap(square); });
    // Ctrl+O opens a log, as in any program that opens files.
    wxAcceleratorEntry openLog(wxACCEL_CTRL, 'O', m_bar->m_openLog->GetId());
    SetAcceleratorTable(wxAcceleratorTable(1, &openLog));
    Bind(wxEVT_MENU, &GridMapFrame::OnOpenLogButton, this, m_bar->m_openLog->GetId());
    Bind(wxEVT_CHAR_HOOK, &GridMapFrame::OnCharHook, this);
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { StartCounting(); }, m_reload.GetId());
    Bind(wxEVT_TIMER, &GridMapFrame::OnWorkTimer, this, m_work.GetId());
    m_result->Bind(wxEVT_TEXT, &GridMapFrame::OnResultChanged, this);
}

void GridMapFrame::BindBar()
{
    m_bar->m_openLog->Bind(wxEVT_BUTTON, &GridMapFrame::OnOpenLogButton, this);
    m_bar->m_addLog->Bind(wxEVT_BUTTON, &GridMapFrame::OnAddLogButton, this);
    m_bar->m_resultArea->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowResultArea(); });
    m_bar->m_logs->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLogsButton(); });
    m_bar->m_skipped->Bind(wxEVT_BUTTON, &GridMapFrame::OnSkippedButton, this);
    m_bar->m_whole->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_canvas->FrameWholeList();
        m_canvas->SetFocus();
    });
    m_bar->m_save->Bind(wxEVT_BUTTON, &GridMapFrame::OnSaveButton, this);
    m_bar->m_band->Bind(wxEVT_CHOICE, &GridMapFrame::OnBandChosen, this);
    m_bar->m_which->Bind(wxEVT_CHOICE, &GridMapFrame::OnWhichChosen, this);
    m_bar->m_home->Bind(wxEVT_TEXT, &GridMapFrame::OnHomeTyped, this);
    m_bar->m_homeOnly->Bind(wxEVT_CHECKBOX, &GridMapFrame::OnHomeOnlyClicked, this);
}

void GridMapFrame::BindSide()
{
    m_side->OnSquareChosen([this](std::uint32_t square) { ChooseSquareInList(square); });
    m_side->OnFieldChosen(
        [this](const std::string& field) { m_canvas->FitTo(quorlan::LocatorArea(field)); });
    // The square chosen stays chosen, wherever the order puts its row.
    m_side->OnOrderChosen([this](std::size_t entry) { ShowParts(m_model.ChooseOrder(entry)); });
    m_side->OnColumnClicked(
        [this](std::size_t column) { ShowParts(m_model.OrderByColumn(column)); });
    m_side->OnAwardChosen([this](std::size_t entry) { ShowParts(m_model.ChooseAward(entry)); });
    m_side->OnAreaChosen([this](std::size_t entry) { ShowParts(m_model.ChooseArea(entry)); });
    m_side->OnShadingChosen(
        [this](quorlan::Shading shading) { ShowParts(m_model.ChooseShading(shading)); });
    m_side->OnButton(m_side->SaveListButton(), [this] { OnSaveListButton(); });
    m_side->OnButton(m_side->NeededButton(), [this] { ShowNeeded(); });
    m_side->OnButton(m_side->NotCountedButton(), [this] { ShowNotCounted(); });
    m_side->OnButton(m_side->SaveAwardListButton(), [this] { OnSaveAwardListButton(); });
}

wxStatusBar* GridMapFrame::OnCreateStatusBar(int number, long style, wxWindowID id,
                                             const wxString& name)
{
    return SpokenStatusBar::Create(this, number, style, id, name);
}

GridMapFrame::~GridMapFrame()
{
    // WSJT-X's list keeps no colour of ours once the window is gone.
    ClearHighlights();
    if (m_result)
        m_result->Unbind(wxEVT_TEXT, &GridMapFrame::OnResultChanged, this);
}

bool GridMapFrame::IsUpToDate() const
{
    return !m_reload.IsRunning() && !m_counting && !m_loading;
}

void GridMapFrame::FocusMap()
{
    m_canvas->SetFocus();
}

void GridMapFrame::ShowParts(unsigned parts)
{
    if (parts & quorlan::kModePart)
        SetTitle(Text(m_model.Title()));
    m_bar->ShowModel(parts);
    m_side->ShowModel(parts);
    // Laid out before the map frames what it shows: the room it has may
    // change.
    LayOutControls();
    if (parts & quorlan::kSquaresPart) {
        m_canvas->ShowContent(m_model.Content());
        if (m_frameNext && m_model.Content()->tally.locators > 0) {
            m_canvas->FrameWholeList();
            m_frameNext = false;
        }
        // The square chosen stays chosen, as far as what is shown now has it.
        m_side->SelectChosenSquare();
        const std::int64_t chosen = m_model.ChosenSquare();
        if (chosen >= 0 && m_model.Content()->tally.CountIn(static_cast<std::uint32_t>(chosen)))
            m_canvas->OutlineSquare(static_cast<std::uint32_t>(chosen));
    }
    if (parts & (quorlan::kHomePart | quorlan::kModePart | quorlan::kSquaresPart))
        m_canvas->ShowMarks({m_model.Home(),
                             Text(m_model.CountsWhat()),
                             wxString(),
                             m_model.Needs(),
                             m_model.ShowsLogs(),
                             {}});
    // The stations heard, judged by the logs, the award and the home shown.
    if (parts &
        (quorlan::kHomePart | quorlan::kModePart | quorlan::kSquaresPart | quorlan::kProgressPart))
        JudgeHeard();
}

std::vector<std::intptr_t> GridMapFrame::LayoutInputs() const
{
    std::vector<std::intptr_t> inputs = LayoutInputsOf(*m_bar->GetParent());
    for (const wxWindow* panel :
         {static_cast<const wxWindow*>(m_bar), static_cast<const wxWindow*>(m_side),
          static_cast<const wxWindow*>(m_heardPanel)}) {
        const std::vector<std::intptr_t> more = LayoutInputsOf(*panel);
        inputs.insert(inputs.end(), more.begin(), more.end());
    }
    return inputs;
}

void GridMapFrame::LayOutControls()
{
    // Most changes (a band chosen) change only what the controls show, and
    // laying out then would move nothing yet cost the most of the change
    // under Windows (the lists draw themselves again).
    if (LayoutInputs() == m_laidOutFor)
        return;
    // The lists of a log need more room across than those of the Result
    // area's list: never squeezed below it (GTK cannot draw a table, nor
    // its scroll bar, narrower than it asks).
    const int sideLeast = m_side->LeastSize().x;
    if (sideLeast != m_sideLeast) {
        m_sideLeast = sideLeast;
        m_splitter->SetMinSize(
            wxSize(m_canvas->GetMinSize().x + m_sideLeast + m_splitter->GetSashSize(),
                   m_splitter->GetMinSize().y));
        FitSide();
    }
    // The frame only sizes its panel, and a panel whose size stays the same
    // is not laid out again: a control just shown would stay where it was
    // made, over the others.
    Layout();
    m_bar->GetParent()->Layout();
    m_bar->Layout();
    m_side->Layout();
    // Controls just shown may need a larger window.
    SendSizeEvent();
    m_laidOutFor = LayoutInputs();
}

void GridMapFrame::ChooseSquareInList(std::uint32_t square)
{
    ShowParts(m_model.ChooseSquare(square));
    m_canvas->ShowSquare(square);
}

void GridMapFrame::ChooseSquareOnMap(std::uint32_t square)
{
    // Chosen on the map, the square stays where the user clicked it.
    ShowParts(m_model.ChooseSquare(square));
    m_side->SelectChosenSquare();
    m_canvas->OutlineSquare(square);
}

void GridMapFrame::OnResultChanged(wxCommandEvent& event)
{
    event.Skip();
    // A log shown, or being read, shows no list of the Result area's.
    if (m_model.ShowsLogs() || m_loading)
        return;
    if (m_result && m_result->IsEmpty())
        m_frameNext = true;
    // Whatever was being counted is out of date.
    m_work.Stop();
    m_counting.reset();
    m_reload.StartOnce(kReloadAfterMs);
}

void GridMapFrame::StartCounting()
{
    if (!m_result)
        return;
    auto reader = std::make_shared<AreaTextReader>(m_result);
    m_counting = std::make_unique<quorlan::ListCounting>(
        [reader](std::size_t chars, std::string& bytes) { return reader->Next(chars, bytes); });
    m_work.StartOnce(1);
}

void GridMapFrame::OnWorkTimer(wxTimerEvent&)
{
    if (m_loading) {
        LoadAPiece();
        return;
    }
    if (m_counting)
        CountAPiece();
}

void GridMapFrame::CountAPiece()
{
    const NamedAction counting(_("counting the Result area's locators for the map"));
    try {
        if (!m_counting->Step(kPiece)) {
            m_work.StartOnce(1);
            return;
        }
        std::shared_ptr<const quorlan::MapContent> content = m_counting->TakeContent();
        m_counting.reset();
        ShowParts(m_model.ShowListCount(std::move(content)));
    } catch (...) {
        // Memory ran short: the map goes on showing the last count, and the
        // next edit counts again.
        m_counting.reset();
        throw;
    }
}

void GridMapFrame::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        Close();
        return;
    }
    if (TakeAccessKey(m_bar->GetParent(), event))
        return;
    event.Skip();
}

void GridMapFrame::OnSkippedButton(wxCommandEvent&)
{
    FinishJoining();
    if (m_model.ShowsLogs()) {
        const quorlan::ContactRows rows{m_model.Logs(), m_model.ContactsLeftOut(), -1};
        const quorlan::ContactsList list(rows);
        ListDialog whole(
            this, _("Contacts without a Locator"),
            rows.contacts.size() == 1
                ? _("1 contact gives no locator, and is on no square of the map:")
                : wxString::Format(
                      _("%s contacts give no locator, and are on no square of the map:"),
                      CountText(rows.contacts.size())),
            list, "contacts.csv", _("The list of contacts"));
        whole.ShowModal();
        return;
    }
    wxMessageDialog lines(this, Text(quorlan::SkippedLinesText(m_model.Content()->tally)),
                          _("Skipped Lines"), wxOK | wxICON_INFORMATION);
    lines.ShowModal();
}

void GridMapFrame::OnBandChosen(wxCommandEvent&)
{
    const int entry = m_bar->m_band->GetSelection();
    ShowParts(m_model.ChooseCategory(entry < 0 ? 0 : static_cast<std::size_t>(entry)));
}

void GridMapFrame::OnWhichChosen(wxCommandEvent&)
{
    const int entry = m_bar->m_which->GetSelection();
    ShowParts(m_model.ChooseContacts(entry < 0 ? 0 : static_cast<std::size_t>(entry)));
}

void GridMapFrame::OnHomeTyped(wxCommandEvent&)
{
    const wxString typed = m_bar->m_home->GetValue();
    unsigned changed = 0;
    const auto taken = m_model.TypeHome(quorlan::TextToBytes(typed), changed);
    const bool invalid = taken == quorlan::GridMapModel::HomeTyped::NoLocator;
    m_bar->MarkHome(invalid);
    if (invalid) {
        SetStatusText(wxString::Format(
            _("\"%s\" is no locator: two letters A to R, two digits, and two letters A to X or "
              "none (JO62QM or JO62). The distances are from %s until it is one."),
            typed, m_model.Home().empty() ? _("nowhere") : Text(m_model.Home())));
        return;
    }
    KeepSetting(kHomeKey, Text(m_model.Home()));
    SetStatusText(MapHelpText());
    ShowParts(changed);
}

void GridMapFrame::OnHomeOnlyClicked(wxCommandEvent&)
{
    ShowParts(m_model.MeasureEveryContactFromHome(m_bar->m_homeOnly->GetValue()));
}

bool GridMapFrame::SaveList(const wxString& path)
{
    return quorlan::SaveFileSafely(path, quorlan::CsvOf(m_model.Squares()),
                                   _("The list of worked squares"));
}

void GridMapFrame::OnSaveButton(wxCommandEvent&)
{
    const wxString path = ChooseSaveTarget(this, _("Save the map as a picture"), "grid-map.png",
                                           _("PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg"),
                                           {"png", "svg"}, "MapPicture");
    if (!path.empty())
        SavePicture(path);
}

void GridMapFrame::OnSaveListButton()
{
    const wxString path =
        ChooseSaveTarget(this, _("Save the list of worked squares"), "worked-squares.csv",
                         _("CSV table (*.csv)|*.csv"), {"csv"}, "MapList");
    if (!path.empty())
        SaveList(path);
}

bool GridMapFrame::SavePicture(const wxString& path)
{
    // A picture stands alone: it says what it shows.
    MapMarks marks = m_canvas->Marks();
    marks.caption = Text(m_model.Caption());
    return SaveMapPicture(path, m_canvas->View(), m_model.Content()->tally, marks);
}
