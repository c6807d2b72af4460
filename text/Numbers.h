// Numbers, dates and times read from text, the same whatever the user's
// locale, and never overflowing however many digits they have.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorlan {

// The number rule of the window's fields: leading white space, an optional
// sign, decimal digits; the leading number clamped to the signed 32-bit
// range, 0 when there is none. Trailing text is ignored: "12abc" reads as
// 12, "abc" and "" as 0.
std::int32_t ParseNumber(std::string_view text) noexcept;

// A text that is digits and nothing else, as a number that stops growing at
// the largest std::uint32_t; false for an empty text or anything but digits.
bool ParseDigits(std::string_view text, std::uint32_t& value) noexcept;

// A text of exactly `count` digits (at most 9) as a number: "0601" with
// count 4 is 601; false for anything else.
bool DigitsOf(std::string_view text, std::size_t count, std::uint32_t& value) noexcept;

// A decimal number as logs write it: digits with a point or, as EDI logs
// write it, a comma ("1,3"); false for anything else, a sign included.
bool ParseDecimal(std::string_view text, double& value) noexcept;

// An ISO date, "2024-06-01", as 20240601; false for anything else.
bool ParseIsoDate(std::string_view text, std::uint32_t& yyyymmdd) noexcept;

// A time of day as "12:05" or "12:05:30", as 1205 and its seconds (0 where
// it gives none); false for anything else.
bool ParseClockTime(std::string_view text, std::uint32_t& hhmm, std::uint32_t& seconds) noexcept;

// Whether a date YYYYMMDD is one of the calendar (and not before 1930, as
// ADIF asks of a contact's date): month 1 to 12, a day the month has, 29
// February in a leap year alone.
bool IsCalendarDate(std::uint32_t yyyymmdd) noexcept;
// Whether a time HHMM is one of the clock: hours to 23, minutes to 59.
bool IsClockTime(std::uint32_t hhmm) noexcept;

} // namespace quorlan
