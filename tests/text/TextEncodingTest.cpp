// Files written as UTF-16, read as one byte a character.
#include <gtest/gtest.h>

#include <string>

#include "text/TextEncoding.h"

using quorlan::TextEncoding;

namespace {

// Checks the way from a file's raw bytes to text of one byte a character. EncodingOf tells the
// byte order from the mark, Utf16ToBytesInPlace converts the string in that order and takes the
// mark away, and LooksLikeUtf16 judges bytes that have no mark. Characters above 0xFF become a
// question mark and are counted.
TEST(TextEncodingTest, TheByteOrderMarkSaysWhatAFileIs)
{
    struct Case
    {
        std::string bytes;
        TextEncoding is;
    };
    // A lone FF is only half a mark, so it stays Bytes.
    const Case cases[] = {
        {"\xFF\xFEJ\0", TextEncoding::Utf16LittleEndian},
        {"\xFE\xFF\0J", TextEncoding::Utf16BigEndian},
        {"\xEF\xBB\xBFJO62", TextEncoding::Bytes}, // UTF-8's mark: bytes as they are
        {"\xFF", TextEncoding::Bytes},
        {"JO62", TextEncoding::Bytes},
        {"", TextEncoding::Bytes},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quorlan::EncodingOf(c.bytes), c.is) << c.bytes;
}

TEST(TextEncodingTest, EachCharacterBecomesOneByteOrAQuestionMark)
{
    struct Case
    {
        const char* what;
        std::string littleEndian; // after the mark
        std::string text;
        std::size_t replaced;
    };
    using namespace std::string_literals;
    // The s suffix keeps the NULs. Digits are written as \x36 because \0 followed by 6 would be
    // read as one octal escape. The surrogates D83D DE00 lie here as 3D D8 00 DE and give one
    // question mark, not two.
    const Case cases[] = {
        {"ASCII and line ends", "J\0O\0\x36\0\x32\0\r\0\n\0"s, "JO62\r\n", 0},
        {"Latin-1 stays one byte", "\xE9\0\xFF\0"s, "\xE9\xFF", 0},
        {"the euro sign", "\xAC\x20J\0"s, "?J", 1},
        {"a pair of surrogates is one character", "\x3D\xD8\x00\xDEJ\0"s, "?J", 1},
        {"a lone surrogate", "\x3D\xD8J\0"s, "?J", 1},
        {"half a unit at the end", "J\0O"s, "J?", 1},
        {"nothing after the mark", ""s, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bigEndian;
        // Swaps the two bytes of each whole unit, so one table serves both orders. An odd last
        // byte has no partner and is added as it is below.
        for (std::size_t i = 0; i + 1 < c.littleEndian.size(); i += 2)
            bigEndian += std::string{c.littleEndian[i + 1], c.littleEndian[i]};
        if (c.littleEndian.size() % 2)
            bigEndian += c.littleEndian.back();
        // Not reset between the two conversions: each call adds to it, so the euro sign's row ends
        // at 2.
        std::size_t replaced = 0;
        std::string little = "\xFF\xFE" + c.littleEndian;
        quorlan::Utf16ToBytesInPlace(little, TextEncoding::Utf16LittleEndian, &replaced);
        EXPECT_EQ(little, c.text);
        std::string big = "\xFE\xFF" + bigEndian;
        quorlan::Utf16ToBytesInPlace(big, TextEncoding::Utf16BigEndian, &replaced);
        EXPECT_EQ(big, c.text);
        EXPECT_EQ(replaced, 2 * c.replaced);
    }
}

TEST(TextEncodingTest, WithoutItsMarkUtf16IsToldByItsNulBytes)
{
    using namespace std::string_literals;
    // Either byte of the units may be the NUL one, as the order is unknown, but it must be so in
    // each unit.
    EXPECT_TRUE(quorlan::LooksLikeUtf16("J\0O\0\x36\0"s));
    EXPECT_TRUE(quorlan::LooksLikeUtf16("\0J\0O\0\x36"s));
    EXPECT_FALSE(quorlan::LooksLikeUtf16("JO62"));
    EXPECT_FALSE(quorlan::LooksLikeUtf16("J\0O\0\x36\x32"s)); // one second byte is no NUL
    // With NULs in both places there is no text to tell an order by.
    EXPECT_FALSE(quorlan::LooksLikeUtf16(std::string(8, '\0')));
    EXPECT_FALSE(quorlan::LooksLikeUtf16("J"));
}

} // namespace
