// What part of the globe the map shows: points to the screen and back,
// zooming, panning, an area across 180°.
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

} // namespace
