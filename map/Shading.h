// How the grid map shades a square by the locators it holds, and which
// counts its legend names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace quorlan {

// Where a square with `count` locators lies between the lightest shade (0,
// one locator) and the darkest (1, the most any square of the list holds),
// on a logarithmic scale: a list has a few squares with many locators and
// many squares with few.
double ShadeShare(std::uint32_t count, std::uint32_t most);

// The counts the legend shows a shade for: 1, round numbers between (2, 5,
// 10, 20, 50..., or the powers of ten alone where those are too many) and
// `most`, at most six in all; none for an empty list.
std::vector<std::uint32_t> LegendCounts(std::uint32_t most);

} // namespace quorlan
