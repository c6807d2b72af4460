// The world's land built into the program: where land and sea lie.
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
