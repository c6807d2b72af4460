// Reading what the map drew: a point inside a locator's area, and the
// colour of a pixel.
#pragma once

#include <algorithm>

#include <wx/colour.h>
#include <wx/image.h>

#include "map/GridGeometry.h"
#include "map/MapView.h"

namespace testing_support {

// A screen point near an area's south-west corner: away from the grid's
// lines (a quarter in, for an area of a few pixels) and from the name in its
// middle (an eighth in, for a large one).
inline wxPoint InsideOf(const quorlan::MapView& view, const char* locator)
{
    const quorlan::GeoRect area = quorlan::LocatorArea(locator);
    const double scale = view.PixelsPerDegree();
    const auto in = [](double pixels) { return std::max(pixels / 8, std::min(pixels / 4, 2.0)); };
    return {static_cast<int>(view.X(area.west) + in(area.Width() * scale)),
            static_cast<int>(view.Y(area.south) - in(area.Height() * scale))};
}

inline wxColour ColourAt(const wxImage& image, wxPoint at)
{
    return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y),
                    image.GetBlue(at.x, at.y));
}

} // namespace testing_support
