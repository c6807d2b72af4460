#include "map/PlaceGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "map/GridGeometry.h"

namespace quorlan {
namespace {

// The rule measured place by place against every place of every group, as
// slowly as it reads.
std::vector<std::uint32_t> GroupedOneByOne(const std::vector<Place>& places, double km)
{
    std::vector<std::vector<std::size_t>> groups;
    std::vector<std::uint32_t> groupOf;
    for (std::size_t place = 0; place < places.size(); ++place) {
        std::size_t chosen = groups.size();
        for (std::size_t group = 0; group < groups.size() && chosen == groups.size(); ++group) {
            const bool near =
                std::all_of(groups[group].begin(), groups[group].end(), [&](std::size_t other) {
                    return DistanceKm(places[place].longitude, places[place].latitude,
                                      places[other].longitude, places[other].latitude) <= km;
                });
            if (near)
                chosen = group;
        }
        if (chosen == groups.size())
            groups.emplace_back();
        groups[chosen].push_back(place);
        groupOf.push_back(static_cast<std::uint32_t>(chosen));
    }
    return groupOf;
}

TEST(PlaceGroupsTest, APlaceJoinsTheFirstGroupAllOfWhichIsNearEnough)
{
    // Along the equator a degree is 111.2 km: B is near both A and C, which
    // are too far apart to share a group; D is near C alone.
    const std::vector<Place> places = {{0, 0}, {1.2, 0}, {2.4, 0}, {3.0, 0}, {0.5, 0.5}};
    EXPECT_EQ(GroupPlaces(places, 200), (std::vector<std::uint32_t>{0, 0, 1, 1, 0}));
    EXPECT_TRUE(GroupPlaces({}, 200).empty());
}

// Places strewn over the whole earth, crowded round the poles and the date
// line where the index's cells are narrowest or wrap, and along a rover's
// road: the grouping is the one measured place by place.
TEST(PlaceGroupsTest, TheIndexGroupsAsMeasuringEveryPlaceWould)
{
    std::mt19937 random(20270102);
    struct Spread
    {
        const char* where;
        double longitude, latitude, across, upDown;
    };
    const Spread spreads[] = {
        {"the north pole", 0, 88.5, 180, 1.5},  {"the south pole", 0, -88.8, 180, 1.2},
        {"the date line", 180, 10, 6, 6},       {"the far north", -40, 78, 60, 4},
        {"a rover's county", 13.4, 52.5, 4, 3}, {"the whole earth", 0, 0, 180, 89.9},
    };
    for (const Spread& spread : spreads) {
        SCOPED_TRACE(spread.where);
        std::uniform_real_distribution<double> across(-spread.across, spread.across);
        std::uniform_real_distribution<double> upDown(-spread.upDown, spread.upDown);
        std::vector<Place> places;
        for (int i = 0; i < 1500; ++i) {
            const double latitude = std::clamp(spread.latitude + upDown(random), -89.99, 89.99);
            places.push_back({WrapLongitude(spread.longitude + across(random)), latitude});
        }
        const std::vector<std::uint32_t> grouped = GroupPlaces(places, 200);
        EXPECT_EQ(grouped, GroupedOneByOne(places, 200));
        EXPECT_GT(*std::max_element(grouped.begin(), grouped.end()), 0u);
    }
}

} // namespace
} // namespace quorlan
