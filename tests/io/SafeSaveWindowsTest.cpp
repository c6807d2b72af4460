// Reading and saving where Windows has more to say: attributes, devices,
// files held open by others, and hard links.
#include <gtest/gtest.h>

#include <windows.h>

#include <sddl.h>

#include <string>

#include "io/FileBytes.h"
#include "io/SafeSave.h"
#include "support/TestFiles.h"

using testing_support::LogCapture;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

// Runs SaveFileSafely and ReadFileBytes on real files and checks both what is on disk afterwards
// and what was logged. Win32 calls first put a file into some state (an attribute, an open handle,
// a second name, an ACL, a long path), the save runs, and the same calls or ReadBytes look at the
// result. Where a test has a LogCapture, it is made after that setting up, so what it holds comes
// from the calls under test. Paths are UTF-8 strings here and become UTF-16 for the W functions.
DWORD Attributes(const std::string& path)
{
    // For a path that is not there this gives INVALID_FILE_ATTRIBUTES, which has all bits set, so
    // testing one bit means something only once the file is known to exist.
    return ::GetFileAttributesW(wxString::FromUTF8(path).wc_str());
}

// Sets the whole attribute word, not one bit: a settable attribute left out of it is taken off the
// file.
bool SetAttributes(const std::string& path, DWORD attributes)
{
    return ::SetFileAttributesW(wxString::FromUTF8(path).wc_str(), attributes) != 0;
}

class SaveFileWindowsTest : public testing::Test
{
protected:
    ScratchDir dir;
    // Built from dir, so it has to stay declared after it: members are made in the order of their
    // declaration.
    std::string target = dir.File("result.txt");
};

TEST_F(SaveFileWindowsTest, AReadOnlyFileIsRefusedWithTheSystemsReason)
{
    WriteBytes(target, "old");
    ASSERT_TRUE(SetAttributes(target, FILE_ATTRIBUTE_READONLY));
    LogCapture log;
    EXPECT_FALSE(quorlan::SaveFileSafely(target, "JO62\r\n", "The result list"));
    EXPECT_EQ(ReadBytes(target), "old");
    ASSERT_FALSE(log.Errors().empty());
    // The reason is asked of the system, not spelled out, because Windows words it in its own
    // display language.
    EXPECT_TRUE(log.Errors()[0].Contains(wxSysErrorMsgStr(ERROR_ACCESS_DENIED))) << log.Errors()[0];
    // Windows does not delete a file marked read-only, so the mark comes off to let the file be
    // removed afterwards.
    SetAttributes(target, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

TEST_F(SaveFileWindowsTest, AReplacedFileKeepsItsAttributes)
{
    WriteBytes(target, "old");
    ASSERT_TRUE(SetAttributes(target, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    LogCapture log; // nothing to say: the system's own replacement did it
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "KN05\r\n", "The result list"));
    EXPECT_EQ(log.All(), "");
    EXPECT_EQ(ReadBytes(target), "KN05\r\n");
    // Only the hidden bit tells anything: Windows sets the archive bit on newly written files by
    // itself, so finding that one would not show that it was kept.
    EXPECT_TRUE(Attributes(target) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

TEST_F(SaveFileWindowsTest, AFileHeldOpenByAnotherProgramIsRefusedAndKept)
{
    WriteBytes(target, "old");
    // Share mode 0 keeps everyone else from opening the file to read, write or delete it for as
    // long as this handle is open.
    const HANDLE held = ::CreateFileW(wxString::FromUTF8(target).wc_str(), GENERIC_READ, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    LogCapture log;
    EXPECT_FALSE(quorlan::SaveFileSafely(target, "JO62\r\n", "The result list"));
    EXPECT_FALSE(log.Errors().empty());
    ::CloseHandle(held);
    // Read only after the handle is closed, since share mode 0 would turn away the test's own read
    // as well.
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

TEST_F(SaveFileWindowsTest, AHardLinkedFileIsWrittenSoThatEveryNameSeesIt)
{
    WriteBytes(target, "old");
    const std::string twin = dir.File("twin.txt");
    // The new name goes first and the existing file second. Both names then stand for one file on
    // disk.
    ASSERT_TRUE(::CreateHardLinkW(wxString::FromUTF8(twin).wc_str(),
                                  wxString::FromUTF8(target).wc_str(), nullptr));
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "JO62\r\n", "The result list"));
    EXPECT_EQ(ReadBytes(target), "JO62\r\n");
    // Had the save moved a new file over target, the link would be broken and twin would still
    // read "old".
    EXPECT_EQ(ReadBytes(twin), "JO62\r\n");
}

// A file's own security (its ACL), as text.
std::wstring Security(const std::string& path)
{
    // Asked twice: the first call has no buffer and fails on purpose, leaving the bytes needed in
    // size. A size still 0 means it failed for another reason, and the result is empty.
    DWORD size = 0;
    const std::wstring wide = wxString::FromUTF8(path).ToStdWstring();
    ::GetFileSecurityW(wide.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::string buffer(size, '\0');
    if (size == 0 ||
        !::GetFileSecurityW(wide.c_str(), DACL_SECURITY_INFORMATION, buffer.data(), size, &size))
        return L"";
    // The system allocates this text, so it is copied into result before LocalFree gives it back.
    LPWSTR text = nullptr;
    if (!::ConvertSecurityDescriptorToStringSecurityDescriptorW(
            buffer.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr))
        return L"";
    std::wstring result = text;
    ::LocalFree(text);
    return result;
}

// Replaces the file's DACL by the one written in sddl and leaves owner and group alone. False
// means that the text did not parse or the system refused it; the descriptor is freed either way
// once it was made.
bool SetSecurity(const std::string& path, const wchar_t* sddl)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor,
                                                                nullptr))
        return false;
    const bool set = ::SetFileSecurityW(wxString::FromUTF8(path).wc_str(),
                                        DACL_SECURITY_INFORMATION, descriptor) != 0;
    ::LocalFree(descriptor);
    return set;
}

// Wine gives a file the security of its Unix permissions and keeps none of
// its own through a replacement.
bool UnderWine()
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports this function and Windows' own does not. GetModuleHandleW takes no
    // reference, so there is nothing to release.
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

// Windows' own replacement keeps what moving a new file over the old one
// would lose: its ACL, streams and creation time.
TEST_F(SaveFileWindowsTest, AReplacedFileKeepsItsSecurity)
{
    if (UnderWine())
        GTEST_SKIP() << "Wine keeps no file's own security through a replacement";
    WriteBytes(target, "old");
    // A protected list takes nothing from the folder, so it differs from what a newly made file
    // would inherit. Everyone has full access, which lets the test itself still replace the file.
    ASSERT_TRUE(SetSecurity(target, L"D:P(A;;FA;;;WD)(A;;FR;;;BU)"));
    const std::wstring before = Security(target);
    // Security gives an empty text on failure, and two failures would compare as equal below.
    ASSERT_NE(before, L"");
    LogCapture log;
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "KN05\r\n", "The result list"));
    EXPECT_EQ(log.All(), "");
    EXPECT_EQ(ReadBytes(target), "KN05\r\n");
    EXPECT_EQ(Security(target), before);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

// Windows keeps these names for devices in every folder, whatever follows
// the dot: never read or written as files, and said so.
TEST_F(SaveFileWindowsTest, NamesWindowsKeepsForDevicesAreRefusedForWhatTheyAre)
{
    const std::string devices[] = {"NUL",
                                   dir.File("nul.txt"),
                                   dir.File("con.adi"),
                                   dir.File("aux"),
                                   dir.File("COM1"),
                                   dir.File("lpt9.log"),
                                   dir.File("Con .txt"),
                                   dir.File("prn.tar.gz")};
    for (const std::string& path : devices) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(
            quorlan::SaveFileSafely(wxString::FromUTF8(path), "JO62\r\n", "The result list"));
        // Filled beforehand to show that a refused read empties its output and does not leave
        // older bytes for the caller.
        std::string read = "earlier";
        EXPECT_FALSE(quorlan::ReadFileBytes(wxString::FromUTF8(path), read));
        EXPECT_TRUE(read.empty());
        // One error from the save and one from the read, so neither may refuse silently or
        // complain twice.
        ASSERT_EQ(log.Errors().size(), 2u) << log.All();
        for (const wxString& error : log.Errors())
            EXPECT_TRUE(error.Contains("a name Windows keeps for a device")) << error;
    }
    EXPECT_TRUE(dir.Entries().empty());

    // Names that only begin like one are files like any other.
    for (const char* name : {"Connor.adi", "contest.adi", "nul2.txt", "auxiliary.log", "com10"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_TRUE(quorlan::SaveFileSafely(wxString::FromUTF8(dir.File(name)), "KN05\r\n",
                                            "The result list"));
        std::string read;
        EXPECT_TRUE(quorlan::ReadFileBytes(wxString::FromUTF8(dir.File(name)), read));
        EXPECT_EQ(read, "KN05\r\n");
        EXPECT_EQ(log.All(), "");
    }
}

// Paths longer than the 260 characters Windows takes in the usual form go to
// the system in the long form. (Wine takes either: there this shows only
// that the long form works.)
TEST_F(SaveFileWindowsTest, PathsLongerThanTheUsualLimitAreReadAndSaved)
{
    std::string folder = dir.Path();
    while (folder.size() < 280) {
        // CreateDirectoryW makes one level at a time, and each level adds 41 characters: from 60
        // the lengths go 101, 142, 183, 224, 265 and 306, where the loop ends.
        folder += "\\" + std::string(40, 'f');
        ASSERT_TRUE(::CreateDirectoryW(wxString::FromUTF8(folder).wc_str(), nullptr)) << folder;
    }
    const wxString path = wxString::FromUTF8(folder + "\\result.txt");
    // The loop counts UTF-8 bytes, which can be more than the characters the limit is about, so
    // the length is checked again in characters.
    ASSERT_GT(path.length(), 260u);
    LogCapture log;
    ASSERT_TRUE(quorlan::SaveFileSafely(path, "JO62\r\n", "The result list")) << log.All();
    // The first save makes the file and this one replaces it, so both ways of saving meet the long
    // path.
    ASSERT_TRUE(quorlan::SaveFileSafely(path, "KN05\r\n", "The result list")) << log.All();
    std::string read;
    ASSERT_TRUE(quorlan::ReadFileBytes(path, read)) << log.All();
    EXPECT_EQ(read, "KN05\r\n");
    EXPECT_EQ(log.All(), "");
}

} // namespace
