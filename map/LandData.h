// The bytes of data/map/land-50m.bin, built into the program (the build
// writes LandData.cpp from the file), so that the map needs no file of its
// own beside the program.
#pragma once

#include <cstddef>

namespace quorlan {

extern const unsigned char kLandData[];
extern const std::size_t kLandDataSize;

} // namespace quorlan
