// The grid map's geometry, counts, extent and view: plain rules, no window.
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

// Centres of subsquares to five decimals: the first three as published
// elsewhere, the last two worked out by hand from the definition.
struct PublishedCentre
{
    const char* locator;
    double latitude;
    double longitude;
};

TEST(GridGeometryTest, SubsquareCentresMatchPublishedFigures)
{
    const PublishedCentre centres[] = {
        {"JN48QM", 48.52083, 9.37500},   {"AA00AA", -89.97917, -179.95833},
        {"RR99XX", 89.97917, 179.95833}, {"JO62QM", 52.52083, 13.37500},
        {"FN31PR", 41.72917, -72.70833},
    };
    for (const PublishedCentre& c : centres) {
        const GeoRect area = quorlan::LocatorArea(c.locator);
        EXPECT_NEAR(area.CentreLatitude(), c.latitude, 5e-6) << c.locator;
        EXPECT_NEAR(area.CentreLongitude(), c.longitude, 5e-6) << c.locator;
        EXPECT_NEAR(area.Width(), 2.0 / 24, 1e-12) << c.locator;
        EXPECT_NEAR(area.Height(), 1.0 / 24, 1e-12) << c.locator;
    }
}

TEST(GridGeometryTest, FieldsAndSquaresAreTheirSize)
{
    const GeoRect field = quorlan::LocatorArea("JO");
    EXPECT_EQ(field.west, 0);
    EXPECT_EQ(field.south, 50);
    EXPECT_EQ(field.Width(), 20);
    EXPECT_EQ(field.Height(), 10);
    const GeoRect square = quorlan::LocatorArea("JO62");
    EXPECT_EQ(square.west, 12);
    EXPECT_EQ(square.south, 52);
    EXPECT_EQ(square.Width(), 2);
    EXPECT_EQ(square.Height(), 1);
}

TEST(GridGeometryTest, LocatorAtAPointIsTheOneWhoseAreaHoldsIt)
{
    // Every point of the globe, at random, and the edges and poles.
    std::mt19937 random(48);
    std::uniform_real_distribution<double> longitude(-180, 180);
    std::uniform_real_distribution<double> latitude(-90, 90);
    for (int i = 0; i < 20000; ++i) {
        const double x = longitude(random);
        const double y = latitude(random);
        for (const int length : {2, 4, 6}) {
            const std::string locator = quorlan::LocatorAt(x, y, length);
            ASSERT_EQ(locator.size(), static_cast<std::size_t>(length));
            const GeoRect area = quorlan::LocatorArea(locator);
            ASSERT_TRUE(area.west <= x + 1e-9 && x < area.east + 1e-9 && area.south <= y + 1e-9 &&
                        y < area.north + 1e-9)
                << locator << " at " << x << ", " << y;
        }
    }
    EXPECT_EQ(quorlan::LocatorAt(9.375, 48.52083, 6), "JN48QM");
    EXPECT_EQ(quorlan::LocatorAt(180, 90, 6), "AR09AX"); // 180° E is 180° W
    EXPECT_EQ(quorlan::LocatorAt(-180, -90, 6), "AA00AA");
    EXPECT_EQ(quorlan::LocatorAt(179.99, 89.99, 6), "RR99XX");
    EXPECT_EQ(quorlan::LocatorAt(9.375 + 360, 48.52083, 4), "JN48"); // round the globe
    EXPECT_EQ(quorlan::WrapLongitude(190), -170);
    EXPECT_EQ(quorlan::WrapLongitude(-190), 170);
    EXPECT_EQ(quorlan::WrapLongitude(180), -180);
}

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
        return tally.squares[column * quorlan::kSquareRows + row];
    };
    EXPECT_EQ(count("JO62"), 4u);
    EXPECT_EQ(count("JO63"), 1u);
    EXPECT_EQ(count("KN05"), 1u);
    EXPECT_EQ(count("JO61"), 0u);
    EXPECT_EQ(tally.distinctSubsquares, 1u);
    const std::uint32_t jo62 = quorlan::SquareNumber("JO62");
    ASSERT_EQ(tally.subsquares[jo62].size(), 1u);
    EXPECT_EQ(tally.subsquares[jo62][0].count, 2u);
    const GeoRect subsquare = quorlan::SubsquareArea(jo62, tally.subsquares[jo62][0].index);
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
    for (int i = 0; i < 5000; ++i) {
        const char line[] = {static_cast<char>('A' + random() % 18),
                             static_cast<char>('A' + random() % 18),
                             static_cast<char>('0' + random() % 10),
                             static_cast<char>('0' + random() % 10),
                             static_cast<char>('A' + random() % 24),
                             static_cast<char>('A' + random() % 24),
                             0};
        list += std::string(line, random() % 3 == 0 ? 4 : 6) + (i % 97 == 0 ? " x\r\n" : "\n");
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
        EXPECT_EQ(counted.distinctSubsquares, whole.distinctSubsquares);
        EXPECT_EQ(counted.mostInASquare, whole.mostInASquare);
    }
    for (const auto& square : whole.subsquares) {
        EXPECT_TRUE(std::is_sorted(square.begin(), square.end(),
                                   [](const auto& a, const auto& b) { return a.index < b.index; }));
    }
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

// The list of worked squares, with each one's count and distinct subsquares,
// the totals by field, both orders and the CSV for a spreadsheet.
TEST(GridTallyTest, WorkedSquaresAndFieldsAndTheirCsv)
{
    const quorlan::GridTally tally =
        quorlan::TallyLocators("KN05\nJO62QM\nJO62QM\nJO62QN\nJO62\nJO63AB\nKN05\nKN05\nFN31\n");
    const std::vector<quorlan::WorkedSquare> squares = quorlan::WorkedSquares(tally);
    ASSERT_EQ(squares.size(), 4u);
    const auto row = [](const quorlan::WorkedSquare& s) {
        return s.square + " " + std::to_string(s.locators) + " " + std::to_string(s.subsquares);
    };
    EXPECT_EQ(row(squares[0]), "FN31 1 0");
    EXPECT_EQ(row(squares[1]), "JO62 4 2");
    EXPECT_EQ(row(squares[2]), "JO63 1 1");
    EXPECT_EQ(row(squares[3]), "KN05 3 0");

    std::vector<quorlan::WorkedSquare> byCount = squares;
    quorlan::SortWorkedSquares(byCount, quorlan::SquareOrder::ByLocators);
    EXPECT_EQ(row(byCount[0]), "JO62 4 2");
    EXPECT_EQ(row(byCount[1]), "KN05 3 0");
    EXPECT_EQ(row(byCount[2]), "FN31 1 0"); // equal counts by name
    EXPECT_EQ(row(byCount[3]), "JO63 1 1");

    EXPECT_EQ(quorlan::WorkedSquaresCsv(byCount),
              "square,locators,subsquares\r\nJO62,4,2\r\nKN05,3,0\r\nFN31,1,0\r\nJO63,1,1\r\n");
    EXPECT_EQ(quorlan::WorkedSquaresCsv({}), "square,locators,subsquares\r\n");

    const std::vector<quorlan::WorkedField> fields = quorlan::WorkedFields(tally);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].field + " " + std::to_string(fields[0].squares) + " " +
                  std::to_string(fields[0].locators),
              "FN 1 1");
    EXPECT_EQ(fields[1].field + " " + std::to_string(fields[1].squares) + " " +
                  std::to_string(fields[1].locators),
              "JO 2 5");
    EXPECT_EQ(fields[2].field, "KN");

    for (const char* square : {"AA00", "JO62", "RR99", "KN05"})
        EXPECT_EQ(quorlan::SquareLocator(quorlan::SquareNumber(square)), square);
    const GeoRect jo62 = quorlan::LocatorArea("JO62");
    EXPECT_EQ(quorlan::SquareAt(jo62.CentreLongitude(), jo62.CentreLatitude()),
              quorlan::SquareNumber("JO62"));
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

TEST(ShadingTest, TheLegendNamesRoundCountsFromOneToTheMost)
{
    struct Case
    {
        std::uint32_t most;
        std::vector<std::uint32_t> counts;
    };
    const Case cases[] = {
        {0, {}},
        {1, {1}},
        {2, {1, 2}},
        {37, {1, 2, 5, 10, 20, 37}},
        {50, {1, 2, 5, 10, 20, 50}},
        {2036, {1, 10, 100, 1000, 2036}},
        {4000000000u, {1, 100, 10000, 1000000, 100000000, 4000000000u}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quorlan::LegendCounts(c.most), c.counts) << c.most;
    EXPECT_DOUBLE_EQ(quorlan::ShadeShare(1, 37), 0);
    EXPECT_DOUBLE_EQ(quorlan::ShadeShare(37, 37), 1);
    EXPECT_LT(quorlan::ShadeShare(5, 37), quorlan::ShadeShare(10, 37));
    EXPECT_DOUBLE_EQ(quorlan::ShadeShare(1, 1), 1); // one shade only: the darkest
}

TEST(MapViewTest, PointsGoToTheScreenAndBack)
{
    quorlan::MapView view(800, 500);
    view.Fit(quorlan::LocatorArea("JO62"), 0.1);
    // The square fills the picture but for the margin.
    const double left = view.X(12);
    const double right = view.X(14);
    const double top = view.Y(53);
    const double bottom = view.Y(52);
    EXPECT_GT(left, 0);
    EXPECT_LT(right, 800);
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, 500);
    EXPECT_NEAR(right - left, 2 * (bottom - top), 1e-9); // a degree is a degree both ways
    EXPECT_TRUE(std::abs(right - left - 800 / 1.2) < 1 || std::abs(bottom - top - 500 / 1.2) < 1);
    for (const double x : {0.0, 123.5, 799.0}) {
        for (const double y : {0.0, 250.0, 499.0}) {
            EXPECT_NEAR(view.X(view.Longitude(x)), x, 1e-6);
            EXPECT_NEAR(view.Y(view.Latitude(y)), y, 1e-6);
        }
    }
}

TEST(MapViewTest, ZoomKeepsThePointUnderThePointerAndPanMovesWithIt)
{
    quorlan::MapView view(800, 500);
    view.Fit(quorlan::LocatorArea("JO"), 0.1);
    const double longitude = view.Longitude(600);
    const double latitude = view.Latitude(100);
    const double before = view.PixelsPerDegree();
    view.ZoomAt(2, 600, 100);
    EXPECT_DOUBLE_EQ(view.PixelsPerDegree(), 2 * before);
    EXPECT_NEAR(view.Longitude(600), longitude, 1e-9);
    EXPECT_NEAR(view.Latitude(100), latitude, 1e-9);

    view.PanBy(30, -20);
    EXPECT_NEAR(view.Longitude(630), longitude, 1e-9);
    EXPECT_NEAR(view.Latitude(80), latitude, 1e-9);

    // Nothing beyond the world, nor nearer than the nearest.
    view.ZoomAt(1e-9, 400, 250);
    EXPECT_DOUBLE_EQ(view.PixelsPerDegree(), view.MinPixelsPerDegree());
    EXPECT_NEAR(view.Y(90), 250 - 90 * view.PixelsPerDegree(), 1e-9);
    view.ZoomAt(1e9, 400, 250);
    EXPECT_DOUBLE_EQ(view.PixelsPerDegree(), quorlan::MapView::kMaxPixelsPerDegree);
}

// Panning goes round the globe east and west, and north and south no
// farther than the poles; centring and zooming in keep to those limits.
TEST(MapViewTest, PanningStopsAtThePolesAndGoesRoundTheGlobe)
{
    quorlan::MapView view(800, 400);
    view.Fit(quorlan::LocatorArea("JO"), 0);
    const double scale = view.PixelsPerDegree();
    view.PanBy(0, 1e6); // far south
    EXPECT_NEAR(view.Visible().north, 90, 1e-9);
    view.PanBy(0, -2e6); // far north
    EXPECT_NEAR(view.Visible().south, -90, 1e-9);
    for (int i = 0; i < 10; ++i)
        view.PanBy(-360 * scale / 7, 0);
    EXPECT_GE(view.CentreLongitude(), -180);
    EXPECT_LT(view.CentreLongitude(), 180);
    EXPECT_DOUBLE_EQ(view.PixelsPerDegree(), scale);

    view.CentreOn(13, 52.5);
    EXPECT_NEAR(view.CentreLongitude(), 13, 1e-9);
    EXPECT_NEAR(view.CentreLatitude(), 52.5, 1e-9);
    view.ZoomToAtLeast(2 * scale);
    EXPECT_DOUBLE_EQ(view.PixelsPerDegree(), 2 * scale);
    EXPECT_NEAR(view.CentreLongitude(), 13, 1e-9);
    view.ZoomToAtLeast(scale); // already nearer: unchanged
    EXPECT_DOUBLE_EQ(view.PixelsPerDegree(), 2 * scale);
}

TEST(MapViewTest, AnAreaAcross180IsShownInOnePiece)
{
    quorlan::MapView view(800, 500);
    view.Fit({170, 55, 192, 66}, 0.1);
    EXPECT_NEAR(view.CentreLongitude(), -179, 1e-9);
    // West of 180° on the left, east of it on the right.
    EXPECT_LT(view.X(171), view.X(179));
    EXPECT_LT(view.X(179), view.X(-179));
    EXPECT_LT(view.X(-179), view.X(-169));
    EXPECT_GT(view.X(171), 0);
    EXPECT_LT(view.X(-169), 800);
}

TEST(CoastlineTest, TheWorldsLandIsBuiltIn)
{
    const quorlan::Coastline& land = quorlan::Coastline::World();
    EXPECT_EQ(land.Rings().size(), 1419u);
    EXPECT_EQ(land.PointCount(), 60347u);
    // A ring across 180° runs on past it instead of crossing the map.
    bool across = false;
    for (const quorlan::LandRing& ring : land.Rings()) {
        ASSERT_EQ(ring.longitudes.front(), ring.longitudes.back());
        ASSERT_EQ(ring.latitudes.front(), ring.latitudes.back());
        across = across || ring.bounds.east > 180 || ring.bounds.west < -180;
    }
    EXPECT_TRUE(across);
    EXPECT_TRUE(quorlan::Coastline::Parse("not land").Rings().empty());
    EXPECT_TRUE(quorlan::Coastline::Parse(std::string("QLND\x05\0\0\0\x09\0\0\0", 12))
                    .Rings()
                    .empty()); // promises more than there is
}

// Whether a point lies on land: inside an odd number of rings, as drawn.
bool IsLand(const quorlan::Coastline& land, double longitude, double latitude)
{
    int inside = 0;
    for (const quorlan::LandRing& ring : land.Rings()) {
        for (const double shift : {-360.0, 0.0, 360.0}) {
            const double x = longitude + shift;
            bool in = false;
            for (std::size_t i = 0, j = ring.longitudes.size() - 1; i < ring.longitudes.size();
                 j = i++) {
                const double xi = ring.longitudes[i], yi = ring.latitudes[i];
                const double xj = ring.longitudes[j], yj = ring.latitudes[j];
                if ((yi > latitude) != (yj > latitude) &&
                    x < (xj - xi) * (latitude - yi) / (yj - yi) + xi)
                    in = !in;
            }
            inside += in ? 1 : 0;
        }
    }
    return inside % 2 == 1;
}

// Land and sea where they are, Antarctica down to the pole included.
TEST(CoastlineTest, LandAndSeaLieWhereTheyAre)
{
    const quorlan::Coastline& land = quorlan::Coastline::World();
    struct Place
    {
        const char* what;
        double longitude;
        double latitude;
        bool isLand;
    };
    const Place places[] = {
        {"Berlin", 13.4, 52.5, true},
        {"the middle of the Atlantic", -30, 30, false},
        {"Antarctica's coast inland", 0, -75, true},
        {"the South Pole", 0, -89.9, true},
        {"the South Pole, far east", 179.5, -89.9, true},
        {"the South Pole, far west", -179.5, -89.9, true},
        {"south of 85.2 degrees", 100, -86, true},
        {"the Southern Ocean", 0, -60, false},
        {"the North Pole", 0, 89.9, false},
        {"Chukotka across 180 degrees", 179.9, 66, true},
    };
    for (const Place& place : places)
        EXPECT_EQ(IsLand(land, place.longitude, place.latitude), place.isLand) << place.what;
}

} // namespace
