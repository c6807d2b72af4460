// Numbers, dates and times read from text.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "text/Numbers.h"

using quorlan::ParseNumber;

namespace {

// One row of the table: the text to read and the number it must give.
struct NumberCase
{
    std::string text;
    std::int32_t value;
};

// GoogleTest uses this to name a row in its output. The text is printed quoted and escaped, so
// tabs and high bytes stay visible.
std::ostream& operator<<(std::ostream& out, const NumberCase& c)
{
    return out << testing::PrintToString(c.text);
}

class ParseNumberTest : public testing::TestWithParam<NumberCase>
{};

TEST_P(ParseNumberTest, ReadsTheLeadingNumber)
{
    EXPECT_EQ(ParseNumber(GetParam().text), GetParam().value)
        << "text \"" << GetParam().text << "\"";
}

// Reading skips white space, takes at most one sign, then digits up to the first other character:
// "12 34" gives 12, "0x10" stops at the x and gives 0, and "+-1" has no digit after its sign and
// gives 0. Too large a number is held at the nearest limit. The last row shows that the value
// decides this, not the count of digits. The high bytes stand in a literal of their own because a
// following 9 would be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumberTest,
    testing::Values(NumberCase{"4", 4}, NumberCase{"6", 6}, NumberCase{"0", 0}, NumberCase{"1", 1},
                    NumberCase{" 7", 7}, NumberCase{"\t\n\v\f\r 8", 8}, NumberCase{"+5", 5},
                    NumberCase{"-3", -3}, NumberCase{"5.9", 5}, NumberCase{"0x10", 0},
                    NumberCase{"12abc", 12}, NumberCase{"12 34", 12}, NumberCase{"abc", 0},
                    NumberCase{"", 0}, NumberCase{"   ", 0}, NumberCase{"+", 0}, NumberCase{"-", 0},
                    NumberCase{"+-1", 0}, NumberCase{"- 1", 0}, NumberCase{"007", 7},
                    NumberCase{"-0", 0},
                    // Non-breaking space (0xA0) and other high bytes are not white space.
                    NumberCase{"\xA0"
                               "9",
                               0},
                    NumberCase{"\x85"
                               "9",
                               0},
                    // The signed 32-bit limits, exactly and beyond, in both directions.
                    NumberCase{"2147483647", 2147483647}, NumberCase{"2147483648", 2147483647},
                    NumberCase{"99999999999", 2147483647},
                    NumberCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    NumberCase{"-2147483649", std::numeric_limits<std::int32_t>::min()},
                    NumberCase{"-99999999999999999999999999",
                               std::numeric_limits<std::int32_t>::min()},
                    NumberCase{"000000000000000000000000000012", 12}));

// Digits alone, as logs give counts and distances: any number of them,
// never overflowing.
TEST(NumbersTest, DigitsAloneAreReadWithoutOverflow)
{
    struct Case
    {
        std::string text;
        bool read;
        std::uint32_t value;
    };
    // Unlike ParseNumber, this refuses a text with anything but digits in it, even a space at
    // either end. A number too large still counts as read and is held at the maximum: 4294967296
    // gives 4294967295.
    const Case cases[] = {
        {"0", true, 0},
        {"275", true, 275},
        {"007", true, 7},
        {"4294967295", true, 4294967295u},
        {"4294967296", true, 4294967295u},
        {"99999999999999999999", true, 4294967295u},
        {"", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"+1", false, 0},
        {"-1", false, 0},
        {"1.5", false, 0},
        {"12a", false, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t value = 0;
        EXPECT_EQ(quorlan::ParseDigits(c.text, value), c.read) << testing::PrintToString(c.text);
        // The value is compared only after a success; what a refused text leaves in it is not laid
        // down here.
        if (c.read) {
            EXPECT_EQ(value, c.value) << testing::PrintToString(c.text);
        }
    }
    std::uint32_t value = 0;
    // The text must have exactly the given number of digits, so "601" and "06010" both fail for 4.
    EXPECT_TRUE(quorlan::DigitsOf("0601", 4, value));
    EXPECT_EQ(value, 601u);
    EXPECT_FALSE(quorlan::DigitsOf("601", 4, value));
    EXPECT_FALSE(quorlan::DigitsOf("06010", 4, value));
    EXPECT_FALSE(quorlan::DigitsOf("06:1", 4, value));
    // 1234567890 itself would fit, but ten digits can also reach 9999999999, so the width alone is
    // refused.
    EXPECT_FALSE(quorlan::DigitsOf("1234567890", 10, value)) << "more than 32 bits can hold";
}

TEST(NumbersTest, DecimalsWithAPointOrAComma)
{
    struct Case
    {
        std::string text;
        bool read;
        double value;
    };
    // A comma is a decimal point here, never a mark between thousands: "1,3" is 1.3. Digits may be
    // missing on one side of the point but not on both, and signs and exponents are refused.
    const Case cases[] = {
        {"14.074", true, 14.074}, {"1,3", true, 1.3},  {"144", true, 144},
        {".5", true, 0.5},        {"5.", true, 5},     {"", false, 0},
        {".", false, 0},          {"1.2.3", false, 0}, {"-1", false, 0},
        {"1e3", false, 0},        {" 1", false, 0},    {"10368.1", true, 10368.1},
    };
    for (const Case& c : cases) {
        // No row expects -1, so a call that reports success without storing a number fails the
        // comparison.
        double value = -1;
        EXPECT_EQ(quorlan::ParseDecimal(c.text, value), c.read) << testing::PrintToString(c.text);
        if (c.read) {
            EXPECT_DOUBLE_EQ(value, c.value) << testing::PrintToString(c.text);
        }
    }
}

TEST(NumbersTest, IsoDatesAndClockTimes)
{
    struct Case
    {
        std::string text;
        bool read;
        std::uint32_t value;
    };
    // A date is packed as year * 10000 + month * 100 + day: "2024-06-01" gives 20240000 + 600 + 1
    // = 20240601. Each part needs its full width, so "2024-6-01" is refused.
    const Case dates[] = {
        {"2024-06-01", true, 20240601}, {"1999-12-31", true, 19991231},
        {"2024-6-01", false, 0},        {"2024/06/01", false, 0},
        {"20240601", false, 0},         {"2024-06-0a", false, 0},
        {"2024-06-011", false, 0},      {"", false, 0},
    };
    for (const Case& c : dates) {
        std::uint32_t value = 0;
        EXPECT_EQ(quorlan::ParseIsoDate(c.text, value), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // A time is packed as hours * 100 + minutes, so "12:05" gives 1205 and "00:00:59" gives 0, its
    // seconds being returned apart.
    const Case times[] = {
        {"12:05", true, 1205}, {"00:00:59", true, 0},  {"23:59:00", true, 2359},
        {"1205", false, 0},    {"12:5", false, 0},     {"12-05", false, 0},
        {"12:05:3", false, 0}, {"12:05/30", false, 0}, {"", false, 0},
    };
    for (const Case& c : times) {
        std::uint32_t value = 0;
        // Starting from 99 shows that the seconds are set to 0 when the text has none, not left
        // alone.
        std::uint32_t seconds = 99;
        EXPECT_EQ(quorlan::ParseClockTime(c.text, value, seconds), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.text;
            // Eight characters mean that seconds were given, and they start at index 6: "00:00:59"
            // must yield 59, while "12:05" must yield 0.
            EXPECT_EQ(seconds, c.text.size() == 8 ? std::stoul(c.text.substr(6)) : 0u) << c.text;
        }
    }
}

// Dates and times as they can be: the calendar's months and days, 29
// February in a leap year alone (of the centuries, every fourth), not
// before 1930; the clock's hours and minutes.
TEST(NumbersTest, DatesAndTimesThatCanBe)
{
    // Several rows sit just beside a limit: 20240631 fails because June has 30 days, 20240731
    // passes, and 21000229 fails because 2100 divides by 100 but not by 400, as 2000 does.
    const struct
    {
        std::uint32_t date;
        bool can;
    } dates[] = {
        {20240601, true},  {19300101, true},  {19291231, false}, {20241301, false},
        {20240001, false}, {20240600, false}, {20240631, false}, {20240731, true},
        {20240229, true},  {20230229, false}, {20000229, true},  {21000229, false},
        {99999999, false}, {20241232, false},
    };
    for (const auto& d : dates)
        EXPECT_EQ(quorlan::IsCalendarDate(d.date), d.can) << d.date;
    // 1260 lies below 2359 and is still refused for its 60 minutes, so one comparison with the
    // largest time would not do. Naming the pair type in the first element gives the braced list
    // its type.
    for (const auto& [time, can] : {std::pair<std::uint32_t, bool>{0, true},
                                    {2359, true},
                                    {2400, false},
                                    {1260, false},
                                    {9999, false}})
        EXPECT_EQ(quorlan::IsClockTime(time), can) << time;
}

} // namespace
