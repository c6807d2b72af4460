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
        return a.count != b.count ? a.count > b.count : byName(a, b);
    });
}

std::vector<SquareColumn> ColumnsOf(const MapContent& content, bool fromHome)
{
    std::vector<SquareColumn> columns = {SquareColumn::Square, SquareColumn::Count};
    if (content.ofLog)
        columns.push_back(SquareColumn::Confirmed);
    columns.push_back(SquareColumn::Subsquares);
    if (content.ofLog)
        columns.push_back(SquareColumn::Bands);
    if (fromHome) {
        columns.push_back(SquareColumn::Km);
        columns.push_back(SquareColumn::Bearing);
    }
    return columns;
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
    return names == 0 ? 0 : length + names - 1;
}

std::string SquaresCsv(const std::vector<SquareRow>& squares,
                       const std::vector<SquareColumn>& columns, bool ofLog, std::string_view home)
{
    const auto heading = [ofLog](SquareColumn column) -> std::string {
        switch (column) {
        case SquareColumn::Square:
            return "square";
        case SquareColumn::Count:
            return ofLog ? "contacts" : "locators";
        case SquareColumn::Confirmed:
            return "confirmed";
        case SquareColumn::Subsquares:
            return "subsquares";
        case SquareColumn::Bands:
            return "bands";
        case SquareColumn::Km:
            return "km";
        case SquareColumn::Bearing:
            return "bearing";
        }
        return std::string();
    };
    const auto cell = [home](const SquareRow& row, SquareColumn column) -> std::string {
        switch (column) {
        case SquareColumn::Square:
            return SquareLocator(row.square);
        case SquareColumn::Count:
            return std::to_string(row.count);
        case SquareColumn::Confirmed:
            return std::to_string(row.confirmed);
        case SquareColumn::Subsquares:
            return std::to_string(row.subsquares);
        case SquareColumn::Bands:
            return BandsText(row.bands);
        case SquareColumn::Km:
            return std::to_string(SquareKm(home, row.square));
        case SquareColumn::Bearing:
            return std::to_string(SquareBearing(home, row.square));
        }
        return std::string();
    };
    std::string csv;
    for (std::size_t i = 0; i < columns.size(); ++i)
        csv += (i ? "," : "") + heading(columns[i]);
    csv += "\r\n";
    for (const SquareRow& row : squares) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            csv += (i ? "," : "") + cell(row, columns[i]);
        csv += "\r\n";
    }
    return csv;
}

} // namespace quorlan
