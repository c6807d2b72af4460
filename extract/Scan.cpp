/*
 * Checks the one candidate at a given column, rejecting a bad range before any cut.
 */
#include "extract/Scan.h"

namespace quorlan {

std::string_view FixedColumnHit(std::string_view line, std::int32_t start,
                                std::int32_t length) noexcept
{
    if (start < 0 || length < 0)
        return {};
    // Widened first: start 2147483647 plus length 6 would overflow 32 bits.
    const auto end = static_cast<std::int64_t>(start) + length;
    if (end > static_cast<std::int64_t>(line.size()))
        return {};
    const std::string_view candidate = CutCandidate(line, start, length);
    return IsLocatorText(candidate) ? candidate : std::string_view{};
}

} // namespace quorlan
