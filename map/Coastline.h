// The world's land, as closed rings of points in degrees, for the grid
// map's coastlines (Natural Earth's 1:50m land, see data/map/NOTICE.md).
#pragma once

#include <string_view>
#include <vector>

#include "map/GridGeometry.h"

namespace quorlan {

struct LandRing
{
    // Longitudes and latitudes, in degrees; the last point is the first.
    std::vector<float> longitudes;
    std::vector<float> latitudes;
    GeoRect bounds;
};

class Coastline
{
public:
    // Reads the file format of data/map/make_land.py; an empty coastline
    // for anything else.
    static Coastline Parse(std::string_view bytes);
    // The land built into the program, read once.
    static const Coastline& World();

    const std::vector<LandRing>& Rings() const { return m_rings; }
    std::size_t PointCount() const;

private:
    std::vector<LandRing> m_rings;
};

} // namespace quorlan
