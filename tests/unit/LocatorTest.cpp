// The locator check, cutting, the number rule and upper-casing.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "extract/Locator.h"

using quorlan::CutCandidate;
using quorlan::IsLocatorText;
using quorlan::ParseNumber;

namespace {

// Pins down the text rules behind finding locators: which candidates pass, how a piece is cut from
// a line, how a number is read from text, which bytes upper-casing changes, and what the two
// column rulers hold. The locator and number rules run from tables, where each entry carries an
// input and its expected result and becomes a test of its own. Cutting, upper-casing and the
// rulers are checked directly in single tests. No state is shared, so the tests may run in any
// order.
struct LocatorCase
{
    // A std::string, not a C string, so that a candidate can hold a zero byte and keep its full
    // length.
    std::string candidate;
    bool accepted;
};

// Readable test names in the listing.
std::ostream& operator<<(std::ostream& out, const LocatorCase& c)
{
    // PrintToString quotes the text and escapes unprintable bytes, so candidates with a zero byte
    // or 0xC1 still list legibly.
    return out << testing::PrintToString(c.candidate);
}

class IsLocatorTextTest : public testing::TestWithParam<LocatorCase>
{};

TEST_P(IsLocatorTextTest, FollowsTheMaidenheadClasses)
{
    EXPECT_EQ(IsLocatorText(GetParam().candidate), GetParam().accepted)
        << "candidate \"" << GetParam().candidate << "\"";
}

// The high bytes are letters with the top bit set: 0xC1 is 'A' (0x41) plus 0x80, 0xCA is 'J' plus
// 0x80, so a check that dropped that bit would accept them. The last literal is split after \0
// because "\02" would be read as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Table, IsLocatorTextTest,
    testing::Values(
        // Accepted: six characters, and four that form a field and a square.
        LocatorCase{"JO62QM", true}, LocatorCase{"JO62", true}, LocatorCase{"AA00AA", true},
        LocatorCase{"RR99XX", true}, LocatorCase{"AR09AX", true}, LocatorCase{"KN05", true},
        // Each position's class, just outside its range.
        LocatorCase{"SO62QM", false}, LocatorCase{"JS62QM", false}, LocatorCase{"JO/2QM", false},
        LocatorCase{"JO6:QM", false}, LocatorCase{"JO62YM", false}, LocatorCase{"JO62QY", false},
        LocatorCase{"@O62QM", false}, LocatorCase{"JO62Q@", false}, LocatorCase{"J062QM", false},
        // Lower case and bytes beyond ASCII never pass.
        LocatorCase{"jo62qm", false}, LocatorCase{"JO62qm", false}, LocatorCase{"jo62", false},
        LocatorCase{"JO62\xC1\xC1", false}, LocatorCase{"\xCAO62", false},
        // Four characters are extended, but still need field and square.
        LocatorCase{"JO6A", false}, LocatorCase{"JOAA", false},
        // Any other length.
        LocatorCase{"", false}, LocatorCase{"J", false}, LocatorCase{"JO", false},
        LocatorCase{"JO6", false}, LocatorCase{"JO62Q", false}, LocatorCase{"JO62QM1", false},
        LocatorCase{"JO62QMAA", false},
        LocatorCase{std::string("JO\0"
                                "2",
                                4),
                    false}));

TEST(CutCandidateTest, ShortensOrEmptiesAtTheEndOfTheLine)
{
    // Positions count from zero: X is 0, J is 1 and M is 6, in a line of seven characters.
    const std::string_view line = "XJO62QM";
    EXPECT_EQ(CutCandidate(line, 1, 4), "JO62");
    EXPECT_EQ(CutCandidate(line, 1, 6), "JO62QM");
    EXPECT_EQ(CutCandidate(line, 3, 6), "62QM"); // runs past the end
    EXPECT_EQ(CutCandidate(line, 6, 6), "M");
    EXPECT_EQ(CutCandidate(line, 7, 6), ""); // at the length
    EXPECT_EQ(CutCandidate(line, 8, 6), ""); // beyond it
    // Adding the length to this start would overflow 32 bits, so the start has to be compared with
    // the line's size first.
    EXPECT_EQ(CutCandidate(line, std::numeric_limits<std::int32_t>::max(), 6), "");
    EXPECT_EQ(CutCandidate(line, 0, 0), "");
    // The length is only an upper limit: a huge one gives what the line has.
    EXPECT_EQ(CutCandidate(line, 0, std::numeric_limits<std::int32_t>::max()), line);
    EXPECT_EQ(CutCandidate("", 0, 4), "");
}

struct NumberCase
{
    std::string text;
    std::int32_t value;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c)
{
    // Quoted, so that leading blanks and the empty text can be told apart in the listing.
    return out << testing::PrintToString(c.text);
}

class ParseNumberTest : public testing::TestWithParam<NumberCase>
{};

TEST_P(ParseNumberTest, ReadsTheLeadingNumber)
{
    EXPECT_EQ(ParseNumber(GetParam().text), GetParam().value)
        << "text \"" << GetParam().text << "\"";
}

// Results clamp at the 32-bit limits instead of wrapping, even for 26 digits, which would not fit
// 64 bits either. Leading zeros don't count towards overflow: thirty characters ending in 12 give
// 12. The literals with high bytes are split because a hex escape would take the following 9 as
// another digit.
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

TEST(UpperCaseTest, ChangesOnlyTheLettersAToZ)
{
    std::string all;
    // An int counter, since an 8-bit one could never reach 256 and the loop would not end. Byte b
    // lands at index b, which the comparison below relies on.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    std::string upper = all;
    quorlan::UpperCaseInPlace(upper);
    for (int b = 0; b < 256; ++b) {
        const char expected =
            (b >= 'a' && b <= 'z') ? static_cast<char>(b - 32) : all[static_cast<std::size_t>(b)];
        EXPECT_EQ(upper[static_cast<std::size_t>(b)], expected) << "byte " << b;
    }
}

TEST(RulerTest, NumbersColumnsZeroToOneHundred)
{
    // ASSERT, not EXPECT: the loop reads up to index 100, so a shorter ruler must end the test
    // here.
    ASSERT_EQ(quorlan::kUnitsRuler.size(), 101u);
    ASSERT_EQ(quorlan::kTensRuler.size(), 101u);
    for (std::size_t k = 0; k <= 100; ++k) {
        EXPECT_EQ(quorlan::kUnitsRuler[k], static_cast<char>('0' + k % 10)) << "column " << k;
        // Tens show only at multiples of ten, and zero stays blank: column 20 gives '2', column 25
        // a space, and column 100 gives '0', as 100 / 10 is 10 and only its last digit is kept.
        const char tens = (k % 10 == 0 && k > 0) ? static_cast<char>('0' + (k / 10) % 10) : ' ';
        EXPECT_EQ(quorlan::kTensRuler[k], tens) << "column " << k;
    }
}

} // namespace
