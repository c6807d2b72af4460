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

// The band a contest log names by a round figure of its frequency in MHz
// ("1200" or "1,2 GHz" for 23 cm, whose lowest frequency is 1240 MHz;
// "76 GHz" for 4 mm): the band that lies at that frequency or a little
// above it; kNoBand for none.
Band BandOfNominalMegahertz(double megahertz);

// The category of the contacts made through a satellite, whatever their
// bands: awards count them apart from every band. After the bands, as a
// band's place for its bit among them.
inline constexpr Band kSatellite = 0xFE;
// What a band or category is called: "2m", "Satellite".
std::string_view CategoryName(Band category);

} // namespace quorlan
