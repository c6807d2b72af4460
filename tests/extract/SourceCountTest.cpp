// Counting what the Source area will hold as a file's bytes come in, piece
// by piece: the same count however the pieces fall, line ends split between
// two pieces included.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "extract/SourceCount.h"
#include "support/ReferenceRules.h"

namespace {

struct Counted
{
    std::uint64_t chars;
    std::uint64_t lines;
};

// What the area holds, from the plain second implementation's lines.
Counted Expected(const std::string& bytes, bool rulers)
{
    const std::vector<std::string> lines = reference::Lines(bytes);
    Counted counted{0, lines.size()};
    for (const std::string& line : lines) {
        // The line end counts as one character on each line, the last one included, so "JO62QM"
        // without a line end gives 7. A line over the limit counts as the limit plus the mark,
        // which comes on top and not out of the limit.
        counted.chars += std::min(line.size(), quorlan::kShownLineLimit) + 1;
        if (line.size() > quorlan::kShownLineLimit)
            counted.chars += quorlan::kShortenedMarkCharsAtMost;
    }
    if (rulers) {
        // Rounds up, so a last block of fewer than ten lines gets its two rulers too: 11 lines
        // make 2 blocks, 4 ruler lines and 408 characters. The 102 is a ruler's 101 columns and
        // its line end.
        const std::uint64_t blocks = (lines.size() + 9) / 10;
        counted.lines += 2 * blocks;
        counted.chars += 2 * blocks * 102;
    }
    return counted;
}

// Feeds `bytes` as it would come in, growing by the given piece sizes.
Counted FedInPieces(const std::string& bytes, const std::vector<std::size_t>& pieces, bool rulers)
{
    quorlan::SourceCount count(rulers);
    std::size_t read = 0;
    for (const std::size_t piece : pieces) {
        // Feed gets everything read so far, not just the new piece, so `read` grows and is capped
        // at the file's size.
        read = std::min(bytes.size(), read + piece);
        count.Feed(std::string_view(bytes).substr(0, read), false);
    }
    // The closing call passes the whole file again with true, and brings whatever the pieces left
    // over: {2, 2} covers only four of the six bytes in "JO62QM".
    count.Feed(bytes, true);
    return {count.Chars(), count.Lines()};
}

TEST(SourceCountTest, LineEndsSplitBetweenPiecesCountOnce)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        std::vector<std::size_t> pieces;
    };
    const Case cases[] = {
        {"CR LF split after the CR", "AB\r\nCD\r\n", {3, 2}},
        {"a lone CR at a piece's end", "AB\rCD", {3}},
        {"a CR at the end of the file", "AB\r", {3}},
        {"empty lines", "\n\n\r\n\r\r", {1, 1, 1, 1, 1, 1}},
        {"no line end at all", "JO62QM", {2, 2}},
        {"an empty file", "", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool rulers : {false, true}) {
            const Counted expected = Expected(c.bytes, rulers);
            const Counted counted = FedInPieces(c.bytes, c.pieces, rulers);
            EXPECT_EQ(counted.chars, expected.chars);
            EXPECT_EQ(counted.lines, expected.lines);
        }
    }
}

TEST(SourceCountTest, AnyPiecesGiveTheCountOfTheWholeFile)
{
    // The fixed seed repeats the same rounds on every run, so a failing round number can be
    // reproduced.
    std::mt19937 random(1234);
    const char alphabet[] = {'A', 'J', '\r', '\n', ' '};
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        const std::size_t size = random() % 400;
        for (std::size_t i = 0; i < size; ++i)
            bytes.push_back(alphabet[random() % sizeof alphabet]);
        if (round % 10 == 0) // a line too long to be shown whole
            bytes.insert(random() % (bytes.size() + 1), quorlan::kShownLineLimit + 7, 'x');
        std::vector<std::size_t> pieces;
        // The step reads pieces.back() only after the body has pushed a piece. Each piece is at
        // least 1, so the loop ends; an empty file gets no pieces, just the closing call.
        for (std::size_t read = 0; read < bytes.size(); read += pieces.back())
            pieces.push_back(1 + random() % 64 + (round % 10 == 0 ? random() % 4000 : 0));
        const bool rulers = round % 2 == 0;
        const Counted expected = Expected(bytes, rulers);
        const Counted counted = FedInPieces(bytes, pieces, rulers);
        ASSERT_EQ(counted.chars, expected.chars) << "round " << round;
        ASSERT_EQ(counted.lines, expected.lines) << "round " << round;
    }
}

} // namespace
