// The two ways of finding locators in one prepared (upper-cased) line.
#pragma once

#include <cstdint>
#include <string_view>

#include "extract/Locator.h"

namespace quorlan {

// Free scan: a candidate of at most `length` characters is cut at every start
// index of the line, in increasing order, and each one that passes is handed
// to `onHit` as the view of the line it was cut from. Near the end of the line
// the cut is shorter than `length`; with length 6, the index that leaves four
// characters still passes as a four-character locator.
template <typename OnHit> void ScanFree(std::string_view line, std::int32_t length, OnHit&& onHit)
{
    const std::size_t size = line.size();
    if (length < 4 || size < 4)
        return; // every cut is shorter than four characters
    const auto want = static_cast<std::size_t>(length);
    for (std::size_t start = 0; start + 4 <= size; ++start) {
        // Only a field letter can start a locator; most bytes stop here.
        const char c = line[start];
        if (c < 'A' || c > 'R')
            continue;
        const std::string_view candidate = line.substr(start, want);
        if (IsLocatorText(candidate))
            onHit(candidate);
    }
}

// Fixed column: the one candidate of exactly `length` characters at `start`,
// if it passes. Nothing when `start` is negative or the line ends before
// `start + length` (computed without overflow).
std::string_view FixedColumnHit(std::string_view line, std::int32_t start,
                                std::int32_t length) noexcept;

} // namespace quorlan
