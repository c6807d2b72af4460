// Places put in groups no two places of which are farther apart than a
// distance (the 200 km of the grid awards): each place, in the order given
// (the one with most contacts first), joins the first group all of whose
// places lie within the distance of it, or starts one of its own.
//
// Found through an index of the groups by the squares their places lie in:
// a log of a hundred thousand places (a long rover's, or a hostile one) is
// grouped in about the time of reading it, not in the square of its places.
#pragma once

#include <cstdint>
#include <vector>

namespace quorlan {

struct Place
{
    double longitude = 0;
    double latitude = 0;
};

// The group of each place, numbered as the groups were started.
std::vector<std::uint32_t> GroupPlaces(const std::vector<Place>& places, double km);

} // namespace quorlan
