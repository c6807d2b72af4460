// Text compared, cased and cut the same whatever the locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Ascii.h"

namespace {

TEST(UpperCaseTest, ChangesOnlyTheLettersAToZ)
{
    std::string all;
    // The counter is an int because a char cannot reach 256, and the loop would not end.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    std::string upper = all;
    quorlan::UpperCaseInPlace(upper);
    for (int b = 0; b < 256; ++b) {
        // 'a' is 97 and 'A' is 65, hence 32. Every other byte must come back unchanged, including
        // those from 128 up.
        const char expected =
            (b >= 'a' && b <= 'z') ? static_cast<char>(b - 32) : all[static_cast<std::size_t>(b)];
        EXPECT_EQ(upper[static_cast<std::size_t>(b)], expected) << "byte " << b;
    }
}

// Bytes beyond ASCII are no letters: under a Latin-1 locale the C library
// would take 0xE4 for a lower-case letter and 0xC4 for its capital.
TEST(AsciiTest, ComparisonsIgnoreTheCaseOfAToZAlone)
{
    struct Case
    {
        std::string a;
        std::string b;
        bool equal;
    };
    // The pairs with punctuation catch a comparison that merely ignores the bit 0x20: "[" is 0x5B
    // and "{" is 0x7B, just past Z and z. "ab" with "abc" catches one that stops at the shorter
    // text.
    const Case cases[] = {
        {"<eoh>", "<EOH>", true}, {"Gridsquare", "GRIDSQUARE", true},
        {"", "", true},           {"ab", "abc", false},
        {"ä", "Ä", false},        {"@", "`", false}, // 0x40 and 0x60 differ by 0x20 too
        {"[", "{", false},        {"QSO:", "qso:", true},
    };
    // Both orders are checked, since a comparison led by the length of one side could accept "ab"
    // against "abc" one way only.
    for (const Case& c : cases) {
        EXPECT_EQ(quorlan::EqualsIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(quorlan::EqualsIgnoringCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
    EXPECT_TRUE(quorlan::StartsWithIgnoringCase("start-of-log: 3.0", "START-OF-LOG:"));
    // The text is shorter than the prefix, so a match on the part that is there must not be
    // enough.
    EXPECT_FALSE(quorlan::StartsWithIgnoringCase("START", "START-OF-LOG:"));
    EXPECT_TRUE(quorlan::StartsWithIgnoringCase("anything", ""));
    EXPECT_TRUE(quorlan::ContainsIgnoringCase("header text <eoh>\n<call:4>", "<EOH>"));
    // The characters must stand together; a blank in between breaks the match.
    EXPECT_FALSE(quorlan::ContainsIgnoringCase("<EO H>", "<EOH>"));
    EXPECT_FALSE(quorlan::ContainsIgnoringCase("Ä", "ä"));
    EXPECT_EQ(quorlan::UpperCased("jo62qm ä"), "JO62QM ä");
    EXPECT_EQ(quorlan::AsciiUpper('z'), 'Z');
    // '{' comes directly after 'z' and so tests the upper edge of the range.
    EXPECT_EQ(quorlan::AsciiUpper('{'), '{');
}

TEST(AsciiTest, TrimmingTakesSpacesAndTabsAtTheEndsAlone)
{
    struct Case
    {
        std::string text;
        std::string trimmed;
    };
    // Covers blanks mixed at both ends, nothing to trim, and text of blanks alone, which becomes
    // empty. Blanks between other characters stay.
    const Case cases[] = {
        {" \tJO62 \t", "JO62"},
        {"JO62", "JO62"},
        {"", ""},
        {" \t ", ""},
        {"a b", "a b"},
        {" a\tb ", "a\tb"},
        // Line ends are the line model's, not blanks; nor is a no-break space.
        {"\nJO62\r", "\nJO62\r"},
        {"\xA0JO62", "\xA0JO62"},
    };
    // PrintToString escapes control characters, so a failure shows which tabs or line ends were in
    // the text.
    for (const Case& c : cases)
        EXPECT_EQ(quorlan::Trimmed(c.text), c.trimmed) << testing::PrintToString(c.text);
}

TEST(AsciiTest, SplittingKeepsEmptyFieldsAndWordsSkipBlanks)
{
    using Parts = std::vector<std::string_view>;
    // Splitting gives one part more than there are separators: none in "" gives one empty part,
    // and one in ";" gives two.
    EXPECT_EQ(quorlan::SplitAt("a;;b", ';'), (Parts{"a", "", "b"}));
    EXPECT_EQ(quorlan::SplitAt("", ';'), (Parts{""}));
    EXPECT_EQ(quorlan::SplitAt(";", ';'), (Parts{"", ""}));
    // The separator at the end counts too: three of them give four parts, the last one empty.
    EXPECT_EQ(quorlan::SplitAt("240601;1400;DL1ABC;", ';'),
              (Parts{"240601", "1400", "DL1ABC", ""}));
    EXPECT_EQ(quorlan::SplitAt("a,b", ';'), (Parts{"a,b"}));
    // A run of blanks separates words just as one blank does, and blanks at the ends add no empty
    // word. Text of blanks alone therefore gives no words, where SplitAt would give at least one
    // part.
    EXPECT_EQ(quorlan::Words("  a b\tc "), (Parts{"a", "b", "c"}));
    EXPECT_EQ(quorlan::Words(" \t "), Parts{});
    EXPECT_EQ(quorlan::Words("QSO:  144 PH"), (Parts{"QSO:", "144", "PH"}));
}

} // namespace
