// How a file's bytes become lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/LineModel.h"

namespace {

// Runs SplitLines over a table of byte strings and compares its lines with the expected ones, then
// over one large input. Each LinesCase becomes a test of its own, and the stream operator prints
// the case by name when it fails. The table sets the rules: LF, CR and CR LF each end one line, a
// terminator at the end of the file adds no empty line after it, and other bytes, NUL included,
// stay in their line.
struct LinesCase
{
    // Also the suffix of the GoogleTest name, so it must be unique in the table and hold letters,
    // digits or underscores alone.
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

std::ostream& operator<<(std::ostream& out, const LinesCase& c)
{
    return out << c.name;
}

class LineModelTest : public testing::TestWithParam<LinesCase>
{};

TEST_P(LineModelTest, SplitsAsTheFileSays)
{
    const auto views = quorlan::SplitLines(GetParam().bytes);
    const std::vector<std::string> lines(views.begin(), views.end());
    EXPECT_EQ(lines, GetParam().lines);
}

using S = std::string;
// S with a length keeps embedded NULs, where a plain literal would stop. In "A\r\r\nB" the first
// CR ends A and the second pairs with the LF to end an empty line.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, LineModelTest,
    testing::Values(
        LinesCase{"Empty", "", {}}, LinesCase{"Lf", "A\nB\n", {"A", "B"}},
        LinesCase{"CrLf", "A\r\nB\r\n", {"A", "B"}}, LinesCase{"Cr", "A\rB\r", {"A", "B"}},
        LinesCase{"NoFinalTerminator", "ABC", {"ABC"}},
        LinesCase{"LastLineWithoutTerminator", "A\nABC", {"A", "ABC"}},
        LinesCase{"OneCrLf", "\r\n", {""}}, LinesCase{"OneLf", "\n", {""}},
        LinesCase{"OneCr", "\r", {""}}, LinesCase{"TwoLfs", "A\n\n", {"A", ""}},
        LinesCase{"CrCr", "A\r\rB", {"A", "", "B"}}, LinesCase{"LfCr", "A\n\rB", {"A", "", "B"}},
        LinesCase{"CrCrLf", "A\r\r\nB", {"A", "", "B"}},
        LinesCase{"Mixed", "A\r\nB\nC\rD\r\n\nE", {"A", "B", "C", "D", "", "E"}},
        LinesCase{"TrailingCrAfterCrLf", "A\r\n\r", {"A", ""}},
        LinesCase{"ByteOrderMarkStays", "\xEF\xBB\xBFJO62\r\nKN05", {"\xEF\xBB\xBFJO62", "KN05"}},
        LinesCase{"HighBytes", "\x80\xFF\xFE\nx\xA0y", {"\x80\xFF\xFE", "x\xA0y"}},
        LinesCase{"NulIsACharacter", S("A\0B\nC\0", 6), {S("A\0B", 3), S("C\0", 2)}},
        LinesCase{"OnlyNul", S("\0", 1), {S("\0", 1)}},
        LinesCase{"ControlBytes", "\x01\x0B\x0C\x1A\x7F\n\t", {"\x01\x0B\x0C\x1A\x7F", "\t"}}),
    [](const testing::TestParamInfo<LinesCase>& param) { return std::string(param.param.name); });

TEST(LineCursorTest, CrOnlyFileOfManyLinesIsSplitInOnePass)
{
    // A file with CR line ends alone once made the search for LF restart at
    // every line; 200,000 lines would then take minutes instead of a moment.
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += "JO62\r";
    bytes += "LAST\nX";
    const auto lines = quorlan::SplitLines(bytes);
    // 200,000 CR lines, then LAST and X; asserted, since the indexes below need them.
    ASSERT_EQ(lines.size(), 200002u);
    EXPECT_EQ(lines[199999], "JO62");
    EXPECT_EQ(lines[200000], "LAST");
    EXPECT_EQ(lines[200001], "X");
}

} // namespace
