#include "map/PlaceGroups.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "map/GridGeometry.h"

namespace quorlan {
namespace {

// The Earth's mean radius, as the distances are reckoned.
constexpr double kEarthKm = 6371;
constexpr double kPi = 3.14159265358979323846;
constexpr double kKmPerDegree = 2 * kPi * kEarthKm / 360;
// What the corners of a group's box leave to spare before its places are
// measured one by one.
constexpr double kMarginKm = 5;
// How far from the distance two places must be for the quick reckoning
// below to decide alone; nearer, they are measured as everywhere else.
constexpr double kDoubtKm = 0.01;

// A place as a point of the unit sphere: two places lie within a distance
// where the cosine of the angle between them, a sum of three products, is
// no less than the distance's. No sine or cosine is taken as they are
// compared, which is most of the time of grouping.
struct Point
{
    double x = 0;
    double y = 0;
    double z = 0;
};

Point PointAt(double longitude, double latitude)
{
    const double lambda = longitude * kPi / 180;
    const double phi = latitude * kPi / 180;
    return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

double Cosine(const Point& a, const Point& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The cells of the index: a degree of latitude by a degree of longitude.
int CellRow(double latitude)
{
    return std::min(179, std::max(0, static_cast<int>(std::floor(latitude + 90))));
}
int CellColumn(double longitude)
{
    const int column = static_cast<int>(std::floor(WrapLongitude(longitude) + 180));
    return ((column % 360) + 360) % 360;
}
std::uint32_t CellKey(int row, int column)
{
    return static_cast<std::uint32_t>(row) * 360 + static_cast<std::uint32_t>(column);
}

// A group's places, and the box of longitude and latitude round them (the
// longitudes taken the short way from its first place's): where all of the
// box lies within the distance of a place, so do all its places, without
// each being measured.
struct Group
{
    std::vector<std::uint32_t> members;
    double first = 0;
    double west = 0;
    double east = 0;
    double south = 0;
    double north = 0;
    Point corners[4];
};

class Grouping
{
public:
    Grouping(const std::vector<Place>& places, double km)
        : m_places(places), m_km(km), m_surely(std::cos((km - kDoubtKm) / kEarthKm)),
          m_surelyNot(std::cos((km + kDoubtKm) / kEarthKm)),
          m_boxWithin(std::cos((km - kMarginKm) / kEarthKm))
    {
        m_points.reserve(places.size());
        for (const Place& place : places)
            m_points.push_back(PointAt(place.longitude, place.latitude));
    }

    std::vector<std::uint32_t> Run()
    {
        std::vector<std::uint32_t> groupOf(m_places.size(), 0);
        for (std::uint32_t place = 0; place < m_places.size(); ++place) {
            std::uint32_t group = FirstGroupFor(place);
            if (group == m_groups.size()) {
                m_groups.push_back(GroupAt(m_places[place]));
                Register(group, m_places[place]);
            }
            Join(m_groups[group], place);
            groupOf[place] = group;
        }
        return groupOf;
    }

private:
    // Whether two places lie within the distance, as DistanceKm() has it.
    bool Within(std::uint32_t a, std::uint32_t b) const
    {
        const double cosine = Cosine(m_points[a], m_points[b]);
        if (cosine >= m_surely)
            return true;
        if (cosine <= m_surelyNot)
            return false;
        return DistanceKm(m_places[a].longitude, m_places[a].latitude, m_places[b].longitude,
                          m_places[b].latitude) <= m_km;
    }

    // How many cells east and west a place at `latitude` reaches within the
    // distance: the widest difference of longitude of the points within it
    // (those where the reach touches a meridian), or all round where the
    // reach takes in a pole. Nearer a pole a degree of longitude is
    // shorter, so the reach is not the distance over the length of a degree
    // at the place's own latitude.
    int ColumnsReached(double latitude) const
    {
        const double reach = m_km / kEarthKm;
        const double colatitude = (90 - std::fabs(latitude)) * kPi / 180;
        if (reach >= colatitude)
            return 180;
        const double degrees =
            std::asin(std::min(1.0, std::sin(reach) / std::cos(latitude * kPi / 180))) * 180 / kPi;
        return std::min(180, static_cast<int>(std::ceil(degrees)) + 1);
    }

    // The groups whose first place lies in a cell near enough to `place`
    // to be within the distance, in the order they were started.
    const std::vector<std::uint32_t>& Candidates(const Place& place)
    {
        const int rows = static_cast<int>(std::ceil(m_km / kKmPerDegree)) + 1;
        const int columns = ColumnsReached(place.latitude);
        std::vector<std::uint32_t>& found = m_found;
        found.clear();
        const int row = CellRow(place.latitude);
        const int column = CellColumn(place.longitude);
        for (int r = std::max(0, row - rows); r <= std::min(179, row + rows); ++r) {
            const std::vector<std::uint32_t>* cells = &m_cells[CellKey(r, 0)];
            for (int c = -columns; c <= columns && c < 360 - columns; ++c) {
                const int wrapped = column + c < 0      ? column + c + 360
                                    : column + c >= 360 ? column + c - 360
                                                        : column + c;
                found.insert(found.end(), cells[wrapped].begin(), cells[wrapped].end());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    static Group GroupAt(const Place& place)
    {
        Group group;
        group.first = group.west = group.east = place.longitude;
        group.south = group.north = place.latitude;
        return group;
    }

    // A longitude the short way from the group's first place's.
    static double Near(const Group& group, double longitude)
    {
        return group.first + WrapLongitude(longitude - group.first);
    }

    void Join(Group& group, std::uint32_t place)
    {
        const Place& at = m_places[place];
        const double longitude = group.members.empty() ? at.longitude : Near(group, at.longitude);
        group.members.push_back(place);
        const bool inside = group.members.size() > 1 && longitude >= group.west &&
                            longitude <= group.east && at.latitude >= group.south &&
                            at.latitude <= group.north;
        if (inside)
            return;
        group.west = std::min(group.west, longitude);
        group.east = std::max(group.east, longitude);
        group.south = std::min(group.south, at.latitude);
        group.north = std::max(group.north, at.latitude);
        group.corners[0] = PointAt(group.west, group.south);
        group.corners[1] = PointAt(group.west, group.north);
        group.corners[2] = PointAt(group.east, group.south);
        group.corners[3] = PointAt(group.east, group.north);
    }

    // Whether every place of `group` lies within the distance of `place`.
    bool AllWithin(const Group& group, std::uint32_t place) const
    {
        const std::vector<std::uint32_t>& members = group.members;
        if (!Within(place, members.front()))
            return false;
        // Along a parallel the distance grows with the difference of
        // longitude up to half the way round, and along a meridian it falls
        // and then grows: so where the box spans less than half the way
        // round, its farthest point is a corner. With room to spare, no
        // place need be measured. Round a pole the box may span more.
        const Point& at = m_points[place];
        const bool boxWithin =
            group.east - group.west < 90 &&
            std::all_of(std::begin(group.corners), std::end(group.corners),
                        [&](const Point& corner) { return Cosine(at, corner) >= m_boxWithin; });
        return boxWithin || std::all_of(members.begin(), members.end(),
                                        [&](std::uint32_t other) { return Within(place, other); });
    }

    std::uint32_t FirstGroupFor(std::uint32_t place)
    {
        for (const std::uint32_t group : Candidates(m_places[place])) {
            if (AllWithin(m_groups[group], place))
                return group;
        }
        return static_cast<std::uint32_t>(m_groups.size());
    }

    // A group is found by its first place alone: a group all of whose
    // places lie within the distance has its first there too.
    void Register(std::uint32_t group, const Place& first)
    {
        m_cells[CellKey(CellRow(first.latitude), CellColumn(first.longitude))].push_back(group);
    }

    const std::vector<Place>& m_places;
    double m_km;
    // The cosines of the distance less and more a little, and of the
    // distance less the margin the boxes leave.
    double m_surely;
    double m_surelyNot;
    double m_boxWithin;
    std::vector<Point> m_points;
    // Candidates()' own, kept from place to place.
    std::vector<std::uint32_t> m_found;
    std::vector<Group> m_groups;
    // The groups first placed in each cell, by CellKey(): a degree square
    // each, the earth's 64,800 of them.
    std::vector<std::vector<std::uint32_t>> m_cells =
        std::vector<std::vector<std::uint32_t>>(std::size_t{180} * 360);
};

} // namespace

std::vector<std::uint32_t> GroupPlaces(const std::vector<Place>& places, double km)
{
    return Grouping(places, km).Run();
}

} // namespace quorlan
