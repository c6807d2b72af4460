// What the map window shows beside the map, whatever it shows (the Result
// area's list or logs of contacts): the worked squares, each with its count
// and, for a log, its confirmed contacts and bands, and the worked fields.
// Their columns are map/MapLists.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "map/GridTally.h"

namespace quorlan {

// One row of the worked squares.
struct SquareRow
{
    std::uint32_t square = 0;
    // Locators of a list, or contacts of a log.
    std::uint32_t count = 0;
    // Of a log only: its confirmed contacts, and the bands worked in it, a
    // bit a band (Band is the bit's place), and the satellites' bit after
    // theirs.
    std::uint32_t confirmed = 0;
    std::uint64_t bands = 0;
    // Distinct subsquares of its six-character locators.
    std::uint32_t subsquares = 0;
};

// One row of the totals by field.
struct FieldRow
{
    std::string field;
    std::uint32_t squares = 0;
    std::uint64_t count = 0;
};

// What the map shows: the counts it shades, and the lists beside it.
struct MapContent
{
    GridTally tally;
    // By name.
    std::vector<SquareRow> squares;
    // Whether it counts a log's contacts, with their confirmations and
    // bands, rather than a list's locators.
    bool ofLog = false;
};

// The content of a list counted by TallyBuilder.
std::shared_ptr<const MapContent> ContentOfList(GridTally tally);

// Every worked field, by name.
std::vector<FieldRow> WorkedFields(const GridTally& tally);

// Orders the worked squares by name, or by their count (most first, then by
// name).
enum class SquareOrder
{
    ByName,
    ByCount
};
void SortSquares(std::vector<SquareRow>& squares, SquareOrder order);

// A square's distance in km and bearing in degrees from `home` (a locator
// of 4 or 6 characters), each to its middle, rounded to whole numbers.
long SquareKm(std::string_view home, std::uint32_t square);
long SquareBearing(std::string_view home, std::uint32_t square);

// The bands of a row's bit set as a text: "6m 2m SAT"; and how long that
// text is, reckoned without making it (a list of tens of thousands of rows
// is measured at every change of band).
std::string BandsText(std::uint64_t bands);
std::size_t BandsTextLength(std::uint64_t bands);

} // namespace quorlan
