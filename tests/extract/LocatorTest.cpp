// The locator check, cutting a candidate and the Fixed row's rulers.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "extract/Locator.h"

using quorlan::CutCandidate;
using quorlan::IsLocatorText;

namespace {

struct LocatorCase
{
    std::string candidate;
    bool accepted;
};

// Readable test names in the listing.
std::ostream& operator<<(std::ostream& out, const LocatorCase& c)
{
    return out << testing::PrintToString(c.candidate);
}

class IsLocatorTextTest : public testing::TestWithParam<LocatorCase>
{};

TEST_P(IsLocatorTextTest, FollowsTheMaidenheadClasses)
{
    EXPECT_EQ(IsLocatorText(GetParam().candidate), GetParam().accepted)
        << "candidate \"" << GetParam().candidate << "\"";
}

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
    const std::string_view line = "XJO62QM";
    EXPECT_EQ(CutCandidate(line, 1, 4), "JO62");
    EXPECT_EQ(CutCandidate(line, 1, 6), "JO62QM");
    EXPECT_EQ(CutCandidate(line, 3, 6), "62QM"); // runs past the end
    EXPECT_EQ(CutCandidate(line, 6, 6), "M");
    EXPECT_EQ(CutCandidate(line, 7, 6), ""); // at the length
    EXPECT_EQ(CutCandidate(line, 8, 6), ""); // beyond it
    EXPECT_EQ(CutCandidate(line, std::numeric_limits<std::int32_t>::max(), 6), "");
    EXPECT_EQ(CutCandidate(line, 0, 0), "");
    EXPECT_EQ(CutCandidate(line, 0, std::numeric_limits<std::int32_t>::max()), line);
    EXPECT_EQ(CutCandidate("", 0, 4), "");
}

TEST(RulerTest, NumbersColumnsZeroToOneHundred)
{
    ASSERT_EQ(quorlan::kUnitsRuler.size(), 101u);
    ASSERT_EQ(quorlan::kTensRuler.size(), 101u);
    for (std::size_t k = 0; k <= 100; ++k) {
        EXPECT_EQ(quorlan::kUnitsRuler[k], static_cast<char>('0' + k % 10)) << "column " << k;
        const char tens = (k % 10 == 0 && k > 0) ? static_cast<char>('0' + (k / 10) % 10) : ' ';
        EXPECT_EQ(quorlan::kTensRuler[k], tens) << "column " << k;
    }
}

} // namespace
