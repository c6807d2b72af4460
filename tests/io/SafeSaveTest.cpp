// Saving a file as a careful editor does, on every system.
#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>

#include "io/FileBytes.h"
#include "io/SafeSave.h"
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

class SaveFileSafelyTest : public testing::Test
{
protected:
    ScratchDir dir;
    std::string target = dir.File("result.txt");
};

TEST_F(SaveFileSafelyTest, ANewFileGetsItsBytesAndNothingElseIsLeft)
{
    LogCapture log;
    ASSERT_TRUE(quorlan::SaveFileSafely(target, AllBytes(), "The result list"));
    EXPECT_EQ(ReadBytes(target), AllBytes());
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
    EXPECT_EQ(log.All(), "");
}

TEST_F(SaveFileSafelyTest, AnExistingLongerFileIsReplacedWhole)
{
    WriteBytes(target, std::string(10000, 'o'));
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "JO62\r\n", "The result list"));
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
    for (const std::string& name : names) {
        const std::string path = dir.File(name);
        WriteBytes(path, "old");
        LogCapture log;
        ASSERT_TRUE(
            quorlan::SaveFileSafely(wxString::FromUTF8(path), "KN05\r\n", "The result list"))
            << name << ": " << log.All();
        EXPECT_EQ(ReadBytes(path), "KN05\r\n");
        std::filesystem::remove(std::filesystem::u8path(path));
    }
    EXPECT_TRUE(dir.Entries().empty());
}

// Content made as it is written, which runs short of memory at its third
// piece (as a list read from the window may).
class ContentRunningShort : public quorlan::SaveContent
{
public:
    void Rewind() override { m_given = 0; }
    bool Next(std::string_view& piece) override
    {
        if (++m_given == 3)
            throw std::bad_alloc();
        piece = "JO62\r\n";
        return true;
    }

private:
    int m_given = 0;
};

// A list that cannot be made for want of memory is not saved, whatever the
// target, and the target stays as it was, with nothing left beside it.
TEST_F(SaveFileSafelyTest, ContentThatRunsShortOfMemoryLeavesTheTargetAsItWas)
{
    WriteBytes(dir.File("old.txt"), "old list\r\n");
    const struct
    {
        const char* name;
        bool exists;
    } cases[] = {{"new.txt", false}, {"old.txt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ContentRunningShort content;
        EXPECT_FALSE(quorlan::SaveFileSafely(dir.File(c.name), content, "The result list"));
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_TRUE(log.Errors()[0].Contains("not enough memory")) << log.All();
        EXPECT_TRUE(log.All().Contains("not saved")) << log.All();
    }
    EXPECT_EQ(ReadBytes(dir.File("old.txt")), "old list\r\n");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"old.txt"});
}

TEST_F(SaveFileSafelyTest, TargetsThatCannotBeWrittenAreLoggedAndLeftAlone)
{
    std::filesystem::create_directory(dir.File("folder"));
    WriteBytes(dir.File("folder/inside"), "kept");
    struct Case
    {
        std::string path;
        const char* said;
    };
    const Case cases[] = {
        {dir.File("no/such/folder/result.txt"), "Cannot save"},
        {dir.File("folder"), "it is a folder"},
        {"", "the file name cannot be read in this system's encoding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(quorlan::SaveFileSafely(c.path, "JO62\r\n", "The result list"));
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_TRUE(log.Errors()[0].Contains(c.said)) << log.Errors()[0];
    }
    EXPECT_EQ(ReadBytes(dir.File("folder/inside")), "kept");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder"});
}

} // namespace
