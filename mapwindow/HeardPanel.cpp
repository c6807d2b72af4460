/*
 * Shows the controls for listening to WSJT-X above a table of the stations heard, which can be
 * hidden. The table reads a list built over the caller's stations, and ShowRows brings it up to
 * date after they change. The station chosen is remembered by its call, since its row moves as
 * others arrive, and a flag keeps selections made by the code from being reported as the user's.
 */
#include "mapwindow/HeardPanel.h"

#include <wx/sizer.h>
#include <wx/translation.h>

#include "ui/Accessibility.h"

namespace {

// The rows the table has room for before it scrolls.
constexpr int kRowsInSight = 6;

} // namespace

// Both the panel and its list keep to the stations passed in, which must outlive them.
HeardPanel::HeardPanel(wxWindow* parent, const quorlan::HeardStations& heard)
    : wxPanel(parent), m_heard(heard), m_list(heard)
{
    // Made in the order the keyboard goes through them, each label before
    // what it labels.
    m_listen = new wxCheckBox(this, wxID_ANY, _("Listen to WSJT-&X"));
    auto* addressLabel = new wxStaticText(this, wxID_ANY, _("UDP address:"));
    m_address = new wxTextCtrl(this, wxID_ANY);
    // Wide enough for the longest IPv4 address with a five-digit port.
    m_address->SetInitialSize(
        m_address->GetSizeFromTextSize(m_address->GetTextExtent("239.255.255.255:65535").x));
    m_highlight = new wxCheckBox(this, wxID_ANY, _("Colour needed calls in WS&JT-X"));
    m_tableLabel = new wxStaticText(this, wxID_ANY, _("Heard on the air, the newest first:"));
    m_table = new ListTable(this, m_list);
    m_table->ShowList();

    const int border = FromDIP(5);
    auto* controls = new wxBoxSizer(wxHORIZONTAL);
    controls->Add(m_listen, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2 * border);
    controls->Add(addressLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    controls->Add(m_address, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2 * border);
    controls->Add(m_highlight, 0, wxALIGN_CENTER_VERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(controls, 0, wxALL, border);
    column->Add(m_tableLabel, 0, wxLEFT | wxRIGHT, border);
    const int rowHeight = m_table->GetCharHeight() + FromDIP(8);
    // One row more than those in sight, for the heading. With characters 16 pixels high at normal
    // scale, a row is 24 and the table 24 * 7 + 4 = 172.
    m_table->SetMinSize(wxSize(-1, rowHeight * (kRowsInSight + 1) + FromDIP(4)));
    column->Add(m_table, 0, wxEXPAND | wxALL, border);
    SetSizer(column);
    ShowTable(false);

    NameControls({
        {this, _("Listening to WSJT-X"), {}},
        {m_address, _("UDP address"), {addressLabel}},
        {m_table, _("Heard on the air"), {m_tableLabel}},
    });

    m_table->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent& event) {
        const long row = m_table->RowOf(event.GetItem());
        if (m_showing || row < 0 || static_cast<std::size_t>(row) >= m_heard.Count())
            return;
        // Remembered even with no callback set, as ShowRows needs it to find the row again.
        m_chosenCall = m_heard.Rows()[static_cast<std::size_t>(row)].call;
        if (m_chosen)
            m_chosen(static_cast<std::size_t>(row));
    });
    m_table->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent& event) {
        const long row = m_table->RowOf(event.GetItem());
        if (row >= 0 && static_cast<std::size_t>(row) < m_heard.Count() && m_answered)
            m_answered(static_cast<std::size_t>(row));
    });
}

// If the chosen call was in row 0 and two newer stations came in above it, row 2 is selected. A
// call no longer in the list stays remembered, and is selected again if it comes back.
void HeardPanel::ShowRows()
{
    // A row the table makes current as its rows change is chosen by
    // nobody: the map stays where it is.
    m_showing = true;
    m_table->ShowList();
    m_showing = false;
    if (m_chosenCall.empty())
        return;
    const auto& rows = m_heard.Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].call == m_chosenCall) {
            m_showing = true;
            m_table->SelectRow(row);
            m_showing = false;
            return;
        }
    }
}

// Only sets what is visible; the space is taken or given back at the next layout.
void HeardPanel::ShowTable(bool shown)
{
    if (m_table->IsShown() == shown)
        return;
    m_tableLabel->Show(shown);
    m_table->Show(shown);
}

// The 10 is the table's border of 5 above and below. The height is the same whether the table is
// shown or hidden.
int HeardPanel::TableHeight() const
{
    return m_table->GetMinSize().y + m_tableLabel->GetBestSize().y + FromDIP(10);
}

void HeardPanel::OnRowChosen(std::function<void(std::size_t row)> chosen)
{
    m_chosen = std::move(chosen);
}

void HeardPanel::OnRowAnswered(std::function<void(std::size_t row)> answered)
{
    m_answered = std::move(answered);
}
