/*
 * A virtual list control that stores no texts: it knows its number of rows and asks the function
 * given to the constructor for each cell.
 */
#include "map/TextTable.h"

TextTable::TextTable(wxWindow* parent, const std::vector<wxString>& columns, CellText cell)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL),
      m_cell(std::move(cell))
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Text on the left, numbers on the right.
        AppendColumn(columns[i], i == 0 ? wxLIST_FORMAT_LEFT : wxLIST_FORMAT_RIGHT,
                     parent->FromDIP(i == 0 ? 70 : 80));
    }
}

void TextTable::SetRowCount(std::size_t rows)
{
    // What was selected is another row in a new list.
    const long selected = SelectedRow();
    // Cleared while the row still exists, as the new list may be shorter.
    if (selected >= 0)
        SetItemState(selected, 0, wxLIST_STATE_SELECTED);
    SetItemCount(static_cast<long>(rows));
    // The texts may differ even when the count is the same, so the rows are redrawn.
    Refresh();
}

long TextTable::SelectedRow() const
{
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

wxString TextTable::OnGetItemText(long item, long column) const
{
    return item >= 0 && item < GetItemCount() ? m_cell(static_cast<std::size_t>(item), column)
                                              : wxString();
}
