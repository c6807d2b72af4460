// The amateur bands by name and by frequency.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/ContactLog.h"

namespace {

// Names are looked up without regard to case and come back in lower case, so "20M" gives "20m".
TEST(BandsTest, NamesAndFrequenciesInFrequencyOrder)
{
    EXPECT_EQ(quorlan::BandName(quorlan::BandNamed("20M")), "20m");
    EXPECT_EQ(quorlan::BandName(quorlan::BandNamed("70CM")), "70cm");
    EXPECT_EQ(quorlan::BandNamed("21m"), quorlan::kNoBand);
    // 15.0 lies in no band and must yield an empty name.
    const std::pair<double, const char*> cases[] = {
        {1.84, "160m"},  {14.074, "20m"},  {50.313, "6m"},   {144.174, "2m"},
        {432.1, "70cm"}, {1296.2, "23cm"}, {10368.1, "3cm"}, {15.0, ""},
    };
    for (const auto& [megahertz, band] : cases)
        EXPECT_EQ(quorlan::BandName(quorlan::BandOfMegahertz(megahertz)), band) << megahertz;
    // Band values must rise with frequency; sorted as text, "23cm" would precede "2m".
    EXPECT_LT(quorlan::BandNamed("160m"), quorlan::BandNamed("2m"));
    EXPECT_LT(quorlan::BandNamed("2m"), quorlan::BandNamed("23cm"));
}

} // namespace
