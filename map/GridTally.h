// The locators of a list, counted by square and by subsquare, as the grid
// map shows them, and the list of worked squares and fields drawn from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/LineModel.h"
#include "map/GridGeometry.h"

namespace quorlan {

// Squares are numbered by column (2° of longitude, 0 at 180° W) and row (1°
// of latitude, 0 at 90° S): column * 180 + row. Subsquares likewise, by
// columns and rows 24 times as many.
inline constexpr int kSquareColumns = 180;
inline constexpr int kSquareRows = 180;
inline constexpr int kSubsquaresPerSquare = 24;
inline constexpr int kSubsquareRows = kSquareRows * kSubsquaresPerSquare;

// A line of the list that is not a locator: its number (from 1) and text.
struct SkippedLine
{
    std::uint64_t number = 0;
    std::string text;
};

// A subsquare of a square that six-character locators of the list name:
// its place in the square (its column within the square times 24 plus its
// row within it) and how many of them name it.
struct SubsquareCount
{
    std::uint16_t index = 0;
    std::uint32_t count = 0;

    bool operator==(const SubsquareCount& other) const
    {
        return index == other.index && count == other.count;
    }
};

struct GridTally
{
    // Lines that are locators, and the other lines that hold anything.
    std::uint64_t locators = 0;
    std::uint64_t skipped = 0;
    std::uint64_t distinctSquares = 0;
    std::uint64_t fields = 0;
    // Locators in each square (six-character ones included).
    std::vector<std::uint32_t> squares = std::vector<std::uint32_t>(kSquareColumns * kSquareRows);
    // The subsquares the six-character locators name, by square, each
    // square's in increasing order: what a part of the map shows is found by
    // the squares it shows.
    std::vector<std::vector<SubsquareCount>> subsquares =
        std::vector<std::vector<SubsquareCount>>(kSquareColumns * kSquareRows);
    std::uint64_t distinctSubsquares = 0;
    std::uint32_t mostInASquare = 0;
    // The first of the skipped lines, to show which they are.
    std::vector<SkippedLine> firstSkipped;

    // How many skipped lines are kept in firstSkipped.
    static constexpr std::size_t kSkippedKept = 20;
};

// Counts a list a piece at a time, so that a long list never holds the
// window for long: each Step() does a bounded amount of the work.
//
// A line counts as a locator when, upper-cased (a to z) and without the
// spaces and tabs around it, it is one of four or six characters; an empty
// line (or one of spaces alone) is nothing; any other line is skipped.
// Lines end at LF, CR LF or CR.
class TallyBuilder
{
public:
    explicit TallyBuilder(std::string text);
    TallyBuilder(const TallyBuilder&) = delete;
    TallyBuilder& operator=(const TallyBuilder&) = delete;

    // Counts the next lines, about `bytes` of them (or the work of as many),
    // true once all is counted.
    bool Step(std::size_t bytes);
    // The tally, once Step() has said it is done.
    GridTally Finish();

private:
    std::string m_text;
    LineCursor m_lines;
    std::uint64_t m_lineNumber = 0;
    GridTally m_tally;
    std::array<bool, 18 * 18> m_fieldSeen{};
    // Each square's subsquares as they come, one entry a locator; sorted and
    // counted once the lines are done, square by square.
    std::vector<std::vector<std::uint16_t>> m_named;
    std::size_t m_sorted = 0;
    std::string m_line;
};

// The whole list at once.
GridTally TallyLocators(std::string text);

// The area of a square by its number, and of one of its subsquares.
GeoRect SquareArea(std::uint32_t square);
GeoRect SubsquareArea(std::uint32_t square, std::uint16_t index);
// The locator of a square or subsquare by its number.
std::string SquareLocator(std::uint32_t square);
// The number of a square by its locator (four characters).
std::uint32_t SquareNumber(std::string_view square);
// The number of the square a point lies in.
std::uint32_t SquareAt(double longitude, double latitude);

// The area the listed squares span, taken the short way round the globe: a
// list on both sides of 180° gives an area that runs past 180° E. An empty
// list spans the whole world.
GeoRect TallyExtent(const GridTally& tally);
// What a map shows of a list: its extent, and at least a square's
// neighbours round it (three squares by three), so that a list of one
// square shows where it lies.
GeoRect FramedExtent(const GridTally& tally);

// One row of the list of worked squares.
struct WorkedSquare
{
    std::string square;
    std::uint32_t locators = 0;
    // Distinct subsquares of its six-character locators.
    std::uint32_t subsquares = 0;
};
// One row of the totals by field.
struct WorkedField
{
    std::string field;
    std::uint32_t squares = 0;
    std::uint64_t locators = 0;
};

// Every worked square, by name.
std::vector<WorkedSquare> WorkedSquares(const GridTally& tally);
// Every worked field, by name.
std::vector<WorkedField> WorkedFields(const GridTally& tally);

// Orders worked squares by name, or by locators (most first, then by name).
enum class SquareOrder
{
    ByName,
    ByLocators
};
void SortWorkedSquares(std::vector<WorkedSquare>& squares, SquareOrder order);

// The list as CSV, for spreadsheets and award paperwork: a header line
// "square,locators,subsquares", then one line a square, each ended by CR LF.
std::string WorkedSquaresCsv(const std::vector<WorkedSquare>& squares);

} // namespace quorlan
