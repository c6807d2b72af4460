// The free scan and the fixed-column cut on single lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extract/Scan.h"

namespace {

std::vector<std::string> FreeHits(std::string_view line, std::int32_t length)
{
    std::vector<std::string> hits;
    quorlan::ScanFree(line, length, [&hits](std::string_view hit) { hits.emplace_back(hit); });
    return hits;
}

struct FreeCase
{
    std::string line;
    std::int32_t length;
    std::vector<std::string> hits;
};

// Readable test names in the listing.
std::ostream& operator<<(std::ostream& out, const FreeCase& c)
{
    return out << testing::PrintToString(c.line) << " length " << c.length;
}

class ScanFreeTest : public testing::TestWithParam<FreeCase>
{};

TEST_P(ScanFreeTest, ListsEveryAcceptedStartInOrder)
{
    EXPECT_EQ(FreeHits(GetParam().line, GetParam().length), GetParam().hits)
        << "line \"" << GetParam().line << "\", length " << GetParam().length;
}

using V = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Table, ScanFreeTest,
    testing::Values(
        FreeCase{"", 4, V{}}, FreeCase{"", 6, V{}}, FreeCase{"ABC", 4, V{}},
        FreeCase{"ABC", 6, V{}}, FreeCase{"AB12CD34", 6, V{"AB12CD", "CD34"}},
        FreeCase{"AB12CD34", 4, V{"AB12", "CD34"}}, FreeCase{"JO62QM12", 4, V{"JO62", "QM12"}},
        FreeCase{"JO62QM12", 6, V{"JO62QM", "QM12"}}, FreeCase{"JO62QM", 4, V{"JO62"}},
        FreeCase{"JO62QM", 6, V{"JO62QM"}},
        // A four-character locator that ends a line is listed with length 6
        // too; one followed by a space is not.
        FreeCase{"QTH JO62", 6, V{"JO62"}}, FreeCase{"JO62 ", 6, V{}},
        FreeCase{"JO62 ", 4, V{"JO62"}}, FreeCase{"KN05", 6, V{"KN05"}},
        // No word boundaries.
        FreeCase{"FOO12", 4, V{"OO12"}}, FreeCase{"XJO62QMX", 6, V{"JO62QM"}},
        FreeCase{"XJO62QMX", 4, V{"JO62"}},
        // Overlapping hits: every accepted start is listed.
        FreeCase{"AA00AA00AA", 4, V{"AA00", "AA00"}}, FreeCase{"AA00AA00", 4, V{"AA00", "AA00"}},
        FreeCase{"AA00AA00AA", 6, V{"AA00AA", "AA00AA"}},
        FreeCase{"AB12CD34EF56", 6, V{"AB12CD", "CD34EF", "EF56"}},
        // A six-character locator with a subsquare beyond X: the field and
        // square are still found with length 6 only where four are left.
        FreeCase{"JO62YY", 6, V{}}, FreeCase{"JO62YY", 4, V{"JO62"}},
        // Lower case is not prepared here: that happens before the scan.
        FreeCase{"jo62qm", 6, V{}},
        // Bytes beyond ASCII neither match nor shift anything.
        FreeCase{"\xC3\xA9JO62\xFF", 4, V{"JO62"}},
        FreeCase{std::string("\0JO62\0", 6), 4, V{"JO62"}},
        // Lengths the choice never offers: nothing shorter than four passes,
        // and longer lengths only find what ends the line.
        FreeCase{"JO62QM", 0, V{}}, FreeCase{"JO62QM", 3, V{}}, FreeCase{"JO62QM", 5, V{}},
        FreeCase{"JO62QM", -4, V{}}, FreeCase{"AB12 JO62", 8, V{"JO62"}}));

struct FixedCase
{
    std::string line;
    std::int32_t start;
    std::int32_t length;
    std::string hit; // empty: no hit
};

std::ostream& operator<<(std::ostream& out, const FixedCase& c)
{
    return out << testing::PrintToString(c.line) << " at " << c.start << " length " << c.length;
}

class FixedColumnTest : public testing::TestWithParam<FixedCase>
{};

TEST_P(FixedColumnTest, CutsExactlyLengthCharactersAtTheStartColumn)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(std::string(quorlan::FixedColumnHit(c.line, c.start, c.length)), c.hit)
        << "line \"" << c.line << "\", start " << c.start << ", length " << c.length;
}

constexpr std::int32_t kMax = 2147483647;
constexpr std::int32_t kMin = -2147483647 - 1;

INSTANTIATE_TEST_SUITE_P(
    Table, FixedColumnTest,
    testing::Values(FixedCase{"XJO62QM", 1, 4, "JO62"}, FixedCase{"XJO62QM", 1, 6, "JO62QM"},
                    FixedCase{"XJO62", 1, 6, ""}, FixedCase{"XJO62", 1, 4, "JO62"},
                    FixedCase{"JO62", 0, 6, ""}, FixedCase{"JO62", 0, 4, "JO62"},
                    FixedCase{"XJO62QM", 2, 4, ""}, FixedCase{"JO62QM", 0, 6, "JO62QM"},
                    FixedCase{"XJO62 QM", 1, 6, ""}, FixedCase{"XXJO62", 2, 4, "JO62"},
                    FixedCase{"XXJO62", 3, 4, ""}, FixedCase{"", 0, 4, ""}, FixedCase{"", 0, 0, ""},
                    FixedCase{"JO62QM", -1, 4, ""}, FixedCase{"JO62QM", kMin, 6, ""},
                    // Start plus length beyond the 32-bit range must not wrap around.
                    FixedCase{"JO62QM", kMax, 4, ""}, FixedCase{"JO62QM", kMax - 3, 4, ""},
                    FixedCase{"JO62QM", 0, kMax, ""}, FixedCase{"JO62QM", 2, 0, ""},
                    // Columns are bytes: two bytes of UTF-8 before the locator are two columns.
                    FixedCase{"\xC3\xA9JO62", 2, 4, "JO62"},
                    FixedCase{"\xEF\xBB\xBFKN05", 3, 4, "KN05"}));

} // namespace
