/*
 * Converts between degrees and pixels from a centre and a scale in pixels per degree. Each change
 * of these ends in Limit(), which settles the scale first and the latitude after it, so the
 * conversions can divide by the scale. Longitude wraps round while latitude is clamped. Screen y
 * grows downwards, so latitude terms have the opposite sign to longitude ones.
 */
#include "map/MapView.h"

#include <algorithm>
#include <cmath>

namespace quorlan {

MapView::MapView(int width, int height) : m_width(std::max(width, 1)), m_height(std::max(height, 1))
{
    Fit(GeoRect{}, 0);
}

double MapView::MinPixelsPerDegree() const
{
    // Never more than the world, which is 360° wide and 180° high.
    return std::min(m_width / 360.0, m_height / 180.0);
}

void MapView::Resize(int width, int height)
{
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    Limit();
}

void MapView::Fit(const GeoRect& area, double margin)
{
    // A single point has no width or height; the floor of one subsquare keeps the divisions below
    // finite.
    const double width = std::max(area.Width() * (1 + 2 * margin), kSubsquareWidth);
    const double height = std::max(area.Height() * (1 + 2 * margin), kSubsquareHeight);
    // The smaller scale shows both sides whole: 720 by 360 pixels for 90° by 60° gives min(8, 6) =
    // 6.
    m_scale = std::min(m_width / width, m_height / height);
    m_centreLongitude = WrapLongitude(area.CentreLongitude());
    m_centreLatitude = area.CentreLatitude();
    Limit();
}

void MapView::ZoomAt(double factor, double x, double y)
{
    const double longitude = m_centreLongitude + (x - m_width / 2.0) / m_scale;
    const double latitude = Latitude(y);
    m_scale *= factor;
    // Limited before the centre is worked out, so that the point is held with the scale really
    // used.
    Limit();
    // The point under (x, y) stays there.
    m_centreLongitude = WrapLongitude(longitude - (x - m_width / 2.0) / m_scale);
    m_centreLatitude = latitude + (y - m_height / 2.0) / m_scale;
    Limit();
}

void MapView::PanBy(double dx, double dy)
{
    m_centreLongitude = WrapLongitude(m_centreLongitude - dx / m_scale);
    m_centreLatitude += dy / m_scale;
    Limit();
}

void MapView::CentreOn(double longitude, double latitude)
{
    m_centreLongitude = WrapLongitude(longitude);
    m_centreLatitude = latitude;
    Limit();
}

void MapView::ZoomToAtLeast(double pixelsPerDegree)
{
    if (m_scale >= pixelsPerDegree)
        return;
    // About the middle, which stays where it is.
    m_scale = pixelsPerDegree;
    Limit();
}

double MapView::X(double longitude) const
{
    // The difference is wrapped, not the longitude: with the centre at 170, -170 gives -340, which
    // wraps to 20° east.
    return m_width / 2.0 + WrapLongitude(longitude - m_centreLongitude) * m_scale;
}

double MapView::Y(double latitude) const
{
    return m_height / 2.0 - (latitude - m_centreLatitude) * m_scale;
}

double MapView::Longitude(double x) const
{
    return WrapLongitude(m_centreLongitude + (x - m_width / 2.0) / m_scale);
}

double MapView::Latitude(double y) const
{
    return m_centreLatitude - (y - m_height / 2.0) / m_scale;
}

GeoRect MapView::Visible() const
{
    const double halfWidth = m_width / 2.0 / m_scale;
    const double halfHeight = m_height / 2.0 / m_scale;
    return {m_centreLongitude - halfWidth, m_centreLatitude - halfHeight,
            m_centreLongitude + halfWidth, m_centreLatitude + halfHeight};
}

void MapView::Limit()
{
    m_scale = std::clamp(m_scale, MinPixelsPerDegree(), kMaxPixelsPerDegree);
    // The poles stay on the screen's edges at most: nothing beyond them
    // is shown when the world is higher than the screen.
    const double halfHeight = m_height / 2.0 / m_scale;
    // At a half height of 90 or more the clamp's bounds would cross, so the equator is centred.
    m_centreLatitude =
        halfHeight >= 90 ? 0 : std::clamp(m_centreLatitude, -90 + halfHeight, 90 - halfHeight);
}

} // namespace quorlan
