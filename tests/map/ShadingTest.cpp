// The shades of the map and the counts its legend names.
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

TEST(ShadingTest, TheLegendNamesRoundCountsFromOneToTheMost)
{
    struct Case
    {
        std::uint32_t most;
        std::vector<std::uint32_t> counts;
    };
    // The steps widen as the most grows, so no list here passes six counts: 1-2-5 steps up to 50,
    // tenfold at 2036, hundredfold at 4000000000, which a signed 32-bit count could not hold. The
    // most closes each list, and stands once even when it is itself a round count, as 50 is.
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
    // The ends are fixed at 0 and 1; between them only the order is checked, not the curve.
    EXPECT_DOUBLE_EQ(quorlan::ShadeShare(1, 37), 0);
    EXPECT_DOUBLE_EQ(quorlan::ShadeShare(37, 37), 1);
    EXPECT_LT(quorlan::ShadeShare(5, 37), quorlan::ShadeShare(10, 37));
    // Both ends meet here: a plain (count - 1) / (most - 1) would be 0/0.
    EXPECT_DOUBLE_EQ(quorlan::ShadeShare(1, 1), 1); // one shade only: the darkest
}

} // namespace
