/*
 * Places counts on a logarithmic scale for shading, and picks the legend's counts by thinning
 * round numbers until six or fewer remain.
 */
#include "map/Shading.h"

#include <cmath>
#include <initializer_list>

namespace quorlan {

double ShadeShare(std::uint32_t count, std::uint32_t most)
{
    // A most of 1 would make the divisor below zero.
    if (most <= 1)
        return 1.0;
    // One gives 0 and the most gives 1; 3 of 7 gives (ln 4 - ln 2) / (ln 8 - ln 2) = 0.5.
    return (std::log1p(count) - std::log1p(1.0)) / (std::log1p(most) - std::log1p(1.0));
}

std::vector<std::uint32_t> LegendCounts(std::uint32_t most)
{
    if (most == 0)
        return {};
    // 1, 2, 5, 10, 20, 50... below the most; only the powers of ten where
    // those are too many; every other one where even those are.
    const auto upTo = [most](std::initializer_list<std::uint64_t> steps) {
        std::vector<std::uint32_t> counts{1};
        for (std::uint64_t decade = 1; decade < most; decade *= 10) {
            for (const std::uint64_t step : steps) {
                const std::uint64_t count = decade * step;
                if (count > 1 && count < most)
                    counts.push_back(static_cast<std::uint32_t>(count));
            }
        }
        if (most > 1)
            counts.push_back(most);
        return counts;
    };
    std::vector<std::uint32_t> counts = upTo({1, 2, 5});
    // A most of 100 gives seven counts at first, then 1, 10, 100.
    if (counts.size() > 6)
        counts = upTo({1});
    // The first and last are kept: 2,000,000 leaves 1, 100, 10000, 1000000, 2000000.
    while (counts.size() > 6) {
        std::vector<std::uint32_t> fewer{counts.front()};
        for (std::size_t i = 2; i + 1 < counts.size(); i += 2)
            fewer.push_back(counts[i]);
        fewer.push_back(counts.back());
        counts = fewer;
    }
    return counts;
}

} // namespace quorlan
