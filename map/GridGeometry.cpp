#include "map/GridGeometry.h"

#include <algorithm>
#include <cmath>

namespace quorlan {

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
    const double wrapped = std::fmod(longitude + 180, 360);
    return (wrapped < 0 ? wrapped + 360 : wrapped) - 180;
}

std::string LocatorAt(double longitude, double latitude, int length)
{
    // Offsets from 180° W and 90° S; the north pole itself belongs to the
    // last row, as 180° E is 180° W.
    const double east = WrapLongitude(longitude) + 180;
    const double north = std::clamp(latitude + 90, 0.0, 180.0 - 1e-9);
    const auto part = [](double offset, double size, int count) {
        return std::clamp(static_cast<int>(std::floor(offset / size)), 0, count - 1);
    };
    const int fieldX = part(east, kFieldWidth, 18);
    const int fieldY = part(north, kFieldHeight, 18);
    std::string locator{static_cast<char>('A' + fieldX), static_cast<char>('A' + fieldY)};
    if (length < 4)
        return locator;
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

} // namespace quorlan
