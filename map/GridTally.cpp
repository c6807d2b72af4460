#include "map/GridTally.h"

#include <algorithm>
#include <array>

#include "extract/LineModel.h"
#include "extract/Locator.h"

namespace quorlan {
namespace {

// The column and row of a locator's square.
int SquareColumn(std::string_view locator)
{
    return (locator[0] - 'A') * 10 + (locator[2] - '0');
}

int SquareRow(std::string_view locator)
{
    return (locator[1] - 'A') * 10 + (locator[3] - '0');
}

} // namespace

GridTally TallyLocators(std::string_view text)
{
    GridTally tally;
    std::array<bool, 18 * 18> fieldSeen{};
    std::string line;
    LineCursor cursor(text);
    for (std::string_view view; cursor.Next(view);) {
        // A text area's text ends with a line break after a run: the empty
        // line after it is no line of the list.
        if (view.empty())
            continue;
        line.assign(view);
        UpperCaseInPlace(line);
        if (!IsLocatorText(line)) {
            ++tally.skipped;
            continue;
        }
        ++tally.locators;
        const int column = SquareColumn(line);
        const int row = SquareRow(line);
        std::uint32_t& count = tally.squares[static_cast<std::size_t>(column * kSquareRows + row)];
        if (count++ == 0)
            ++tally.distinctSquares;
        tally.mostInASquare = std::max(tally.mostInASquare, count);
        bool& field = fieldSeen[static_cast<std::size_t>((line[0] - 'A') * 18 + (line[1] - 'A'))];
        if (!field) {
            field = true;
            ++tally.fields;
        }
        if (line.size() == 6) {
            const int subColumn = column * kSubsquaresPerSquare + (line[4] - 'A');
            const int subRow = row * kSubsquaresPerSquare + (line[5] - 'A');
            ++tally.subsquares[static_cast<std::uint32_t>(
                subColumn * kSquareRows * kSubsquaresPerSquare + subRow)];
        }
    }
    return tally;
}

GeoRect SquareArea(std::uint32_t square)
{
    const auto column = static_cast<int>(square) / kSquareRows;
    const auto row = static_cast<int>(square) % kSquareRows;
    const double west = column * kSquareWidth - 180;
    const double south = row * kSquareHeight - 90;
    return {west, south, west + kSquareWidth, south + kSquareHeight};
}

GeoRect SubsquareArea(std::uint32_t subsquare)
{
    const int rows = kSquareRows * kSubsquaresPerSquare;
    const auto column = static_cast<int>(subsquare) / rows;
    const auto row = static_cast<int>(subsquare) % rows;
    const double west = column * kSubsquareWidth - 180;
    const double south = row * kSubsquareHeight - 90;
    return {west, south, west + kSubsquareWidth, south + kSubsquareHeight};
}

std::string SquareLocator(std::uint32_t square)
{
    const auto column = static_cast<int>(square) / kSquareRows;
    const auto row = static_cast<int>(square) % kSquareRows;
    return {static_cast<char>('A' + column / 10), static_cast<char>('A' + row / 10),
            static_cast<char>('0' + column % 10), static_cast<char>('0' + row % 10)};
}

GeoRect TallyExtent(const GridTally& tally)
{
    std::array<bool, kSquareColumns> columnUsed{};
    int south = kSquareRows;
    int north = -1;
    for (int column = 0; column < kSquareColumns; ++column) {
        for (int row = 0; row < kSquareRows; ++row) {
            if (tally.squares[static_cast<std::size_t>(column * kSquareRows + row)] == 0)
                continue;
            columnUsed[static_cast<std::size_t>(column)] = true;
            south = std::min(south, row);
            north = std::max(north, row);
        }
    }
    if (north < 0)
        return GeoRect{};

    // The widest run of empty columns, round the globe, is what the area
    // leaves out; it begins where that run ends.
    int bestGap = 0;
    int bestGapEnd = 0;
    for (int start = 0; start < kSquareColumns; ++start) {
        if (columnUsed[static_cast<std::size_t>(start)] ||
            !columnUsed[static_cast<std::size_t>((start + kSquareColumns - 1) % kSquareColumns)])
            continue;
        int length = 0;
        while (!columnUsed[static_cast<std::size_t>((start + length) % kSquareColumns)])
            ++length;
        if (length > bestGap) {
            bestGap = length;
            bestGapEnd = (start + length) % kSquareColumns;
        }
    }
    GeoRect area;
    area.west = bestGapEnd * kSquareWidth - 180;
    area.east = area.west + (kSquareColumns - bestGap) * kSquareWidth;
    area.south = south * kSquareHeight - 90;
    area.north = (north + 1) * kSquareHeight - 90;
    return area;
}

} // namespace quorlan
