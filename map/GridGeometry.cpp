/*
 * Turns points into Maidenhead locators and locators back into rectangles, and reckons distance
 * and bearing on a sphere. LocatorAt and LocatorArea count from the same corner, 180° W and 90° S,
 * and must agree on sizes and order of characters. The overloads that take locators find the two
 * areas first and pass their middles to the overloads that take degrees. No state is kept between
 * calls.
 */
#include "map/GridGeometry.h"

#include <algorithm>
#include <cmath>

namespace quorlan {

// Each pair of characters moves the south-west corner and sets a smaller size. FN31 starts at 5 *
// 20 - 180 = -80 and 13 * 10 - 90 = 40, then moves by 3 * 2 and 1 * 1: 74° to 72° W, 41° to 42° N.
// Nothing is checked here: at least two characters must be there, and letters must be capitals.
GeoRect LocatorArea(std::string_view locator)
{
    GeoRect area;
    area.west = (locator[0] - 'A') * kFieldWidth - 180;
    area.south = (locator[1] - 'A') * kFieldHeight - 90;
    double width = kFieldWidth;
    double height = kFieldHeight;
    if (locator.size() >= 4) {
        area.west += (locator[2] - '0') * kSquareWidth;
        area.south += (locator[3] - '0') * kSquareHeight;
        width = kSquareWidth;
        height = kSquareHeight;
    }
    if (locator.size() >= 6) {
        area.west += (locator[4] - 'A') * kSubsquareWidth;
        area.south += (locator[5] - 'A') * kSubsquareHeight;
        width = kSubsquareWidth;
        height = kSubsquareHeight;
    }
    area.east = area.west + width;
    area.north = area.south + height;
    return area;
}

double WrapLongitude(double longitude)
{
    // fmod keeps the sign of its first operand, so a negative remainder needs a full turn added:
    // -190 gives -10, then 350, then 170. 180 gives 0 and so -180.
    const double wrapped = std::fmod(longitude + 180, 360);
    return (wrapped < 0 ? wrapped + 360 : wrapped) - 180;
}

std::string LocatorAt(double longitude, double latitude, int length)
{
    // Offsets from 180° W and 90° S; the north pole itself belongs to the
    // last row, as 180° E is 180° W.
    const double east = WrapLongitude(longitude) + 180;
    const double north = std::clamp(latitude + 90, 0.0, 180.0 - 1e-9);
    // Rounding may leave an offset just outside its cell; the clamp keeps the index from 0 to
    // count - 1, and so the character within its range.
    const auto part = [](double offset, double size, int count) {
        return std::clamp(static_cast<int>(std::floor(offset / size)), 0, count - 1);
    };
    const int fieldX = part(east, kFieldWidth, 18);
    const int fieldY = part(north, kFieldHeight, 18);
    std::string locator{static_cast<char>('A' + fieldX), static_cast<char>('A' + fieldY)};
    if (length < 4)
        return locator;
    // What is left within the field picks the square, and what is left there the subsquare. At
    // 72.45° W, 41.52° N the offsets are 107.55 and 131.52: field FN leaves 7.55 and 1.52, square
    // 31 leaves 1.55 and 0.52, subsquare SM.
    const double inFieldX = east - fieldX * kFieldWidth;
    const double inFieldY = north - fieldY * kFieldHeight;
    const int squareX = part(inFieldX, kSquareWidth, 10);
    const int squareY = part(inFieldY, kSquareHeight, 10);
    locator += static_cast<char>('0' + squareX);
    locator += static_cast<char>('0' + squareY);
    if (length < 6)
        return locator;
    locator +=
        static_cast<char>('A' + part(inFieldX - squareX * kSquareWidth, kSubsquareWidth, 24));
    locator +=
        static_cast<char>('A' + part(inFieldY - squareY * kSquareHeight, kSubsquareHeight, 24));
    return locator;
}

namespace {

constexpr double kEarthRadiusKm = 6371.0;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

} // namespace

// The haversine formula. The longitudes need no wrapping, as the squared sine repeats every 360°:
// from 179 to -179 counts as 2°, not 358°.
double DistanceKm(double longitude1, double latitude1, double longitude2, double latitude2)
{
    const double phi1 = latitude1 * kRadiansPerDegree;
    const double phi2 = latitude2 * kRadiansPerDegree;
    const double dphi = phi2 - phi1;
    const double dlambda = (longitude2 - longitude1) * kRadiansPerDegree;
    const double a = std::sin(dphi / 2) * std::sin(dphi / 2) + std::cos(phi1) * std::cos(phi2) *
                                                                   std::sin(dlambda / 2) *
                                                                   std::sin(dlambda / 2);
    return 2 * kEarthRadiusKm * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

double BearingDegrees(double longitude1, double latitude1, double longitude2, double latitude2)
{
    const double phi1 = latitude1 * kRadiansPerDegree;
    const double phi2 = latitude2 * kRadiansPerDegree;
    const double dlambda = (longitude2 - longitude1) * kRadiansPerDegree;
    const double y = std::sin(dlambda) * std::cos(phi2);
    const double x =
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dlambda);
    // atan2 gives -180 to 180, so western bearings come out negative: due west along the equator
    // is -90, returned as 270.
    const double degrees = std::atan2(y, x) / kRadiansPerDegree;
    return degrees < 0 ? degrees + 360 : degrees;
}

double DistanceKm(std::string_view from, std::string_view to)
{
    // The two locators may differ in length, as each is reduced to the middle of its own area; two
    // equal ones give 0.
    const GeoRect a = LocatorArea(from);
    const GeoRect b = LocatorArea(to);
    return DistanceKm(a.CentreLongitude(), a.CentreLatitude(), b.CentreLongitude(),
                      b.CentreLatitude());
}

double BearingDegrees(std::string_view from, std::string_view to)
{
    const GeoRect a = LocatorArea(from);
    const GeoRect b = LocatorArea(to);
    return BearingDegrees(a.CentreLongitude(), a.CentreLatitude(), b.CentreLongitude(),
                          b.CentreLatitude());
}

} // namespace quorlan
