#include "extract/Locator.h"

#include <limits>

namespace quorlan {
namespace {

constexpr bool InRange(char c, char low, char high) noexcept
{
    return c >= low && c <= high;
}

constexpr bool IsFieldLetter(char c) noexcept
{
    return InRange(c, 'A', 'R');
}
constexpr bool IsDigit(char c) noexcept
{
    return InRange(c, '0', '9');
}
constexpr bool IsSubsquareLetter(char c) noexcept
{
    return InRange(c, 'A', 'X');
}

constexpr bool IsSpace(char c) noexcept
{
    // The C locale's white space; a user's locale must not change the rule.
    return c == ' ' || InRange(c, '\t', '\r');
}

} // namespace

bool IsLocatorText(std::string_view candidate) noexcept
{
    const std::size_t size = candidate.size();
    if (size != 4 && size != 6)
        return false;
    if (!IsFieldLetter(candidate[0]) || !IsFieldLetter(candidate[1]) || !IsDigit(candidate[2]) ||
        !IsDigit(candidate[3]))
        return false;
    // The "LL" that completes a four-character candidate is a valid subsquare.
    return size == 4 || (IsSubsquareLetter(candidate[4]) && IsSubsquareLetter(candidate[5]));
}

std::string_view CutCandidate(std::string_view line, std::int32_t start,
                              std::int32_t length) noexcept
{
    if (start < 0 || length < 0)
        return {};
    const auto from = static_cast<std::size_t>(start);
    if (from >= line.size())
        return {};
    return line.substr(from, static_cast<std::size_t>(length));
}

std::int32_t ParseNumber(std::string_view text) noexcept
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // Accumulate towards the sign's limit and stop growing once past it, so
    // that any number of digits is read without overflow.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::int64_t limit = negative ? kMax + 1 : kMax;
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            value = limit;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

void UpperCaseInPlace(char* bytes, std::size_t size) noexcept
{
    // Without a branch, so that the compiler can work on many bytes at once.
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool lower = static_cast<unsigned char>(byte - 'a') < 26;
        bytes[i] = static_cast<char>(byte ^ (lower ? 0x20 : 0));
    }
}

const std::string_view kUnitsRuler = "01234567890123456789012345678901234567890123456789"
                                     "012345678901234567890123456789012345678901234567890";
const std::string_view kTensRuler = "          1         2         3         4         5"
                                    "         6         7         8         9         0";

} // namespace quorlan
