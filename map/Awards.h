// The grid awards the map counts towards, one row an award: what it is
// called, the band or category it counts, how many confirmed squares it
// asks and how it is endorsed beyond, the squares it names where it names
// them, and which contacts and confirmations it accepts. The count of a
// log's progress and the window read this table alone.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "log/Bands.h"

namespace quorlan {

struct Award
{
    // "VUCC".
    std::string_view name;
    // The band it counts, by ADIF's name ("6m"), or "Satellite" for the
    // contacts made through a satellite.
    std::string_view category;
    // The confirmed squares it asks for first.
    std::uint32_t threshold;
    // How many more each endorsement asks for; 0 where there is none.
    std::uint32_t endorsementStep;

    // The band or category it counts.
    Band Category() const;
};

// Every award, in the order the window lists them: by band in frequency
// order, then the satellite awards.
const std::vector<Award>& Awards();

} // namespace quorlan
