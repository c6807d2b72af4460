// What part of the globe the map shows, and where on the screen each point
// is: an equirectangular projection, so that a degree is as many pixels
// east as north and every field, square and subsquare is a rectangle.
#pragma once

#include "map/GridGeometry.h"

namespace quorlan {

class MapView
{
public:
    // The whole world in a `width` by `height` picture.
    MapView(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    double PixelsPerDegree() const { return m_scale; }
    double CentreLongitude() const { return m_centreLongitude; }
    double CentreLatitude() const { return m_centreLatitude; }

    // Keeps the centre and the scale for a new picture size.
    void Resize(int width, int height);
    // Shows `area` whole, with a margin of `margin` of its size round it.
    void Fit(const GeoRect& area, double margin = 0.1);
    // Zooms by `factor` (2 is twice as near), keeping the point at (x, y)
    // where it is.
    void ZoomAt(double factor, double x, double y);
    // Moves what is shown by dx, dy pixels, as dragging does.
    void PanBy(double dx, double dy);
    // Shows the point in the middle, at the same scale.
    void CentreOn(double longitude, double latitude);
    // Zooms in, about the middle, to at least `pixelsPerDegree`.
    void ZoomToAtLeast(double pixelsPerDegree);

    // Where a longitude, shifted by whole turns to lie as near the centre as
    // it can, and a latitude are on the screen.
    double X(double longitude) const;
    double Y(double latitude) const;
    // The longitude (within ±180°) and latitude at a point of the screen.
    double Longitude(double x) const;
    double Latitude(double y) const;

    // The longitudes (the west one may lie below -180, the east one above
    // 180) and latitudes on the screen.
    GeoRect Visible() const;

    // Whether both show the same part of the globe in pictures of the same
    // size.
    bool operator==(const MapView& other) const
    {
        return m_width == other.m_width && m_height == other.m_height &&
               m_centreLongitude == other.m_centreLongitude &&
               m_centreLatitude == other.m_centreLatitude && m_scale == other.m_scale;
    }
    bool operator!=(const MapView& other) const { return !(*this == other); }

    // The nearest and farthest the map zooms.
    static constexpr double kMaxPixelsPerDegree = 3000;
    double MinPixelsPerDegree() const;

private:
    void Limit();

    int m_width;
    int m_height;
    double m_centreLongitude = 0;
    double m_centreLatitude = 0;
    double m_scale = 1;
};

} // namespace quorlan
