/*
 * Joins a list to the text table that draws it: cells are fetched from the list when asked for,
 * while columns, row count and widths change only through ShowList(). It must therefore be called
 * after the list changes.
 */
#include "mapwindow/ListTable.h"

#include <functional>
#include <string>

namespace {

wxString Text(std::string_view utf8)
{
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

} // namespace

// The lambda captures the parameter, not m_list, because the base is built before the members.
ListTable::ListTable(wxWindow* parent, const quorlan::ListOfRows& list)
    : TextTable(parent, {},
                [&list](std::size_t row, unsigned column) {
                    return Text(list.CellAt(row, column).Shown());
                }),
      m_list(list)
{}

void ListTable::ShowList()
{
    // Made anew only when they change: GTK lays the whole table out again.
    std::vector<quorlan::ListColumn> columns = m_list.Columns();
    if (columns != m_columns || ColumnsShown() != columns.size()) {
        std::vector<Column> shown;
        for (const quorlan::ListColumn& column : columns)
            shown.push_back({Text(column.heading), column.numbers, Text(column.widest)});
        SetColumns(shown);
        m_columns = std::move(columns);
        // Old keys mean nothing under new columns, so no row is then reported as changed.
        m_rowKeys.clear();
    }
    std::vector<std::size_t> rowKeys(m_list.RowCount());
    std::vector<std::size_t> changed;
    for (std::size_t row = 0; row < rowKeys.size(); ++row) {
        rowKeys[row] = m_list.RowKey(row);
        // Only rows shown before can count as changed: keys 7, 8 becoming 7, 5, 9 report row 1,
        // and the new row 2 shows in the count alone.
        if (row < m_rowKeys.size() && rowKeys[row] != m_rowKeys[row])
            changed.push_back(row);
    }
    SetRowCount(rowKeys.size(), changed);
    m_rowKeys = std::move(rowKeys);
    std::vector<wxString> widest;
    for (const std::string& text : quorlan::WidestTexts(m_list))
        widest.push_back(Text(text));
    FitColumns(widest);
}
