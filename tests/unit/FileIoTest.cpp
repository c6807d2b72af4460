// Reading input files byte for byte, and saving a target file safely: what
// holds on every platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "io/FileBytes.h"
#include "io/SafeSave.h"
#include "support/TestFiles.h"

using testing_support::LogCapture;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

// Gives the byte values 0 to 255 in order, including the zero byte. The counter is an int because
// a char could not reach 256 to end the loop.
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
    // AllBytes() has no CR directly followed by LF, so a CR LF pair and a lone CR are added, with
    // a UTF-8 byte order mark in front. Stripping the mark, converting line ends or stopping at a
    // zero byte would each change these 518 bytes.
    const std::string bytes = "\xEF\xBB\xBF" + AllBytes() + "\r\n\r" + AllBytes();
    WriteBytes(dir.File("all.bin"), bytes);
    std::string read;
    ASSERT_TRUE(quorlan::ReadFileBytes(dir.File("all.bin"), read));
    EXPECT_EQ(read, bytes);

    WriteBytes(dir.File("empty"), "");
    // The string still holds the 518 bytes read before, so an empty result shows that reading
    // replaces the content and does not append.
    ASSERT_TRUE(quorlan::ReadFileBytes(dir.File("empty"), read));
    EXPECT_TRUE(read.empty());
}

TEST(ReadFileBytesTest, ReadsFilesLargerThanOneChunk)
{
    ScratchDir dir;
    // 3145745 bytes, 17 more than 3 MiB, so the last part is a short one.
    std::string bytes(3 * 1024 * 1024 + 17, 'x');
    // Marks a byte at every 4093rd place with a value taken from its position: 0 at 0, 77 at 4093,
    // 154 at 8186. The step is not a power of two, so the marks shift within blocks of 4096 and a
    // lost, repeated or swapped block shows.
    for (std::size_t i = 0; i < bytes.size(); i += 4093)
        bytes[i] = static_cast<char>(i % 251);
    WriteBytes(dir.File("big"), bytes);
    std::string read;
    ASSERT_TRUE(quorlan::ReadFileBytes(dir.File("big"), read));
    EXPECT_EQ(read, bytes);
}

TEST(ReadFileBytesTest, FailuresAreLoggedAndLeaveNothing)
{
    ScratchDir dir;
    // A missing file, a missing folder, a folder in place of a file and an empty path.
    const std::string paths[] = {dir.File("missing.adi"), dir.File("no/such/folder/log.adi"),
                                 dir.Path(), ""};
    for (const std::string& path : paths) {
        LogCapture log;
        std::string read = "earlier content";
        EXPECT_FALSE(quorlan::ReadFileBytes(path, read)) << path;
        EXPECT_TRUE(read.empty()) << path;
        // Exactly one message per failure, so the user is not told twice.
        EXPECT_EQ(log.Errors().size(), 1u) << "not one report for \"" << path << "\"";
    }
    // The folder is tried again, this time for the wording of its message.
    LogCapture log;
    std::string read;
    EXPECT_FALSE(quorlan::ReadFileBytes(dir.Path(), read));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].Contains("it is a folder")) << log.Errors()[0];
}

// The third argument is the largest size accepted, and it is inclusive: 1000 bytes are refused at
// 999 and read at 1000.
TEST(ReadFileBytesTest, AFileLargerThanTheLimitIsRefusedAndOneAtTheLimitIsRead)
{
    ScratchDir dir;
    WriteBytes(dir.File("log"), std::string(1000, 'A'));
    std::string read;
    {
        LogCapture log;
        EXPECT_FALSE(quorlan::ReadFileBytes(dir.File("log"), read, 999));
        EXPECT_TRUE(read.empty());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Errors()[0].Contains("too large")) << log.Errors()[0];
        // The message must name the file's actual size; the limit of 999 could not match this.
        EXPECT_TRUE(log.Errors()[0].Contains("1000")) << log.Errors()[0];
    }
    EXPECT_TRUE(quorlan::ReadFileBytes(dir.File("log"), read, 1000));
    EXPECT_EQ(read.size(), 1000u);
}

class SaveFileSafelyTest : public testing::Test
{
protected:
    // Comes before target because target's initializer uses it.
    ScratchDir dir;
    std::string target = dir.File("result.txt");
};

TEST_F(SaveFileSafelyTest, ANewFileGetsItsBytesAndNothingElseIsLeft)
{
    LogCapture log;
    ASSERT_TRUE(quorlan::SaveFileSafely(target, AllBytes()));
    EXPECT_EQ(ReadBytes(target), AllBytes());
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
    // A plain successful save says nothing.
    EXPECT_EQ(log.All(), "");
}

TEST_F(SaveFileSafelyTest, AnExistingLongerFileIsReplacedWhole)
{
    // If the six new bytes were written over the start without truncating, 9994 old ones would
    // remain.
    WriteBytes(target, std::string(10000, 'o'));
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "JO62\r\n"));
    EXPECT_EQ(ReadBytes(target), "JO62\r\n");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

TEST_F(SaveFileSafelyTest, AnyValidNameCanBeSaved)
{
    // Characters beyond ASCII and a name as long as names may be (255
    // bytes here; 255 UTF-16 units on Windows): the new file beside it has
    // a short name of its own.
    const std::string names[] = {
        "Ergebnis Z\xC3\xBCrich \xE6\x9D\xB1\xE4\xBA\xAC.txt",
        std::string(251, 'x') + ".txt",
    };
    // The second name is 251 + 4 = 255 bytes long, so a temporary name made by adding to it would
    // be too long.
    for (const std::string& name : names) {
        const std::string path = dir.File(name);
        // The file exists beforehand, so the save has to handle these names when replacing too.
        WriteBytes(path, "old");
        LogCapture log;
        // The path is decoded explicitly as UTF-8, so the result does not depend on the current
        // locale.
        ASSERT_TRUE(quorlan::SaveFileSafely(wxString::FromUTF8(path), "KN05\r\n"))
            << name << ": " << log.All();
        EXPECT_EQ(ReadBytes(path), "KN05\r\n");
        // Removed after each name so that the check below finds anything else that was left.
        std::filesystem::remove(std::filesystem::u8path(path));
    }
    EXPECT_TRUE(dir.Entries().empty());
}

TEST_F(SaveFileSafelyTest, TargetsThatCannotBeWrittenAreLoggedAndLeftAlone)
{
    std::filesystem::create_directory(dir.File("folder"));
    // A file inside the folder shows afterwards that the folder was neither replaced nor emptied.
    WriteBytes(dir.File("folder/inside"), "kept");
    const std::string targets[] = {dir.File("no/such/folder/result.txt"), dir.File("folder"), ""};
    for (const std::string& path : targets) {
        LogCapture log;
        EXPECT_FALSE(quorlan::SaveFileSafely(path, "JO62\r\n")) << path;
        EXPECT_FALSE(log.Errors().empty()) << "nothing logged for \"" << path << "\"";
    }
    EXPECT_EQ(ReadBytes(dir.File("folder/inside")), "kept");
    // The missing parent folders must not have been created, nor a temporary file left.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder"});
}

} // namespace
