// The lists the map window shows beside the map (the worked squares and
// fields, the contacts of a square, the award progress, the contacts
// without a locator), each described once: its columns, with their
// headings, their alignment, the width they need and the text of each
// cell. The window's tables, their fitting, the CSV files saved and the
// whole-list dialog all read these descriptions.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "log/Bands.h"

namespace quorlan {

// What a cell holds: words, or a value that the table shows one way
// ("1,234", "58°", "Satellite") and a CSV file holds another ("1234",
// "58", "SAT"), for spreadsheets.
struct Cell
{
    enum class Kind : std::uint8_t
    {
        Words,
        Count,
        Degrees,
        // A row's bands, a bit a band and the satellites' after theirs.
        Bands,
        // A contact's band, or kSatellite.
        Category
    };
    Kind kind = Kind::Words;
    std::uint64_t number = 0;
    std::string words;

    static Cell Words(std::string text);
    static Cell Count(std::uint64_t count);
    static Cell Degrees(std::uint64_t degrees);
    static Cell Bands(std::uint64_t bands);
    static Cell Category(Band category);

    // What the table shows, in UTF-8.
    std::string Shown() const;
    // What a CSV file holds, before any quoting.
    std::string Saved() const;
    // How many characters Shown() has, reckoned without making it.
    std::size_t ShownLength() const;
};

// A column of a list.
struct ListColumn
{
    // Its heading in the table, and in a CSV file.
    std::string_view heading;
    std::string_view csvName;
    // Numbers are set to the right, words to the left.
    bool numbers = false;
    // The widest text it must have room for, whatever its rows show.
    std::string_view widest;
    // Whether it widens to the widest text its rows show.
    bool fitsRows = false;
    // How its rows are said to be ordered, up and down: "fewest first",
    // "most first".
    std::string_view upwards = "A to Z";
    std::string_view downwards = "Z to A";

    bool operator==(const ListColumn& other) const
    {
        return heading == other.heading && csvName == other.csvName && numbers == other.numbers &&
               widest == other.widest && fitsRows == other.fitsRows && upwards == other.upwards &&
               downwards == other.downwards;
    }
};

// Whether cell `a` comes before cell `b` in a column ordered upwards:
// numbers by their value, words by their bytes.
bool CellBefore(const Cell& a, const Cell& b);

// How a list's rows are ordered: by a column, up or down.
struct RowOrder
{
    std::size_t column = 0;
    bool downwards = false;

    bool operator==(const RowOrder& other) const
    {
        return column == other.column && downwards == other.downwards;
    }
};

// A list as the window shows it.
class ListOfRows
{
public:
    virtual ~ListOfRows() = default;

    // The columns shown, in order.
    virtual std::vector<ListColumn> Columns() const = 0;
    virtual std::size_t RowCount() const = 0;
    // The cell of a row and a column shown; empty words for a row or a
    // column the list has not (a table may ask for what it showed before).
    virtual Cell CellAt(std::size_t row, std::size_t column) const = 0;
    // A number that changes whenever what row `row` shows in the columns
    // shown changes (so that a table tells a screen reader which rows
    // changed): the hash of its cells' texts, unless a list knows a cheaper
    // one.
    virtual std::size_t RowKey(std::size_t row) const;
};

// For each column, the widest text it must have room for: its own widest,
// or that of the cell of its rows that shows the most characters.
std::vector<std::string> WidestTexts(const ListOfRows& list);

// The list as CSV: a line of the columns' CSV names, then a line a row,
// each ended by CR LF; a cell that holds a comma, a quote or a line break
// quoted, and one that a spreadsheet would take for a formula (it begins
// with "=", "+", "-", "@" or a tab) led by "'".
std::string CsvOf(const ListOfRows& list);

// A list whose columns are rows of a table: each with when it is shown and
// how its cell is made from a row of `Rows`.
template <typename Data> struct ColumnOf
{
    ListColumn column;
    // Which of the list's kinds it is shown with (a bit set; ~0 for all).
    unsigned shownWith;
    Cell (*cell)(const Data& rows, std::size_t row);
};

// `Data` holds the rows, and says how many with Count().
template <typename Data> class TableList : public ListOfRows
{
public:
    // Shows every column of `table` until ShowKind() says otherwise.
    TableList(const std::vector<ColumnOf<Data>>& table, const Data& rows)
        : m_table(table), m_rows(rows)
    {
        ShowKind(~0U);
    }

    const Data& Rows() const { return m_rows; }

    // Shows the columns shown with `kind` (a bit of ColumnOf::shownWith).
    void ShowKind(unsigned kind)
    {
        m_shown.clear();
        for (const ColumnOf<Data>& column : m_table) {
            if ((column.shownWith & kind) != 0)
                m_shown.push_back(&column);
        }
    }

    std::vector<ListColumn> Columns() const override
    {
        std::vector<ListColumn> columns;
        columns.reserve(m_shown.size());
        for (const ColumnOf<Data>* column : m_shown)
            columns.push_back(column->column);
        return columns;
    }
    std::size_t RowCount() const override { return m_rows.Count(); }
    Cell CellAt(std::size_t row, std::size_t column) const override
    {
        if (row >= m_rows.Count() || column >= m_shown.size())
            return Cell();
        return m_shown[column]->cell(m_rows, DataRow(row));
    }

    // Orders the rows by `order`, those alike as the data has them; the data
    // as it is where `order` names no column shown. Again after the data
    // changed.
    void Order(RowOrder order)
    {
        m_order = order;
        m_rowOfData.clear();
        if (order.column >= m_shown.size() || (order.column == 0 && !order.downwards)) {
            // The first column upwards is the data's own order.
            m_dataOfRow.clear();
            return;
        }
        const ColumnOf<Data>& column = *m_shown[order.column];
        std::vector<Cell> keys;
        keys.reserve(m_rows.Count());
        for (std::size_t row = 0; row < m_rows.Count(); ++row)
            keys.push_back(column.cell(m_rows, row));
        m_dataOfRow.resize(keys.size());
        for (std::size_t row = 0; row < keys.size(); ++row)
            m_dataOfRow[row] = row;
        std::stable_sort(m_dataOfRow.begin(), m_dataOfRow.end(),
                         [&keys, order](std::size_t a, std::size_t b) {
                             return order.downwards ? CellBefore(keys[b], keys[a])
                                                    : CellBefore(keys[a], keys[b]);
                         });
    }
    RowOrder Ordered() const { return m_order; }
    // The row of the data that row `row` shows, and the row that shows a
    // row of the data.
    std::size_t DataRow(std::size_t row) const
    {
        return row < m_dataOfRow.size() ? m_dataOfRow[row] : row;
    }
    std::size_t RowOfData(std::size_t data) const
    {
        if (m_dataOfRow.empty())
            return data;
        if (m_rowOfData.size() != m_dataOfRow.size()) {
            m_rowOfData.resize(m_dataOfRow.size());
            for (std::size_t row = 0; row < m_dataOfRow.size(); ++row)
                m_rowOfData[m_dataOfRow[row]] = row;
        }
        return data < m_rowOfData.size() ? m_rowOfData[data] : data;
    }

private:
    const std::vector<ColumnOf<Data>>& m_table;
    const Data& m_rows;
    std::vector<const ColumnOf<Data>*> m_shown;
    RowOrder m_order;
    // The data's row of each row shown, where they are ordered otherwise
    // than the data; and the other way round, made as it is first asked.
    std::vector<std::size_t> m_dataOfRow;
    mutable std::vector<std::size_t> m_rowOfData;
};

} // namespace quorlan
