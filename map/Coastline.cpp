/*
 * Turns packed bytes into the rings of land the map draws. Parse reads a mark and a ring count,
 * then for each ring a point count and its points as pairs of longitude and latitude. Each ring
 * goes through Unwrap before it is stored, because its bounds depend on the longitudes chosen
 * there. World does this once for the built-in data and shares the result.
 */
#include "map/Coastline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "map/LandData.h"

namespace quorlan {
namespace {

// Little-endian, whatever the machine.
class Reader
{
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    // Byte() checks nothing, so this must be asked before reading; it also keeps m_pos within the
    // size, without which the subtraction would wrap.
    bool Has(std::size_t count) const { return m_bytes.size() - m_pos >= count; }

    std::uint32_t U32()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return value;
    }

    std::int16_t I16()
    {
        const auto low = static_cast<std::uint16_t>(Byte());
        const auto high = static_cast<std::uint16_t>(Byte());
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }

private:
    unsigned char Byte() { return static_cast<unsigned char>(m_bytes[m_pos++]); }

    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

// A ring that crosses 180° (land on both sides, such as the far east of
// Siberia) is made continuous, running past 180°, so that it is not drawn
// across the whole map. A ring that goes all the way round (Antarctica,
// closed along the pole) is left as it is: it does span every longitude.
void Unwrap(LandRing& ring)
{
    // Worked on as a copy, so that the ring can still be left as it was. A step from 179 to -179
    // becomes 179 to 181.
    std::vector<float> longitudes = ring.longitudes;
    for (std::size_t i = 1; i < longitudes.size(); ++i) {
        while (longitudes[i] - longitudes[i - 1] > 180)
            longitudes[i] -= 360;
        while (longitudes[i] - longitudes[i - 1] < -180)
            longitudes[i] += 360;
    }
    // A closed ring ends where it began; one that goes all the way round ends 360° off, and its
    // copy is dropped.
    if (!longitudes.empty() && std::abs(longitudes.back() - longitudes.front()) < 1)
        ring.longitudes = std::move(longitudes);
    // Starts inside out, so that the first point sets all four sides. East may pass 180 for an
    // unwrapped ring.
    ring.bounds = {180, 90, -180, -90};
    for (std::size_t i = 0; i < ring.longitudes.size(); ++i) {
        const auto longitude = static_cast<double>(ring.longitudes[i]);
        const auto latitude = static_cast<double>(ring.latitudes[i]);
        ring.bounds.west = std::min(ring.bounds.west, longitude);
        ring.bounds.east = std::max(ring.bounds.east, longitude);
        ring.bounds.south = std::min(ring.bounds.south, latitude);
        ring.bounds.north = std::max(ring.bounds.north, latitude);
    }
}

} // namespace

Coastline Coastline::Parse(std::string_view bytes)
{
    Coastline land;
    if (bytes.size() < 8 || bytes.substr(0, 4) != "QLND")
        return land;
    Reader reader(bytes.substr(4));
    const std::uint32_t rings = reader.U32();
    for (std::uint32_t r = 0; r < rings && reader.Has(4); ++r) {
        const std::uint32_t points = reader.U32();
        // Four bytes a point; if they are not all there, the rings already read are dropped too.
        if (!reader.Has(std::size_t{points} * 4))
            return Coastline{};
        LandRing ring;
        ring.longitudes.reserve(points);
        ring.latitudes.reserve(points);
        for (std::uint32_t p = 0; p < points; ++p) {
            // Stored in hundredths of a degree: -10000 is 100° west.
            ring.longitudes.push_back(static_cast<float>(reader.I16()) / 100);
            ring.latitudes.push_back(static_cast<float>(reader.I16()) / 100);
        }
        Unwrap(ring);
        land.m_rings.push_back(std::move(ring));
    }
    return land;
}

const Coastline& Coastline::World()
{
    static const Coastline world =
        Parse(std::string_view(reinterpret_cast<const char*>(kLandData), kLandDataSize));
    return world;
}

std::size_t Coastline::PointCount() const
{
    std::size_t count = 0;
    for (const LandRing& ring : m_rings)
        count += ring.longitudes.size();
    return count;
}

} // namespace quorlan
