// Inputs larger than the window can take, with the memory the process may
// use lowered for the test: refused before anything is shown, and the window
// goes on working.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "gui/GuiTesting.h"

using namespace testing_support;

namespace {

// While it exists, the process's address space may grow by `bytes` at most.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(std::uint64_t bytes)
    {
        ::getrlimit(RLIMIT_AS, &m_saved);
        std::ifstream statm("/proc/self/statm");
        std::uint64_t pages = 0;
        statm >> pages;
        struct rlimit lowered = m_saved;
        lowered.rlim_cur = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) + bytes;
        m_set = ::setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &m_saved); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    bool IsSet() const { return m_set; }

private:
    struct rlimit m_saved
    {};
    bool m_set = false;
};

TEST_F(WindowTest, AFileThatWouldNeedMoreMemoryThanThereIsIsRefusedBeforeItIsShown)
{
    // Eight million short lines: each costs the areas far more than its
    // bytes. And a file larger than the memory left, made without taking
    // room on the disk.
    std::string lines;
    for (int i = 0; i < 8000000; ++i)
        lines += "jo62\n";
    WriteBytes(dir.File("short.txt"), lines);
    WriteBytes(dir.File("big.txt"), "");
    ASSERT_EQ(::truncate(dir.File("big.txt").c_str(), off_t{3} << 30), 0);
    frame->resultText->SetValue("earlier\n");

    const struct
    {
        wxFilePickerCtrl* picker;
        const char* file;
        const char* said;
    } cases[] = {
        {frame->adifFilePicker, "short.txt", "lines need about"},
        {frame->fixedFilePicker, "short.txt", "lines need about"},
        {frame->adifFilePicker, "big.txt", "too large to be shown"}, // not even read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        {
            // Room for the dialog and the file, not for showing it.
            const AddressSpaceLimit limit(std::uint64_t{1} << 30);
            ASSERT_TRUE(limit.IsSet());
            ChooseInDialog(c.picker, dir.File(c.file));
        }
        Settle();
        EXPECT_EQ(Source(), "");
        EXPECT_EQ(Result(), "");
        ASSERT_EQ(log.Errors().size(), 1u) << log.All();
        EXPECT_TRUE(log.Errors()[0].Contains(c.said)) << log.Errors()[0];
    }

    // The window goes on working.
    Pick(frame->adifFilePicker, "small.txt", "jo62\n");
    EXPECT_EQ(Result(), "JO62\n");
}

} // namespace
