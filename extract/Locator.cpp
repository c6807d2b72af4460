/*
 * Recognises locators in raw bytes and cuts candidates out of lines. IsLocatorText accepts
 * capitals only, so LocatorIn trims and upper-cases typed text before asking it, and scanned lines
 * must arrive already upper-cased.
 */
#include "extract/Locator.h"

#include "text/Ascii.h"

namespace quorlan {
namespace {

constexpr bool InRange(char c, char low, char high) noexcept
{
    // Bytes above 0x7F fail here whether char is signed or not.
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

} // namespace

bool IsLocatorText(std::string_view candidate) noexcept
{
    const std::size_t size = candidate.size();
    // Checked first, so that the indexing below stays within the view.
    if (size != 4 && size != 6)
        return false;
    if (!IsFieldLetter(candidate[0]) || !IsFieldLetter(candidate[1]) || !IsDigit(candidate[2]) ||
        !IsDigit(candidate[3]))
        return false;
    // The "LL" that completes a four-character candidate is a valid subsquare.
    return size == 4 || (IsSubsquareLetter(candidate[4]) && IsSubsquareLetter(candidate[5]));
}

std::string LocatorIn(std::string_view text)
{
    std::string locator = UpperCased(Trimmed(text));
    return IsLocatorText(locator) ? locator : std::string();
}

std::string_view CutCandidate(std::string_view line, std::int32_t start,
                              std::int32_t length) noexcept
{
    // Tested before the casts, which would turn -1 into a huge unsigned value.
    if (start < 0 || length < 0)
        return {};
    const auto from = static_cast<std::size_t>(start);
    // substr throws past the end, which would terminate the program in this noexcept function.
    if (from >= line.size())
        return {};
    return line.substr(from, static_cast<std::size_t>(length));
}

const std::string_view kUnitsRuler = "01234567890123456789012345678901234567890123456789"
                                     "012345678901234567890123456789012345678901234567890";
// Must stay as long as kUnitsRuler, whose size SourceCount uses for both rulers.
const std::string_view kTensRuler = "          1         2         3         4         5"
                                    "         6         7         8         9         0";

} // namespace quorlan
