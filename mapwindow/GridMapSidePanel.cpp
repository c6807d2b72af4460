#include "mapwindow/GridMapSidePanel.h"

#include <wx/sizer.h>
#include <wx/translation.h>

#include "ui/Accessibility.h"

namespace {

wxString Text(const std::string& utf8)
{
    return wxString::FromUTF8(utf8);
}

} // namespace

GridMapSidePanel::GridMapSidePanel(wxWindow* parent, const quorlan::GridMapModel& model)
    : wxPanel(parent), m_model(model)
{
    // Made in the order the keyboard goes through them.
    auto* squaresLabel = new wxStaticText(this, wxID_ANY, _("Worked &squares"));
    auto* orderLabel = new wxStaticText(this, wxID_ANY, _("&Order:"));
    const wxString orders[] = {_("By square"), _("By locators, most first")};
    m_order =
        new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, WXSIZEOF(orders), orders);
    m_order->SetSelection(0);
    m_squaresTable = new ListTable(this, model.Squares());
    auto* fieldsLabel = new wxStaticText(this, wxID_ANY, _("Worked &fields"));
    m_fieldsTable = new ListTable(this, model.Fields());
    m_progressLabel = new wxStaticText(this, wxID_ANY, _("&Award progress (VUCC)"));
    m_progressTable = new ListTable(this, model.Progress());
    m_contactsLabel = new wxStaticText(this, wxID_ANY, _("Con&tacts in the square"));
    m_contactsTable = new ListTable(this, model.SquareContacts());
    m_saveList = new wxButton(this, wxID_ANY, wxString::FromUTF8("Save L&ist\xE2\x80\xA6"));
    LayOut(squaresLabel, orderLabel, fieldsLabel);
    NameControls({
        {m_order, _("Order of the worked squares"), {orderLabel}},
        {m_squaresTable, _("Worked squares"), {squaresLabel}},
        {m_fieldsTable, _("Worked fields"), {fieldsLabel}},
        {m_contactsTable, _("Contacts in the square"), {m_contactsLabel}},
        {m_progressTable, _("Award progress"), {m_progressLabel}},
    });
    BindControls();
}

void GridMapSidePanel::LayOut(wxStaticText* squaresLabel, wxStaticText* orderLabel,
                              wxStaticText* fieldsLabel)
{
    const int border = FromDIP(5);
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
    SetSizer(lists);
    m_leastSize = lists->CalcMin();
}

void GridMapSidePanel::BindControls()
{
    m_order->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        if (m_orderChosen)
            m_orderChosen(m_order->GetSelection() == 1 ? quorlan::SquareOrder::ByCount
                                                       : quorlan::SquareOrder::ByName);
    });
    m_squaresTable->Bind(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, [this](wxDataViewEvent& event) {
        // The count's column orders by count, the others by name.
        m_order->SetSelection(event.GetColumn() == 1 ? 1 : 0);
        if (m_orderChosen)
            m_orderChosen(event.GetColumn() == 1 ? quorlan::SquareOrder::ByCount
                                                 : quorlan::SquareOrder::ByName);
    });
    m_squaresTable->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent& event) {
        const long row = m_squaresTable->RowOf(event.GetItem());
        const std::vector<quorlan::SquareRow>& rows = m_model.Squares().Rows().rows;
        if (row >= 0 && static_cast<std::size_t>(row) < rows.size() && m_squareChosen)
            m_squareChosen(rows[static_cast<std::size_t>(row)].square);
    });
    // A double click (or Enter) on a field shows it again, wherever the map
    // was moved since it was chosen.
    for (const auto& type : {wxEVT_DATAVIEW_SELECTION_CHANGED, wxEVT_DATAVIEW_ITEM_ACTIVATED}) {
        m_fieldsTable->Bind(type, [this](wxDataViewEvent& event) {
            const long row = m_fieldsTable->RowOf(event.GetItem());
            const std::vector<quorlan::FieldRow>& rows = m_model.Fields().Rows().rows;
            if (row >= 0 && static_cast<std::size_t>(row) < rows.size() && m_fieldChosen)
                m_fieldChosen(rows[static_cast<std::size_t>(row)].field);
        });
    }
}

void GridMapSidePanel::OnSquareChosen(std::function<void(std::uint32_t square)> chosen)
{
    m_squareChosen = std::move(chosen);
}

void GridMapSidePanel::OnFieldChosen(std::function<void(const std::string& field)> chosen)
{
    m_fieldChosen = std::move(chosen);
}

void GridMapSidePanel::OnOrderChosen(std::function<void(quorlan::SquareOrder order)> chosen)
{
    m_orderChosen = std::move(chosen);
}

void GridMapSidePanel::OnSaveList(const std::function<void()>& save)
{
    m_saveList->Bind(wxEVT_BUTTON, [save](wxCommandEvent&) { save(); });
}

void GridMapSidePanel::ShowModel(unsigned parts)
{
    if (parts & quorlan::kModePart)
        ShowMode();
    if (parts & quorlan::kSquaresPart) {
        m_squaresTable->ShowList();
        m_fieldsTable->ShowList();
        m_saveList->Enable(m_model.Squares().RowCount() > 0);
    }
    if (parts & quorlan::kContactsPart) {
        const wxString label = Text(m_model.ContactsLabel());
        if (m_contactsLabel->GetLabel() != label)
            m_contactsLabel->SetLabel(label);
        m_contactsTable->ShowList();
    }
    if (parts & quorlan::kProgressPart)
        m_progressTable->ShowList();
}

void GridMapSidePanel::ShowMode()
{
    const bool logs = m_model.ShowsLogs();
    for (wxWindow* part :
         {static_cast<wxWindow*>(m_contactsLabel), static_cast<wxWindow*>(m_contactsTable),
          static_cast<wxWindow*>(m_progressLabel), static_cast<wxWindow*>(m_progressTable)})
        part->Show(logs);
    // Words given only where they change: Windows lays a control out again
    // for each.
    const wxString byCount = logs ? _("By contacts, most first") : _("By locators, most first");
    if (m_order->GetString(1) != byCount)
        m_order->SetString(1, byCount);
}

void GridMapSidePanel::SelectChosenSquare()
{
    const long row = m_model.ChosenRow();
    if (row >= 0)
        m_squaresTable->SelectRow(static_cast<std::size_t>(row));
    else
        m_squaresTable->UnselectAll();
}
