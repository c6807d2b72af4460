// Where a Maidenhead locator lies: a field is 20° of longitude by 10° of
// latitude, a square 2° by 1°, a subsquare 5' by 2.5'. Fields count from
// 180° W and 90° S.
#pragma once

#include <string>
#include <string_view>

namespace quorlan {

// A rectangle on the globe, in degrees. West to east may run past 180° E
// (an area across the 180° meridian); south to north lies within ±90°.
struct GeoRect
{
    double west = -180;
    double south = -90;
    double east = 180;
    double north = 90;

    double Width() const { return east - west; }
    double Height() const { return north - south; }
    double CentreLongitude() const { return (west + east) / 2; }
    double CentreLatitude() const { return (south + north) / 2; }
};

inline constexpr double kFieldWidth = 20;
inline constexpr double kFieldHeight = 10;
inline constexpr double kSquareWidth = 2;
inline constexpr double kSquareHeight = 1;
inline constexpr double kSubsquareWidth = 2.0 / 24;
inline constexpr double kSubsquareHeight = 1.0 / 24;

// The area of a field (2 characters), square (4) or subsquare (6). The
// characters must be those of a locator (IsLocatorText, or its first two).
GeoRect LocatorArea(std::string_view locator);

// The field, square or subsquare (`length` 2, 4 or 6) at a point. The
// longitude is taken round the globe; the latitude is kept within the poles.
std::string LocatorAt(double longitude, double latitude, int length);

// A longitude brought into [-180, 180).
double WrapLongitude(double longitude);

// The distance along the globe between two points, in km, and the bearing
// from the first to the second, in degrees from north: as contest software
// reckons them, on a sphere of the earth's mean radius (6371 km).
double DistanceKm(double longitude1, double latitude1, double longitude2, double latitude2);
double BearingDegrees(double longitude1, double latitude1, double longitude2, double latitude2);

// The same between the middles of two locators (4 or 6 characters, or a
// square's or subsquare's locator).
double DistanceKm(std::string_view from, std::string_view to);
double BearingDegrees(std::string_view from, std::string_view to);

} // namespace quorlan
