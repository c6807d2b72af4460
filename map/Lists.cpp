/*
 * Makes the texts of cells, and measures, compares and exports lists through ListOfRows. A Cell
 * holds words or a number with its kind; Shown makes the table's text and Saved the CSV's.
 * ShownLength has to agree with Shown, because WidestTexts picks the longest cell by it and makes
 * only that one's text.
 */
#include "map/Lists.h"

#include <algorithm>
#include <functional>
#include <string>

#include "map/SquareList.h"
#include "text/Counts.h"

namespace quorlan {
namespace {

// The degree sign, in UTF-8.
constexpr std::string_view kDegree = "\xC2\xB0";

std::size_t DigitsOf(std::uint64_t number)
{
    // Starts at 1 so that 0 has a digit; 1234 is divided three times and gives 4.
    std::size_t digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

std::string QuotedForCsv(std::string text)
{
    // A spreadsheet runs a cell that begins so as a formula: led by "'", it
    // is text.
    if (!text.empty() && std::string_view("=+-@\t").find(text[0]) != std::string_view::npos)
        text.insert(0, 1, '\'');
    // Quoting comes after the apostrophe is added, so that it lands inside the quotes: =A1,"x"
    // becomes "'=A1,""x""".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

Cell Cell::Words(std::string text)
{
    Cell cell;
    cell.words = std::move(text);
    return cell;
}

Cell Cell::Count(std::uint64_t count)
{
    Cell cell;
    cell.kind = Kind::Count;
    cell.number = count;
    return cell;
}

Cell Cell::Degrees(std::uint64_t degrees)
{
    Cell cell = Count(degrees);
    cell.kind = Kind::Degrees;
    return cell;
}

Cell Cell::Bands(std::uint64_t bands)
{
    Cell cell = Count(bands);
    cell.kind = Kind::Bands;
    return cell;
}

Cell Cell::Category(Band category)
{
    Cell cell = Count(category);
    cell.kind = Kind::Category;
    return cell;
}

std::string Cell::Shown() const
{
    switch (kind) {
    case Kind::Words:
        return words;
    case Kind::Count:
        return GroupedCount(number);
    case Kind::Degrees:
        return std::to_string(number) + std::string(kDegree);
    case Kind::Bands:
        return BandsText(number);
    case Kind::Category:
        return std::string(CategoryName(static_cast<Band>(number)));
    }
    return std::string();
}

std::string Cell::Saved() const
{
    switch (kind) {
    case Kind::Count:
    case Kind::Degrees:
        return std::to_string(number);
    case Kind::Category:
        // As ADIF's PROP_MODE names the satellites.
        return number == kSatellite ? std::string("SAT")
                                    : std::string(BandName(static_cast<Band>(number)));
    case Kind::Words:
    case Kind::Bands:
        break;
    }
    return Shown();
}

std::size_t Cell::ShownLength() const
{
    switch (kind) {
    case Kind::Words:
        return words.size();
    case Kind::Count: {
        const std::size_t digits = DigitsOf(number);
        // A comma goes before each full group of three but the first digits: 1234567 has 7 digits
        // and 6 / 3 = 2 commas, so 9 characters.
        return digits + (digits - 1) / 3;
    }
    case Kind::Degrees:
        // The degree sign is two bytes in UTF-8 but counts as one character here.
        return DigitsOf(number) + 1;
    case Kind::Bands:
        return BandsTextLength(number);
    case Kind::Category:
        return CategoryName(static_cast<Band>(number)).size();
    }
    return 0;
}

bool CellBefore(const Cell& a, const Cell& b)
{
    // Words come before any number, so blank cells in a column of numbers go first upwards. A
    // fixed rule for mixed kinds keeps the order consistent, which std::stable_sort requires.
    if (a.kind == Cell::Kind::Words || b.kind == Cell::Kind::Words)
        return a.kind == b.kind ? a.words < b.words : a.kind == Cell::Kind::Words;
    return a.number < b.number;
}

std::size_t ListOfRows::RowKey(std::size_t row) const
{
    std::string cells;
    const std::size_t columns = Columns().size();
    // The tab after each cell keeps its bounds in the hash: "ab", "c" and "a", "bc" would
    // otherwise give the same text.
    for (std::size_t column = 0; column < columns; ++column)
        cells.append(CellAt(row, column).Shown()).push_back('\t');
    return std::hash<std::string>()(cells);
}

std::vector<std::string> WidestTexts(const ListOfRows& list)
{
    const std::vector<ListColumn> columns = list.Columns();
    std::vector<std::string> widest;
    widest.reserve(columns.size());
    for (std::size_t column = 0; column < columns.size(); ++column) {
        std::string text(columns[column].widest);
        if (columns[column].fitsRows) {
            Cell longest;
            std::size_t length = text.size();
            for (std::size_t row = 0; row < list.RowCount(); ++row) {
                Cell cell = list.CellAt(row, column);
                const std::size_t shown = cell.ShownLength();
                // Strictly longer, so the column's own widest text stands unless a row exceeds it,
                // and of equally long cells the first is kept.
                if (shown > length) {
                    length = shown;
                    longest = std::move(cell);
                }
            }
            if (length > text.size())
                text = longest.Shown();
        }
        widest.push_back(std::move(text));
    }
    return widest;
}

std::string CsvOf(const ListOfRows& list)
{
    const std::vector<ListColumn> columns = list.Columns();
    std::string csv;
    for (std::size_t column = 0; column < columns.size(); ++column)
        csv += (column ? "," : "") + std::string(columns[column].csvName);
    csv += "\r\n";
    // Rows come through CellAt, so a TableList is saved in the order and with the columns it shows
    // at the time.
    for (std::size_t row = 0; row < list.RowCount(); ++row) {
        for (std::size_t column = 0; column < columns.size(); ++column)
            csv += (column ? "," : "") + QuotedForCsv(list.CellAt(row, column).Saved());
        csv += "\r\n";
    }
    return csv;
}

} // namespace quorlan
