// Saving the Result area from the real window where POSIX systems have more
// to say: permissions and a disk that fills up.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/PosixFiles.h"
#include "windowtesting/SaveTesting.h"

using namespace testing_support;

namespace {

// Mode 0640 differs from the 0644 that a new file gets under a umask of 022, so a save that forgot
// the old mode would show.
TEST_F(SaveTest, AReplacedFileKeepsItsPermissions)
{
    WriteBytes(dir.File("old.txt"), std::string(5000, 'Z'));
    ASSERT_EQ(::chmod(dir.File("old.txt").c_str(), 0640), 0);
    frame->resultText->SetValue("AB12\n");
    EXPECT_EQ(SaveAs("old.txt"), "AB12\r\n\r\n");
    EXPECT_EQ(FileMode(dir.File("old.txt")), 0640u);
}

TEST_F(SaveTest, ANewFileGetsTheUsualPermissions)
{
    // The umask belongs to the whole process, so it is put back before the checks. New files start
    // from 0666, and 0666 without 022 leaves 0644.
    const mode_t previous = ::umask(022);
    frame->resultText->SetValue("AB12");
    const std::string saved = SaveAs("new.txt");
    ::umask(previous);
    EXPECT_EQ(saved, "AB12\r\n");
    EXPECT_EQ(FileMode(dir.File("new.txt")), 0644u);
}

TEST_F(SaveTest, AWriteThatFailsPartWayLeavesTheOldFileByteForByte)
{
    const std::string old = "JO62QM\r\nKN05\r\n\r\n";
    WriteBytes(dir.File("results.txt"), old);
    wxString many;
    for (int i = 0; i < 2000; ++i)
        many += "AB12CD\n";
    frame->resultText->SetValue(many);

    {
        // The list needs 2000 records of 8 bytes and a last line break, 16002 bytes, so writing
        // fails about a quarter of the way through.
        const FileSizeLimit fullAfter4KiB(4096);
        LogCapture log;
        ChooseInDialog(frame->saveFilePicker, dir.File("results.txt"));
        Settle();
        EXPECT_FALSE(log.Errors().empty());
    }

    EXPECT_EQ(ReadBytes(dir.File("results.txt")), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"results.txt"});
    ExpectTheWindowStillWorks();
}

} // namespace
