#include "map/GridTally.h"

#include <algorithm>
#include <cmath>

#include "extract/Locator.h"
#include "text/Ascii.h"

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

TallyBuilder::TallyBuilder(std::string text)
    : m_text(std::move(text)), m_lines(m_text), m_named(kSquareColumns * kSquareRows)
{}

bool TallyBuilder::Step(std::size_t bytes)
{
    const std::size_t stop = m_lines.Position() + bytes;
    for (std::string_view view; m_lines.Position() < stop && m_lines.Next(view);) {
        ++m_lineNumber;
        // Pasted lists often have spaces and tabs round a line: they are no
        // part of a locator.
        const std::string_view trimmed = Trimmed(view);
        // A text area's text ends with a line break after a run: the empty
        // line after it is no line of the list.
        if (trimmed.empty())
            continue;
        m_line.assign(trimmed);
        UpperCaseInPlace(m_line);
        if (!IsLocatorText(m_line)) {
            if (m_tally.firstSkipped.size() < GridTally::kSkippedKept)
                m_tally.firstSkipped.push_back({m_lineNumber, std::string(view)});
            ++m_tally.skipped;
            continue;
        }
        ++m_tally.locators;
        const auto square =
            static_cast<std::size_t>(SquareColumn(m_line) * kSquareRows + SquareRow(m_line));
        std::uint32_t& count = m_tally.squares[square];
        if (count++ == 0)
            ++m_tally.distinctSquares;
        m_tally.mostInASquare = std::max(m_tally.mostInASquare, count);
        bool& field =
            m_fieldSeen[static_cast<std::size_t>((m_line[0] - 'A') * 18 + (m_line[1] - 'A'))];
        if (!field) {
            field = true;
            ++m_tally.fields;
        }
        if (m_line.size() == 6) {
            m_named[square].push_back(static_cast<std::uint16_t>(
                (m_line[4] - 'A') * kSubsquaresPerSquare + (m_line[5] - 'A')));
        }
    }
    if (m_lines.Position() < m_text.size())
        return false;
    // Then each square's subsquares, sorted and counted: as many squares as
    // lines of the same work.
    std::size_t work = 0;
    for (; m_sorted < m_named.size() && work < bytes; ++m_sorted) {
        std::vector<std::uint16_t>& named = m_named[m_sorted];
        if (named.empty())
            continue;
        work += named.size() * 8;
        std::sort(named.begin(), named.end());
        std::vector<SubsquareCount>& counts = m_tally.subsquares[m_sorted];
        for (const std::uint16_t index : named) {
            if (counts.empty() || counts.back().index != index)
                counts.push_back({index, 0});
            ++counts.back().count;
        }
        m_tally.distinctSubsquares += counts.size();
        std::vector<std::uint16_t>().swap(named);
    }
    return m_sorted >= m_named.size();
}

GridTally TallyBuilder::Finish()
{
    return std::move(m_tally);
}

GridTally TallyLocators(std::string text)
{
    const std::size_t size = text.size();
    TallyBuilder builder{std::move(text)};
    while (!builder.Step(size + 1)) {
    }
    return builder.Finish();
}

GeoRect SquareArea(std::uint32_t square)
{
    const auto column = static_cast<int>(square) / kSquareRows;
    const auto row = static_cast<int>(square) % kSquareRows;
    const double west = column * kSquareWidth - 180;
    const double south = row * kSquareHeight - 90;
    return {west, south, west + kSquareWidth, south + kSquareHeight};
}

GeoRect SubsquareArea(std::uint32_t square, std::uint16_t index)
{
    const GeoRect area = SquareArea(square);
    const double west = area.west + (index / kSubsquaresPerSquare) * kSubsquareWidth;
    const double south = area.south + (index % kSubsquaresPerSquare) * kSubsquareHeight;
    return {west, south, west + kSubsquareWidth, south + kSubsquareHeight};
}

std::string SquareLocator(std::uint32_t square)
{
    const auto column = static_cast<int>(square) / kSquareRows;
    const auto row = static_cast<int>(square) % kSquareRows;
    return {static_cast<char>('A' + column / 10), static_cast<char>('A' + row / 10),
            static_cast<char>('0' + column % 10), static_cast<char>('0' + row % 10)};
}

std::uint32_t SquareNumber(std::string_view square)
{
    return static_cast<std::uint32_t>(SquareColumn(square) * kSquareRows + SquareRow(square));
}

std::uint32_t SquareAt(double longitude, double latitude)
{
    const double wrapped = WrapLongitude(longitude);
    const int column = std::clamp(static_cast<int>(std::floor((wrapped + 180) / kSquareWidth)), 0,
                                  kSquareColumns - 1);
    const int row = std::clamp(static_cast<int>(std::floor((latitude + 90) / kSquareHeight)), 0,
                               kSquareRows - 1);
    return static_cast<std::uint32_t>(column * kSquareRows + row);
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

GeoRect FramedExtent(const GridTally& tally)
{
    GeoRect area = TallyExtent(tally);
    const double width = std::max(area.Width(), 3 * kSquareWidth);
    const double height = std::max(area.Height(), 3 * kSquareHeight);
    const double centreLongitude = area.CentreLongitude();
    const double centreLatitude =
        std::clamp(area.CentreLatitude(), -90 + height / 2, 90 - height / 2);
    return {centreLongitude - width / 2, centreLatitude - height / 2, centreLongitude + width / 2,
            centreLatitude + height / 2};
}

std::vector<WorkedSquare> WorkedSquares(const GridTally& tally)
{
    std::vector<WorkedSquare> squares;
    squares.reserve(tally.distinctSquares);
    for (std::size_t square = 0; square < tally.squares.size(); ++square) {
        if (tally.squares[square] == 0)
            continue;
        squares.push_back({SquareLocator(static_cast<std::uint32_t>(square)), tally.squares[square],
                           static_cast<std::uint32_t>(tally.subsquares[square].size())});
    }
    SortWorkedSquares(squares, SquareOrder::ByName);
    return squares;
}

std::vector<WorkedField> WorkedFields(const GridTally& tally)
{
    // Fields in name order: A to R of longitude, then of latitude.
    std::vector<WorkedField> fields;
    for (int fieldColumn = 0; fieldColumn < 18; ++fieldColumn) {
        for (int fieldRow = 0; fieldRow < 18; ++fieldRow) {
            WorkedField field{
                {static_cast<char>('A' + fieldColumn), static_cast<char>('A' + fieldRow)}, 0, 0};
            for (int column = fieldColumn * 10; column < fieldColumn * 10 + 10; ++column) {
                for (int row = fieldRow * 10; row < fieldRow * 10 + 10; ++row) {
                    const std::uint32_t count =
                        tally.squares[static_cast<std::size_t>(column * kSquareRows + row)];
                    field.squares += count > 0;
                    field.locators += count;
                }
            }
            if (field.squares > 0)
                fields.push_back(field);
        }
    }
    return fields;
}

void SortWorkedSquares(std::vector<WorkedSquare>& squares, SquareOrder order)
{
    if (order == SquareOrder::ByName) {
        std::sort(squares.begin(), squares.end(),
                  [](const WorkedSquare& a, const WorkedSquare& b) { return a.square < b.square; });
        return;
    }
    std::sort(squares.begin(), squares.end(), [](const WorkedSquare& a, const WorkedSquare& b) {
        return a.locators != b.locators ? a.locators > b.locators : a.square < b.square;
    });
}

std::string WorkedSquaresCsv(const std::vector<WorkedSquare>& squares)
{
    std::string csv = "square,locators,subsquares\r\n";
    for (const WorkedSquare& square : squares) {
        csv += square.square + ',' + std::to_string(square.locators) + ',' +
               std::to_string(square.subsquares) + "\r\n";
    }
    return csv;
}

} // namespace quorlan
