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

// Each band's edges as ADIF's band enumeration gives them (3.1.4, written
// down from it here, not from the program's table): both edges are of the
// band, and a little beyond either is not. A log that gives only a
// frequency (FREQ 147.5, no BAND) depends on it.
TEST(BandsTest, EachBandReachesFromItsLowerEdgeToItsUpperAsAdifHasIt)
{
    const struct
    {
        const char* band;
        double lower, upper;
    } edges[] = {
        {"160m", 1.8, 2.0},        {"80m", 3.5, 4.0},
        {"60m", 5.06, 5.45},       {"40m", 7.0, 7.3},
        {"30m", 10.1, 10.15},      {"20m", 14.0, 14.35},
        {"17m", 18.068, 18.168},   {"15m", 21.0, 21.45},
        {"12m", 24.89, 24.99},     {"10m", 28.0, 29.7},
        {"6m", 50.0, 54.0},        {"4m", 70.0, 71.0},
        {"2m", 144.0, 148.0},      {"1.25m", 222.0, 225.0},
        {"70cm", 420.0, 450.0},    {"33cm", 902.0, 928.0},
        {"23cm", 1240.0, 1300.0},  {"13cm", 2300.0, 2450.0},
        {"9cm", 3300.0, 3500.0},   {"6cm", 5650.0, 5925.0},
        {"3cm", 10000.0, 10500.0}, {"1.25cm", 24000.0, 24250.0},
    };
    for (const auto& edge : edges) {
        SCOPED_TRACE(edge.band);
        for (const double inside : {edge.lower, (edge.lower + edge.upper) / 2, edge.upper})
            EXPECT_EQ(quorlan::BandName(quorlan::BandOfMegahertz(inside)), edge.band) << inside;
        for (const double outside : {edge.lower * 0.995, edge.upper * 1.005})
            EXPECT_NE(quorlan::BandName(quorlan::BandOfMegahertz(outside)), edge.band) << outside;
    }
}

} // namespace
