// A table of text in rows and columns, as a list control: what a screen
// reader reads as a table, and what the keyboard moves through row by row.
// The map window lists the worked squares and fields in two of them. The
// texts are asked for as rows show, so that a table of tens of thousands of
// rows costs nothing to fill.
#pragma once

#include <functional>
#include <vector>

#include <wx/listctrl.h>

class TextTable : public wxListCtrl
{
public:
    // The text of a cell.
    using CellText = std::function<wxString(std::size_t row, long column)>;

    TextTable(wxWindow* parent, const std::vector<wxString>& columns, CellText cell);

    // The table has `rows` rows now, none of them selected.
    void SetRowCount(std::size_t rows);
    // The row selected, or -1.
    long SelectedRow() const;

private:
    wxString OnGetItemText(long item, long column) const override;

    CellText m_cell;
};
