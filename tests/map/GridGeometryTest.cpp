// Where a locator lies and what lies at a point: the areas of fields, squares
// and subsquares, and the locator of a point.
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

} // namespace
