/*
 * Reads numbers, dates and clock times by fixed ASCII rules. ParseNumber is lenient, skipping
 * leading white space and stopping at the first character that is no digit, while the other
 * parsers take the whole text or return false. Dates and times are cut into fixed-width fields,
 * read through DigitsOf and ParseDigits, and packed into decimal numbers. The parsers leave ranges
 * unchecked; IsCalendarDate and IsClockTime test those on the packed form.
 */
#include "text/Numbers.h"

#include <limits>

namespace quorlan {
namespace {

constexpr bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

constexpr bool IsSpace(char c) noexcept
{
    // The C locale's white space; a user's locale must not change the rule.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

// Text without digits gives 0, the same as "0" itself.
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
    // A negative number may go one further, to 2147483648, so that the lowest 32-bit value is
    // reached exactly.
    const std::int64_t limit = negative ? kMax + 1 : kMax;
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            value = limit;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

bool ParseDigits(std::string_view text, std::uint32_t& value) noexcept
{
    if (text.empty())
        return false;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t number = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            return false;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        // A number too large becomes 4294967295 and still counts as read; the loop goes on, so a
        // later character that is no digit is still refused.
        if (number > kMax)
            number = kMax;
    }
    value = static_cast<std::uint32_t>(number);
    return true;
}

bool DigitsOf(std::string_view text, std::size_t count, std::uint32_t& value) noexcept
{
    // Nine digits always fit in 32 bits, so the value is never capped here.
    return count <= 9 && text.size() == count && ParseDigits(text, value);
}

bool ParseDecimal(std::string_view text, double& value) noexcept
{
    value = 0;
    bool digits = false;
    // Stays 0 until a point or comma, then holds the weight of the next decimal: "1,25" goes 1,
    // 1.2, 1.25. A second separator finds it set and is refused.
    double scale = 0;
    for (const char c : text) {
        if (IsDigit(c)) {
            digits = true;
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10;
            }
        } else if ((c == '.' || c == ',') && scale == 0) {
            scale = 0.1;
        } else {
            return false;
        }
    }
    return digits;
}

bool ParseIsoDate(std::string_view text, std::uint32_t& yyyymmdd) noexcept
{
    std::uint32_t year = 0;
    std::uint32_t month = 0;
    std::uint32_t day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        !DigitsOf(text.substr(0, 4), 4, year) || !DigitsOf(text.substr(5, 2), 2, month) ||
        !DigitsOf(text.substr(8, 2), 2, day))
        return false;
    // "2024-03-09" becomes 20240309, so packed dates compare in calendar order.
    yyyymmdd = year * 10000 + month * 100 + day;
    return true;
}

bool ParseClockTime(std::string_view text, std::uint32_t& hhmm, std::uint32_t& seconds) noexcept
{
    std::uint32_t hours = 0;
    std::uint32_t minutes = 0;
    std::uint32_t second = 0;
    // The length is tested first, so the fixed positions read after it exist.
    if ((text.size() != 5 && text.size() != 8) || text[2] != ':' ||
        !DigitsOf(text.substr(0, 2), 2, hours) || !DigitsOf(text.substr(3, 2), 2, minutes) ||
        (text.size() == 8 && (text[5] != ':' || !DigitsOf(text.substr(6, 2), 2, second))))
        return false;
    hhmm = hours * 100 + minutes;
    seconds = second;
    return true;
}

bool IsCalendarDate(std::uint32_t yyyymmdd) noexcept
{
    const std::uint32_t year = yyyymmdd / 10000;
    const std::uint32_t month = yyyymmdd / 100 % 100;
    const std::uint32_t day = yyyymmdd % 100;
    if (year < 1930 || month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr std::uint32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month was checked above, which keeps the index inside the table.
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool IsClockTime(std::uint32_t hhmm) noexcept
{
    return hhmm / 100 < 24 && hhmm % 100 < 60;
}

} // namespace quorlan
