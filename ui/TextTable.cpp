#include "ui/TextTable.h"

#include <algorithm>

#include "ui/SystemColours.h"
#include "ui/TableFocus.h"

class TextTable::Rows : public wxDataViewVirtualListModel
{
public:
    Rows(unsigned columns, CellText cell) : m_columns(columns), m_cell(std::move(cell)) {}

    void SetColumnCount(unsigned columns) { m_columns = columns; }

    unsigned GetColumnCount() const override { return m_columns; }
    wxString GetColumnType(unsigned) const override { return "string"; }

    void GetValueByRow(wxVariant& value, unsigned row, unsigned column) const override
    {
        value = m_cell(row, column);
    }

    bool SetValueByRow(const wxVariant&, unsigned, unsigned) override
    {
        return false; // read only
    }

    wxString Cell(std::size_t row, unsigned column) const { return m_cell(row, column); }

private:
    unsigned m_columns;
    CellText m_cell;
};

TextTable::TextTable(wxWindow* parent, const std::vector<Column>& columns, CellText cell)
    : wxDataViewCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxDV_SINGLE | wxDV_ROW_LINES),
      m_rows(new Rows(static_cast<unsigned>(columns.size()), std::move(cell)))
{
    AssociateModel(m_rows.get());
    SetColumns(columns);
    // Never so small that GTK is asked for a scroll bar shorter than its
    // own ends: room for the headings and two rows.
    SetMinSize(wxSize(FromDIP(120), 3 * GetCharHeight() + FromDIP(16)));
    // The keyboard arriving chooses nothing (see TryBefore).
    WatchKeyboardArriving(this, [this](bool arriving) { m_focusArriving = arriving; });
    FollowSystemColours(this);
}

TextTable::~TextTable() = default;

bool TextTable::TryBefore(wxEvent& event)
{
    // A row chosen as the keyboard comes is chosen by the toolkit, not by
    // the user: it is taken back before anyone hears of it. A click that
    // brings the keyboard chooses its row after that, and is heard.
    if (event.GetEventType() == wxEVT_DATAVIEW_SELECTION_CHANGED && m_focusArriving) {
        UnselectAll();
        return true;
    }
    return wxDataViewCtrl::TryBefore(event);
}

int TextTable::WidthFor(const wxString& heading, const wxString& widest) const
{
    // Measured in the table's font; the padding is what the cells and the
    // headings (with room for a sort mark) take round the text.
    const int text = std::max(GetTextExtent(heading).x, GetTextExtent(widest).x);
    return text + FromDIP(24);
}

void TextTable::SetColumns(const std::vector<Column>& columns)
{
    // GTK measures every row again for each column that comes or goes: the
    // rows go first, and the caller gives them back.
    if (m_rows->GetCount() > 0)
        m_rows->Reset(0);
    ClearColumns();
    m_rows->SetColumnCount(static_cast<unsigned>(columns.size()));
    m_headings.clear();
    for (unsigned i = 0; i < columns.size(); ++i) {
        m_headings.push_back(columns[i].heading);
        AppendTextColumn(columns[i].heading, i, wxDATAVIEW_CELL_INERT,
                         WidthFor(columns[i].heading, columns[i].widest),
                         columns[i].numbers ? wxALIGN_RIGHT : wxALIGN_LEFT);
    }
}

void TextTable::FitColumns(const std::vector<wxString>& widest)
{
    for (unsigned i = 0; i < GetColumnCount() && i < widest.size(); ++i) {
        const int width = WidthFor(m_headings[i], widest[i]);
        if (GetColumn(i)->GetWidth() != width)
            GetColumn(i)->SetWidth(width);
    }
}

void TextTable::SetRowCount(std::size_t rows, const std::vector<std::size_t>& changed)
{
    // What was selected is another row in a new list.
    UnselectAll();
    const std::size_t old = m_rows->GetCount();
    if (rows == 0 && old == 0)
        return; // nothing shown, nothing to show
    // GTK makes a row of its own for every row of a new list, some 30 ms
    // for 30,000; told only of the rows that go, come or change, it takes
    // a fraction of that where most rows stay. Each row told of costs about
    // what three of a new list do. Every row that changed is told of, in
    // sight or not: a screen reader holds what it read of each row until
    // it is told, and would read the rows of the list before.
    const std::size_t change = (rows > old ? rows - old : old - rows) + changed.size();
    if (change * 3 > rows) {
        m_rows->Reset(static_cast<unsigned>(rows));
        KeepFocusFromChoosing();
        return;
    }
    if (rows < old) {
        wxArrayInt gone;
        gone.reserve(old - rows);
        for (std::size_t row = rows; row < old; ++row)
            gone.push_back(static_cast<int>(row));
        m_rows->RowsDeleted(gone);
    }
    for (std::size_t row = old; row < rows; ++row)
        m_rows->RowAppended();
    KeepFocusFromChoosing();
    for (const std::size_t row : changed) {
        if (row < rows)
            m_rows->RowChanged(static_cast<unsigned>(row));
    }
    // The rows only: the headings stay as they are.
    GetMainWindow()->Refresh();
}

void TextTable::KeepFocusFromChoosing()
{
    // A table that gets the keyboard with no row current makes its first
    // row current and chooses it (GTK does): a row current beforehand, and
    // not chosen, leaves the choice to the user.
    if (m_rows->GetCount() == 0)
        return;
    const wxDataViewItem chosen = GetSelection();
    SetCurrentItem(m_rows->GetItem(0));
    // Making it current chooses it too at times, though the toolkit means
    // not to: what was chosen is put back, silently, as it was.
    if (GetSelection() != chosen) {
        UnselectAll();
        if (chosen.IsOk())
            Select(chosen);
    }
}

std::size_t TextTable::RowCount() const
{
    return m_rows->GetCount();
}

long TextTable::RowOf(const wxDataViewItem& item) const
{
    return item.IsOk() ? static_cast<long>(m_rows->GetRow(item)) : -1;
}

long TextTable::SelectedRow() const
{
    return RowOf(GetSelection());
}

void TextTable::SelectRow(std::size_t row)
{
    const wxDataViewItem item = m_rows->GetItem(static_cast<unsigned>(row));
    Select(item);
    EnsureVisible(item);
}

wxRect TextTable::RowRect(std::size_t row) const
{
    return row < RowCount() ? GetItemRect(m_rows->GetItem(static_cast<unsigned>(row))) : wxRect();
}

wxString TextTable::CellShown(std::size_t row, unsigned column) const
{
    return row < RowCount() ? m_rows->Cell(row, column) : wxString();
}
