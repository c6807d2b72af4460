// Reading and saving where POSIX systems have more to say: permissions,
// links, special files and a disk that fills up.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "extract/FileBytes.h"
#include "extract/SafeSave.h"
#include "support/PosixFiles.h"
#include "support/TestFiles.h"

using testing_support::FileMode;
using testing_support::LogCapture;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

TEST(ReadFileBytesPosixTest, ReadsFilesThatReportNoLength)
{
    // Files under /proc say their length is 0 and still have content; they
    // cannot seek either, which is no reason to report anything.
    LogCapture log;
    std::string read;
    ASSERT_TRUE(quorlan::ReadFileBytes("/proc/self/status", read));
    EXPECT_NE(read.find("Name:"), std::string::npos);
    EXPECT_EQ(log.All(), "");
}

TEST(ReadFileBytesPosixTest, AFileThatOpensButCannotBeReadIsLogged)
{
    // Fails for root too.
    LogCapture log;
    std::string read = "earlier";
    EXPECT_FALSE(quorlan::ReadFileBytes("/proc/self/mem", read));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(log.Errors().size(), 1u);
}

class SaveFilePosixTest : public testing::Test
{
protected:
    ScratchDir dir;
    std::string target = dir.File("result.txt");
};

TEST_F(SaveFilePosixTest, ANewFileGetsTheUsualPermissions)
{
    const mode_t old = ::umask(027);
    const bool ok = quorlan::SaveFileSafely(target, "JO62\r\n");
    ::umask(old);
    ASSERT_TRUE(ok);
    EXPECT_EQ(FileMode(target), 0640u);
}

TEST_F(SaveFilePosixTest, AReplacedFileKeepsItsPermissions)
{
    WriteBytes(target, std::string(10000, 'o'));
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "JO62\r\n"));
    EXPECT_EQ(ReadBytes(target), "JO62\r\n");
    EXPECT_EQ(FileMode(target), 0604u);
}

TEST_F(SaveFilePosixTest, ALinkIsSavedThrough)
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

TEST_F(SaveFilePosixTest, AFolderWhereNothingCanBeCreatedIsLoggedAndLeftAlone)
{
    // Fails for root too.
    LogCapture log;
    EXPECT_FALSE(quorlan::SaveFileSafely("/proc/quorlan-result.txt", "JO62\r\n"));
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(SaveFilePosixTest, AWriteThatFailsPartWayLeavesTheOldFileByteForByte)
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
