// The locators of a list, counted by square and by subsquare, as the grid
// map shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "map/GridGeometry.h"

namespace quorlan {

// Squares are numbered by column (2° of longitude, 0 at 180° W) and row (1°
// of latitude, 0 at 90° S): column * 180 + row. Subsquares likewise, by
// columns and rows 24 times as many.
inline constexpr int kSquareColumns = 180;
inline constexpr int kSquareRows = 180;
inline constexpr int kSubsquaresPerSquare = 24;

struct GridTally
{
    // Lines that are locators, and the other lines that hold anything.
    std::uint64_t locators = 0;
    std::uint64_t skipped = 0;
    std::uint64_t distinctSquares = 0;
    std::uint64_t fields = 0;
    // Locators in each square (six-character ones included), and in each
    // subsquare of the six-character ones.
    std::vector<std::uint32_t> squares = std::vector<std::uint32_t>(kSquareColumns * kSquareRows);
    std::unordered_map<std::uint32_t, std::uint32_t> subsquares;
    std::uint32_t mostInASquare = 0;
};

// Counts the lines of `text` (lines end at LF, CR LF or CR): a line is
// upper-cased (a to z) and counts as a locator when it is one, of four or
// six characters; an empty line is nothing; any other line is skipped.
GridTally TallyLocators(std::string_view text);

// The area of a square or a subsquare by its number.
GeoRect SquareArea(std::uint32_t square);
GeoRect SubsquareArea(std::uint32_t subsquare);
// The locator of a square or subsquare by its number.
std::string SquareLocator(std::uint32_t square);

// The area the listed squares span, taken the short way round the globe: a
// list on both sides of 180° gives an area that runs past 180° E. An empty
// list spans the whole world.
GeoRect TallyExtent(const GridTally& tally);

} // namespace quorlan
