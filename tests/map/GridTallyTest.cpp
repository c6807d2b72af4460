// A list of locators counted for the map: squares, subsquares and fields, the
// skipped lines, the extent of the list, the worked squares and fields.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "map/Coastline.h"
#include "map/GridGeometry.h"
#include "map/GridTally.h"
#include "map/MapView.h"
#include "map/Shading.h"

using quorlan::GeoRect;

namespace {

TEST(GridTallyTest, CountsLocatorsSquaresAndFieldsAndSkipsTheRest)
{
    const quorlan::GridTally tally = quorlan::TallyLocators(
        "JO62QM\njo62qm\r\nJO62\rJO63\nKN05\n\nJO62 \nnot one\nJS62\nJO62QY\nAB12CD34\n");
    // "JO62 " is JO62: the spaces and tabs round a line are no part of it.
    EXPECT_EQ(tally.locators, 6u);
    EXPECT_EQ(tally.skipped, 4u); // the empty line is none of them
    EXPECT_EQ(tally.distinctSquares, 3u);
    EXPECT_EQ(tally.fields, 2u);
    EXPECT_EQ(tally.mostInASquare, 4u);
    // The squares' counts, found again by their area.
    const auto count = [&](const char* locator) {
        const GeoRect area = quorlan::LocatorArea(locator);
        const auto column = static_cast<std::size_t>((area.west + 180) / 2);
        const auto row = static_cast<std::size_t>(area.south + 90);
        return tally.CountIn(static_cast<std::uint32_t>(column * quorlan::kSquareRows + row));
    };
    EXPECT_EQ(count("JO62"), 4u);
    EXPECT_EQ(count("JO63"), 1u);
    EXPECT_EQ(count("KN05"), 1u);
    EXPECT_EQ(count("JO61"), 0u);
    EXPECT_EQ(tally.subsquares.size(), 1u);
    const std::uint32_t jo62 = quorlan::SquareNumber("JO62");
    ASSERT_EQ(tally.SubsquaresOf(jo62).size(), 1u);
    EXPECT_EQ(tally.SubsquaresOf(jo62).begin()->count, 2u);
    EXPECT_EQ(tally.SubsquaresOf(quorlan::SquareNumber("JO63")).size(), 0u);
    const GeoRect subsquare = quorlan::SubsquareArea(jo62, tally.SubsquaresOf(jo62).begin()->index);
    const GeoRect expected = quorlan::LocatorArea("JO62QM");
    EXPECT_NEAR(subsquare.west, expected.west, 1e-9);
    EXPECT_NEAR(subsquare.south, expected.south, 1e-9);

    const quorlan::GridTally empty = quorlan::TallyLocators("");
    EXPECT_EQ(empty.locators + empty.skipped + empty.distinctSquares + empty.fields, 0u);
}

TEST(GridTallyTest, TheExtentTakesTheShortWayRound)
{
    struct Case
    {
        const char* list;
        double west;
        double east;
        double south;
        double north;
    };
    const Case cases[] = {
        // Inside one field.
        {"JO62\nJO60QM\nJO73\n", 12, 16, 50, 54},
        // One square.
        {"KN05\n", 20, 22, 45, 46},
        // On both sides of 180°: from Siberia's east across to Alaska.
        {"RP65\nAP56\n", 172, 192, 65, 67},
        // The corners of the grid: the short way round is across 180° too.
        {"RR99XX\nAA00AA\n", 178, 182, -90, 90},
        // Nothing: the whole world.
        {"\n", -180, 180, -90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const GeoRect extent = quorlan::TallyExtent(quorlan::TallyLocators(c.list));
        EXPECT_DOUBLE_EQ(extent.west, c.west);
        EXPECT_DOUBLE_EQ(extent.east, c.east);
        EXPECT_DOUBLE_EQ(extent.south, c.south);
        EXPECT_DOUBLE_EQ(extent.north, c.north);
    }
    // Every column listed: all the way round.
    std::string everywhere;
    for (int column = 0; column < 180; ++column) {
        everywhere += static_cast<char>('A' + column / 10);
        everywhere += "J";
        everywhere += static_cast<char>('0' + column % 10);
        everywhere += "5\n";
    }
    const GeoRect world = quorlan::TallyExtent(quorlan::TallyLocators(everywhere));
    EXPECT_DOUBLE_EQ(world.Width(), 360);
}

// A long list is counted a piece at a time: however the pieces fall, the
// count is that of the whole.
TEST(GridTallyTest, CountedInPiecesTheCountIsTheSame)
{
    std::mt19937 random(7);
    std::string list;
    std::uint64_t sixes = 0;
    for (int i = 0; i < 5000; ++i) {
        const char line[] = {static_cast<char>('A' + random() % 18),
                             static_cast<char>('A' + random() % 18),
                             static_cast<char>('0' + random() % 10),
                             static_cast<char>('0' + random() % 10),
                             static_cast<char>('A' + random() % 24),
                             static_cast<char>('A' + random() % 24),
                             0};
        const bool six = random() % 3 != 0;
        const bool skipped = i % 97 == 0;
        sixes += six && !skipped ? 1 : 0;
        list += std::string(line, six ? 6 : 4) + (skipped ? " x\r\n" : "\n");
    }
    const quorlan::GridTally whole = quorlan::TallyLocators(list);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
        SCOPED_TRACE(piece);
        quorlan::TallyBuilder builder{std::string(list)};
        int steps = 0;
        while (!builder.Step(piece))
            ++steps;
        EXPECT_GT(steps, 1);
        const quorlan::GridTally counted = builder.Finish();
        EXPECT_EQ(counted.locators, whole.locators);
        EXPECT_EQ(counted.skipped, whole.skipped);
        EXPECT_EQ(counted.squares, whole.squares);
        EXPECT_EQ(counted.subsquares, whole.subsquares);
        EXPECT_EQ(counted.mostInASquare, whole.mostInASquare);
    }
    // Squares in the order of their names, each one's subsquares in
    // increasing order, each subsquare once: as the map looks them up.
    EXPECT_TRUE(std::is_sorted(whole.subsquares.begin(), whole.subsquares.end(),
                               [](const auto& a, const auto& b) {
                                   const auto orderA = quorlan::SquareNameOrder(a.square);
                                   const auto orderB = quorlan::SquareNameOrder(b.square);
                                   return orderA != orderB ? orderA < orderB : a.index < b.index;
                               }));
    EXPECT_EQ(std::adjacent_find(whole.subsquares.begin(), whole.subsquares.end(),
                                 [](const auto& a, const auto& b) {
                                     return a.square == b.square && a.index == b.index;
                                 }),
              whole.subsquares.end());
    std::uint64_t inSubsquares = 0;
    for (const quorlan::SubsquareCount& subsquare : whole.subsquares)
        inSubsquares += subsquare.count;
    EXPECT_EQ(inSubsquares, sixes);
}

// Which lines are skipped, by number and text, the first few of them.
TEST(GridTallyTest, SkippedLinesAreNamedAndSpacesRoundALocatorAreNoPartOfIt)
{
    std::string list = "JO62 \n\tKN05\t\nhello\n \n  \t\nJO6\n";
    for (int i = 0; i < 30; ++i)
        list += "note " + std::to_string(i) + "\n";
    const quorlan::GridTally tally = quorlan::TallyLocators(list);
    EXPECT_EQ(tally.locators, 2u);
    EXPECT_EQ(tally.skipped, 32u);
    ASSERT_EQ(tally.firstSkipped.size(), quorlan::GridTally::kSkippedKept);
    EXPECT_EQ(tally.firstSkipped[0].number, 3u);
    EXPECT_EQ(tally.firstSkipped[0].text, "hello");
    EXPECT_EQ(tally.firstSkipped[1].number, 6u); // lines of blanks alone are nothing
    EXPECT_EQ(tally.firstSkipped[1].text, "JO6");
    EXPECT_EQ(tally.firstSkipped[2].text, "note 0");
}

// Squares by number, by name and by point, and the order of their names.
TEST(GridTallyTest, SquaresByNumberNameAndPoint)
{
    for (const char* square : {"AA00", "JO62", "RR99", "KN05"})
        EXPECT_EQ(quorlan::SquareLocator(quorlan::SquareNumber(square)), square);
    const GeoRect jo62 = quorlan::LocatorArea("JO62");
    EXPECT_EQ(quorlan::SquareAt(jo62.CentreLongitude(), jo62.CentreLatitude()),
              quorlan::SquareNumber("JO62"));
    // The order of the names: field letters, then the square's digits.
    const struct
    {
        const char* square;
        std::uint32_t order;
    } orders[] = {{"AA00", 0},    {"AA01", 1},    {"AA10", 10},
                  {"AB00", 100},  {"BA00", 1800}, {"JO62", (9 * 18 + 14) * 100 + 62},
                  {"RR99", 32399}};
    for (const auto& o : orders) {
        EXPECT_EQ(quorlan::SquareNameOrder(quorlan::SquareNumber(o.square)), o.order) << o.square;
        EXPECT_EQ(quorlan::SquareLocator(quorlan::SquareOfNameOrder(o.order)), o.square);
        EXPECT_EQ(quorlan::FieldOf(quorlan::SquareNumber(o.square)), o.order / 100) << o.square;
    }
    for (std::uint32_t square = 0; square < quorlan::kSquareCount; ++square)
        ASSERT_EQ(quorlan::SquareOfNameOrder(quorlan::SquareNameOrder(square)), square);
}

// A list is shown with at least the neighbours of its squares round it: one
// subsquare alone is not a dot on the whole world.
TEST(GridTallyTest, AListIsFramedWithAtLeastASquaresNeighbours)
{
    const GeoRect one = quorlan::FramedExtent(quorlan::TallyLocators("KJ54SU\n"));
    const GeoRect kj54 = quorlan::LocatorArea("KJ54");
    EXPECT_DOUBLE_EQ(one.Width(), 3 * quorlan::kSquareWidth);
    EXPECT_DOUBLE_EQ(one.Height(), 3 * quorlan::kSquareHeight);
    EXPECT_DOUBLE_EQ(one.CentreLongitude(), kj54.CentreLongitude());
    EXPECT_DOUBLE_EQ(one.CentreLatitude(), kj54.CentreLatitude());
    // At a pole the frame stays on the globe.
    const GeoRect pole = quorlan::FramedExtent(quorlan::TallyLocators("JA00\n"));
    EXPECT_DOUBLE_EQ(pole.south, -90);
    // A list larger than that is framed as it is.
    const quorlan::GridTally wide = quorlan::TallyLocators("JO62\nKN05\n");
    const GeoRect framed = quorlan::FramedExtent(wide);
    const GeoRect extent = quorlan::TallyExtent(wide);
    EXPECT_DOUBLE_EQ(framed.west, extent.west);
    EXPECT_DOUBLE_EQ(framed.north, extent.north);
}

} // namespace
