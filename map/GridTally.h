// Locators counted by square and by subsquare, as the grid map shades them:
// those of a list (the Result area's, counted here a line at a time) or the
// contacts of a log (map/LogTally.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "map/GridGeometry.h"
#include "text/LineModel.h"

namespace quorlan {

// Squares are numbered by column (2° of longitude, 0 at 180° W) and row (1°
// of latitude, 0 at 90° S): column * 180 + row. Subsquares likewise, by
// columns and rows 24 times as many.
inline constexpr int kSquareColumns = 180;
inline constexpr int kSquareRows = 180;
inline constexpr std::size_t kSquareCount = std::size_t{kSquareColumns} * kSquareRows;
inline constexpr int kSubsquaresPerSquare = 24;
inline constexpr int kSubsquareRows = kSquareRows * kSubsquaresPerSquare;
inline constexpr std::size_t kFieldCount = 18 * 18;

// A line of the list that is not a locator: its number (from 1) and text.
struct SkippedLine
{
    std::uint64_t number = 0;
    std::string text;
};

// A subsquare that six-character locators name: its square, its place in
// the square (its column within the square times 24 plus its row within
// it), and how many of them name it.
struct SubsquareCount
{
    std::uint16_t square = 0;
    std::uint16_t index = 0;
    std::uint32_t count = 0;

    bool operator==(const SubsquareCount& other) const
    {
        return square == other.square && index == other.index && count == other.count;
    }
};

// A run of the subsquares of one square.
struct SubsquareRun
{
    const SubsquareCount* first = nullptr;
    const SubsquareCount* last = nullptr;

    const SubsquareCount* begin() const { return first; }
    const SubsquareCount* end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
};

struct GridTally
{
    // Lines that are locators (contacts with a locator, for a log), and the
    // other lines that hold anything.
    std::uint64_t locators = 0;
    std::uint64_t skipped = 0;
    std::uint64_t distinctSquares = 0;
    std::uint64_t fields = 0;
    // Locators in each square, six-character ones included, by square
    // number; empty while nothing is counted, so that an empty count costs
    // nothing (CountIn reads it either way).
    std::vector<std::uint32_t> squares;
    // Distinct squares in each field (by FieldOf), so that each field's
    // total is known without looking at its hundred squares.
    std::array<std::uint16_t, kFieldCount> squaresInField{};
    // The subsquares the six-character locators name, the squares in the
    // order of their names (SquareNameOrder) and each square's subsquares in
    // increasing order: what a part of the map shows is found by the
    // squares it shows.
    std::vector<SubsquareCount> subsquares;
    std::uint32_t mostInASquare = 0;
    // The first of the skipped lines, to show which they are.
    std::vector<SkippedLine> firstSkipped;

    // How many skipped lines are kept in firstSkipped.
    static constexpr std::size_t kSkippedKept = 20;

    // The locators in `square`.
    std::uint32_t CountIn(std::uint32_t square) const
    {
        return squares.empty() ? 0 : squares[square];
    }
    // The subsquares named in `square`.
    SubsquareRun SubsquaresOf(std::uint32_t square) const;

    // Counts `count` more locators in `square`: the distinct squares, the
    // fields and the most in a square follow.
    void AddToSquare(std::uint32_t square, std::uint32_t count);
    // Counts one more locator in a subsquare; subsquares must come in the
    // order `subsquares` keeps. (Here, as a log's choice calls it for each
    // of its locators.)
    void AddToSubsquare(std::uint32_t square, std::uint16_t index)
    {
        if (subsquares.empty() || subsquares.back().square != square ||
            subsquares.back().index != index)
            subsquares.push_back({static_cast<std::uint16_t>(square), index, 0});
        ++subsquares.back().count;
    }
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
    // Each square's subsquares as they come, one entry a locator; sorted and
    // counted once the lines are done, square by square in name order.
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
// The number of a square by its locator (its first four characters).
std::uint32_t SquareNumber(std::string_view square);
// The number of the square a point lies in.
std::uint32_t SquareAt(double longitude, double latitude);
// The place of a square among all squares ordered by name (field letters
// first, then the square's digits): "AA00" is 0, "AA01" 1, "AB00" 100.
std::uint32_t SquareNameOrder(std::uint32_t square);
// The square at a place of that order.
std::uint32_t SquareOfNameOrder(std::uint32_t order);
// The field of a square, numbered 0 ("AA") to 323 ("RR") in name order.
std::size_t FieldOf(std::uint32_t square);
// The place of a six-character locator's subsquare in its square.
std::uint16_t SubsquareIndex(char longitudeLetter, char latitudeLetter);

// The area the listed squares span, taken the short way round the globe: a
// list on both sides of 180° gives an area that runs past 180° E. An empty
// list spans the whole world.
GeoRect TallyExtent(const GridTally& tally);
// What a map shows of a list: its extent, and at least a square's
// neighbours round it (three squares by three), so that a list of one
// square shows where it lies.
GeoRect FramedExtent(const GridTally& tally);

} // namespace quorlan
