// The grid awards the map counts towards, one row an award: what it is
// called, the band or category it counts, how many confirmed squares it
// asks and how it is endorsed beyond, the squares it names where it names
// them, and which contacts and confirmations it accepts. The count of a
// log's progress and the window read this table alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "log/ContactLog.h"

namespace quorlan {

// Why a contact earns no credit towards an award, in the order the window
// tells of them; a contact is counted under the first that holds.
enum class NoCredit : std::uint8_t
{
    None,
    // Made before the award's first day.
    TooEarly,
    // Through a repeater or the internet.
    Relayed,
    // Sent on one band and received on another, not through a satellite.
    Crossband,
    // With an aeronautical mobile station (a call ending /AM).
    Aeronautical,
    // Made from a place more than 200 km from those the award counts.
    OtherArea,
    Causes
};

// What the window calls a cause: "before 1983", "through a repeater".
std::string NoCreditText(NoCredit cause, std::uint32_t fromDate);

struct Award
{
    // "VUCC", "FFMA".
    std::string_view name;
    // The band it counts, by ADIF's name ("6m"), or "Satellite" for the
    // contacts made through a satellite.
    std::string_view category;
    // The confirmed squares it asks for first, and how many more each
    // endorsement asks for beyond (0 where there is none).
    std::uint32_t threshold;
    std::uint32_t endorsementStep;
    // Whether it asks for squares of its own list (AwardSquares()) rather
    // than any square.
    bool namesSquares;
    // The first day it counts contacts from, YYYYMMDD; 0 for any.
    std::uint32_t fromDate;
    // The confirmations it accepts, as ConfirmedBy bits.
    std::uint8_t accepts;
    // Whether it refuses contacts through a repeater or the internet,
    // crossband ones (but through a satellite), and those with an
    // aeronautical mobile.
    bool refusesRelayed;
    bool refusesCrossband;
    bool refusesAeronautical;
    // Whether all its contacts must be made from places no two of which are
    // more than 200 km apart.
    bool within200Km;

    // The band or category it counts.
    Band Category() const;
    // "VUCC 2m", "VUCC Satellite", "FFMA".
    std::string Title() const;
    // Why `contact` (with `call`) earns no credit, but for where it was made
    // from, which the count of a log knows.
    NoCredit NoCreditOf(const Contact& contact, std::string_view call) const;
    // How many confirmed squares the next step asks for, after `confirmed`:
    // the threshold, then each endorsement; 0 once it has all it asks for.
    std::uint32_t NextStep(std::uint32_t confirmed) const;
};

// Every award, in the order the window lists them: by band in frequency
// order, each band's VUCC first, then the satellite awards.
const std::vector<Award>& Awards();

// The squares that the awards naming squares ask for (the 488 of the 48
// contiguous United States): by square number, whether it is one of them.
const std::vector<bool>& AwardSquares();
std::size_t AwardSquareCount();

} // namespace quorlan
