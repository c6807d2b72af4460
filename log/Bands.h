// The amateur bands as logs name them (ADIF's names: "20m", "2m", "70cm"),
// in frequency order, and which band a frequency lies in.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorlan {

// A band by its place in frequency order; kNoBand for none known.
using Band = std::uint8_t;
inline constexpr Band kNoBand = 0xFF;

// How many bands there are, and each one's name ("160m").
std::size_t BandCount();
std::string_view BandName(Band band);

// The band of a band's name in any case ("20M", "70cm"); kNoBand for a name
// that is none.
Band BandNamed(std::string_view name);

// The band a frequency in MHz lies in; kNoBand outside every band.
Band BandOfMegahertz(double megahertz);

} // namespace quorlan
