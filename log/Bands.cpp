/*
 * Turns band names and frequencies into Band values and back through one constant table. A Band is
 * simply a row's index there, so every lookup scans or indexes the same rows, and reordering them
 * changes what a stored Band means.
 */
#include "log/Bands.h"

#include <iterator>

#include "text/Ascii.h"

namespace quorlan {
namespace {

// Rows stand in rising frequency and do not overlap, so at most one matches a frequency.
struct BandPlan
{
    std::string_view name;
    double lowest;
    double highest;
};

// ADIF's band enumeration, its limits in MHz.
constexpr BandPlan kBands[] = {
    {"2190m", 0.1357, 0.1378},   {"630m", 0.472, 0.479},      {"560m", 0.501, 0.504},
    {"160m", 1.8, 2.0},          {"80m", 3.5, 4.0},           {"60m", 5.06, 5.45},
    {"40m", 7.0, 7.3},           {"30m", 10.1, 10.15},        {"20m", 14.0, 14.35},
    {"17m", 18.068, 18.168},     {"15m", 21.0, 21.45},        {"12m", 24.89, 24.99},
    {"10m", 28.0, 29.7},         {"8m", 40.0, 45.0},          {"6m", 50.0, 54.0},
    {"5m", 54.000001, 69.9},     {"4m", 70.0, 71.0},          {"2m", 144.0, 148.0},
    {"1.25m", 222.0, 225.0},     {"70cm", 420.0, 450.0},      {"33cm", 902.0, 928.0},
    {"23cm", 1240.0, 1300.0},    {"13cm", 2300.0, 2450.0},    {"9cm", 3300.0, 3500.0},
    {"6cm", 5650.0, 5925.0},     {"3cm", 10000.0, 10500.0},   {"1.25cm", 24000.0, 24250.0},
    {"6mm", 47000.0, 47200.0},   {"4mm", 75500.0, 81000.0},   {"2.5mm", 119980.0, 123000.0},
    {"2mm", 134000.0, 149000.0}, {"1mm", 241000.0, 250000.0}, {"submm", 300000.0, 7500000.0},
};

} // namespace

std::size_t BandCount()
{
    return std::size(kBands);
}

std::string_view BandName(Band band)
{
    // The bounds check also gives kNoBand (0xFF) and kSatellite (0xFE) an empty name, as both lie
    // past the table.
    return band < std::size(kBands) ? kBands[band].name : std::string_view();
}

Band BandNamed(std::string_view name)
{
    name = Trimmed(name);
    for (std::size_t i = 0; i < std::size(kBands); ++i) {
        if (EqualsIgnoringCase(name, kBands[i].name))
            return static_cast<Band>(i);
    }
    return kNoBand;
}

Band BandOfNominalMegahertz(double megahertz)
{
    // "1.2G" stands for 1296 MHz, "2.3G" for 2304, "75G" for 76032...
    for (double step = 0; step <= 0.1; step += 0.005) {
        // The exact figure is tried first, then steps 0.5% higher: 1200 misses up to 1236 and hits
        // 23cm at 1242 (step 0.035).
        const Band band = BandOfMegahertz(megahertz * (1 + step));
        if (band != kNoBand)
            return band;
    }
    return kNoBand;
}

std::string_view CategoryName(Band category)
{
    // Tested first, since BandName() would return an empty name for it.
    return category == kSatellite ? std::string_view("Satellite") : BandName(category);
}

Band BandOfMegahertz(double megahertz)
{
    for (std::size_t i = 0; i < std::size(kBands); ++i) {
        // Both limits belong to the band: 54.0 is 6m, and 5m starts just above. NaN fails both
        // comparisons and ends as kNoBand.
        if (megahertz >= kBands[i].lowest && megahertz <= kBands[i].highest)
            return static_cast<Band>(i);
    }
    return kNoBand;
}

} // namespace quorlan
