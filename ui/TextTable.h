// A table of text in rows and columns: what a screen reader reads as a
// table, row by row and cell by cell, and what the keyboard moves through.
// The map window lists the worked squares and fields in two of them. The
// texts are asked for as rows show, so that a table of tens of thousands of
// rows costs nothing to fill.
//
// A data view, not a list control: GTK's list control is drawn by the
// toolkit, and assistive technology sees none of its rows; its data view is
// GTK's own tree view, and on Windows the toolkit answers for its rows.
#pragma once

#include <functional>
#include <vector>

#include <wx/dataview.h>

class TextTable : public wxDataViewCtrl
{
public:
    // The text of a cell.
    using CellText = std::function<wxString(std::size_t row, unsigned column)>;
    // A column: its heading, whether it holds numbers (set to the right) or
    // words, and the widest text it shows, which its width is made for.
    struct Column
    {
        wxString heading;
        bool numbers = false;
        wxString widest;
    };

    TextTable(wxWindow* parent, const std::vector<Column>& columns, CellText cell);
    ~TextTable() override;
    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

    // The table has `rows` rows now, none of them selected, of which those
    // it had before hold what they held, but for the rows `changed`.
    // Taking the keyboard chooses none of them either: only a key or a
    // click does.
    void SetRowCount(std::size_t rows, const std::vector<std::size_t>& changed);
    // The table's columns are these now, and no rows: SetRowCount() gives
    // them back.
    void SetColumns(const std::vector<Column>& columns);
    // The same columns, each as wide as its heading and `widest[i]` need.
    void FitColumns(const std::vector<wxString>& widest);
    unsigned ColumnsShown() const { return GetColumnCount(); }
    std::size_t RowCount() const;
    // The row of an item of the table's events, and the selected row (-1
    // for none).
    long RowOf(const wxDataViewItem& item) const;
    long SelectedRow() const;
    // Shows `row` selected and in sight, as a choice made elsewhere (on the
    // map) is shown: nobody is told.
    void SelectRow(std::size_t row);
    // Where `row` is shown, in the table's own coordinates; empty while it
    // is out of sight.
    wxRect RowRect(std::size_t row) const;
    // What a cell shows.
    wxString CellShown(std::size_t row, unsigned column) const;

protected:
    bool TryBefore(wxEvent& event) override;

private:
    class Rows;
    int WidthFor(const wxString& heading, const wxString& widest) const;
    void KeepFocusFromChoosing();

    wxObjectDataPtr<Rows> m_rows;
    std::vector<wxString> m_headings;
    // Whether the keyboard is coming to the table.
    bool m_focusArriving = false;
};
