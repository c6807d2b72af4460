// The lists beside the map: the worked squares and fields of a list, both
// orders, and the CSV of what is shown, with the distance and bearing from
// a home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "log/Bands.h"
#include "map/GridTally.h"
#include "map/SquareList.h"
#include "support/ListsCsv.h"

namespace {

std::string Row(const quorlan::SquareRow& s)
{
    return quorlan::SquareLocator(s.square) + " " + std::to_string(s.count) + " " +
           std::to_string(s.subsquares);
}

// The list of worked squares, with each one's count and distinct subsquares,
// the totals by field, both orders and the CSV for a spreadsheet.
TEST(SquareListTest, WorkedSquaresAndFieldsAndTheirCsv)
{
    const auto content = quorlan::ContentOfList(
        quorlan::TallyLocators("KN05\nJO62QM\nJO62QM\nJO62QN\nJO62\nJO63AB\nKN05\nKN05\nFN31\n"));
    const std::vector<quorlan::SquareRow>& squares = content->squares;
    ASSERT_EQ(squares.size(), 4u);
    EXPECT_EQ(Row(squares[0]), "FN31 1 0");
    EXPECT_EQ(Row(squares[1]), "JO62 4 2");
    EXPECT_EQ(Row(squares[2]), "JO63 1 1");
    EXPECT_EQ(Row(squares[3]), "KN05 3 0");

    std::vector<quorlan::SquareRow> byCount = squares;
    quorlan::SortSquares(byCount, quorlan::SquareOrder::ByCount);
    EXPECT_EQ(Row(byCount[0]), "JO62 4 2");
    EXPECT_EQ(Row(byCount[1]), "KN05 3 0");
    EXPECT_EQ(Row(byCount[2]), "FN31 1 0"); // equal counts by name
    EXPECT_EQ(Row(byCount[3]), "JO63 1 1");
    std::vector<quorlan::SquareRow> byName = byCount;
    quorlan::SortSquares(byName, quorlan::SquareOrder::ByName);
    EXPECT_EQ(Row(byName[0]), "FN31 1 0");
    EXPECT_EQ(Row(byName[3]), "KN05 3 0");

    EXPECT_EQ(testing_support::WorkedSquaresCsv(byCount, false),
              "square,locators,subsquares\r\nJO62,4,2\r\nKN05,3,0\r\nFN31,1,0\r\nJO63,1,1\r\n");
    EXPECT_EQ(testing_support::WorkedSquaresCsv({}, false), "square,locators,subsquares\r\n");

    const std::vector<quorlan::FieldRow> fields = quorlan::WorkedFields(content->tally);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].field + " " + std::to_string(fields[0].squares) + " " +
                  std::to_string(fields[0].count),
              "FN 1 1");
    EXPECT_EQ(fields[1].field + " " + std::to_string(fields[1].squares) + " " +
                  std::to_string(fields[1].count),
              "JO 2 5");
    EXPECT_EQ(fields[2].field, "KN");
}

// From a home, each square's distance and bearing to its middle: due north,
// east, south and west, each quadrant between, and across the 180°
// meridian both ways. The figures were worked out apart from this program,
// from the squares' middles, with the spherical law of cosines on a sphere
// of 6371 km and the initial bearing of the great circle.
TEST(SquareListTest, DistanceAndBearingFromHomeInEveryQuadrant)
{
    struct Case
    {
        const char* home;
        const char* square;
        long km;
        long bearing;
    };
    const Case cases[] = {
        {"JO62", "JO63", 111, 0},
        {"JO62", "JO72", 135, 89},
        {"JO62", "JO61", 111, 180},
        {"JO62", "JO52", 135, 271},
        {"FN31", "JO62", 6240, 47},
        {"JO62", "KN05", 972, 140},
        {"JO62", "IN80", 1803, 229},
        {"JO62", "FN31", 6240, 296},
        {"RE78", "AE08", 500, 92},
        {"AE08", "RE78", 500, 268},
        {"JO62", "JO62", 0, 0},
        // Over the pole, 359.63° in whole degrees: 0°, never 360°.
        {"JO62", "AR72", 5003, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " to " + c.square);
        const std::uint32_t square = quorlan::SquareNumber(c.square);
        EXPECT_EQ(quorlan::SquareKm(c.home, square), c.km);
        EXPECT_EQ(quorlan::SquareBearing(c.home, square), c.bearing);
    }
    // The columns that a home adds, and what the CSV makes of them.
    const auto content = quorlan::ContentOfList(quorlan::TallyLocators("JO63\nJO52\n"));
    EXPECT_EQ(testing_support::WorkedSquaresCsv(content->squares, false, "JO62"),
              "square,locators,subsquares,km,bearing\r\nJO52,1,0,135,271\r\nJO63,1,0,111,0\r\n");
}

// A row's bands as the table shows them, and the length the table's column
// is made wide enough for, reckoned without the text.
TEST(SquareListTest, BandsOfARowAndTheLengthOfTheirText)
{
    const auto bit = [](const char* band) { return std::uint64_t{1} << quorlan::BandNamed(band); };
    const std::uint64_t satellite = std::uint64_t{1} << quorlan::BandCount();
    struct Case
    {
        std::uint64_t bands;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},
        {bit("2m"), "2m"},
        {bit("2m") | bit("160m") | bit("70cm"), "160m 2m 70cm"},
        {satellite, "SAT"},
        {bit("6m") | satellite, "6m SAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(quorlan::BandsText(c.bands), c.text);
        EXPECT_EQ(quorlan::BandsTextLength(c.bands), std::string(c.text).size());
    }
    // Every band and satellites: each name once, a space between them.
    const std::uint64_t all = (satellite << 1) - 1;
    const std::string text = quorlan::BandsText(all);
    EXPECT_EQ(quorlan::BandsTextLength(all), text.size());
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')),
              quorlan::BandCount());
}

} // namespace
