/*
 * Counts the locators of a text by grid square and subsquare, and turns square numbers into names
 * and areas. TallyBuilder works in pieces: Step() reads lines, adding to the tally's squares and
 * setting subsquares aside, then sorts and counts those once the text is used up. Finish() hands
 * the tally over after Step() has returned true. Squares are numbered by column, then row, from
 * the south-west corner, while subsquares are counted in the order of the squares' names.
 */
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

// A binary search, so `subsquares` must stay in the name order in which Step() adds them. A square
// without subsquares gives an empty run. The run points into `subsquares` and holds while that is
// unchanged.
SubsquareRun GridTally::SubsquaresOf(std::uint32_t square) const
{
    const SubsquareCount* const end = subsquares.data() + subsquares.size();
    const SubsquareCount* first =
        std::lower_bound(subsquares.data(), end, SquareNameOrder(square),
                         [](const SubsquareCount& s, std::uint32_t order) {
                             return SquareNameOrder(s.square) < order;
                         });
    const SubsquareCount* last = first;
    while (last != end && last->square == square)
        ++last;
    return {first, last};
}

void GridTally::AddToSquare(std::uint32_t square, std::uint32_t count)
{
    if (squares.empty())
        squares.resize(kSquareCount);
    std::uint32_t& inSquare = squares[square];
    // A square counts as worked at its first locator, and its field at the field's first square:
    // the post-increment gives the number before this one. A count of 0 marks nothing.
    if (inSquare == 0 && count > 0) {
        ++distinctSquares;
        if (squaresInField[FieldOf(square)]++ == 0)
            ++fields;
    }
    inSquare += count;
    mostInASquare = std::max(mostInASquare, inSquare);
}

// Members are set up in the order they are declared, so m_text must be declared before m_lines,
// which reads it.
TallyBuilder::TallyBuilder(std::string text)
    : m_text(std::move(text)), m_lines(m_text), m_named(kSquareCount)
{}

// Does roughly `bytes` of work and returns whether all is done. `bytes` must be above 0, or a loop
// calling this would not end.
bool TallyBuilder::Step(std::size_t bytes)
{
    const std::size_t stop = m_lines.Position() + bytes;
    // The position is tested before Next(), so that no line is taken and then dropped when the
    // budget is spent. A line once begun is finished, even past `stop`.
    for (std::string_view view; m_lines.Position() < stop && m_lines.Next(view);) {
        ++m_lineNumber;
        // Pasted lists often have spaces and tabs round a line: they are no
        // part of a locator. A text area's text ends with a line break after
        // a run: the empty line after it is no line of the list.
        const std::string_view trimmed = Trimmed(view);
        // Blank lines are neither locators nor skipped, but they have been numbered, so that the
        // numbers of skipped lines match the text.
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
        const std::uint32_t square = SquareNumber(m_line);
        m_tally.AddToSquare(square, 1);
        if (m_line.size() == 6)
            m_named[square].push_back(SubsquareIndex(m_line[4], m_line[5]));
    }
    if (m_lines.Position() < m_text.size())
        return false;
    // Then each square's subsquares, sorted and counted: as many squares as
    // lines of the same work.
    std::size_t work = 0;
    // m_sorted keeps the place between calls. An index weighs 8, so a budget of 800 allows about
    // 100 subsquares; a square is not split between calls.
    for (; m_sorted < kSquareCount && work < bytes; ++m_sorted) {
        const std::uint32_t square = SquareOfNameOrder(static_cast<std::uint32_t>(m_sorted));
        std::vector<std::uint16_t>& named = m_named[square];
        if (named.empty())
            continue;
        work += named.size() * 8;
        // Brings repeats of a subsquare together.
        std::sort(named.begin(), named.end());
        for (const std::uint16_t index : named)
            m_tally.AddToSubsquare(square, index);
        // Swapping with an empty vector gives the memory back at once; clear() would keep it.
        std::vector<std::uint16_t>().swap(named);
    }
    return m_sorted >= kSquareCount;
}

// Moves the tally out, so it can be called once for a builder.
GridTally TallyBuilder::Finish()
{
    return std::move(m_tally);
}

GridTally TallyLocators(std::string text)
{
    const std::size_t size = text.size();
    TallyBuilder builder{std::move(text)};
    // The 1 matters for an empty text, where a budget of 0 would leave the sorting at its start
    // for ever.
    while (!builder.Step(size + 1)) {
    }
    return builder.Finish();
}

// Column 96, row 142 (JO62) gives 12° to 14° E and 52° to 53° N.
GeoRect SquareArea(std::uint32_t square)
{
    const auto column = static_cast<int>(square) / kSquareRows;
    const auto row = static_cast<int>(square) % kSquareRows;
    const double west = column * kSquareWidth - 180;
    const double south = row * kSquareHeight - 90;
    return {west, south, west + kSquareWidth, south + kSquareHeight};
}

// The index undoes SubsquareIndex(): in JO62, QM is column 16, row 12, so its south-west corner is
// 13.33° E, 52.5° N.
GeoRect SubsquareArea(std::uint32_t square, std::uint16_t index)
{
    const GeoRect area = SquareArea(square);
    const int column = index / kSubsquaresPerSquare;
    const int row = index % kSubsquaresPerSquare;
    const double west = area.west + column * kSubsquareWidth;
    const double south = area.south + row * kSubsquareHeight;
    return {west, south, west + kSubsquareWidth, south + kSubsquareHeight};
}

std::string SquareLocator(std::uint32_t square)
{
    const auto column = static_cast<int>(square) / kSquareRows;
    const auto row = static_cast<int>(square) % kSquareRows;
    return {static_cast<char>('A' + column / 10), static_cast<char>('A' + row / 10),
            static_cast<char>('0' + column % 10), static_cast<char>('0' + row % 10)};
}

// Reads the first four characters unchecked, so they must be an upper-case locator's; a
// subsquare's locator gives its square.
std::uint32_t SquareNumber(std::string_view square)
{
    return static_cast<std::uint32_t>(SquareColumn(square)) * kSquareRows +
           static_cast<std::uint32_t>(SquareRow(square));
}

std::uint32_t SquareAt(double longitude, double latitude)
{
    const double wrapped = WrapLongitude(longitude);
    const int column = std::clamp(static_cast<int>(std::floor((wrapped + 180) / kSquareWidth)), 0,
                                  kSquareColumns - 1);
    // The north pole would fall in a row beyond the last, so it is kept in the top one.
    const int row = std::clamp(static_cast<int>(std::floor((latitude + 90) / kSquareHeight)), 0,
                               kSquareRows - 1);
    return static_cast<std::uint32_t>(column) * kSquareRows + static_cast<std::uint32_t>(row);
}

// A hundred places a field, so that numbers sort as names do: JO62 is field 9 * 18 + 14 = 176,
// hence 17662.
std::uint32_t SquareNameOrder(std::uint32_t square)
{
    const std::uint32_t column = square / kSquareRows;
    const std::uint32_t row = square % kSquareRows;
    return ((column / 10) * 18 + row / 10) * 100 + (column % 10) * 10 + row % 10;
}

// The inverse of SquareNameOrder(): 17662 gives field 176, then column 96 and row 142.
std::uint32_t SquareOfNameOrder(std::uint32_t order)
{
    const std::uint32_t field = order / 100;
    const std::uint32_t column = (field / 18) * 10 + (order / 10) % 10;
    const std::uint32_t row = (field % 18) * 10 + order % 10;
    return column * kSquareRows + row;
}

std::size_t FieldOf(std::uint32_t square)
{
    return SquareNameOrder(square) / 100;
}

std::uint16_t SubsquareIndex(char longitudeLetter, char latitudeLetter)
{
    return static_cast<std::uint16_t>((longitudeLetter - 'A') * kSubsquaresPerSquare +
                                      (latitudeLetter - 'A'));
}

// The smallest area holding all counted squares, or the whole globe when there are none.
GeoRect TallyExtent(const GridTally& tally)
{
    std::array<bool, kSquareColumns> columnUsed{};
    int south = kSquareRows;
    int north = -1;
    for (int column = 0; column < kSquareColumns; ++column) {
        for (int row = 0; row < kSquareRows; ++row) {
            if (tally.CountIn(static_cast<std::uint32_t>(column) * kSquareRows +
                              static_cast<std::uint32_t>(row)) == 0)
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
    // Starts at the first column of a gap, one whose western neighbour is used. The inner loop
    // ends because at least one column is used by now.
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
    // May pass 180: with just the first and last columns used, the area runs from 178 to 182.
    area.east = area.west + (kSquareColumns - bestGap) * kSquareWidth;
    area.south = south * kSquareHeight - 90;
    area.north = (north + 1) * kSquareHeight - 90;
    return area;
}

// Shows at least three squares each way, so that a single square is not blown up to fill the map.
GeoRect FramedExtent(const GridTally& tally)
{
    GeoRect area = TallyExtent(tally);
    const double width = std::max(area.Width(), 3 * kSquareWidth);
    const double height = std::max(area.Height(), 3 * kSquareHeight);
    const double centreLongitude = area.CentreLongitude();
    // Moves the frame off the poles: a lone top-row square, centred on 89.5°, is framed from 87°
    // to 90°.
    const double centreLatitude =
        std::clamp(area.CentreLatitude(), -90 + height / 2, 90 - height / 2);
    return {centreLongitude - width / 2, centreLatitude - height / 2, centreLongitude + width / 2,
            centreLatitude + height / 2};
}

} // namespace quorlan
