/*
 * Builds one scrolled column of lists, choices and buttons over a model that it reads but never
 * changes. What the user does leaves through stored callbacks, as a square number, a field name,
 * an entry or column index, or a shading, and the handlers themselves put nothing new on show. The
 * controls change when ShowModel is called with the parts to read again, and SelectChosenSquare
 * then marks the square's row. The order of the choices' entries is shared by the filling code and
 * the handlers, so the two must change together.
 */
#include "mapwindow/GridMapSidePanel.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/translation.h>

#include "ui/Accessibility.h"

namespace {

// The model's strings are UTF-8. Bytes that aren't valid UTF-8 give an empty string, not a
// failure.
wxString Text(const std::string& utf8)
{
    return wxString::FromUTF8(utf8);
}

// The ellipsis is written as its UTF-8 bytes, so that it doesn't depend on the encoding the
// compiler takes the source to be in. An & in the label stays, and still marks the access key.
wxString Ellipsis(const char* label)
{
    return wxString::FromUTF8(label) + wxString::FromUTF8("\xE2\x80\xA6");
}

} // namespace

// Keeps a reference to the model and hands its lists to the tables, so the model must outlive the
// panel. The order and award choices stay empty until ShowModel fills them.
GridMapSidePanel::GridMapSidePanel(wxWindow* parent, const quorlan::GridMapModel& model)
    : wxScrolled<wxPanel>(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL),
      m_model(model)
{
    // A rate of 0 across rules out sideways scrolling; up and down, one step is 12 pixels at
    // normal scale.
    SetScrollRate(0, FromDIP(12));
    // Agrees with m_scrolls starting as false: Layout asks for a bar only when that value changes.
    ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    // Made in the order the keyboard goes through them, each label before
    // what it labels.
    auto* squaresLabel = new wxStaticText(this, wxID_ANY, _("Worked &squares"));
    auto* orderLabel = new wxStaticText(this, wxID_ANY, _("&Order:"));
    m_order = new wxChoice(this, wxID_ANY);
    m_squaresTable = new ListTable(this, model.Squares());
    auto* fieldsLabel = new wxStaticText(this, wxID_ANY, _("Worked &fields"));
    m_fieldsTable = new ListTable(this, model.Fields());
    m_progressLabel = new wxStaticText(this, wxID_ANY, _("Award progress"));
    m_awardLabel = new wxStaticText(this, wxID_ANY, _("&Award:"));
    // Called at this point, not later, because the tab order follows creation: the award's
    // controls come between its label and the contacts.
    MakeAwardControls();
    m_contactsLabel = new wxStaticText(this, wxID_ANY, _("Con&tacts in the square"));
    m_contactsTable = new ListTable(this, model.SquareContacts());
    m_saveList = new wxButton(this, wxID_ANY, Ellipsis("Save L&ist"));
    LayOut(squaresLabel, orderLabel, fieldsLabel);
    NameControls({
        {this, _("Lists beside the map"), {}},
        {m_order, _("Order of the worked squares"), {orderLabel}},
        {m_squaresTable, _("Worked squares"), {squaresLabel}},
        {m_fieldsTable, _("Worked fields"), {fieldsLabel}},
        {m_award, _("Award"), {m_awardLabel}},
        {m_shading, _("Shading of the map"), {m_shadingLabel}},
        {m_area, _("Area the award is counted from"), {m_areaLabel}},
        {m_progressTable, _("Award progress"), {m_progressLabel}},
        {m_contactsTable, _("Contacts in the square"), {m_contactsLabel}},
    });
    BindControls();
    // Painted whole once its parts have moved: the Windows port leaves
    // pieces of a moved choice where it stood (seen under Wine at 144 DPI,
    // the window made smaller), as the ground they uncover is not painted
    // again.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Without Skip the scrolled window's own size handling wouldn't run after this handler.
        event.Skip();
        // Put off until the event has been dealt with, so that what is painted is the controls'
        // new places and not their old ones.
        CallAfter([this] { Refresh(); });
    });
}

void GridMapSidePanel::MakeAwardControls()
{
    m_award = new wxChoice(this, wxID_ANY);
    m_shadingLabel = new wxStaticText(this, wxID_ANY, _("Shadin&g:"));
    // The order counts: BindControls takes index 1 as shading by count and anything else as
    // shading by need.
    const wxString shadings[] = {_("What is needed"), _("Contacts in a square")};
    m_shading = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, WXSIZEOF(shadings),
                             shadings);
    m_shading->SetSelection(0);
    m_areaLabel = new wxStaticText(this, wxID_ANY, _("Cou&nted from:"));
    m_area = new wxChoice(this, wxID_ANY);
    m_progressTable = new ListTable(this, m_model.Progress());
    m_needed = new wxButton(this, wxID_ANY, Ellipsis("Needed S&quares"));
    m_notCounted = new wxButton(this, wxID_ANY, Ellipsis("Not Co&unted"));
    m_saveAwardList = new wxButton(this, wxID_ANY, Ellipsis("Sa&ve Award List"));
}

// Takes the three labels that aren't members, and needs every other control made already. Of the
// height left by the fixed rows, the worked lists get 3 parts and the contacts 2: of 500 pixels,
// 300 and 200, unless a minimum asks for more. With the contacts hidden, the worked lists get it
// all.
void GridMapSidePanel::LayOut(wxStaticText* squaresLabel, wxStaticText* orderLabel,
                              wxStaticText* fieldsLabel)
{
    const int border = FromDIP(5);
    auto* orderRow = new wxBoxSizer(wxHORIZONTAL);
    orderRow->Add(orderLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    orderRow->Add(m_order, 1);
    auto* squares = new wxBoxSizer(wxVERTICAL);
    squares->Add(squaresLabel, 0, wxLEFT | wxRIGHT | wxTOP, border);
    squares->Add(orderRow, 0, wxEXPAND | wxALL, border);
    squares->Add(m_squaresTable, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    // The fields, short, beside the squares, as wide as their three columns.
    m_fieldsTable->SetMinSize(wxSize(FromDIP(220), m_fieldsTable->GetMinSize().y));
    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(fieldsLabel, 0, wxLEFT | wxRIGHT | wxTOP, border);
    fields->Add(m_fieldsTable, 1, wxEXPAND | wxALL, border);
    auto* worked = new wxBoxSizer(wxHORIZONTAL);
    worked->Add(squares, 1, wxEXPAND);
    worked->Add(fields, 0, wxEXPAND);
    auto* lists = new wxBoxSizer(wxVERTICAL);
    lists->Add(worked, 3, wxEXPAND);
    // The award progress has its few rows; the lists of squares and of
    // contacts take the rest.
    lists->Add(LaidOutProgress(), 0, wxEXPAND);
    lists->Add(m_contactsLabel, 0, wxLEFT | wxRIGHT, border);
    lists->Add(m_contactsTable, 2, wxEXPAND | wxALL, border);
    lists->Add(m_saveList, 0, wxALL, border);
    SetSizer(lists);
    // Owned by the outer sizer, and so by the panel; kept here only to be measured.
    m_worked = worked;
}

// If everything needs 500 by 900 and the worked lists are 300 high, the answer is 500 by 300.
// Hidden controls don't count, so the answer can change after ShowModel has shown or hidden some.
wxSize GridMapSidePanel::LeastSize() const
{
    // (A scroll bar, where one shows, takes its width from the lists.)
    const wxSize all = GetSizer()->CalcMin();
    return wxSize(all.x, std::min(all.y, m_worked->CalcMin().y));
}

bool GridMapSidePanel::Layout()
{
    // Changing the scroll bars or the virtual size can bring a call back in here. The flag lets
    // such a nested call go straight to the base layout, where it would otherwise recurse. Before
    // a sizer is set there is nothing to measure.
    if (GetSizer() && !m_layingOut) {
        m_layingOut = true;
        // A scroll bar only once the panel is as high as its least: GTK
        // cannot fit one into the sliver a pane is at first.
        const bool scrolls = GetClientSize().y >= m_worked->CalcMin().y;
        if (scrolls != m_scrolls) {
            m_scrolls = scrolls;
            ShowScrollbars(wxSHOW_SB_NEVER, scrolls ? wxSHOW_SB_DEFAULT : wxSHOW_SB_NEVER);
        }
        // What it scrolls over grows with the controls shown (a log's
        // award and contacts): laid out in less, they would be squeezed.
        FitInside();
        m_layingOut = false;
    }
    return wxScrolled<wxPanel>::Layout();
}

// The sizer returned belongs to nobody until the caller adds it to another, as LayOut does.
wxSizer* GridMapSidePanel::LaidOutProgress()
{
    const int border = FromDIP(5);
    auto* choices = new wxFlexGridSizer(2, border, 2 * border);
    // The first pair is spelled out to give the list its element type; the others convert to it.
    for (const auto& [label, choice] : {std::pair<wxWindow*, wxWindow*>{m_awardLabel, m_award},
                                        {m_shadingLabel, m_shading},
                                        {m_areaLabel, m_area}}) {
        choices->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        choices->Add(choice, 0, wxALIGN_CENTER_VERTICAL);
    }
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* button : {m_needed, m_notCounted, m_saveAwardList})
        buttons->Add(button, 0, wxEXPAND | wxBOTTOM, border);
    auto* table = new wxBoxSizer(wxHORIZONTAL);
    table->Add(m_progressTable, 1, wxEXPAND | wxRIGHT, border);
    table->Add(buttons, 0);
    auto* progress = new wxBoxSizer(wxVERTICAL);
    progress->Add(m_progressLabel, 0, wxLEFT | wxRIGHT, border);
    progress->Add(choices, 0, wxALL, border);
    progress->Add(table, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    return progress;
}

// Each callback is tested when its event comes, so it may be set later or not at all. Indexes are
// checked for -1 before the cast, which would turn it into a huge number.
void GridMapSidePanel::BindControls()
{
    m_order->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        if (m_orderChosen && m_order->GetSelection() >= 0)
            m_orderChosen(static_cast<std::size_t>(m_order->GetSelection()));
    });
    m_squaresTable->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, [this](wxDataViewEvent& event) {
        if (m_columnClicked && event.GetColumn() >= 0)
            m_columnClicked(static_cast<std::size_t>(event.GetColumn()));
    });
    // An event may carry no item, as when a selection is cleared, hence the check of the row at
    // both ends. The square's number is passed on, not its row, as rows change with the order.
    m_squaresTable->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent& event) {
        const long row = m_squaresTable->RowOf(event.GetItem());
        if (row >= 0 && static_cast<std::size_t>(row) < m_model.Squares().RowCount() &&
            m_squareChosen)
            m_squareChosen(m_model.Squares().SquareOfRow(static_cast<std::size_t>(row)));
    });
    // A double click (or Enter) on a field shows it again, wherever the map
    // was moved since it was chosen.
    for (const auto& type : {wxEVT_DATAVIEW_SELECTION_CHANGED, wxEVT_DATAVIEW_ITEM_ACTIVATED}) {
        m_fieldsTable->Bind(type, [this](wxDataViewEvent& event) {
            const long row = m_fieldsTable->RowOf(event.GetItem());
            if (row >= 0 && static_cast<std::size_t>(row) < m_model.Fields().RowCount() &&
                m_fieldChosen)
                m_fieldChosen(m_model.Fields().FieldOfRow(static_cast<std::size_t>(row)));
        });
    }
    m_award->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        if (m_awardChosen && m_award->GetSelection() >= 0)
            m_awardChosen(static_cast<std::size_t>(m_award->GetSelection()));
    });
    // A row of the progress chooses its award, as the choice does.
    m_progressTable->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent& event) {
        const long row = m_progressTable->RowOf(event.GetItem());
        if (row < 0 || static_cast<std::size_t>(row) >= m_model.Progress().RowCount() ||
            !m_awardChosen)
            return;
        const quorlan::Award* award = m_model.Progress().AwardOfRow(static_cast<std::size_t>(row));
        const std::vector<std::string> entries = m_model.AwardEntries();
        // Finds the entry by the award's title, leaving out entry 0. The entry already chosen
        // isn't reported, so ShowAwards selecting its row can't start another round: with entry 1
        // chosen, the row of entry 2 reports 2, and the row of entry 1 reports nothing.
        for (std::size_t entry = 1; entry < entries.size(); ++entry) {
            if (entries[entry] == award->Title() && entry != m_model.AwardEntry())
                m_awardChosen(entry);
        }
    });
    m_shading->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        if (m_shadingChosen)
            m_shadingChosen(m_shading->GetSelection() == 1 ? quorlan::Shading::ByCount
                                                           : quorlan::Shading::ByNeed);
    });
    m_area->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        if (m_areaChosen && m_area->GetSelection() >= 0)
            m_areaChosen(static_cast<std::size_t>(m_area->GetSelection()));
    });
}

// As with the setters below, a second call replaces the first callback, and an empty function
// stops the reports.
void GridMapSidePanel::OnSquareChosen(std::function<void(std::uint32_t square)> chosen)
{
    m_squareChosen = std::move(chosen);
}

void GridMapSidePanel::OnFieldChosen(std::function<void(const std::string& field)> chosen)
{
    m_fieldChosen = std::move(chosen);
}

void GridMapSidePanel::OnOrderChosen(std::function<void(std::size_t entry)> chosen)
{
    m_orderChosen = std::move(chosen);
}

void GridMapSidePanel::OnColumnClicked(std::function<void(std::size_t column)> clicked)
{
    m_columnClicked = std::move(clicked);
}

void GridMapSidePanel::OnAwardChosen(std::function<void(std::size_t entry)> chosen)
{
    m_awardChosen = std::move(chosen);
}

void GridMapSidePanel::OnAreaChosen(std::function<void(std::size_t entry)> chosen)
{
    m_areaChosen = std::move(chosen);
}

void GridMapSidePanel::OnShadingChosen(std::function<void(quorlan::Shading shading)> chosen)
{
    m_shadingChosen = std::move(chosen);
}

// Unlike the setters above, this adds a handler, which keeps its own copy of the function. The
// function must not be empty, as it is called untested.
void GridMapSidePanel::OnButton(wxButton* button, const std::function<void()>& pressed)
{
    button->Bind(wxEVT_BUTTON, [pressed](wxCommandEvent&) { pressed(); });
}

// The parts are bits and may be combined. A change of mode also runs ShowAwards, since the area
// choice and some buttons depend on the mode. Controls shown or hidden here leave the others in
// place until the next Layout.
void GridMapSidePanel::ShowModel(unsigned parts)
{
    if (parts & quorlan::kModePart)
        ShowMode();
    if (parts & quorlan::kSquaresPart) {
        m_squaresTable->ShowList();
        m_fieldsTable->ShowList();
        m_saveList->Enable(m_model.Squares().RowCount() > 0);
        ShowEntries(m_order, m_model.OrderEntries(), m_model.OrderEntry());
    }
    if (parts & quorlan::kContactsPart) {
        const wxString label = Text(m_model.ContactsLabel());
        if (m_contactsLabel->GetLabel() != label)
            m_contactsLabel->SetLabel(label);
        m_contactsTable->ShowList();
    }
    if (parts & (quorlan::kProgressPart | quorlan::kModePart))
        ShowAwards();
}

// The area choice and its label are left out on purpose: they also depend on there being areas,
// which ShowAwards checks.
void GridMapSidePanel::ShowMode()
{
    const bool logs = m_model.ShowsLogs();
    for (wxWindow* part :
         {static_cast<wxWindow*>(m_contactsLabel), static_cast<wxWindow*>(m_contactsTable),
          static_cast<wxWindow*>(m_progressLabel), static_cast<wxWindow*>(m_progressTable),
          static_cast<wxWindow*>(m_awardLabel), static_cast<wxWindow*>(m_award),
          static_cast<wxWindow*>(m_shadingLabel), static_cast<wxWindow*>(m_shading),
          static_cast<wxWindow*>(m_needed), static_cast<wxWindow*>(m_notCounted),
          static_cast<wxWindow*>(m_saveAwardList)})
        part->Show(logs);
}

// The table is filled before the loop at the end, which needs the rows in place to select one.
void GridMapSidePanel::ShowAwards()
{
    m_progressTable->ShowList();
    ShowEntries(m_award, m_model.AwardEntries(), m_model.AwardEntry());
    const std::vector<std::string> areas = m_model.AreaEntries();
    ShowEntries(m_area, areas, m_model.AreaEntry());
    const bool several = m_model.ShowsLogs() && !areas.empty();
    if (m_area->IsShown() != several) {
        m_area->Show(several);
        m_areaLabel->Show(several);
    }
    const bool award = m_model.AwardChosen() != nullptr;
    m_notCounted->Enable(award);
    m_saveAwardList->Enable(award);
    m_needed->Enable(m_model.ShowsLogs());
    // The award chosen stays chosen in the progress too.
    const quorlan::ProgressList& progress = m_model.Progress();
    // Compares addresses, not titles: the list and the model must point to the same award objects.
    for (std::size_t row = 0; row < progress.RowCount(); ++row) {
        if (progress.AwardOfRow(row) == m_model.AwardChosen())
            m_progressTable->SelectRow(row);
    }
}

void GridMapSidePanel::ShowEntries(wxChoice* choice, const std::vector<std::string>& entries,
                                   std::size_t chosen)
{
    wxArrayString shown;
    for (const std::string& entry : entries)
        shown.push_back(Text(entry));
    // All at once, and only where they change: Windows sizes a choice
    // again for each entry.
    if (choice->GetStrings() != shown)
        choice->Set(shown);
    // Set drops the selection, so it is put back here: with entry 2 chosen, the choice reads -1
    // after Set and is given 2 again. Neither call sends a choice event, so the callbacks stay
    // quiet. An index past the end, as with no entries, changes nothing.
    if (chosen < entries.size() && choice->GetSelection() != static_cast<int>(chosen))
        choice->SetSelection(static_cast<int>(chosen));
}

void GridMapSidePanel::SelectChosenSquare()
{
    // A negative row means the square isn't in the list. Rows follow the current order, so the
    // table must already show the model's latest list.
    const long row = m_model.ChosenRow();
    if (row >= 0)
        m_squaresTable->SelectRow(static_cast<std::size_t>(row));
    else
        m_squaresTable->UnselectAll();
}
