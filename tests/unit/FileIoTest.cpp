// Reading input files byte for byte, and replacing a target file safely.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "extract/FileBytes.h"
#include "extract/SafeSave.h"
#include "support/TestFiles.h"

using testing_support::LogCapture;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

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
    const std::string bytes = "\xEF\xBB\xBF" + AllBytes() + "\r\n\r" + AllBytes();
    WriteBytes(dir.File("all.bin"), bytes);
    std::string read;
    ASSERT_TRUE(quorlan::ReadFileBytes(dir.File("all.bin"), read));
    EXPECT_EQ(read, bytes);

    WriteBytes(dir.File("empty"), "");
    ASSERT_TRUE(quorlan::ReadFileBytes(dir.File("empty"), read));
    EXPECT_TRUE(read.empty());
}

TEST(ReadFileBytesTest, ReadsFilesLargerThanOneChunk)
{
    ScratchDir dir;
    std::string bytes(3 * 1024 * 1024 + 17, 'x');
    for (std::size_t i = 0; i < bytes.size(); i += 4093)
        bytes[i] = static_cast<char>(i % 251);
    WriteBytes(dir.File("big"), bytes);
    std::string read;
    ASSERT_TRUE(quorlan::ReadFileBytes(dir.File("big"), read));
    EXPECT_EQ(read, bytes);
}

TEST(ReadFileBytesTest, ReadsFilesThatReportNoLength)
{
    // Files under /proc say their length is 0 and still have content; they
    // cannot seek either, which is no reason to report anything.
    LogCapture log;
    std::string read;
    ASSERT_TRUE(quorlan::ReadFileBytes("/proc/self/status", read));
    EXPECT_NE(read.find("Name:"), std::string::npos);
    EXPECT_EQ(log.All(), "");
}

TEST(ReadFileBytesTest, FailuresAreLoggedAndLeaveNothing)
{
    ScratchDir dir;
    // Each of these fails for root too: nothing there, a folder, and a file
    // that opens but cannot be read.
    const std::string paths[] = {dir.File("missing.adi"), dir.Path(), "/proc/self/mem", ""};
    for (const std::string& path : paths) {
        LogCapture log;
        std::string read = "earlier content";
        EXPECT_FALSE(quorlan::ReadFileBytes(path, read)) << path;
        EXPECT_TRUE(read.empty()) << path;
        EXPECT_FALSE(log.Errors().empty()) << "nothing logged for \"" << path << "\"";
    }
}

class SaveFileSafelyTest : public testing::Test
{
protected:
    ScratchDir dir;
    std::string target = dir.File("result.txt");
};

TEST_F(SaveFileSafelyTest, NewFileGetsItsBytesAndTheUsualPermissions)
{
    const mode_t old = ::umask(027);
    const bool ok = quorlan::SaveFileSafely(target, AllBytes());
    ::umask(old);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ReadBytes(target), AllBytes());
    EXPECT_EQ(testing_support::FileMode(target), 0640u);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

TEST_F(SaveFileSafelyTest, ExistingLongerFileIsReplacedWholeAndKeepsItsPermissions)
{
    WriteBytes(target, std::string(10000, 'o'));
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "JO62\r\n"));
    EXPECT_EQ(ReadBytes(target), "JO62\r\n");
    EXPECT_EQ(testing_support::FileMode(target), 0604u);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

TEST_F(SaveFileSafelyTest, ALinkIsSavedThrough)
{
    WriteBytes(dir.File("real.txt"), "old");
    ASSERT_EQ(::symlink("real.txt", target.c_str()), 0);
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "KN05\r\n"));
    struct stat info
    {};
    ASSERT_EQ(::lstat(target.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadBytes(dir.File("real.txt")), "KN05\r\n");
}

TEST_F(SaveFileSafelyTest, TargetsThatCannotBeWrittenAreLoggedAndLeftAlone)
{
    ASSERT_EQ(::mkdir(dir.File("folder").c_str(), 0755), 0);
    WriteBytes(dir.File("folder/inside"), "kept");
    // Each fails for root too: a folder that is not there, a folder as the
    // target, a folder where nobody can create files, and no name at all.
    const std::string targets[] = {dir.File("no/such/folder/result.txt"), dir.File("folder"),
                                   "/proc/quorlan-result.txt", ""};
    for (const std::string& path : targets) {
        LogCapture log;
        EXPECT_FALSE(quorlan::SaveFileSafely(path, "JO62\r\n")) << path;
        EXPECT_FALSE(log.Errors().empty()) << "nothing logged for \"" << path << "\"";
    }
    EXPECT_EQ(ReadBytes(dir.File("folder/inside")), "kept");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder"});
}

TEST_F(SaveFileSafelyTest, WriteThatFailsPartWayLeavesTheOldFileByteForByte)
{
    const std::string old = "JO62QM\r\nKN05\r\n\r\n";
    WriteBytes(target, old);

    bool ok = true;
    {
        const testing_support::FileSizeLimit fullAfter4KiB(4096);
        LogCapture log;
        ok = quorlan::SaveFileSafely(target, std::string(100000, 'A'));
        EXPECT_FALSE(log.Errors().empty());
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

} // namespace
