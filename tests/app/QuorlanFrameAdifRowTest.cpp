// The Adif row: every locator at any position of any line.
#include <gtest/gtest.h>

#include "io/ByteText.h"
#include "support/Platform.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

// One file picked in the Adif row and what both areas must then hold. `name` also becomes the
// suffix of the test's name, so it has to be unique and made of letters, digits or underscores.
struct AdifCase
{
    const char* name;
    // A std::string rather than a C string, so that a case can hold NUL bytes; such a case passes
    // its length explicitly.
    std::string bytes;
    int lengthChoice; // 0: "4", 1: "6"
    wxString source;
    wxString result;
};

// Lets GoogleTest print a failing case by its name instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const AdifCase& c)
{
    return out << c.name;
}

const wxString kNul(wxUniChar(0x2400));

class AdifRowFileTest : public WindowTest, public testing::WithParamInterface<AdifCase>
{};

TEST_P(AdifRowFileTest, SourceShowsTheLinesAndResultEveryHit)
{
    const AdifCase& c = GetParam();
    // Both areas start with old text, so a run that appends, or leaves an area alone when it has
    // nothing to show, fails even in the cases that expect "".
    frame->resultText->SetValue("left from before\n");
    frame->sourceText->SetValue("left from before\n");
    // Set before the pick, because the run that the pick starts works with the length chosen by
    // then.
    frame->adifLengthChoice->SetSelection(c.lengthChoice);
    Pick(frame->adifFilePicker, "input.adi", c.bytes);
    EXPECT_EQ(frame->adifRuns, 1);
    EXPECT_EQ(Source(), c.source);
    EXPECT_EQ(Result(), c.result);
}

// Hits may overlap: at length six "AB12CD34" gives AB12CD and also CD34, which starts inside it. A
// four-character locator counts at length six only where the line ends right after it: "QTH JO62"
// gives JO62, "JO62 " gives nothing. CR, LF and CR LF each end one line, and Source closes an
// unterminated last line with a break. Only ASCII letters are upper-cased; \xE9 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, AdifRowFileTest,
    testing::Values(
        AdifCase{"Lf", "JO62QM\n", 0, "JO62QM\n", "JO62\n"},
        AdifCase{"LowerCaseNoTerminator", "jo62qm", 1, "JO62QM\n", "JO62QM\n"},
        AdifCase{"CrLf", "AB12CD34\r\nQTH JO62\r\n", 1, "AB12CD34\nQTH JO62\n",
                 "AB12CD\nCD34\nJO62\n"},
        AdifCase{"CrLfLengthFour", "AB12CD34\r\nQTH JO62\r\n", 0, "AB12CD34\nQTH JO62\n",
                 "AB12\nCD34\nJO62\n"},
        AdifCase{"Cr", "JO62QM12\rFOO12\r", 0, "JO62QM12\nFOO12\n", "JO62\nQM12\nOO12\n"},
        AdifCase{"MixedWithEmptyLines", "A\r\n\nABC\rJO62 \n\n", 1, "A\n\nABC\nJO62 \n\n", ""},
        AdifCase{"Empty", "", 0, "", ""}, AdifCase{"OnlyALineBreak", "\r\n", 0, "\n", ""},
        AdifCase{"ByteOrderMark", "\xEF\xBB\xBFjo62\r\n", 0, Latin1("\xEF\xBB\xBFJO62\n"),
                 "JO62\n"},
        AdifCase{"HighBytes", "\xE9t\xE9 kn05\xFF\n\x80\x9F", 0,
                 Latin1("\xE9T\xE9 KN05\xFF\n\x80\x9F\n"), "KN05\n"},
        AdifCase{"ControlBytes", "\x01JO62\x1B\x7F\tKN05\x0C\n", 0,
                 Latin1("\x01JO62\x1B\x7F\tKN05\x0C\n"), "JO62\nKN05\n"},
        AdifCase{"NulShownAsItsSymbol", std::string("A\0JO62\nKN05\0\n", 13), 0,
                 "A" + kNul + "JO62\nKN05" + kNul + "\n", "JO62\nKN05\n"},
        AdifCase{"InsideAWord", "XJO62QMX FOO12\n", 1, "XJO62QMX FOO12\n", "JO62QM\nOO12\n"},
        AdifCase{"FourLeftAtTheEndWithLengthSix", "QTH JO62\nJO62 \n", 1, "QTH JO62\nJO62 \n",
                 "JO62\n"}),
    [](const testing::TestParamInfo<AdifCase>& param) { return std::string(param.param.name); });

TEST_F(WindowTest, AdifRowOnARealLogAtBothLengths)
{
    for (const std::string log : {"ki2d-clublog.adi", "wo7r-mixw2.adi"}) {
        const std::string bytes = ReadBytes(DataFile(log));
        // One expected source serves both lengths, since the length changes only which hits are
        // listed.
        const wxString source = Latin1(ReadBytes(DataFile("expected/" + log + ".adif-row.source")));
        for (const int choice : {0, 1}) {
            SCOPED_TRACE(log + " with length choice " + std::to_string(choice));
            frame->adifLengthChoice->SetSelection(choice);
            Pick(frame->adifFilePicker, log, bytes);
            const std::string expected = ReadBytes(
                DataFile("expected/" + log +
                         (choice == 0 ? ".adif-row.length4.result" : ".adif-row.length6.result")));
            EXPECT_EQ(Result(), Latin1(expected));
            EXPECT_EQ(Source(), source);
            // An empty expectation would let a run that finds nothing pass.
            EXPECT_FALSE(expected.empty());
        }
    }
}

// A log as Windows' "Unicode" (UTF-16) gives what its one-byte twin gives,
// either byte order, in both rows, and the log says how it was read.
TEST_F(WindowTest, AUtf16LogGivesWhatItsOneByteTwinGives)
{
    const std::string twin = ReadBytes(DataFile("ki2d-clublog.adi"));
    const auto utf16 = [&twin](bool bigEndian) { return AsUtf16(twin, bigEndian); };
    for (wxFilePickerCtrl* picker : {frame->adifFilePicker, frame->fixedFilePicker}) {
        // The one-byte file runs first; what it leaves in the areas is the expectation for both
        // UTF-16 runs in the same row.
        Pick(picker, "twin.adi", twin);
        const wxString source = Source();
        const wxString result = Result();
        if (picker == frame->adifFilePicker) {
            ASSERT_NE(result, "");
        }
        for (const bool bigEndian : {false, true}) {
            SCOPED_TRACE(bigEndian ? "high byte first" : "low byte first");
            // Made anew for each byte order, so the count below covers this run's messages alone.
            LogCapture log;
            Pick(picker, "utf16.adi", utf16(bigEndian));
            EXPECT_EQ(Source(), source);
            EXPECT_EQ(Result(), result);
            // ASSERT rather than EXPECT, because the next line indexes the first message.
            ASSERT_EQ(log.Messages().size(), 1u) << log.All();
            EXPECT_TRUE(log.Messages()[0].Contains("utf16.adi\" was read as UTF-16"))
                << log.Messages()[0];
        }
    }
    // Without its byte-order mark it is read byte by byte, with a warning.
    LogCapture log;
    // Dropping the two bytes of the mark leaves "A", NUL, "D", NUL and so on. A NUL then parts
    // every two characters, so no four adjacent bytes form a locator and Result stays empty.
    Pick(frame->adifFilePicker, "no-mark.adi", utf16(false).substr(2));
    EXPECT_EQ(Result(), "");
    EXPECT_TRUE(Source().StartsWith(wxString("A") + wxUniChar(quorlan::kNulSymbol) + "D"));
    ASSERT_EQ(log.Warnings().size(), 1u) << log.All();
    EXPECT_TRUE(log.Warnings()[0].Contains("looks like UTF-16")) << log.Warnings()[0];
}

// Characters a byte cannot hold show as "?", and the message counts them:
// one for the euro sign, one for a character beyond U+FFFF (two units).
TEST_F(WindowTest, AUtf16LogWithCharactersBeyondOneByteSaysHowMany)
{
    using namespace std::string_literals;
    const struct
    {
        // UTF-16 units, low byte first, without the mark, which the loop puts in front. The `s`
        // suffix keeps the NULs, and digits are written as \x36 because a plain 6 after \0 would
        // be read as part of the octal escape.
        std::string units;
        const char* shown;
        const char* found;
        const char* said;
    } cases[] = {
        {"J\0O\0\x36\0\x32\0 \0\xAC\x20\n\0"s, "JO62 ?\n", "JO62\n",
         "was read as UTF-16 text; 1 character beyond one byte is shown as \"?\""},
        {"\x3D\xD8\x00\xDEK\0N\0\x30\0\x35\0\xAC\x20"s, "?KN05?\n", "KN05\n",
         "was read as UTF-16 text; 2 characters beyond one byte are shown as \"?\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        LogCapture log;
        Pick(frame->adifFilePicker, "utf16.adi", "\xFF\xFE" + c.units);
        EXPECT_EQ(Source(), c.shown);
        EXPECT_EQ(Result(), c.found);
        // Exactly one message per run, however many characters were replaced: the second case has
        // two and still reports once.
        ASSERT_EQ(log.Messages().size(), 1u) << log.All();
        EXPECT_TRUE(log.Messages()[0].Contains(c.said)) << log.Messages()[0];
    }
}

TEST_F(WindowTest, AdifFileThatCannotBeReadClearsEarlierOutput)
{
    const std::vector<std::string> unreadable = UnreadablePaths(dir);
    for (const std::string& path : unreadable) {
        SCOPED_TRACE(path);
        // A good file before each unreadable one fills both areas again, so the empty areas
        // checked below are the failed run's doing and not left from the round before.
        Pick(frame->adifFilePicker, "good.adi", "<GRIDSQUARE:6>JO62QM\n");
        ASSERT_EQ(Result(), "JO62\n");
        // Starts after the good run, so the errors it holds come from the unreadable path.
        LogCapture log;
        ChooseInDialog(frame->adifFilePicker, path);
        Settle();
        EXPECT_EQ(Source(), "");
        EXPECT_EQ(Result(), "");
        EXPECT_FALSE(log.Errors().empty()) << "the failure was not reported";
    }
    // The window still works afterwards.
    Pick(frame->adifFilePicker, "again.adi", "KN05\n");
    // The last failure must not stick: the next good file is read and listed as usual.
    EXPECT_EQ(Result(), "KN05\n");
}

} // namespace
