// Between file bytes and the toolkit's text.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "io/ByteText.h"

namespace {

TEST(ByteTextTest, EveryByteIsOneCharacterOfTheSameValue)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    std::wstring wide = L"#";
    quorlan::AppendDisplayChars(wide, all); // appends, keeping what is there
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(wide[0], L'#');
    const wxString text = wxString(wide.substr(1)) + "\n";
    for (std::size_t i = 0; i < 255; ++i)
        EXPECT_EQ(text[i].GetValue(), i + 1);
    EXPECT_EQ(text[255].GetValue(), static_cast<wxUniChar::value_type>('\n'));
    // And back, unchanged.
    EXPECT_EQ(quorlan::TextToBytes(text), all + "\n");
}

TEST(ByteTextTest, NulIsShownAsItsSymbolInItsOwnColumn)
{
    std::wstring text;
    quorlan::AppendDisplayChars(text, std::string("A\0B", 3));
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(static_cast<wxUniChar::value_type>(text[1]), quorlan::kNulSymbol);
    EXPECT_EQ(text[2], L'B');
}

TEST(ByteTextTest, CharactersBeyondOneByteBecomeQuestionMarksAndAreCounted)
{
    const wxString typed = wxString::FromUTF8("JO62 \xE2\x82\xAC \xC3\xA9 \xF0\x9F\x93\xA1");
    std::size_t replaced = 1; // added to, not reset
    EXPECT_EQ(quorlan::TextToBytes(typed, &replaced), "JO62 ? \xE9 ?");
    EXPECT_EQ(replaced, 3u);
}

// Saving writes the file a piece at a time as it reads the area: wherever
// the pieces are cut, even between a CR and its LF, the file is the one the
// whole text makes.
TEST(ByteTextTest, TheResultFileMadeInPiecesIsTheFileMadeWhole)
{
    // Each text, its file, and how many of the file's lines hold text.
    const std::tuple<std::string, std::string, std::uint64_t> cases[] = {
        {"", "\r\n", 0},
        {"JO62", "JO62\r\n", 1},
        {"JO62\nKN05\n", "JO62\r\nKN05\r\n\r\n", 2},
        {"A\r\nB\rC\n\r\rD", "A\r\nB\r\nC\r\n\r\n\r\nD\r\n", 4},
        {"\r\n\r\n", "\r\n\r\n\r\n", 0},
        {"\n\r", "\r\n\r\n\r\n", 0},
    };
    for (const auto& [text, file, withText] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(quorlan::ResultFileBytes(wxString(text.data(), wxConvISO8859_1, text.size())),
                  file);
        for (std::size_t first = 0; first <= text.size(); ++first) {
            for (std::size_t second = first; second <= text.size(); ++second) {
                quorlan::ResultFileWriter writer;
                std::string pieces;
                writer.Add(std::string_view(text).substr(0, first), pieces);
                writer.Add(std::string_view(text).substr(first, second - first), pieces);
                writer.Add(std::string_view(text).substr(second), pieces);
                writer.End(pieces);
                EXPECT_EQ(pieces, file) << "cut at " << first << " and " << second;
                EXPECT_EQ(writer.LinesWithText(), withText)
                    << "cut at " << first << " and " << second;
            }
        }
    }
}

TEST(ByteTextTest, NumberRuleOnControlText)
{
    EXPECT_EQ(quorlan::ParseNumber(wxString("  42abc")), 42);
    // A full-width digit is not a decimal digit of the rule.
    EXPECT_EQ(quorlan::ParseNumber(wxString::FromUTF8("\xEF\xBC\x97")), 0);
    EXPECT_EQ(quorlan::ParseNumber(wxString::FromUTF8("-\xEF\xBC\x97")), 0);
    EXPECT_EQ(quorlan::ParseNumber(wxString("99999999999")), 2147483647);
}

} // namespace
