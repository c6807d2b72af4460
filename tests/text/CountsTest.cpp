// Counts as every text of the program writes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "text/Counts.h"

namespace {

TEST(CountsTest, ThousandsAreSeparatedByCommas)
{
    const struct
    {
        std::uint64_t count;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234, "1,234"},
        {99999, "99,999"},
        {123456, "123,456"},
        {1000000, "1,000,000"},
        {2147483647, "2,147,483,647"},
        {std::numeric_limits<std::uint64_t>::max(), "18,446,744,073,709,551,615"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quorlan::GroupedCount(c.count), c.text);
}

// One is "1 contact"; every other count takes the word for many, also
// those whose last digits are a one.
TEST(CountsTest, TheWordForOneOnlyWithOne)
{
    EXPECT_EQ(quorlan::CountOf(1, "line", "lines"), "1 line");
    EXPECT_EQ(quorlan::CountOf(0, "line", "lines"), "0 lines");
    EXPECT_EQ(quorlan::CountOf(2038, "line", "lines"), "2,038 lines");
    EXPECT_EQ(quorlan::CountOf(1000001, "contact", "contacts"), "1,000,001 contacts");
    EXPECT_EQ(quorlan::CountOf(101, "contact", "contacts"), "101 contacts");
}

} // namespace
