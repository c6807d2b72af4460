/*
 * Turns counts per square into rows and short texts. ContentOfList takes a tally over and makes a
 * row for each square counted in it; WorkedFields sums such counts by field. Both walk the squares
 * through SquareOfNameOrder, so their rows come out by name without sorting, and SortSquares
 * reorders rows already made. BandsText and BandsTextLength share one walk over the band bits,
 * which keeps the text and its reckoned length in step.
 */
#include "map/SquareList.h"

#include <algorithm>
#include <cmath>

#include "log/Bands.h"

namespace quorlan {

std::shared_ptr<const MapContent> ContentOfList(GridTally tally)
{
    auto content = std::make_shared<MapContent>();
    content->tally = std::move(tally);
    const GridTally& counted = content->tally;
    content->squares.reserve(counted.distinctSquares);
    // One cursor for the whole walk, never set back, so each subsquare is passed once. It moves on
    // only at its own square: a subsquare out of name order, or in a square counted as 0, would
    // hold it there and leave later rows with no subsquares.
    const SubsquareCount* subsquare = counted.subsquares.data();
    const SubsquareCount* const last = subsquare + counted.subsquares.size();
    for (std::uint32_t order = 0; order < kSquareCount; ++order) {
        const std::uint32_t square = SquareOfNameOrder(order);
        if (counted.CountIn(square) == 0)
            continue;
        SquareRow row;
        row.square = square;
        row.count = counted.CountIn(square);
        // The subsquares are in the same order as the squares.
        for (; subsquare != last && subsquare->square == square; ++subsquare)
            ++row.subsquares;
        content->squares.push_back(row);
    }
    return content;
}

std::vector<FieldRow> WorkedFields(const GridTally& tally)
{
    // The squares of each field are a hundred in a row in name order.
    std::vector<FieldRow> fields;
    for (std::uint32_t field = 0; field < kFieldCount; ++field) {
        if (tally.squaresInField[field] == 0)
            continue;
        // Field 103 is "FN": 103 / 18 is 5, an F, and 103 % 18 is 13, an N. Its squares are then
        // 10300 to 10399 in name order.
        FieldRow row{{static_cast<char>('A' + field / 18), static_cast<char>('A' + field % 18)},
                     tally.squaresInField[field],
                     0};
        for (std::uint32_t order = field * 100; order < field * 100 + 100; ++order)
            row.count += tally.CountIn(SquareOfNameOrder(order));
        fields.push_back(std::move(row));
    }
    return fields;
}

void SortSquares(std::vector<SquareRow>& squares, SquareOrder order)
{
    const auto byName = [](const SquareRow& a, const SquareRow& b) {
        return SquareNameOrder(a.square) < SquareNameOrder(b.square);
    };
    if (order == SquareOrder::ByName) {
        std::sort(squares.begin(), squares.end(), byName);
        return;
    }
    std::sort(squares.begin(), squares.end(), [&byName](const SquareRow& a, const SquareRow& b) {
        // Equal counts fall back to the name, since std::sort keeps no order among equals.
        return a.count != b.count ? a.count > b.count : byName(a, b);
    });
}

long SquareKm(std::string_view home, std::uint32_t square)
{
    return std::lround(DistanceKm(home, SquareLocator(square)));
}

long SquareBearing(std::string_view home, std::uint32_t square)
{
    // 359.6° is 0° in whole degrees.
    return std::lround(BearingDegrees(home, SquareLocator(square))) % 360;
}

namespace {

// Calls `name` with the name of each band of `bands`, in order.
template <typename Name> void ForEachBandName(std::uint64_t bands, Name&& name)
{
    // Runs one past the last band, for the satellites' bit. The shift needs BandCount() to stay
    // below 64; bits higher than the satellites' are ignored.
    for (std::size_t band = 0; band <= BandCount(); ++band) {
        if ((bands & (std::uint64_t{1} << band)) == 0)
            continue;
        // The bit after the bands' is the satellites'.
        name(band == BandCount() ? std::string_view("SAT") : BandName(static_cast<Band>(band)));
    }
}

} // namespace

std::string BandsText(std::uint64_t bands)
{
    std::string text;
    ForEachBandName(bands, [&text](std::string_view name) {
        if (!text.empty())
            text += ' ';
        text += name;
    });
    return text;
}

std::size_t BandsTextLength(std::uint64_t bands)
{
    std::size_t length = 0;
    std::size_t names = 0;
    ForEachBandName(bands, [&](std::string_view name) {
        length += name.size();
        ++names;
    });
    // One space between names: "6m 2m SAT" is 2 + 2 + 3 letters and 2 spaces, 9. With no names the
    // subtraction would wrap round, hence the 0.
    return names == 0 ? 0 : length + names - 1;
}

} // namespace quorlan
