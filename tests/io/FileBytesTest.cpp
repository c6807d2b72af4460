// Reading an input file whole, byte for byte, and what fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "io/FileBytes.h"
#include "io/SafeSave.h"
#include "support/TestFiles.h"

using testing_support::LogCapture;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

// Checks ReadFileBytes against real files in a scratch folder: contents must come back unchanged,
// and a failed read must return false, empty the caller's string and log one error. The tests
// write their input with WriteBytes and compare what is read; the failing calls run with a
// LogCapture in scope, which holds the error they then inspect.
std::string AllBytes()
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    return all;
}

TEST(ReadFileBytesTest, ReadsEveryByteAsItIs)
{
    ScratchDir dir;
    // The leading EF BB BF, the zero byte that starts AllBytes and the lone \r would not survive a
    // read that decodes text, stops at zero or translates line ends.
    const std::string bytes = "\xEF\xBB\xBF" + AllBytes() + "\r\n\r" + AllBytes();
    WriteBytes(dir.File("all.bin"), bytes);
    std::string read;
    ASSERT_TRUE(quorlan::ReadFileBytes(dir.File("all.bin"), read));
    EXPECT_EQ(read, bytes);

    WriteBytes(dir.File("empty"), "");
    // The string still holds the 518 bytes read above, so an empty file must clear it.
    ASSERT_TRUE(quorlan::ReadFileBytes(dir.File("empty"), read));
    EXPECT_TRUE(read.empty());
}

TEST(ReadFileBytesTest, ReadsFilesLargerThanOneChunk)
{
    ScratchDir dir;
    // The size is odd, so reading in chunks of any even size ends with a partial one.
    std::string bytes(3 * 1024 * 1024 + 17, 'x');
    // The marks run 0, 77, 154, 231, 57 and so on, so a lost or misplaced chunk shows.
    for (std::size_t i = 0; i < bytes.size(); i += 4093)
        bytes[i] = static_cast<char>(i % 251);
    WriteBytes(dir.File("big"), bytes);
    std::string read;
    ASSERT_TRUE(quorlan::ReadFileBytes(dir.File("big"), read));
    EXPECT_EQ(read, bytes);
}

// A file read a piece at a time, as the map reads a log: every byte, and
// how much of the file is read so far, from which the window says how far
// it is ("Reading the log… 37%": once it stayed at 0% to the end).
TEST(FileInPiecesTest, ReadsEveryByteAndSaysHowMuchIsRead)
{
    ScratchDir dir;
    std::string bytes(1024 * 1024 + 5, 'x');
    for (std::size_t i = 0; i < bytes.size(); i += 997)
        bytes[i] = static_cast<char>(i % 251);
    WriteBytes(dir.File("log.adi"), bytes);
    quorlan::FileInPieces file;
    ASSERT_TRUE(file.Open(dir.File("log.adi")));
    EXPECT_EQ(file.SizeHint(), bytes.size());
    EXPECT_EQ(file.Done(), 0u);
    std::string read;
    std::vector<char> piece(64 * 1024);
    std::size_t got = 0;
    while (file.Read(piece.data(), piece.size(), got) && got > 0) {
        read.append(piece.data(), got);
        EXPECT_EQ(file.Done(), read.size());
    }
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(file.Done(), bytes.size());
}

// Each failure is one report that says what happened. A file dialog gives
// an empty path for a name it cannot convert: that is what the empty path
// says.
TEST(ReadFileBytesTest, FailuresAreLoggedAndLeaveNothing)
{
    ScratchDir dir;
    struct Case
    {
        std::string path;
        const char* said;
    };
    const Case cases[] = {
        {dir.File("missing.adi"), "Cannot read"},
        {dir.File("no/such/folder/log.adi"), "Cannot read"},
        {dir.Path(), "it is a folder"},
        {"", "the file name cannot be read in this system's encoding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        std::string read = "earlier content";
        EXPECT_FALSE(quorlan::ReadFileBytes(c.path, read));
        EXPECT_TRUE(read.empty());
        ASSERT_EQ(log.Errors().size(), 1u) << log.All();
        EXPECT_TRUE(log.Errors()[0].Contains(c.said)) << log.Errors()[0];
    }
}

TEST(ReadFileBytesTest, AFileLargerThanTheLimitIsRefusedAndOneAtTheLimitIsRead)
{
    ScratchDir dir;
    WriteBytes(dir.File("log"), std::string(1000, 'A'));
    std::string read;
    {
        LogCapture log;
        // The limit is inclusive: 999 refuses these 1000 bytes, 1000 accepts them.
        EXPECT_FALSE(quorlan::ReadFileBytes(dir.File("log"), read, 999));
        EXPECT_TRUE(read.empty());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Errors()[0].Contains("too large")) << log.Errors()[0];
        EXPECT_TRUE(log.Errors()[0].Contains("1000")) << log.Errors()[0];
    }
    EXPECT_TRUE(quorlan::ReadFileBytes(dir.File("log"), read, 1000));
    EXPECT_EQ(read.size(), 1000u);
}

} // namespace
