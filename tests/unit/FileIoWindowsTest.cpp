// Reading and saving where Windows has more to say: attributes, devices,
// files held open by others, and hard links.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "io/FileBytes.h"
#include "io/SafeSave.h"
#include "support/TestFiles.h"

using testing_support::LogCapture;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

// The wide call is used because the path is UTF-8, which the narrow one would read in the system's
// code page. On failure the result is INVALID_FILE_ATTRIBUTES, which has its bits all set, so the
// file must exist before single bits are tested.
DWORD Attributes(const std::string& path)
{
    return ::GetFileAttributesW(wxString::FromUTF8(path).wc_str());
}

// Sets the whole group of attributes and does not add to it, so FILE_ATTRIBUTE_NORMAL takes off
// read-only.
bool SetAttributes(const std::string& path, DWORD attributes)
{
    return ::SetFileAttributesW(wxString::FromUTF8(path).wc_str(), attributes) != 0;
}

class SaveFileWindowsTest : public testing::Test
{
protected:
    ScratchDir dir;
    std::string target = dir.File("result.txt");
};

TEST_F(SaveFileWindowsTest, AReadOnlyFileIsRefusedWithTheSystemsReason)
{
    WriteBytes(target, "old");
    ASSERT_TRUE(SetAttributes(target, FILE_ATTRIBUTE_READONLY));
    LogCapture log;
    EXPECT_FALSE(quorlan::SaveFileSafely(target, "JO62\r\n"));
    EXPECT_EQ(ReadBytes(target), "old");
    ASSERT_FALSE(log.Errors().empty());
    // The expected text comes from the system, so the check holds in whatever language Windows
    // reports errors.
    EXPECT_TRUE(log.Errors()[0].Contains(wxSysErrorMsgStr(ERROR_ACCESS_DENIED)))
        << log.Errors()[0];
    // Windows does not delete a read-only file, so the attribute comes off before the scratch
    // folder is cleaned up.
    SetAttributes(target, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

TEST_F(SaveFileWindowsTest, AReplacedFileKeepsItsAttributes)
{
    WriteBytes(target, "old");
    ASSERT_TRUE(SetAttributes(target, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "KN05\r\n"));
    EXPECT_EQ(ReadBytes(target), "KN05\r\n");
    // The hidden bit is the one that tells: a newly made file would not have it, while Windows
    // sets the archive bit on new files by itself.
    EXPECT_TRUE(Attributes(target) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

TEST_F(SaveFileWindowsTest, AFileHeldOpenByAnotherProgramIsRefusedAndKept)
{
    WriteBytes(target, "old");
    // A share mode of 0 denies others reading, writing and deleting for as long as the handle is
    // open, so the target can be neither opened nor replaced.
    const HANDLE held =
        ::CreateFileW(wxString::FromUTF8(target).wc_str(), GENERIC_READ, 0, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    LogCapture log;
    EXPECT_FALSE(quorlan::SaveFileSafely(target, "JO62\r\n"));
    EXPECT_FALSE(log.Errors().empty());
    ::CloseHandle(held);
    // Readable again because the handle was closed just before; while it was held, this read would
    // fail too.
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

// Replacing target with a new file would leave twin.txt on the old content, so the bytes must go
// into the file both names share.
TEST_F(SaveFileWindowsTest, AHardLinkedFileIsWrittenSoThatEveryNameSeesIt)
{
    WriteBytes(target, "old");
    const std::string twin = dir.File("twin.txt");
    ASSERT_TRUE(::CreateHardLinkW(wxString::FromUTF8(twin).wc_str(),
                                  wxString::FromUTF8(target).wc_str(), nullptr));
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "JO62\r\n"));
    EXPECT_EQ(ReadBytes(target), "JO62\r\n");
    EXPECT_EQ(ReadBytes(twin), "JO62\r\n");
}

// NUL names the null device and not a file in the working folder. The save must succeed by writing
// to it.
TEST_F(SaveFileWindowsTest, TheNullDeviceIsWrittenToNotReplaced)
{
    LogCapture log;
    EXPECT_TRUE(quorlan::SaveFileSafely("NUL", "JO62\r\n")) << log.All();
    EXPECT_TRUE(dir.Entries().empty());
}

// The null device can be opened and reads as empty, so without a check of its kind it would pass
// for an empty file. It must be refused as a device, with earlier content cleared.
TEST(ReadFileBytesWindowsTest, TheNullDeviceIsNoFile)
{
    LogCapture log;
    std::string read = "earlier";
    EXPECT_FALSE(quorlan::ReadFileBytes("NUL", read));
    EXPECT_TRUE(read.empty());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].Contains("device")) << log.Errors()[0];
}

} // namespace
